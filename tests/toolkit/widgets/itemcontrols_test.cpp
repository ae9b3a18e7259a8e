// Item behaviour shared by WComboBox and WListBox, run on both: adding (sorted or placed),
// deleting, selection by program and by user, re-sorting, code page 932 texts.
#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testform::Modeless;

// Maps the test's type parameter to the form's control of that kind that has the Sorted style:
// sortedCombo for WComboBox, list for WListBox.
template <class Control>
Control* SortedControlOf(Modeless& form);
template <>
WComboBox* SortedControlOf<WComboBox>(Modeless& form)
{
    return form.sortedCombo.get();
}
template <>
WListBox* SortedControlOf<WListBox>(Modeless& form)
{
    return form.list.get();
}

template <class Control>
class ItemControlTest : public ::testing::Test {
protected:
    // Clearing the log drops the "Create form" entry, so tests can expect an empty log or only
    // their own events.
    void SetUp() override
    {
        ASSERT_TRUE(form.Load());
        control = SortedControlOf<Control>(form);
        ASSERT_TRUE(control->IsSorted()) << "sorted in the template";
        form.log.clear();
    }

    // The items are read through the control's own API, index 0 up to GetCount, and Shown is then
    // compared against them.
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (int i = 0; i < control->GetCount(); ++i) {
            items.push_back(control->GetItemText(i).GetText());
        }
        return items;
    }

    // What the user sees, which must follow the items.
    std::vector<std::string> Shown() const { return guitest::ItemTexts(Handle()); }
    // Looks up the native control by the name Bind gave it, under the form's window.
    guitest::Handle Handle() const { return guitest::FindControl(guitest::WindowOf(form), control->GetName().GetText()); }

    Modeless form;
    Control* control = nullptr;
};

using ItemControls = ::testing::Types<WComboBox, WListBox>;
TYPED_TEST_SUITE(ItemControlTest, ItemControls);

