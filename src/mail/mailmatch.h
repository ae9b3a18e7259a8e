// Whether a rule made from a mail would match that mail, as far as it can be told without
// the mail client's pattern engine.
#pragma once

#include "mail/mailheaderreader.h"
#include "toolkit/text/wstring.h"

#include <vector>

enum class MailMatch {
    Matches,
    NoMatch,
    // The contained text uses characters the escaping leaves to the pattern engine
    // (quotes, '@', parentheses, '\', '|', '^', '$'): what it matches is not the text.
    NoVerdict,
};

// Matches when a header line of the mail has the name header (ASCII letters in any case)
// and a value that contains text as typed.
MailMatch MatchMail(const std::vector<MailHeader>& mail, const WString& header, const WString& text);
