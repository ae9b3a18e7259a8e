// The host side of a program path: the name the operating system is given for a WString path.
#pragma once

#include "toolkit/wstring.h"

#include <string>
#include <string_view>

class HostPath {
public:
    // Host file name for a path held as code page 932 bytes. On POSIX the bytes become UTF-8
    // and every backslash separator becomes a slash; the trail byte 0x5C of a double-byte
    // character (表 is 0x95 0x5C) is left alone. A drive-letter path keeps its drive and so
    // names nothing on a POSIX host.
    static std::string FromWString(const WString& path);
    static std::string FromBytes(std::string_view cp932);

    // Opens a host file with the given open(2) flags and permission for created files. Only
    // a regular file is opened: a directory, a pipe or a device fails with errno set (EISDIR
    // or ENXIO), so that no reader ever blocks on a pipe or reads a directory. Returns the
    // descriptor (close-on-exec) or -1 with errno set.
    static int OpenRegularFile(const std::string& hostPath, int flags, unsigned permission);
};