TYPED_TEST(ItemControlTest, AddItemSortsOnlyForANegativeIndexWithTheSortedFlag)
{
    // One AddItem call: the text, the index passed, the sorted flag, and the index AddItem must
    // return, which is -1 when it refuses.
    struct Add {
        const char* text;
        int index;
        bool sortedFlag;
        int expectedIndex;
    };
    struct Case {
        const char* name;
        bool sortedStyle;
        std::vector<Add> adds;
        std::vector<std::string> expected;
    };
    // A sorted insertion needs the Sorted style, the flag and a negative index, and -2 acts like
    // -1. Otherwise an index places the item, so "a" at 1 lands between b and c. Refusals: 2 is
    // past a count of 1, and -2 without the flag. The case-order row shows letters compared as
    // lowercase: "_" (0x5F) comes before "A", which it would not if compared as 0x41. "a" goes
    // after the equal "A", at 1.
    const Case cases[] = {
        {"end whatever the style", true, {{"b", -1, false, 0}, {"a", -1, false, 1}}, {"b", "a"}},
        {"sorted insertion", true, {{"b", -1, true, 0}, {"a", -1, true, 0}, {"c", -2, true, 2}}, {"a", "b", "c"}},
        {"no sorted style: the end", false, {{"b", -1, true, 0}, {"a", -1, true, 1}}, {"b", "a"}},
        {"an index places the item", true, {{"b", -1, true, 0}, {"c", -1, true, 1}, {"a", 1, true, 1}, {"d", 3, false, 3}},
         {"b", "a", "c", "d"}},
        {"no such place", true, {{"a", -1, true, 0}, {"b", 2, true, -1}, {"c", -2, false, -1}}, {"a"}},
        {"letters without regard to case, equal ones in order", true,
         {{"b", -1, true, 0}, {"A", -1, true, 0}, {"a", -1, true, 1}, {"B", -1, true, 3}, {"_", -1, true, 0}},
         {"_", "A", "a", "b", "B"}},
        // ア is 0x83 0x41: its trail byte is no letter, so it sorts before 0x83 0x61.
        {"trail bytes as they are", true, {{"\x83\x61", -1, true, 0}, {"\x83\x41", -1, true, 0}},
         {"\x83\x41", "\x83\x61"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One form serves every case, so the previous case's items are removed first. A false
        // second argument changes only the style and moves no item.
        while (this->control->GetCount() > 0) {
            this->control->DeleteItem(0);
        }
        this->control->SetSorted(c.sortedStyle, false);
        for (const Add& add : c.adds) {
            EXPECT_EQ(this->control->AddItem(add.text, add.index, 0, add.sortedFlag), add.expectedIndex) << add.text;
        }
        EXPECT_EQ(this->Items(), c.expected);
        // Only the count is checked here; the order is checked through Items.
        EXPECT_EQ(this->Shown().size(), c.expected.size());
    }
    EXPECT_TRUE(this->form.log.empty()) << "the program's changes raise no SelectEvent";
}

// DeleteItem returns the count left: deleting index 2 of three items returns 2. An empty control,
// a negative index or an index past the end all give -1.
TYPED_TEST(ItemControlTest, DeleteItemReturnsTheItemsLeftAndMinusOneForAMissingItem)
{
    EXPECT_EQ(this->control->DeleteItem(0), -1) << "empty";
    EXPECT_EQ(this->control->DeleteItem(-1), -1);
    for (const char* text : {"a", "b", "c"}) {
        this->control->AddItem(text, -1, 0, false);
    }
    EXPECT_EQ(this->control->DeleteItem(3), -1);
    EXPECT_EQ(this->control->DeleteItem(2), 2);
    EXPECT_EQ(this->control->DeleteItem(1), 1);
    EXPECT_EQ(this->control->DeleteItem(0), 0);
    EXPECT_EQ(this->control->DeleteItem(0), -1);
    EXPECT_TRUE(this->Shown().empty());
}

// Deleting item 0 moves the selected index from 2 to 1, and deleting the selected item clears the
// selection. SetSelected(-1) succeeds and clears it, while an index past the end fails and leaves
// the selection as it was.
TYPED_TEST(ItemControlTest, SelectionIsNoneUntilChosenAndFollowsDeletions)
{
    EXPECT_EQ(this->control->GetSelected(), -1);
    EXPECT_TRUE(this->control->GetItemText(-1).IsNull());
    EXPECT_TRUE(this->control->GetItemText(-1).IsEmpty());
    EXPECT_EQ(this->control->AddItems({"a", "b"}, false), 2);
    this->control->AddItem("c", -1, 0, false);
    EXPECT_EQ(this->control->GetSelected(), -1) << "adding selects nothing";
    EXPECT_TRUE(this->control->GetItemText(3).IsNull());

    EXPECT_TRUE(this->control->SetSelected(2));
    EXPECT_EQ(this->control->GetSelected(), 2);
    EXPECT_FALSE(this->control->SetSelected(3));
    EXPECT_EQ(this->control->GetSelected(), 2);
    this->control->DeleteItem(0);
    EXPECT_EQ(this->control->GetSelected(), 1) << "the selected item moved up";
    this->control->DeleteItem(1);
    EXPECT_EQ(this->control->GetSelected(), -1) << "the selected item is gone";
    EXPECT_TRUE(this->control->SetSelected(0));
    EXPECT_TRUE(this->control->SetSelected(-1));
    EXPECT_EQ(this->control->GetSelected(), -1);
    EXPECT_TRUE(this->form.log.empty()) << "the program's changes raise no SelectEvent";
}

// PickItem acts as the user, and each pick logs one "Select <name>", unlike the program's own
// calls.
TYPED_TEST(ItemControlTest, AUserChoiceRaisesSelectEvent)
{
    for (const char* text : {"a", "b", "c"}) {
        this->control->AddItem(text, -1, 0, true);
    }
    const std::string name = this->control->GetName().GetText();
    guitest::PickItem(this->Handle(), 1);
    EXPECT_THAT(this->form.log, ElementsAre("Select " + name));
    EXPECT_EQ(this->control->GetSelected(), 1);
    guitest::PickItem(this->Handle(), 2);
    EXPECT_THAT(this->form.log, ElementsAre("Select " + name, "Select " + name));
    EXPECT_EQ(this->control->GetSelected(), 2);
}

// With SetSorted(true, false), "bb" is placed in the unsorted order c, a, b before "c", the first
// greater item, so it lands at 0. SetSorted(true, true) then reorders the items. Data follows its
// text: 1 with "a" to index 0, 3 with "c" to index 3. The selection, "a" at index 1, moves to 0.
TYPED_TEST(ItemControlTest, SetSortedRebuildsKeepingDataAndSelection)
{
    this->control->SetSorted(false, false);
    for (const auto& [text, data] : {std::pair{"c", 3}, std::pair{"a", 1}, std::pair{"b", 2}}) {
        this->control->AddItem(text, -1, data, true);
    }
    this->control->SetSelected(1);

    ASSERT_TRUE(this->control->SetSorted(true, false));
    EXPECT_THAT(this->Items(), ElementsAre("c", "a", "b")) << "the style alone moves nothing";
    this->control->AddItem("bb", -1, 4, true);
    EXPECT_THAT(this->Items(), ElementsAre("bb", "c", "a", "b")) << "placed before the first greater item";

    ASSERT_TRUE(this->control->SetSorted(true, true));
    EXPECT_THAT(this->Items(), ElementsAre("a", "b", "bb", "c"));
    EXPECT_THAT(this->Shown(), ElementsAre("a", "b", "bb", "c"));
    EXPECT_EQ(this->control->GetItemData(0), 1);
    EXPECT_EQ(this->control->GetItemData(3), 3);
    EXPECT_EQ(this->control->GetSelected(), 0) << "'a' stays selected";

    ASSERT_TRUE(this->control->SetSorted(false, true));
    EXPECT_THAT(this->Items(), ElementsAre("a", "b", "bb", "c")) << "unsorting keeps the order";
    EXPECT_FALSE(this->control->IsSorted());
    EXPECT_TRUE(this->form.log.empty());
}

// Whatever came before (items placed by index, deletions, re-sorting), a sorted addition goes
// before the first greater item, and adding many at once ends as adding them one by one.
TYPED_TEST(ItemControlTest, SortedAdditionGoesBeforeTheFirstGreaterItemWhateverCameBefore)
{
    // The fixed seed makes a failure repeat at the same step.
    std::mt19937 random(7);
    const auto pick = [&random](std::size_t n) { return static_cast<int>(random() % n); };
    // Short texts of few letters: many equal ones ("ab" and "AB" too), which keep their order;
    // some behind a common start longer than eight bytes, or ending at its eighth.
    const auto anyText = [&pick] {
        static const char* const starts[] = {"", "", "X-Header", "x-header-"};
        // Builds one or two copies of a letter plus one more letter after an optional start; for
        // example "X-Header" + "aa" + "B" gives "X-HeaderaaB".
        return starts[pick(4)] + std::string(1 + pick(2), "abAB"[pick(4)]) + "abAB"[pick(4)];
    };
    // The model of the control's order: lowercased copies compared byte by byte. It is strict, so
    // equal texts are never less than each other.
    const auto less = [](std::string a, std::string b) {
        for (std::string* text : {&a, &b}) {
            std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return std::tolower(c); });
        }
        return a < b;
    };
    // The text is inserted before the first item it is less than, so after every equal one. The
    // returned index is what AddItem must return.
    const auto addSorted = [&less](std::vector<std::string>& items, const std::string& text) {
        const auto first = std::find_if(items.begin(), items.end(), [&](const std::string& item) { return less(text, item); });
        const auto added = items.insert(first, text);
        return static_cast<int>(added - items.begin());
    };
    std::vector<std::string> expected;
    for (int step = 0; step < 400; ++step) {
        const std::string text = anyText();
        // place ranges from 0 to size, so case 0 may append at the end.
        const int place = pick(expected.size() + 1);
        // pick(10) chooses the step: 0 adds at an index, 1 deletes, 3 re-sorts one time in eight,
        // and 4 adds a batch. Case 2 and cases 5 to 9 fall to a sorted add, so the sorted add is
        // the most common step.
        switch (pick(10)) {
        case 0:
            ASSERT_EQ(this->control->AddItem(text.c_str(), place, 0, false), place);
            expected.insert(expected.begin() + place, text);
            break;
        case 1:
            // When place equals the size there is no item there, so the step does nothing.
            if (!expected.empty() && place < static_cast<int>(expected.size())) {
                this->control->DeleteItem(place);
                expected.erase(expected.begin() + place);
            }
            break;
        case 3:
            if (pick(8) == 0) {
                this->control->SetSorted(true, true);
                // stable_sort is used because the rebuild must keep equal items in their order.
                std::stable_sort(expected.begin(), expected.end(), less);
            }
            break;
        case 4: {
            std::vector<WString> texts;
            // The batch holds 0 to 39 texts. The model adds them one by one, and the whole list is
            // compared afterwards.
            for (int k = pick(40); k > 0; --k) {
                const std::string more = anyText();
                texts.emplace_back(more.c_str());
                addSorted(expected, more);
            }
            ASSERT_EQ(this->control->AddItems(texts, true), static_cast<int>(texts.size()));
            ASSERT_EQ(this->Items(), expected) << "step " << step;
            break;
        }
        default:
            ASSERT_EQ(this->control->AddItem(text.c_str(), -1, 0, true), addSorted(expected, text)) << "step " << step;
            break;
        }
    }
    EXPECT_EQ(this->Items(), expected);
}

