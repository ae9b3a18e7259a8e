// Fonts from description texts.
#include "toolkit/widgets/wfont.h"

#include <gtest/gtest.h>

namespace {

// Each description is the point size, the face, then attributes, all split by dots. In the fourth
// case "CharSet=x" has no number and "Shadow" is unknown, so both are skipped and the defaults
// stay: weight 400 and character set 1.
TEST(FontTest, DescriptionGivesSizeFaceAndAttributes)
{
    struct Case {
        const char8_t* description;
        int points;
        const char8_t* face;
        int weight;
        bool italic, underline, strikeOut;
        int charSet;
    } cases[] = {
        {u8"9.ＭＳ Ｐゴシック.CharSet=128", 9, u8"ＭＳ Ｐゴシック", 400, false, false, false, 128},
        {u8"12.Arial.Bold.Italic", 12, u8"Arial", 700, true, false, false, 1},
        {u8"10.Arial.semibold.Underline.StrikeOut", 10, u8"Arial", 600, false, true, true, 1},
        {u8"8.Arial.ExtraBold.CharSet=x.Shadow", 8, u8"Arial", 800, false, false, false, 1},  // bad and unknown parts
    };
    for (const Case& c : cases) {
        const WFont font{WString(c.description)};
        // gtest cannot stream char8_t text, so the cast lets the UTF-8 description show up in
        // failure messages.
        SCOPED_TRACE(reinterpret_cast<const char*>(c.description));
        EXPECT_TRUE(font.IsValid());
        EXPECT_EQ(font.GetPointSize(), c.points);
        EXPECT_EQ(font.GetFaceName(), WString(c.face));
        EXPECT_EQ(font.GetWeight(), c.weight);
        EXPECT_EQ(font.IsItalic(), c.italic);
        EXPECT_EQ(font.IsUnderline(), c.underline);
        EXPECT_EQ(font.IsStrikeOut(), c.strikeOut);
        EXPECT_EQ(font.GetCharSet(), c.charSet);
    }
    // A size that is not a number, or a size with no face, gives an invalid font.
    EXPECT_FALSE(WFont(WString("x.Arial")).IsValid());
    EXPECT_FALSE(WFont(WString("9")).IsValid());
}

}  // namespace
