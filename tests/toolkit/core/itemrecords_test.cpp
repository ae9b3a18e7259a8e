// The order combo boxes and list boxes keep, without any window: the same on every platform.
#include "toolkit/core/itemrecords.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

TEST(ItemRecordsTest, ABatchSortsAsTheOrderOfTexts)
{
    // Letters without regard to case, equal texts in their order, a shorter text first,
    // heads of eight equal bytes, and a trail byte 0x41 that is no letter.
    ItemRecords::Batch batch({"X-Header-b", "x-header-A", "X-Header", "b", "B", "a", "\x83\x41", "\x83\x61", WString()});
    batch.Sort();
    std::vector<std::string> sorted;
    for (std::size_t i = 0; i < batch.Size(); ++i) {
        sorted.emplace_back(batch.At(i));
    }
    EXPECT_THAT(sorted, ElementsAre("a", "b", "B", "X-Header", "x-header-A", "X-Header-b", "\x83\x41", "\x83\x61"));
    EXPECT_EQ(batch.NullTexts(), 1);
}

// Whatever came before (insertions anywhere, deletions, batches, foreign items), a text goes
// before the first greater item, as a walk over all of them finds it.
TEST(ItemRecordsTest, SortedPositionIsBeforeTheFirstGreaterItem)
{
    std::mt19937 random(11);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto anyText = [&pick] {
        static const char* const starts[] = {"", "", "X-Header", "x-header-"};
        return starts[pick(4)] + std::string(1 + pick(2), "abAB"[pick(4)]);
    };
    const auto walk = [](const ItemRecords& records, const std::string& text) {
        int i = 0;
        while (i < records.Count() && ItemRecords::Compare(records.At(i).bytes, text) <= 0) {
            ++i;
        }
        return i;
    };
    ItemRecords records;
    for (int step = 0; step < 2000; ++step) {
        const std::string text = anyText();
        ASSERT_EQ(records.SortedPosition(text), walk(records, text)) << "step " << step;
        switch (pick(5)) {
        case 0:
            records.Insert(pick(records.Count() + 1), {text, 0});
            break;
        case 1:
            if (records.Count() > 0) {
                records.Erase(pick(records.Count()));
            }
            break;
        case 2: {
            std::vector<WString> texts;
            for (int k = pick(6); k > 0; --k) {
                texts.emplace_back(anyText().c_str());
            }
            ItemRecords::Batch batch(texts);
            batch.Sort();
            const bool after = batch.Size() > 0 && records.SortedPosition(batch.At(0)) == records.Count();
            records.Append(batch, static_cast<int>(batch.Size()), after);
            break;
        }
        case 3:
            if (pick(20) == 0) {
                records.InsertForeign(pick(records.Count() + 1), 1);
            }
            break;
        default:
            records.Insert(records.SortedPosition(text), {text, 0});
            break;
        }
    }
    const std::vector<int> order = records.RebuildOrder(true);
    std::vector<std::string> rebuilt;
    for (int i : order) {
        rebuilt.push_back(records.At(i).bytes);
    }
    EXPECT_TRUE(std::is_sorted(rebuilt.begin(), rebuilt.end(), [](const std::string& a, const std::string& b) {
        return ItemRecords::Compare(a, b) < 0;
    }));
}

}  // namespace
