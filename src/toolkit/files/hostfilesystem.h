// The host's own file calls, under the portable file code: one implementation per platform
// (POSIX calls, or the Win32 file API).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Host names are UTF-8 and use '/' between folders; the Win32 side takes '\' as well.
// A failure leaves a POSIX error number in errno (the Win32 side turns its own error codes
// into the nearest one), so that callers report every platform's failures the same way.
// Handles are small non-negative integers, -1 for none.
class HostFileSystem {
public:
    // True where '\' separates folders in host names, as '/' does everywhere.
    static const bool backslashSeparates;

    enum class Access { read, write, readWrite };
    struct OpenMode {
        Access access = Access::read;
        bool create = false;     // make the file when it is missing
        bool exclusive = false;  // with create: fail when the file exists
        bool truncate = false;   // empty the file
        bool append = false;     // every write goes to the end
    };
    enum class Origin { start, current, end };

    // Opens a regular file only: a directory, a pipe or a device fails (EISDIR or ENXIO),
    // so that no reader ever blocks on a pipe or reads a directory. permission is the mode
    // of a created file (POSIX bits; on Win32 a file without the owner's write bit is made
    // read-only). Handles are not inherited by child processes.
    static int OpenRegularFile(const std::string& name, OpenMode mode, unsigned permission);
    // Bytes read, 0 at the end of the file, -1 on failure; an interrupted call is repeated.
    static std::int64_t Read(int handle, char* buffer, std::int64_t n);
    // Bytes written (at least one), or -1 on failure; an interrupted call is repeated.
    static std::int64_t Write(int handle, const char* buffer, std::int64_t n);
    // The new position from the start, or -1.
    static std::int64_t Seek(int handle, std::int64_t offset, Origin origin);
    // Length in bytes of the open file, or -1.
    static std::int64_t Size(int handle);
    // When the open file's content last changed, in the host's own ticks (only compared).
    static bool ModificationTime(int handle, std::int64_t& time);
    // Puts what was written on the disk itself.
    static bool Flush(int handle);
    static bool Close(int handle);

    // True when the name itself exists, a link that leads nowhere included.
    static bool Exists(const std::string& name);
    // True when the attributes can be read; a link is followed.
    static bool HasAttributes(const std::string& name);
    static bool IsSymbolicLink(const std::string& name);
    // True when the name exists and grants the access asked for. A file that no one may
    // write counts as read-only even for a user the host would let write it.
    static bool Grants(const std::string& name, bool read, bool write);
    // Deletes a file, never a directory.
    static bool Delete(const std::string& name);
    // True when the name means the same file whatever the working folder is.
    static bool IsAbsolute(const std::string& name);
    // True when the folder exists afterwards (made with owner-only access on POSIX).
    static bool MakeFolder(const std::string& name);
    // The names in a folder ("" is the working folder), "." and ".." left out.
    static std::vector<std::string> FolderNames(const std::string& folder);
    // True when the name is a folder, links followed.
    static bool IsFolder(const std::string& name);
    // Where the symbolic link name points, as written in the link; false for anything else
    // (and always on Win32, whose paths the Windows layer's links never are).
    static bool ReadLink(const std::string& name, std::string& target);
    // The name with every link on the way resolved; the name itself when it does not exist
    // (or on Win32).
    static std::string ResolvedName(const std::string& name);
    // The file that stands for the system's own settings file.
    static std::string SystemSettingsFile();
    // The user's home folder: on POSIX HOME when it is absolute, else the folder of the
    // user's account entry, as desktop libraries take it; on Win32 the user's profile
    // folder. Empty when there is none.
    static std::string HomeFolder();

    // The steps of a safe replacement, in the order they are taken.

    // Follows links to the file whose content path means; a dangling link gives the path
    // it points to. False with errno set and file naming where it failed, action saying what.
    static bool ResolveLinks(const std::string& path, std::string& target, std::string& file,
                             const char*& action);
    // What the replaced file keeps: whether it exists, and its permissions and owner on
    // POSIX, its attributes on Win32.
    struct Keep {
        bool exists = false;
        unsigned mode = 0;  // POSIX mode bits, or Win32 file attributes
        long owner = -1;
        long group = -1;
    };
    // Examines the file to be replaced. False with errno set when it is something that is
    // not replaced by a file (EISDIR, EINVAL) or cannot be examined; a missing file is fine.
    static bool Examine(const std::string& target, Keep& keep);
    // Creates a new file "<prefix><random characters>" exclusively, owner-only while it is
    // written, and takes the writer's lock on it, which the host drops when the writer dies.
    // The handle, with the name in name, or -1 with errno set.
    static int CreateLockedFile(const std::string& prefix, std::size_t randomLength, std::string& name);
    // Gives the new file what the old one keeps (a new file: the host's default).
    static bool KeepAttributes(int handle, const Keep& keep);
    // Renames from over to, while from is still open, in one step. errno is EBUSY when
    // someone else holds to open and the host will not replace it meanwhile (Win32).
    static bool RenameOver(const std::string& from, const std::string& to);
    // Swaps the names from and to in one step, both existing; from then names the old file.
    // False with errno ENOSYS where the host or its file system cannot (Win32 always).
    static bool Exchange(const std::string& from, const std::string& to);
    // Renames from to to only while nothing is at to (EEXIST otherwise); ENOSYS where the
    // host cannot promise that.
    static bool RenameIfAbsent(const std::string& from, const std::string& to);
    // Makes a rename inside folder durable, where the host needs that; failure is ignored.
    static void FlushFolder(const std::string& folder);
    // Removes a leftover file of a writer that died: at once when no writer holds its
    // lock, by age (older than minimumAge) where the host cannot tell. True when removed.
    static bool RemoveIfAbandoned(const std::string& name, std::chrono::seconds minimumAge);

    // The writers' lock: a lock file that stays, taken by one writer at a time; the host
    // drops the lock when its holder dies or closes the handle.

    // Opens the lock file, creating it when missing (hidden on Win32); a link there is not
    // followed. The handle, or -1 with errno set.
    static int OpenLockFile(const std::string& name);
    // Takes the lock without waiting: true when taken; false with errno EWOULDBLOCK while
    // another handle holds it, another value when it cannot be taken at all.
    static bool TryLock(int handle);
};
