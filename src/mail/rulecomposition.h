// Turning the form's contents into a rule line of the mail client's definition files:
// "/^" header ".*" pattern "/ " [" "] path CR LF.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstdint>

// Appends c (a byte, or a double-byte character as lead * 256 + trail) to escaped; outside
// raw mode the nine pattern characters . * @ + ? [ ] { } get a backslash first.
void AppendPatternChar(WString& escaped, bool raw, std::uint16_t c);

// The contained text as a pattern: before the first unquoted '@', quoted parts are copied
// as they are and the rest is escaped; that '@' is escaped too, and after it everything is
// escaped except between '(' and the next ')'. Double-byte characters are never escaped.
WString EscapeContainedText(const WString& text);

// "/^" + header + ".*" + escaped + "/ ".
WString BuildRulePrefix(const WString& header, const WString& escaped);

// Completes a rule line for target 1 to 4: targets 2 to 4 have one more blank before the
// path, and the line ends in CR LF.
void AppendRuleTarget(WString& line, int target, const WString& path);
