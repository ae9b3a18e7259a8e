// Whole-file replacement through a temporary file and rename, on POSIX calls.
#include "toolkit/files/safefilewriter.h"

#include "toolkit/files/hostpath.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr const char* kTemporaryMark = ".mok-";
constexpr std::size_t kRandomLength = 6;
constexpr int kMaxLinkHops = 40;
constexpr int kMaxCreateAttempts = 8;

bool Report(SafeFileWriter::Failure* failure, const char* action, const std::string& file,
            int error)
{
    if (failure) {
        *failure = {action, file, error};
    }
    return false;
}

struct SplitPath {
    std::string folder;
    std::string name;
};

SplitPath Split(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Follows symbolic links to the file whose content is meant; a dangling link gives the
// path the link points to, where the file will be created.
bool ResolveLinks(const std::string& path, std::string& target, SafeFileWriter::Failure* failure)
{
    target = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                return true;
            }
            return Report(failure, "examining", target, errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) {
            return Report(failure, "reading the link", target, errno);
        }
        link.resize(static_cast<std::size_t>(length));
        target = link.starts_with('/') ? link : Split(target).folder + "/" + link;
    }
    return Report(failure, "following links from", path, ELOOP);
}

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

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the writer's lock on a new temporary file. False when a cleaner removed the file
// between its creation and the lock (it found the file unheld): the caller makes another.
// A host without file locks leaves the file unlocked; cleaners then go by age alone.
bool LockNewFile(int fd, const std::string& path)
{
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    struct stat mine {};
    struct stat named {};
    return locked != 0 ||
           (::fstat(fd, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(mine, named));
}

// Removes the leftover at path when no writer holds it, or when it is older than
// minimumAge and the host cannot tell; true when it was removed.
bool RemoveIfAbandoned(const std::string& path, std::time_t now, std::chrono::seconds minimumAge)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return false;
    }
    const bool old = now - named.st_mtime >= minimumAge.count();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return old && ::unlink(path.c_str()) == 0;
    }
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Still holding the lock, so no writer can take this file up meanwhile; the name
        // must still be this file, not a new one of a later writer.
        struct stat held {};
        removed = ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
                  SameFile(held, named) && ::unlink(path.c_str()) == 0;
    } else if (errno != EWOULDBLOCK) {
        removed = old && ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

bool WriteAll(int fd, std::string_view content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            if (put == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace

std::string SafeFileWriter::Failure::Text() const
{
    return action + " " + file + ": " + std::generic_category().message(error);
}

std::string SafeFileWriter::TemporaryPrefix(const std::string& fileName)
{
    constexpr std::size_t kNameMax = 255;
    const std::size_t room =
        kNameMax - 1 - std::char_traits<char>::length(kTemporaryMark) - kRandomLength;
    std::string prefix = ".";
    prefix.append(fileName, 0, room);
    return prefix + kTemporaryMark;
}

bool SafeFileWriter::Replace(const WString& path, std::string_view content, Failure* failure)
{
    return ReplaceHostFile(HostPath::FromWString(path), content, failure);
}

bool SafeFileWriter::ReplaceHostFile(const std::string& hostPath, std::string_view content,
                                     Failure* failure)
{
    std::string target;
    if (!ResolveLinks(hostPath, target, failure)) {
        return false;
    }
    const SplitPath parts = Split(target);
    if (parts.name.empty()) {
        return Report(failure, "replacing", target, EISDIR);
    }

    mode_t mode = 0644 & ~CurrentUmask();
    struct stat old {};
    const bool oldExists = ::stat(target.c_str(), &old) == 0;
    if (!oldExists && errno != ENOENT) {
        return Report(failure, "examining", target, errno);
    }
    if (oldExists) {
        if (!S_ISREG(old.st_mode)) {
            return Report(failure, "replacing", target, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        }
        mode = old.st_mode & 07777;
    }

    RemoveLeftovers(target, leftoverAge);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = parts.folder + "/" + TemporaryPrefix(parts.name) + std::string(kRandomLength, 'X');
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) {
            return Report(failure, "creating a new file in", parts.folder, errno);
        }
        if (!LockNewFile(fd, temporary)) {
            ::close(fd);
            fd = -1;
            if (attempt == kMaxCreateAttempts) {
                return Report(failure, "creating a new file in", parts.folder, EAGAIN);
            }
        }
    }
    const auto abandon = [&](const char* action, const std::string& file) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ::close(fd);
        return Report(failure, action, file, error);
    };
    if (!WriteAll(fd, content)) {
        return abandon("writing", temporary);
    }
    // Keeps the owner when the host allows it (the superuser editing a user's file);
    // otherwise the file becomes the writer's, as any rewrite through a new file does.
    if (oldExists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        errno = 0;
    }
    if (::fchmod(fd, mode) != 0) {
        return abandon("setting the permissions of", temporary);
    }
    if (::fsync(fd) != 0) {
        return abandon("flushing", temporary);
    }
    // Renamed while still open, so the lock keeps cleaners off the file to the last moment.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return abandon("renaming over", target);
    }
    // The content is on disk already: closing only gives up the lock.
    ::close(fd);
    // The rename is durable only once the folder is flushed too. The content is in place
    // already, so a folder that cannot be flushed is no reason to report failure.
    const int folder = ::open(parts.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

int SafeFileWriter::RemoveLeftovers(const std::string& hostPath, std::chrono::seconds minimumAge)
{
    std::string target;
    if (!ResolveLinks(hostPath, target, nullptr)) {
        return 0;
    }
    const SplitPath parts = Split(target);
    const std::string prefix = TemporaryPrefix(parts.name);
    DIR* folder = ::opendir(parts.folder.c_str());
    if (folder == nullptr) {
        return 0;
    }
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix)) {
            continue;
        }
        if (RemoveIfAbandoned(parts.folder + "/" + name, now, minimumAge)) {
            ++removed;
        }
    }
    ::closedir(folder);
    return removed;
}

bool SafeFileWriter::ReadAll(const WString& path, std::string& bytes, Failure* failure)
{
    return ReadAllHostFile(HostPath::FromWString(path), bytes, failure);
}

bool SafeFileWriter::ReadAllHostFile(const std::string& hostPath, std::string& bytes,
                                     Failure* failure)
{
    const int fd = HostPath::OpenRegularFile(hostPath, O_RDONLY, 0);
    if (fd < 0) {
        return Report(failure, "opening", hostPath, errno);
    }
    struct stat st {};
    std::string content;
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t expected = 0;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        expected = static_cast<std::size_t>(st.st_size);
    }
    // Room for the last, empty read as well: growing past the reserve would copy the file.
    content.reserve(expected + kChunk);
    // Read until the end rather than trusting the size: the file may change meanwhile. What
    // the size promised comes in one read, anything beyond it in chunks.
    for (;;) {
        const std::size_t used = content.size();
        const std::size_t want = used < expected ? expected - used : kChunk;
        content.resize(used + want);
        const ssize_t got = ::read(fd, content.data() + used, want);
        if (got < 0 && errno == EINTR) {
            content.resize(used);
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return Report(failure, "reading", hostPath, error);
        }
        content.resize(used + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    ::close(fd);
    bytes = std::move(content);
    return true;
}
