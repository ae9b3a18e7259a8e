// The escaping state machine and the rule line format.
#include "mail/rulecomposition.h"

#include "toolkit/text/cp932walk.h"

#include <string_view>

bool IsPatternChar(std::uint16_t c)
{
    constexpr std::string_view kPatternChars = ".*@+?[]{}";
    return c != 0 && c < 0x80 && kPatternChars.find(static_cast<char>(c)) != std::string_view::npos;
}

void AppendPatternChar(WString& escaped, bool raw, std::uint16_t c)
{
    if (!raw && IsPatternChar(c)) {
        escaped.AppendChar('\\');
    }
    escaped.AppendChar(c);
}

bool PatternEscaping::Next(std::uint16_t c)
{
    if (c == '"' && !at_) {
        dq_ = !dq_;
    }
    if (c == '\'' && !at_) {
        sq_ = !sq_;
    }
    if (!at_) {
        raw_ = dq_ || sq_;
    }
    if (c == '@' && !dq_ && !sq_) {
        at_ = true;
    }
    if (c == '(' && at_) {
        raw_ = true;
    }
    if (c == ')' && at_) {
        raw_ = false;
    }
    return raw_;
}

WString EscapeContainedText(const WString& text)
{
    WString escaped("");
    PatternEscaping state;
    // One walk over the bytes: a text of a long hand-edited line costs its length, not its
    // square. A lead byte that ends the text is no character and is left out.
    const std::string_view bytes = text.Bytes();
    for (std::size_t offset = 0; offset < bytes.size(); offset += Cp932Walk::Width(bytes, offset)) {
        if (Cp932Walk::IsLoneLeadByte(bytes, offset)) {
            break;
        }
        const std::uint16_t c = Cp932Walk::CharAt(bytes, offset);
        AppendPatternChar(escaped, state.Next(c), c);
    }
    return escaped;
}

bool UnescapePattern(std::string_view pattern, WString& text)
{
    text = "";
    PatternEscaping state;
    for (std::size_t offset = 0; offset < pattern.size();) {
        const std::uint16_t c = Cp932Walk::CharAt(pattern, offset);
        offset += Cp932Walk::Width(pattern, offset);
        // A backslash is the escaping's own only in front of a pattern character that the
        // escaping does not copy raw; anywhere else it is a character of the text.
        if (c == '\\' && offset < pattern.size() && IsPatternChar(static_cast<unsigned char>(pattern[offset]))) {
            PatternEscaping after = state;
            const auto next = static_cast<unsigned char>(pattern[offset]);
            if (!after.Next(next)) {
                state = after;
                text.AppendChar(next);
                ++offset;
                continue;
            }
        }
        state.Next(c);
        text.AppendChar(c);
    }
    // What cannot come out of the escaping (a bare pattern character, a NUL, a lone lead
    // byte) shows when the text is escaped again.
    return EscapeContainedText(text).Bytes() == pattern;
}

WString BuildRulePrefix(const WString& header, const WString& escaped)
{
    return WString("/^") + header + ".*" + escaped + "/ ";
}

void AppendRuleTarget(WString& line, int target, const WString& path)
{
    if (target != 1) {
        line.Append(" ");
    }
    line.Append(path);
    line.Append("\r\n");
}
