// The escaping state machine and the rule line format.
#include "mail/rulecomposition.h"

#include <string_view>

void AppendPatternChar(WString& escaped, bool raw, std::uint16_t c)
{
    constexpr std::string_view kPatternChars = ".*@+?[]{}";
    if (!raw && c < 0x80 && kPatternChars.find(static_cast<char>(c)) != std::string_view::npos) {
        escaped.AppendChar('\\');
    }
    escaped.AppendChar(c);
}

WString EscapeContainedText(const WString& text)
{
    WString escaped("");
    bool at = false;
    bool dq = false;
    bool sq = false;
    bool raw = false;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const std::uint16_t c = text.GetChar(i);
        if (c == '"' && !at) {
            dq = !dq;
        }
        if (c == '\'' && !at) {
            sq = !sq;
        }
        if (!at) {
            raw = dq || sq;
        }
        if (c == '@' && !dq && !sq) {
            at = true;
        }
        if (c == '(' && at) {
            raw = true;
        }
        if (c == ')' && at) {
            raw = false;
        }
        AppendPatternChar(escaped, raw, c);
    }
    return escaped;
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
