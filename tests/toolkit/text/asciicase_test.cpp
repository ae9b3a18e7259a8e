#include "toolkit/text/asciicase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

std::string SortKey(std::string_view text)
{
    std::string key = "k";
    AsciiCase::AppendSortKey(text, key);
    return key.substr(1);
}

// Sorting many texts goes by their keys; the keys must order every pair as Compare does.
TEST(AsciiCaseTest, SortKeysOrderTextsAsCompareDoes)
{
    const std::vector<std::string> texts = {
        "", "a", "A", "ab", "aB", "Ab", "_", "[", "z", "Z", "{",
        "\x83\x41", "\x83\x61", "\x83\x5A", "\x83\x7A",  // trail bytes that look like letters
        "\x83", "\x83" "A", "a\x83", "A\x83",           // lone lead bytes
        "\x81\x40" "A", "\x81\x40" "a", "\xE0\x41", "\xA0", "\xFF", "\x7F",
    };
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int keyOrder = Sign(SortKey(a).compare(SortKey(b)));
            EXPECT_EQ(keyOrder, Sign(AsciiCase::Compare(a, b))) << '"' << a << "\" vs \"" << b << '"';
        }
    }
    EXPECT_EQ(SortKey("Ab\x83\x41Z"), "ab\x83\x41z");
}

}  // namespace
