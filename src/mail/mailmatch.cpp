// Matching a rule against the header lines of the mail it was made from.
#include "mail/mailmatch.h"

#include "toolkit/files/textlinereader.h"
#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932walk.h"

#include <string_view>

bool LeavesPatternToTheEngine(const WString& text)
{
    return LeavesPatternToTheEngine(text.Bytes());
}

bool LeavesPatternToTheEngine(std::string_view bytes)
{
    constexpr std::string_view kSpecial = "\"'@()\\|^$/";
    for (std::size_t offset = 0; offset < bytes.size(); offset += Cp932Walk::Width(bytes, offset)) {
        // Double-byte characters are copied as they are and never special.
        const std::uint16_t c = Cp932Walk::CharAt(bytes, offset);
        if (c < 0x80 && kSpecial.find(static_cast<char>(c)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

namespace {

bool LineMatches(const WString& line, const WString& header, const WString& text)
{
    const std::string_view bytes = line.Bytes();
    if (bytes.size() < header.Bytes().size() ||
        !AsciiCase::Equal(bytes.substr(0, header.Bytes().size()), header.Bytes())) {
        return false;
    }
    return line.Find(text.GetText(), header.GetLength()) >= 0;
}

bool IsContinuation(const WString& line)
{
    return line.Bytes().starts_with(' ') || line.Bytes().starts_with('\t');
}

}  // namespace

MailMatch MatchMail(const std::vector<WString>& lines, const WString& header, const WString& text)
{
    if (LeavesPatternToTheEngine(text)) {
        return MailMatch::NoVerdict;
    }
    for (const WString& line : lines) {
        if (LineMatches(line, header, text)) {
            return MailMatch::Matches;
        }
    }
    // A client may read a folded header as one line, and reads a long line whole where it
    // came here in parts: text found only there, or perhaps in a byte stepped over, is
    // neither a match nor none.
    WString unfolded;
    for (const WString& line : lines) {
        if (line.GetByteLength() == TextLineReader::kMaxLineBytes) {
            return MailMatch::NoVerdict;
        }
        if (IsContinuation(line)) {
            unfolded.Append(line);
            if (LineMatches(unfolded, header, text)) {
                return MailMatch::NoVerdict;
            }
        } else {
            unfolded = line;
        }
    }
    return MailMatch::NoMatch;
}
