// Reads the lines of the program's text files the one way all of them are read: up to each
// CR, at most 254 bytes a read, then one byte (the LF) stepped over.
#pragma once

#include "toolkit/fstream.h"
#include "toolkit/wstring.h"

class TextLineReader {
public:
    // Bytes one read stores at the most; a longer line comes back in parts.
    static constexpr int kMaxLineBytes = 254;

    // Opens path for binary reading; false when it cannot be opened (missing, a folder …).
    bool Open(const WString& path);

    // The next line, possibly empty; false at the end of the file or on a failed read.
    // A last line without CR comes back normally. A NUL byte ends the line's text.
    bool Next(WString& line);

private:
    fstream stream_;
};
