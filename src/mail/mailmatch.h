// Whether a rule made from a mail would match that mail, as far as it can be told without
// the mail client's pattern engine.
#pragma once

#include "toolkit/text/wstring.h"

#include <string_view>
#include <vector>

enum class MailMatch {
    Matches,
    NoMatch,
    // What the rule matches cannot be told here: the contained text uses characters the
    // escaping leaves to the pattern engine (quotes, '@', parentheses, '\', '|', '^', '$',
    // '/', which may end the pattern), or it is found only across a folded or cut line.
    NoVerdict,
};

// True when what text matches is left to the pattern engine (the characters above), so that
// no verdict can be given on it.
bool LeavesPatternToTheEngine(const WString& text);
bool LeavesPatternToTheEngine(std::string_view bytes);

// The rule "/^" header ".*" text "/" against the lines of a mail's header block as read: it
// matches a line that starts with header (ASCII letters in any case) and holds text, as
// typed, after it. With no header every line is tried whole.
MailMatch MatchMail(const std::vector<WString>& lines, const WString& header, const WString& text);
