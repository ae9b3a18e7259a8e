// Whether a rule matches the mail it was made from.
#include "mail/mailmatch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<WString> Lines(std::initializer_list<const char*> lines)
{
    std::vector<WString> result;
    for (const char* line : lines) {
        result.push_back(line);
    }
    return result;
}

TEST(MailMatchTest, ALineThatStartsWithTheHeaderAndHoldsTheTextAfterIt)
{
    const std::vector<WString> mail = Lines({
        "Received: from a",
        "Subject: Hello World",
        "Received: from b",
        "X-Name: \x95\x5C\x8E\xA6\x83\x41",  // 表示ア: trail bytes '\' and 'A'
        "Cc: ",
        "X-Tight:value",                    // no blank after the colon: not in the header box
        "Comments: about hello",
    });
    const struct {
        const char* header;
        const char* text;
        MailMatch expected;
    } cases[] = {
        {"SUBJECT:", "Hello World", MailMatch::Matches},
        {"SUBJECT:", "lo W", MailMatch::Matches},
        {"Subject:", "World", MailMatch::Matches},              // header names in any case
        {"SUBJECT:", "world", MailMatch::NoMatch},              // the text as typed
        {"SUBJECT:", " Hello", MailMatch::Matches},             // the blank after the colon
        {"SUBJECT:", "Subject", MailMatch::NoMatch},            // not inside the header itself
        {"FROM:", "Hello", MailMatch::NoMatch},                 // no such header
        {"RECEIVED:", "from b", MailMatch::Matches},            // any of the repeated lines
        {"X-NAME:", "\x8E\xA6", MailMatch::Matches},
        {"X-NAME:", "A", MailMatch::NoMatch},                   // never from inside a character
        {"CC:", "x", MailMatch::NoMatch},
        {"X-TIGHT:", "val", MailMatch::Matches},
        // No header: "/^.*text/" tries every line whole, header names as written included.
        {"", "Hello", MailMatch::Matches},
        {"", "Subject: Hello", MailMatch::Matches},
        {"", "hello", MailMatch::Matches},
        {"", "Tight:v", MailMatch::Matches},
        {"", "Goodbye", MailMatch::NoMatch},
        // What the escaping leaves to the pattern engine.
        {"SUBJECT:", "\"Hello\"", MailMatch::NoVerdict},
        {"SUBJECT:", "a@b", MailMatch::NoVerdict},
        {"SUBJECT:", "Hel(lo)", MailMatch::NoVerdict},
        {"SUBJECT:", "Hello|x", MailMatch::NoVerdict},
        {"SUBJECT:", "^Hello", MailMatch::NoVerdict},
        {"SUBJECT:", "\\d", MailMatch::NoVerdict},
        {"SUBJECT:", "Hello/x", MailMatch::NoVerdict},          // may end the pattern
        {"SUBJECT:", "Hello.", MailMatch::NoMatch},             // escaped: a plain character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchMail(mail, c.header, c.text), c.expected) << c.header << " " << c.text;
    }
}

// A folded header may be one line to the client, and a line longer than one read came in
// parts with a byte stepped over: text that may lie across them gets no verdict, never a
// false "does not match".
TEST(MailMatchTest, FoldedAndCutLinesGiveNoFalseNoMatch)
{
    const std::vector<WString> folded = Lines({"Subject: first", "\tsecond", "To: b"});
    EXPECT_EQ(MatchMail(folded, "SUBJECT:", "first"), MailMatch::Matches);
    EXPECT_EQ(MatchMail(folded, "SUBJECT:", "first\tsecond"), MailMatch::NoVerdict);
    EXPECT_EQ(MatchMail(folded, "SUBJECT:", "second"), MailMatch::NoVerdict);
    EXPECT_EQ(MatchMail(folded, "TO:", "second"), MailMatch::NoMatch);

    const std::string part(254, 'a');
    const std::vector<WString> cut = Lines({"Subject: x", part.c_str(), "bc"});
    EXPECT_EQ(MatchMail(cut, "SUBJECT:", "abc"), MailMatch::NoVerdict);
    EXPECT_EQ(MatchMail(Lines({"Subject: x", "bc"}), "SUBJECT:", "abc"), MailMatch::NoMatch);
}

}  // namespace
