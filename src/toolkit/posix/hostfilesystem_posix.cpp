// The host's file calls on POSIX.
#include "toolkit/files/hostfilesystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A chain of up to 40 links resolves; when the target after a 41st hop is still a link,
// ResolveLinks fails with ELOOP.
constexpr int kMaxLinkHops = 40;
// CreateLockedFile makes up to nine files, attempts 0 to 8, before giving up with EAGAIN.
constexpr int kMaxCreateAttempts = 8;

// "/home/u/a" gives "/home/u", "/a" gives "/", and a bare "a" gives ".", so a relative link target
// resolves against the current folder.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Reading the mask from /proc leaves the process-wide umask untouched; the fallback sets and
// restores it, briefly changing it for every thread. "Umask:\t0022" parses in octal to 022.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Umask:")) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Same device and inode means the same file, whatever name reaches it.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the writer's lock on a new file. False when a cleaner removed the file between
// its creation and the lock (it found the file unheld): the caller makes another. A host
// without file locks leaves the file unlocked; cleaners then go by age alone.
bool LockNewFile(int fd, const std::string& path)
{
    // A blocking lock, since on a new file only a cleaner's short check can hold it; any failure
    // other than EINTR keeps the file unlocked, and once locked the name must still lead to this
    // file, else a cleaner has unlinked it.
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    struct stat mine {};
    struct stat named {};
    return locked != 0 ||
           (::fstat(fd, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(mine, named));
}

}  // namespace

// A backslash is an ordinary name byte on POSIX.
const bool HostFileSystem::backslashSeparates = false;

int HostFileSystem::OpenRegularFile(const std::string& name, OpenMode mode, unsigned permission)
{
    // Each field of OpenMode maps directly onto one open(2) flag.
    int flags = mode.access == Access::readWrite ? O_RDWR
                : mode.access == Access::write   ? O_WRONLY
                                                 : O_RDONLY;
    flags |= (mode.create ? O_CREAT : 0) | (mode.exclusive ? O_EXCL : 0) |
             (mode.truncate ? O_TRUNC : 0) | (mode.append ? O_APPEND : 0);
    // Non-blocking so that opening a pipe without a writer cannot hang; cleared again below.
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                          static_cast<mode_t>(permission));
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        return -1;
    }
    // O_NONBLOCK is always cleared here, since OpenMode has no field that asks for it.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) {
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    }
    return fd;
}

std::int64_t HostFileSystem::Read(int handle, char* buffer, std::int64_t n)
{
    ssize_t got;
    do {
        // Interrupted reads are retried; 0 means the end of the file, -1 a failure with errno set.
        got = ::read(handle, buffer, static_cast<std::size_t>(n));
    } while (got < 0 && errno == EINTR);
    return got;
}

std::int64_t HostFileSystem::Write(int handle, const char* buffer, std::int64_t n)
{
    ssize_t put;
    do {
        put = ::write(handle, buffer, static_cast<std::size_t>(n));
    } while (put < 0 && errno == EINTR);
    // A write that stores nothing from a nonempty buffer becomes an EIO failure, so a caller
    // looping over partial writes cannot spin forever.
    if (put == 0 && n > 0) {
        errno = EIO;
        return -1;
    }
    return put;
}

std::int64_t HostFileSystem::Seek(int handle, std::int64_t offset, Origin origin)
{
    const int whence = origin == Origin::start ? SEEK_SET : origin == Origin::current ? SEEK_CUR : SEEK_END;
    return ::lseek(handle, static_cast<off_t>(offset), whence);
}

std::int64_t HostFileSystem::Size(int handle)
{
    struct stat st {};
    if (handle < 0 || ::fstat(handle, &st) != 0) {
        return -1;
    }
    return static_cast<std::int64_t>(st.st_size);
}

