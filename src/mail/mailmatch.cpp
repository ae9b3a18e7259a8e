// Matching a rule against the header lines of the mail it was made from.
#include "mail/mailmatch.h"

#include "toolkit/text/asciicase.h"

#include <string_view>

namespace {

bool LeavesPatternToTheEngine(const WString& text)
{
    constexpr std::string_view kSpecial = "\"'@()\\|^$";
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        // Double-byte characters are copied as they are and never special.
        const std::uint16_t c = text.GetChar(i);
        if (c < 0x80 && kSpecial.find(static_cast<char>(c)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

MailMatch MatchMail(const std::vector<MailHeader>& mail, const WString& header, const WString& text)
{
    if (LeavesPatternToTheEngine(text)) {
        return MailMatch::NoVerdict;
    }
    for (const MailHeader& line : mail) {
        if (AsciiCase::Equal(line.name.Bytes(), header.Bytes()) && line.value.Find(text.GetText()) >= 0) {
            return MailMatch::Matches;
        }
    }
    return MailMatch::NoMatch;
}
