// A path that knows where its drive, directory, base name and extension lie.
#pragma once

#include "toolkit/text/wstring.h"

class WFilePath : public WString {
public:
    WFilePath() = default;
    WFilePath(const char* text);
    WFilePath(const char8_t* utf8);
    WFilePath(const WString& text);

    // Drive letter and colon; null when there is none.
    WString GetDrive() const;
    // From after the drive up to and including the last separator; null without one.
    WString GetDirectory() const;
    // File name without extension; null when absent.
    WString GetBaseName() const;
    // From the last dot of the file name, dot included; null when there is none.
    WString GetExtension() const;

private:
    void Parse();

    // Character indexes, -1 when the part is absent.
    int drive_end_ = -1;
    int directory_end_ = -1;
    int base_name_end_ = -1;
    int extension_end_ = -1;
};