bool HostFileSystem::ModificationTime(int handle, std::int64_t& time)
{
    struct stat st {};
    if (handle < 0 || ::fstat(handle, &st) != 0) {
        return false;
    }
    // Nanoseconds since the epoch: 5 s and 250 ns give 5000000250.
    time = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

bool HostFileSystem::Flush(int handle)
{
    return ::fsync(handle) == 0;
}

bool HostFileSystem::Close(int handle)
{
    // A negative handle is refused rather than passed to close.
    return handle >= 0 && ::close(handle) == 0;
}

bool HostFileSystem::Exists(const std::string& name)
{
    struct stat st {};
    // lstat, so a dangling link exists here, while HasAttributes, going through stat, reports it
    // missing.
    return ::lstat(name.c_str(), &st) == 0;
}

bool HostFileSystem::HasAttributes(const std::string& name)
{
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0;
}

bool HostFileSystem::IsSymbolicLink(const std::string& name)
{
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool HostFileSystem::Grants(const std::string& name, bool read, bool write)
{
    // F_OK is always included, so with neither read nor write this only asks whether the file
    // exists.
    const int how = F_OK | (write ? W_OK : 0) | (read ? R_OK : 0);
    if (::access(name.c_str(), how) != 0) {
        return false;
    }
    if (write) {
        // The superuser passes access(W_OK) on any file; a file without any write bit is
        // still read-only to the program.
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return false;
        }
    }
    return true;
}

bool HostFileSystem::Delete(const std::string& name)
{
    return ::unlink(name.c_str()) == 0;
}

bool HostFileSystem::IsAbsolute(const std::string& name)
{
    return name.starts_with('/');
}

bool HostFileSystem::MakeFolder(const std::string& name)
{
    // EEXIST counts as success whatever the existing entry is; the umask narrows 0700 further.
    return ::mkdir(name.c_str(), 0700) == 0 || errno == EEXIST;
}

std::vector<std::string> HostFileSystem::FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    // An empty folder name lists the current folder; a folder that cannot be opened gives an empty
    // list, the same as an empty folder.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

bool HostFileSystem::IsFolder(const std::string& name)
{
    struct stat st {};
    // stat follows links, so a link to a folder counts as a folder.
    return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HostFileSystem::ReadLink(const std::string& name, std::string& target)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(name.c_str(), buffer, sizeof buffer);
    // Zero counts as failure as well, so target is changed only for a nonempty link text.
    if (length <= 0) {
        return false;
    }
    target.assign(buffer, static_cast<std::size_t>(length));
    return true;
}

std::string HostFileSystem::ResolvedName(const std::string& name)
{
    char buffer[PATH_MAX];
    // A path realpath cannot resolve, such as a missing file, comes back unchanged.
    return ::realpath(name.c_str(), buffer) != nullptr ? std::string(buffer) : name;
}

std::string HostFileSystem::SystemSettingsFile()
{
    std::string config;
    // Only an absolute XDG_CONFIG_HOME counts, as in SettingsFolder::For; with no home found at
    // all the result is "/.config/mok/WIN.INI".
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
        config = xdg;
    } else {
        config = HomeFolder() + "/.config";
    }
    return config + "/mok/WIN.INI";
}

std::string HostFileSystem::HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return home;
    }
    // A service or a cleaned environment may start the program without HOME.
    passwd entry {};
    passwd* found = nullptr;
    // The 16384 bytes hold the password entry's strings; a relative home directory is not used,
    // and the empty result means no home was found.
    std::string buffer(16384, '\0');
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

bool HostFileSystem::ResolveLinks(const std::string& path, std::string& target, std::string& file,
                                  const char*& action)
{
    target = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        // A missing path ends the walk with success: target then names the file to create, which
        // is the link's target when a dangling link led there.
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                return true;
            }
            file = target;
            action = "examining";
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) {
            file = target;
            action = "reading the link";
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        // A relative link counts from the link's folder: /home/u/a pointing to "b/c" continues at
        // /home/u/b/c.
        target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
    }
    file = path;
    action = "following links from";
    errno = ELOOP;
    return false;
}

