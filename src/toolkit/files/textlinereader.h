// Reads the lines of the program's text files the one way all of them are read: a line
// ends at CR LF, CR or LF, and at most 254 bytes come back a read.
#pragma once

#include "toolkit/files/fstream.h"
#include "toolkit/text/wstring.h"

#include <string>

class TextLineReader {
public:
    // Bytes one read stores at the most; a longer line comes back in parts, and the byte
    // after each full part is stepped over, as the stored files have always been read. A
    // line end right after a full part, or right after that byte, ends the line.
    static constexpr int kMaxLineBytes = 254;

    // Opens path for binary reading; false when it cannot be opened (missing, a folder …).
    bool Open(const WString& path);

    // The next line, possibly empty; false at the end of the file or on a failed read.
    // A last line without line end comes back normally. A NUL byte ends the line's text.
    bool Next(WString& line);

private:
    // Makes at least one unread byte available; false at the end of the file.
    bool Fill();
    // Takes the next byte when it is c.
    bool Skip(char c);
    // Takes a line end (CR LF, CR or LF) when one comes next.
    bool SkipLineEnd();

    fstream stream_;
    std::string buffer_;
    std::size_t position_ = 0;
    bool ended_ = false;
};
