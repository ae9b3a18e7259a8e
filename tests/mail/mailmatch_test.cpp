// Whether a rule matches the mail it was made from.
#include "mail/mailmatch.h"

#include <gtest/gtest.h>

namespace {

TEST(MailMatchTest, AHeaderOfTheNameWhoseValueContainsTheText)
{
    const std::vector<MailHeader> mail = {
        {"RECEIVED:", "from a"},
        {"SUBJECT:", "Hello World"},
        {"RECEIVED:", "from b"},
        {"X-NAME:", "\x95\x5C\x8E\xA6\x83\x41"},  // 表示ア: trail bytes '\' and 'A'
        {"CC:", ""},
    };
    const struct {
        const char* header;
        const char* text;
        MailMatch expected;
    } cases[] = {
        {"SUBJECT:", "Hello World", MailMatch::Matches},
        {"SUBJECT:", "lo W", MailMatch::Matches},
        {"Subject:", "World", MailMatch::Matches},              // header names in any case
        {"SUBJECT:", "world", MailMatch::NoMatch},              // the text as typed
        {"FROM:", "Hello", MailMatch::NoMatch},                 // no such header
        {"RECEIVED:", "from b", MailMatch::Matches},            // any of the repeated lines
        {"", "Hello", MailMatch::NoMatch},                      // no header chosen
        {"X-NAME:", "\x8E\xA6", MailMatch::Matches},
        {"X-NAME:", "A", MailMatch::NoMatch},                  // never from inside a character
        {"CC:", "x", MailMatch::NoMatch},
        {"SUBJECT:", "\"Hello\"", MailMatch::NoVerdict},        // quotes, '@' and the like
        {"SUBJECT:", "a@b", MailMatch::NoVerdict},
        {"SUBJECT:", "Hel(lo)", MailMatch::NoVerdict},
        {"SUBJECT:", "Hello|x", MailMatch::NoVerdict},
        {"SUBJECT:", "^Hello", MailMatch::NoVerdict},
        {"SUBJECT:", "\\d", MailMatch::NoVerdict},
        {"SUBJECT:", "Hello.", MailMatch::NoMatch},             // escaped: a plain character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchMail(mail, c.header, c.text), c.expected) << c.header << " " << c.text;
    }
}

}  // namespace
