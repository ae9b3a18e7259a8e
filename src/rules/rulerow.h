// One row of the list of rules: a line of a definition file, or a definition file that
// could not be listed.
#pragma once

#include "toolkit/text/wstring.h"

#include <string>

struct RuleRow {
    int target = 1;    // 1 to 4
    int line = 0;      // the line's number in its file from 1; 0 for a row of the whole file
    WString kind;      // 振り分け先, 送信テンプレート, 返信テンプレート or 転送テンプレート
    bool ownForm = false;
    WString header;    // own form only
    WString text;      // the contained text; for any other line its bytes (up to a NUL)
    WString path;      // the rule's path; for a row of the whole file, the file's
    std::string raw;   // the line's bytes without its end
    WString notes;     // the notes, each starting with ※, separated by a blank
};
