// Escaping the contained text and composing rule lines, byte for byte.
#include "mail/rulecomposition.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleCompositionTest, EscapeContainedText)
{
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"a.b*c", "a\\.b\\*c"},
        {"a@b+c", "a\\@b\\+c"},
        {"x@(a|b.c)", "x\\@(a|b.c)"},           // raw inside the parentheses after the at sign
        {"x@y(.*)z.w", "x\\@y(.*)z\\.w"},
        {"\"a.b\"c.d", "\"a.b\"c\\.d"},         // quoted text copied raw with its quotes
        {"'a?b'[c]", "'a?b'\\[c\\]"},
        {"\"a@b\".c", "\"a@b\"\\.c"},           // a quoted at sign starts nothing
        {"a@\"b.c\"", "a\\@\"b\\.c\""},         // after the at sign quotes protect nothing
        {"{1}+?", "\\{1\\}\\+\\?"},
        {"\\/|^$()", "\\/|^$()"},               // never escaped
        {"   ", "   "},
        // Double-byte characters whose trail byte is @ [ ] { }: 　 ー ゾ ボ マ.
        {"\x81\x40\x81\x5B\x83\x5D\x83\x7B\x83\x7D", "\x81\x40\x81\x5B\x83\x5D\x83\x7B\x83\x7D"},
        {"\x95\x5C.", "\x95\x5C\\."},           // 表.
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(EscapeContainedText(WString(c.text)).GetText(), c.pattern) << c.text;
    }
}

TEST(RuleCompositionTest, AppendPatternCharModes)
{
    WString s("");
    AppendPatternChar(s, false, '.');
    AppendPatternChar(s, true, '.');
    AppendPatternChar(s, false, 'a');
    AppendPatternChar(s, false, 0x8140);
    EXPECT_EQ(s, WString("\\..a\x81\x40"));
}

WString ComposeRuleLine(const WString& header, const WString& escaped, int target, const WString& path)
{
    WString line = BuildRulePrefix(header, escaped);
    AppendRuleTarget(line, target, path);
    return line;
}

TEST(RuleCompositionTest, RuleLines)
{
    const WString escaped = EscapeContainedText("a.b");
    EXPECT_STREQ(ComposeRuleLine("SUBJECT:", escaped, 1, "C:\\kori\\x.fld").GetText(),
                 "/^SUBJECT:.*a\\.b/ C:\\kori\\x.fld\r\n");
    for (int target : {2, 3, 4}) {
        EXPECT_STREQ(ComposeRuleLine("SUBJECT:", escaped, target, "C:\\kori\\y.cmp").GetText(),
                     "/^SUBJECT:.*a\\.b/  C:\\kori\\y.cmp\r\n");
    }
    // No header selected.
    EXPECT_STREQ(ComposeRuleLine("", escaped, 1, "x.fld").GetText(), "/^.*a\\.b/ x.fld\r\n");
    // Japanese text goes in as its code page 932 bytes.
    EXPECT_EQ(ComposeRuleLine(WString(u8"件名:"), EscapeContainedText(WString(u8"会議")), 1, "C:\\a.fld"),
              WString("/^\x8C\x8F\x96\xBC:.*\x89\xEF\x8B\x63/ C:\\a.fld\r\n"));
}

}  // namespace
