// Text boxes on every backend: the bytes the program sets come back as they went in, also to
// a handler of the change, and what the user types has bytes only where code page 932 has.
#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Load());
        text = guitest::FindControl(guitest::WindowOf(form), "textb_1");
        ASSERT_TRUE(text);
    }

    testform::Modeless form;
    guitest::Handle text;
};

// 0x87 0x90 (NEC row 13) shows as the character of 0x81 0xE0, and 0xFA 0x40 (IBM) as that of
// 0xEE 0xEF: the text the widget shows alone gives back one pair of each twin only.
TEST_F(TextBoxTest, AChangeHandlerReadsTheBytesTheProgramSetsNotTheirTwins)
{
    form.logChanges = true;
    std::vector<std::string> seen;
    form.on["Change textb_1"] = [&] { seen.emplace_back(form.text->GetText().Bytes()); };
    for (const char* bytes : {"\x87\x90", "a\xFA\x40"}) {
        ASSERT_TRUE(form.text->SetText(WString::FromBytes(bytes)));
        EXPECT_EQ(form.text->GetText().Bytes(), bytes);
    }
    EXPECT_THAT(seen, ElementsAre("\x87\x90", "a\xFA\x40"));
}

// Only the bytes 0x80-0xFF have placeholders (U+F780-U+F7FF). U+F700-U+F77F typed or
// pasted would become an ASCII byte the user never saw (a line feed, a quote), so they are
// characters code page 932 cannot hold, as any other.
TEST_F(TextBoxTest, TypedPlaceholdersOfAsciiBytesAreCharactersWithoutBytes)
{
    struct Case {
        const char* typed;  // UTF-8
        char32_t bad;       // 0: none
        int index;
        std::string bytes;
    } cases[] = {
        {"a\uF741b", 0xF741, 1, "ab"},
        {"\uF70A", 0xF70A, 0, ""},
        {"x\uF77F", 0xF77F, 1, "x"},
        {"\uF780\uF7FF", 0, -1, "\x80\xFF"},
    };
    for (const Case& c : cases) {
        guitest::ReplaceText(text, c.typed);
        UnmappableCharacter bad;
        EXPECT_EQ(form.text->FindUnmappable(bad), c.bad != 0) << c.typed;
        if (c.bad != 0) {
            EXPECT_EQ(bad.codePoint, c.bad);
            EXPECT_EQ(bad.index, c.index);
        }
        EXPECT_EQ(form.text->GetText().Bytes(), c.bytes) << c.typed;
    }
}

}  // namespace
