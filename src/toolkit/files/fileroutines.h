// Plain file routines: handles, lengths, existence and deletion by program path, or by a
// path resolved once for several of them.
#pragma once

#include "toolkit/files/hostfile.h"
#include "toolkit/text/wstring.h"

#include <cstdint>

class FileRoutines {
public:
    // Access requests for Exists.
    static constexpr int existence = 0;
    static constexpr int writeAccess = 2;
    static constexpr int readAccess = 4;
    static constexpr int readWriteAccess = 6;

    // Opens a regular file for reading; the handle, or -1 on failure (a directory included).
    static int OpenForReading(const WString& name);
    static int OpenForReading(const HostFile& file);
    // Length in bytes of the file behind an open handle, -1 for a bad handle.
    static std::int64_t Length(int handle);
    // Closes a handle: 0, or -1 when it was not open.
    static int Close(int handle);

    // 0 when the path exists and grants the requested access, -1 otherwise. A file that no
    // one may write counts as read-only even for a user the host would let write it.
    static int Exists(const WString& name, int access = existence);
    static int Exists(const HostFile& file, int access = existence);
    // True when the path names a file or a directory (the attributes can be read); a
    // symbolic link is followed, so a dangling one names nothing.
    static bool HasAttributes(const WString& name);
    static bool HasAttributes(const HostFile& file);
    // True when the path itself is a symbolic link, whether or not it leads anywhere.
    static bool IsSymbolicLink(const WString& name);
    static bool IsSymbolicLink(const HostFile& file);

    // Deletes a file (never a directory); true on success.
    static bool Delete(const WString& name);
    static bool Delete(const HostFile& file);
    // Creates the folder and any missing folder above it, private to the user (0700);
    // true when it exists afterwards.
    static bool CreateFolders(const WString& name);
    // Copies a regular file to a name where nothing exists yet; false when there is nothing
    // to copy, the target exists or the copy failed (a partial copy is removed).
    static bool CopyToNewFile(const WString& from, const WString& to);
    // True when name names the same host file whatever the working directory is.
    static bool IsAbsolute(const WString& name);
};
