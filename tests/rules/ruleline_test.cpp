// Reading rule lines back: which lines are Mok's own, and the parts they give.
#include "rules/ruleline.h"

#include "mail/rulecomposition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(RuleLineTest, LinesOfEachTarget)
{
    const struct {
        const char* line;
        int target;
        bool ownForm;
        const char* header;
        const char* text;
        const char* path;
    } cases[] = {
        {"/^FROM:.*boss/ C:\\mail\\boss.fld", 1, true, "FROM:", "boss", "C:\\mail\\boss.fld"},
        {"/^TO:.*team/  C:\\t\\a.cmp", 2, true, "TO:", "team", "C:\\t\\a.cmp"},
        {"/^TO:.*team/  C:\\t\\a.cmp", 4, true, "TO:", "team", "C:\\t\\a.cmp"},
        // The spacing of the other targets: the path would start with a blank, or be cut.
        {"/^TO:.*team/  C:\\t\\a.cmp", 1, true, "TO:", "team", " C:\\t\\a.cmp"},
        {"/^TO:.*team/ C:\\t\\a.cmp", 3, false, "", "", ""},
        // No header chosen.
        {"/^.*text/ a.fld", 1, true, "", "text", "a.fld"},
        // The header ends at the first ".*"; a second one belongs to the pattern (escaped).
        {"/^X-A:.*a\\.\\*b/ p", 1, true, "X-A:", "a.*b", "p"},
        {"/^X-A:.*a.*b/ p", 1, false, "", "", ""},
        // Every escaping case: pattern characters, quotes, the at sign and parentheses.
        {"/^S:.*\\.\\*\\+\\?\\[\\]\\{\\}/ p", 1, true, "S:", ".*+?[]{}", "p"},
        {"/^S:.*\"a.b\"c\\.d/ p", 1, true, "S:", "\"a.b\"c.d", "p"},
        {"/^S:.*'a?b'\\[c\\]/ p", 1, true, "S:", "'a?b'[c]", "p"},
        {"/^S:.*x\\@(a|b.c)/ p", 1, true, "S:", "x@(a|b.c)", "p"},
        {"/^S:.*x\\@y(.*)z\\.w/ p", 1, true, "S:", "x@y(.*)z.w", "p"},
        {"/^S:.*a\\@\"b\\.c\"/ p", 1, true, "S:", "a@\"b.c\"", "p"},
        {"/^S:.*\\/|^$()/ p", 1, true, "S:", "\\/|^$()", "p"},
        {"/^S:.*a\\\\\\./ p", 1, true, "S:", "a\\\\.", "p"},   // backslashes of the text, then an escaped dot
        // Written by hand: a pattern the escaping never makes.
        {"/^S:.*a.b/ p", 1, false, "", "", ""},
        {"/^S:.*\"a.b/ p", 1, true, "S:", "\"a.b", "p"},       // an open quote leaves the rest raw
        {"/^S:.*a\\b/ p", 1, true, "S:", "a\\b", "p"},         // a backslash before no pattern character is text
        {"/^S:.*x(.)\\@/ p", 1, false, "", "", ""},
        // Not a rule at all.
        {"", 1, false, "", "", ""},
        {"; comment", 1, false, "", "", ""},
        {"/^S:.*abc/ ", 1, false, "", "", ""},                 // no path
        {"/^S:.*abc p", 1, false, "", "", ""},
        {"/^S:abc/ p", 1, false, "", "", ""},
        // Double-byte characters: trail bytes 0x5C and 0x40 are no backslash or at sign, and a
        // "/ " whose slash is a trail byte splits nothing (ソ is 0x83 0x5C, 々 is 0x81 0x58).
        {"/^SUBJECT:.*\x95\x5C\x81\x40/ \x83\x5C.fld", 1, true, "SUBJECT:", "\x95\x5C\x81\x40", "\x83\x5C.fld"},
        {"/^S:.*a\x81/ p", 1, false, "", "", ""},
        {"/^\x81.*a/ p", 1, false, "", "", ""},
        // Odd bytes.
        {"/^S:.*a\x81", 1, false, "", "", ""},
        {"/^S:.*\x1b\x7f/ p\x81", 1, true, "S:", "\x1b\x7f", "p\x81"},
    };
    for (const auto& c : cases) {
        const RuleLine rule = ParseRuleLine(c.line, c.target, nullptr);
        EXPECT_EQ(rule.ownForm, c.ownForm) << c.line;
        if (rule.ownForm && c.ownForm) {
            EXPECT_EQ(rule.header.Bytes(), c.header) << c.line;
            EXPECT_EQ(rule.text.Bytes(), c.text) << c.line;
            EXPECT_EQ(rule.path.Bytes(), c.path) << c.line;
            EXPECT_EQ(ComposeRuleLine(rule, c.target), c.line);
            EXPECT_EQ(EscapeContainedText(rule.text).Bytes(),
                      std::string_view(c.line).substr(4 + rule.header.Bytes().size(),
                                                      EscapeContainedText(rule.text).Bytes().size()));
        }
    }
}

TEST(RuleLineTest, NulInLineIsHandWritten)
{
    const std::string line("/^S:.*a\0b/ p", 12);
    EXPECT_FALSE(ParseRuleLine(line, 1, nullptr).ownForm);
}

TEST(RuleLineTest, AmbiguousSplitPrefersAnExistingFileElseTheLast)
{
    // The text "a/ b" holds the separator: "a" with path "b/ c", or "a/ b" with path "c".
    const std::string line = "/^S:.*a/ b/ c";
    EXPECT_EQ(ParseRuleLine(line, 1, nullptr).path.Bytes(), "c");
    EXPECT_EQ(ParseRuleLine(line, 1, [](const WString&) { return false; }).text.Bytes(), "a/ b");
    const RuleLine first = ParseRuleLine(line, 1, [](const WString& path) { return path == "b/ c"; });
    EXPECT_EQ(first.text.Bytes(), "a");
    EXPECT_EQ(first.path.Bytes(), "b/ c");
    const RuleLine last = ParseRuleLine(line, 1, [](const WString&) { return true; });
    EXPECT_EQ(last.path.Bytes(), "c");
    // Targets 2 to 4 split at two blanks only.
    const RuleLine send = ParseRuleLine("/^TO:.*a/ b/  c", 2, nullptr);
    EXPECT_EQ(send.text.Bytes(), "a/ b");
    EXPECT_EQ(send.path.Bytes(), "c");
}

TEST(RuleLineTest, EscapingTheUnescapedTextGivesThePattern)
{
    // Every pattern of up to four of these characters either reads back exactly or is none.
    const std::string alphabet = "\\.@\"'()a";
    std::set<std::string> texts;
    std::string pattern;
    const auto visit = [&](auto&& self, std::size_t depth) -> void {
        WString text;
        if (UnescapePattern(pattern, text)) {
            EXPECT_EQ(EscapeContainedText(text).Bytes(), pattern);
            EXPECT_TRUE(texts.insert(std::string(text.Bytes())).second) << "two patterns for " << text.Bytes();
        }
        if (depth == 4) {
            return;
        }
        for (const char c : alphabet) {
            pattern.push_back(c);
            self(self, depth + 1);
            pattern.pop_back();
        }
    };
    visit(visit, 0);
    EXPECT_GT(texts.size(), 100U);
}

}  // namespace
