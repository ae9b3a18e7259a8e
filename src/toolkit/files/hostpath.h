// The host side of a program path: the name the operating system is given for a WString path.
#pragma once

#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"

#include <string>
#include <string_view>

// A host name the program cannot take: how a message shows it, and the character at fault.
struct RefusedHostName {
    WString shownName;
    UnmappableCharacter bad;
    // bad is a backslash inside a name, which a program path would take for a separator.
    bool separator = false;
};

class HostPath {
public:
    // Host file name for a path held as code page 932 bytes. The bytes become UTF-8 and
    // every backslash separator becomes a slash (the Win32 file API takes it too); the trail
    // byte 0x5C of a double-byte character (表 is 0x95 0x5C) is left alone. A drive-letter
    // path, or one that starts with a single backslash (drive C:), is read through the
    // current DriveMap: the drive's host folder, then each name as it is, else one equal
    // without regard to ASCII case. On a drive that is not mapped it keeps its drive and so
    // names nothing on a POSIX host.
    // Several host names can have the same bytes (〜 is U+301C or U+FF5E): a name that came
    // from the host names the same host file again, and where the usual name is missing, a
    // name in its folder with the same bytes is taken.
    static std::string FromWString(const WString& path);
    static std::string FromBytes(std::string_view cp932);
    // The host file the Windows layer opens for a Windows path on a mapped drive: each name
    // below the drive's folder as code page 932 reads back into Unicode, else one equal to
    // it without regard to ASCII case, never one that only has the same bytes. False, with
    // hostName untouched, for a path on no mapped drive.
    static bool AsTheLayerOpens(std::string_view cp932, std::string& hostName);

    // A name from the host (a chosen or dropped file) as a program path, remembered so that
    // it names this host file again. False, with the first character code page 932 cannot
    // hold in bad, when there is such a character: the name is refused, never shortened.
    // Where '\' does not separate host folders, a '\' inside a name is refused too: the
    // program path would name another file.
    static bool ToWString(const std::string& hostName, WString& path, RefusedHostName* refused = nullptr);
    // For the program's own folder and command line, which are never refused: a character
    // code page 932 cannot hold, or a '\' inside a name, becomes the byte 0xFF, which no code
    // page 932 text holds, and the name is remembered, so the path still names its host file.
    static WString ToWStringKeeping(const std::string& hostName);
    // A host name as a message can show it: each character code page 932 cannot hold as '?'.
    static WString ShownName(const std::string& hostName);
};
