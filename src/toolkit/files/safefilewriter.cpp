// Whole-file replacement through a temporary file and rename, on the host's file calls.
#include "toolkit/files/safefilewriter.h"

#include "toolkit/files/filesnapshot.h"
#include "toolkit/files/filewait.h"
#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"

#include <cerrno>
#include <system_error>

namespace {

constexpr const char* kTemporaryMark = ".mok-";
constexpr std::size_t kRandomLength = 6;

bool Report(SafeFileWriter::Failure* failure, const char* action, const std::string& file,
            int error, SafeFileWriter::Failure::Kind kind = SafeFileWriter::Failure::Kind::io)
{
    if (failure) {
        *failure = {action, file, error, kind};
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

bool ResolveLinks(const std::string& path, std::string& target, SafeFileWriter::Failure* failure)
{
    std::string file;
    const char* action = "";
    if (!HostFileSystem::ResolveLinks(path, target, file, action)) {
        return Report(failure, action, file, errno);
    }
    return true;
}

bool WriteAll(int handle, std::string_view content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const std::int64_t put = HostFileSystem::Write(handle, content.data() + done,
                                                       static_cast<std::int64_t>(content.size() - done));
        if (put <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// True when the file at name holds exactly content.
bool Holds(const std::string& name, std::string_view content)
{
    std::string bytes;
    return SafeFileWriter::ReadAllHostFile(name, bytes) && bytes == content;
}

enum class Step { done, changed, busy, failed };

Step Refused(const char*& action, const char* what)
{
    action = what;
    return errno == EBUSY ? Step::busy : Step::failed;
}

// Puts the new file at temporary in place of target. With asRead, target must still be
// what asRead read: compared just before, and where the host can swap two names, the old
// file is compared once more after the swap, which catches a write that came in between
// (it is swapped back then). Without a swap a missing file stays missing until the rename.
Step PutInPlace(const std::string& temporary, const std::string& target, std::string_view content,
                const FileSnapshot* asRead, const char*& action)
{
    if (asRead) {
        switch (asRead->Compare(target)) {
        case FileSnapshot::Comparison::same:
            break;
        case FileSnapshot::Comparison::changed:
            return Step::changed;
        case FileSnapshot::Comparison::busy:
            return Step::busy;
        case FileSnapshot::Comparison::failed:
            action = "examining";
            return Step::failed;
        }
        if (!asRead->Exists()) {
            if (HostFileSystem::RenameIfAbsent(temporary, target)) {
                return Step::done;
            }
            if (errno == EEXIST) {
                return Step::changed;
            }
            if (errno != ENOSYS) {
                return Refused(action, "renaming over");
            }
        } else if (HostFileSystem::Exchange(temporary, target)) {
            if (asRead->Compare(temporary) != FileSnapshot::Comparison::same && Holds(target, content) &&
                HostFileSystem::Exchange(temporary, target)) {
                return Step::changed;
            }
            // A write into the new file as well in those microseconds: the newer file stays.
            HostFileSystem::Delete(temporary);
            return Step::done;
        } else if (errno != ENOSYS) {
            return Refused(action, "renaming over");
        }
    }
    return HostFileSystem::RenameOver(temporary, target) ? Step::done : Refused(action, "renaming over");
}

}  // namespace

std::string SafeFileWriter::Failure::Text() const
{
    if (kind == Kind::changed) {
        return action + " " + file + ": changed by someone else since it was read";
    }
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
                                     Failure* failure, const FileSnapshot* asRead)
{
    std::string target;
    if (!ResolveLinks(hostPath, target, failure)) {
        return false;
    }
    const SplitPath parts = Split(target);
    if (parts.name.empty()) {
        return Report(failure, "replacing", target, EISDIR);
    }
    HostFileSystem::Keep keep;
    if (!HostFileSystem::Examine(target, keep)) {
        const int error = errno;
        return Report(failure, error == EISDIR || error == EINVAL ? "replacing" : "examining", target, error);
    }

    RemoveLeftovers(target, leftoverAge);

    std::string temporary;
    const int handle = HostFileSystem::CreateLockedFile(parts.folder + "/" + TemporaryPrefix(parts.name),
                                                        kRandomLength, temporary);
    if (handle < 0) {
        return Report(failure, "creating a new file in", parts.folder, errno);
    }
    const auto abandon = [&](const char* action, const std::string& file, Failure::Kind kind = Failure::Kind::io) {
        const int error = errno;
        HostFileSystem::Delete(temporary);
        HostFileSystem::Close(handle);
        return Report(failure, action, file, error, kind);
    };
    if (!WriteAll(handle, content)) {
        return abandon("writing", temporary);
    }
    if (!HostFileSystem::KeepAttributes(handle, keep)) {
        return abandon("setting the permissions of", temporary);
    }
    if (!HostFileSystem::Flush(handle)) {
        return abandon("flushing", temporary);
    }
    // Renamed while still open, so the lock keeps cleaners off the file to the last moment.
    const auto inUseUntil = std::chrono::steady_clock::now() + inUseWait;
    FileWait wait;
    for (;;) {
        const char* action = "renaming over";
        const Step step = PutInPlace(temporary, target, content, asRead, action);
        if (step == Step::done) {
            break;
        }
        if (step == Step::changed) {
            return abandon("replacing", target, Failure::Kind::changed);
        }
        if (step == Step::failed) {
            return abandon(action, target);
        }
        if (std::chrono::steady_clock::now() >= inUseUntil) {
            errno = EBUSY;
            return abandon(action, target, Failure::Kind::inUse);
        }
        wait.Pause(inUsePoll);
    }
    // The content is on disk already: closing only gives up the lock.
    HostFileSystem::Close(handle);
    // The content is in place already, so a folder that cannot be flushed is no reason to
    // report failure.
    HostFileSystem::FlushFolder(parts.folder);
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
    int removed = 0;
    for (const std::string& name : HostFileSystem::FolderNames(parts.folder)) {
        if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix)) {
            continue;
        }
        if (HostFileSystem::RemoveIfAbandoned(parts.folder + "/" + name, minimumAge)) {
            ++removed;
        }
    }
    return removed;
}

bool SafeFileWriter::ReadAll(const WString& path, std::string& bytes, Failure* failure)
{
    return ReadAllHostFile(HostPath::FromWString(path), bytes, failure);
}

bool SafeFileWriter::ReadAllHostFile(const std::string& hostPath, std::string& bytes,
                                     Failure* failure)
{
    const int handle = HostFileSystem::OpenRegularFile(hostPath, {}, 0);
    if (handle < 0) {
        return Report(failure, "opening", hostPath, errno);
    }
    std::string content;
    if (!ReadOpenFile(handle, content)) {
        const int error = errno;
        HostFileSystem::Close(handle);
        return Report(failure, "reading", hostPath, error);
    }
    HostFileSystem::Close(handle);
    bytes = std::move(content);
    return true;
}

bool SafeFileWriter::ReadOpenFile(int handle, std::string& bytes)
{
    constexpr std::size_t kChunk = 64 * 1024;
    const std::int64_t size = HostFileSystem::Size(handle);
    const std::size_t expected = size > 0 ? static_cast<std::size_t>(size) : 0;
    bytes.clear();
    // Room for the last, empty read as well: growing past the reserve would copy the file.
    bytes.reserve(expected + kChunk);
    // Read until the end rather than trusting the size: the file may change meanwhile. What
    // the size promised comes in one read, anything beyond it in chunks.
    for (;;) {
        const std::size_t used = bytes.size();
        const std::size_t want = used < expected ? expected - used : kChunk;
        bytes.resize(used + want);
        const std::int64_t got = HostFileSystem::Read(handle, bytes.data() + used, static_cast<std::int64_t>(want));
        if (got < 0) {
            bytes.resize(used);
            return false;
        }
        bytes.resize(used + static_cast<std::size_t>(got));
        if (got == 0) {
            return true;
        }
    }
}
