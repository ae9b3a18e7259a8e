// The header lines of a mail saved as a text file: names for the header box, values for
// the contained text.
#pragma once

#include "toolkit/text/wstring.h"

#include <vector>

struct MailHeader {
    WString name;   // upper-cased, ending in ':', e.g. "SUBJECT:"
    WString value;  // the rest of the line after ": ", unchanged
};

// True for the extension parts, compared case-sensitively, of the mail files the command
// line names: ".txt", and ".eml", the usual name of a mail saved whole (message/rfc822).
bool IsMailFileExtension(const WString& extension);

// Reads the header block of the mail file at path (up to the first empty line or a line
// starting "--"). A line starting with an ASCII letter or digit and holding ": " gives one
// header; any other line (continuation lines, lines without ": ") is skipped, and repeated
// headers stay repeated. False when the file cannot be opened; headers then stays empty.
bool ReadMailHeaders(const WString& path, std::vector<MailHeader>& headers);
// The same; lines gets every line of the header block as read, headers or not: the lines a
// rule is matched against.
bool ReadMailHeaders(const WString& path, std::vector<MailHeader>& headers, std::vector<WString>& lines);