bool HostFileSystem::Examine(const std::string& target, Keep& keep)
{
    keep = {};
    // The mode for a file not yet there: umask 022 gives 0644, umask 077 gives 0600.
    keep.mode = 0644 & ~CurrentUmask();
    struct stat old {};
    // stat follows links, so the permissions and owner kept are the link target's, the file
    // actually replaced.
    if (::stat(target.c_str(), &old) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    keep.exists = true;
    // 07777 keeps the setuid, setgid and sticky bits along with the permissions.
    keep.mode = old.st_mode & 07777;
    keep.owner = static_cast<long>(old.st_uid);
    keep.group = static_cast<long>(old.st_gid);
    return true;
}

int HostFileSystem::CreateLockedFile(const std::string& prefix, std::size_t randomLength, std::string& name)
{
    for (int attempt = 0;; ++attempt) {
        // mkostemp replaces the trailing six X's in place and creates the file exclusively with
        // mode 0600; the template is rebuilt each attempt because the last one was overwritten.
        name = prefix + std::string(randomLength, 'X');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        if (LockNewFile(fd, name)) {
            return fd;
        }
        ::close(fd);
        if (attempt == kMaxCreateAttempts) {
            errno = EAGAIN;
            return -1;
        }
    }
}

bool HostFileSystem::KeepAttributes(int handle, const Keep& keep)
{
    // Keeps the owner when the host allows it (the superuser editing a user's file);
    // otherwise the file becomes the writer's, as any rewrite through a new file does.
    if (keep.exists && (static_cast<uid_t>(keep.owner) != ::geteuid() || static_cast<gid_t>(keep.group) != ::getegid()) &&
        ::fchown(handle, static_cast<uid_t>(keep.owner), static_cast<gid_t>(keep.group)) != 0) {
        // A failed fchown is not an error here: errno is cleared, and the result rests on fchmod
        // alone.
        errno = 0;
    }
    return ::fchmod(handle, static_cast<mode_t>(keep.mode)) == 0;
}

bool HostFileSystem::RenameOver(const std::string& from, const std::string& to)
{
    // Within one file system, rename replaces to in a single step, so readers see the old file or
    // the new one.
    return ::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// The file systems that cannot swap or guard a rename say so in one of these.
bool Unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

bool RenameWith(const std::string& from, const std::string& to, unsigned flags)
{
    // AT_FDCWD makes relative names start from the current folder, as plain rename does.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0) {
        return true;
    }
    if (Unsupported(errno)) {
        // All three codes become ENOSYS, so callers test a single code for a file system lacking
        // the flag.
        errno = ENOSYS;
    }
    return false;
}

}  // namespace

bool HostFileSystem::Exchange(const std::string& from, const std::string& to)
{
    return RenameWith(from, to, RENAME_EXCHANGE);
}

bool HostFileSystem::RenameIfAbsent(const std::string& from, const std::string& to)
{
    return RenameWith(from, to, RENAME_NOREPLACE);
}

void HostFileSystem::FlushFolder(const std::string& folder)
{
    // fsync on the folder makes a rename inside it reach the disk; failures are ignored.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

bool HostFileSystem::RemoveIfAbandoned(const std::string& name, std::chrono::seconds minimumAge)
{
    struct stat named {};
    // Only a regular file is ever removed; a link or folder carrying the name stays.
    if (::lstat(name.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return false;
    }
    // Age comes from the modification time: with minimumAge 600 s, a file last written 700 s ago
    // is old.
    const bool old = std::time(nullptr) - named.st_mtime >= minimumAge.count();
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Without a descriptor, such as for another user's 0600 file, only age decides.
        return old && ::unlink(name.c_str()) == 0;
    }
    bool removed = false;
    // Getting the lock without waiting means no writer holds the file, so it goes whatever its
    // age.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Still holding the lock, so no writer can take this file up meanwhile; the name
        // must still be this file, not a new one of a later writer.
        struct stat held {};
        removed = ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
                  SameFile(held, named) && ::unlink(name.c_str()) == 0;
    } else if (errno != EWOULDBLOCK) {
        // EWOULDBLOCK means a live writer holds the file and it is kept; any other failure, such
        // as a file system without locks, falls back on age.
        removed = old && ::unlink(name.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

int HostFileSystem::OpenLockFile(const std::string& name)
{
    // O_NONBLOCK keeps the open from hanging on a pipe in the lock file's place and O_NOFOLLOW
    // refuses a link there; 0644 applies only when the file is created.
    constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    int fd = ::open(name.c_str(), O_RDWR | kFlags, 0644);
    // A lock file of another user's can still be locked through a handle for reading.
    if (fd < 0 && errno == EACCES) {
        fd = ::open(name.c_str(), O_RDONLY | kFlags, 0644);
    }
    return fd;
}

bool HostFileSystem::TryLock(int handle)
{
    int locked;
    do {
        locked = ::flock(handle, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    // EAGAIN is reported as EWOULDBLOCK, the one code WriterLock::Take waits on.
    if (locked != 0 && errno == EAGAIN) {
        errno = EWOULDBLOCK;
    }
    return locked == 0;
}
