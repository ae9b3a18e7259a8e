// One line of a definition file read back: in Mok's own form, its header, contained text and
// path; any other line is kept as bytes only.
#pragma once

#include "toolkit/text/wstring.h"

#include <functional>
#include <string>
#include <string_view>

struct RuleLine {
    // "/^" header ".*" pattern "/" one blank (target 1) or two (targets 2 to 4) path, where
    // the pattern is exactly what the escaping makes of text.
    bool ownForm = false;
    WString header;
    WString text;  // unescaped, as the main form's text box would hold it
    WString path;
};

// Whether a path in a rule names a file the mail client can open.
using PathNamesFile = std::function<bool(const WString& path)>;

// Where the parts of a line in Mok's own form stand in its bytes, for a reader that keeps the
// bytes and makes the texts only when asked.
struct RuleLineParts {
    bool ownForm = false;
    std::size_t headerEnd = 0;     // the header is line[2, headerEnd)
    std::size_t patternStart = 0;  // the pattern is line[patternStart, patternEnd)
    std::size_t patternEnd = 0;
    std::size_t pathStart = 0;     // the path runs to the line's end
    bool escaped = false;          // the text differs from the pattern's bytes: see text
    WString text;                  // the contained text, only where escaped
};

// As ParseRuleLine, the parts by place.
RuleLineParts ParseRuleLineParts(std::string_view line, int target, const PathNamesFile& namesFile);

// Reads a line (its bytes without its line end) of target's (1 to 4) definition file. The
// header ends at the first ".*" after "/^". Where the rest splits into pattern and path
// more than one way (a text holding "/ "), the split whose path names a file wins, else the
// last; namesFile is asked only then.
RuleLine ParseRuleLine(std::string_view line, int target, const PathNamesFile& namesFile);

// The line's bytes, without a line end, as Mok writes them for target.
std::string ComposeRuleLine(const RuleLine& rule, int target);
