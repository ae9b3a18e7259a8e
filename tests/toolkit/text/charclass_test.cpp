// The alphanumeric test on single- and double-byte character values.
#include "toolkit/text/charclass.h"

#include <gtest/gtest.h>

namespace {

TEST(CharClassTest, OnlySingleByteDigitsAndLatinLetters)
{
    for (int ch : {'0', '9', 'A', 'Z', 'a', 'z'}) {
        EXPECT_TRUE(CharClass::IsAlphanumeric(ch)) << ch;
    }
    const int others[] = {
        0, '/', ':', '@', '[', '`', '{', '_', ' ',
        0xB1,    // half-width katakana ｱ
        0xC0,    // Latin-1 À in other code pages
        0x8260,  // full-width Ａ
        0x8341,  // ア: its trail byte is 'A'
        0x824F,  // full-width ０
        256, 0x3041, -1, -'A',
    };
    for (int ch : others) {
        EXPECT_FALSE(CharClass::IsAlphanumeric(ch)) << std::hex << ch;
    }
}

}  // namespace
