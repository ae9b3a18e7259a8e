// Line reading over fstream.
#include "toolkit/textlinereader.h"

bool TextLineReader::Open(const WString& path)
{
    return stream_.open(path, fstream::in | fstream::binary);
}

bool TextLineReader::Next(WString& line)
{
    char buffer[kMaxLineBytes + 1];
    stream_.getline(buffer, sizeof buffer, '\r');
    // A failed stream never reaches the end of the file, so both bits end the reading.
    if (stream_.rdstate() & (fstream::eofbit | fstream::failbit | fstream::badbit)) {
        return false;
    }
    line = WString::FromBytes(buffer);
    // Step over the byte after the CR, whatever it is; past the end is no error.
    stream_.seekg(1, 1);
    return true;
}
