// Turning the form's contents into a rule line of the mail client's definition files:
// "/^" header ".*" pattern "/ " [" "] path CR LF.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstdint>
#include <string_view>

// The nine characters . * @ + ? [ ] { } that the escaping puts a backslash in front of.
bool IsPatternChar(std::uint16_t c);

// Where the escaping stands in a text: inside quotes before the first unquoted '@', and
// between '(' and ')' after it, characters are copied raw.
class PatternEscaping {
public:
    // Takes the text's next character; true when it is copied raw.
    bool Next(std::uint16_t c);

private:
    bool at_ = false;
    bool dq_ = false;
    bool sq_ = false;
    bool raw_ = false;
};

// Appends c (a byte, or a double-byte character as lead * 256 + trail) to escaped; outside
// raw mode the nine pattern characters . * @ + ? [ ] { } get a backslash first.
void AppendPatternChar(WString& escaped, bool raw, std::uint16_t c);

// The contained text as a pattern: before the first unquoted '@', quoted parts are copied
// as they are and the rest is escaped; that '@' is escaped too, and after it everything is
// escaped except between '(' and the next ')'. Double-byte characters are never escaped.
WString EscapeContainedText(const WString& text);

// The text whose escaping is exactly pattern; false when no text escapes to it (a pattern
// written by hand), text then holding a best guess.
bool UnescapePattern(std::string_view pattern, WString& text);

// "/^" + header + ".*" + escaped + "/ ".
WString BuildRulePrefix(const WString& header, const WString& escaped);

// Completes a rule line for target 1 to 4: targets 2 to 4 have one more blank before the
// path, and the line ends in CR LF.
void AppendRuleTarget(WString& line, int target, const WString& path);