// Texts keep their bytes in and out, even a lone lead byte, while Shown converts the valid one to
// UTF-8 for display. A null WString is refused with -1.
TYPED_TEST(ItemControlTest, ItemTextsKeepTheirCodePage932Bytes)
{
    const WString subject(u8"件名:");
    const WString notCp932 = WString::FromBytes("\x81");  // a lone lead byte
    this->control->AddItem(subject, -1, 0, false);
    this->control->AddItem(notCp932, -1, 0, false);
    EXPECT_EQ(this->control->GetItemText(0).Bytes(), subject.Bytes());
    EXPECT_EQ(this->control->GetItemText(1).Bytes(), notCp932.Bytes());
    EXPECT_EQ(this->Shown().front(), guitest::Utf8(u8"件名:"));
    EXPECT_EQ(this->control->AddItem(WString(), -1, 0, false), -1) << "null text";
}

TEST(ListBoxTest, RebuildingKeepsTheFirstVisibleItem)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    WListBox& list = *form.list;
    // Forty items "100" to "139" are added with the sorted flag; they arrive already in order.
    for (int i = 0; i < 40; ++i) {
        list.AddItem(WString(std::to_string(100 + i).c_str()), -1, 0, true);
    }
    const guitest::Handle widget = guitest::FindControl(guitest::WindowOf(form), "lb_1");
    guitest::ScrollToItem(widget, 20);
    const int top = guitest::TopItem(widget);
    // The top item must have moved, or keeping it through the rebuild would prove nothing.
    ASSERT_GT(top, 0);
    ASSERT_TRUE(list.SetSorted(true, true));
    EXPECT_EQ(guitest::TopItem(widget), top);
}

}  // namespace
