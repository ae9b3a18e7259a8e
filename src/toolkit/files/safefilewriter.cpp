// Whole-file replacement through a temporary file and rename, on the host's file calls.
#include "toolkit/files/safefilewriter.h"

#include "toolkit/files/filesnapshot.h"
#include "toolkit/files/filewait.h"
#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kTemporaryMark = ".mok-";
constexpr std::size_t kRandomLength = 6;
// A client holds its file open only for a moment, and writes again soon after.
constexpr std::chrono::milliseconds kPutBackPoll{1};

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

// Adds bytes at the end of the file at name.
bool Append(const std::string& name, std::string_view bytes)
{
    HostFileSystem::OpenMode append;
    append.access = HostFileSystem::Access::write;
    append.append = true;
    const int handle = HostFileSystem::OpenRegularFile(name, append, 0);
    const bool written = handle >= 0 && WriteAll(handle, bytes);
    HostFileSystem::Close(handle);
    return written;
}

enum class Step { done, changed, busy, failed };

Step Refused(const char*& action, const char* what)
{
    action = what;
    return errno == EBUSY ? Step::busy : Step::failed;
}

// The old file, under the name aside since the new one (content) took its place, is
// compared once more: a write that came in after the comparison shows there, and the old
// file goes back, swapped with the new one or renamed over it. Anything appended to the new
// file meanwhile is added to the old one, so that it stays: before the old file goes back,
// and once more after, for what came in at the last moment (the new file stays in reach
// under a second name for that where it is not swapped). A new file changed otherwise stays
// itself (the newer file); one someone holds open for a moment is waited for.
Step CheckAside(const std::string& aside, const std::string& target, const std::string& prefix,
                std::string_view content, const FileSnapshot& asRead, bool swapped, FileWait& wait)
{
    if (asRead.SameStamp(aside) && asRead.Compare(aside) == FileSnapshot::Comparison::same) {
        HostFileSystem::Delete(aside);
        return Step::done;
    }
    std::string kept;
    if (!swapped && !HostFileSystem::LinkAside(target, prefix, kRandomLength, kept)) {
        kept.clear();
    }
    const std::string& late = swapped ? aside : kept;
    const auto stamp = [&target](std::pair<std::int64_t, std::int64_t>& sizeAndTime) {
        return HostFileSystem::Stamp(target, sizeAndTime.first, sizeAndTime.second);
    };
    const auto until = std::chrono::steady_clock::now() + SafeFileWriter::inUseWait;
    std::size_t carried = content.size();
    Step step = Step::done;
    while (std::chrono::steady_clock::now() < until) {
        std::pair<std::int64_t, std::int64_t> read;
        std::string now;
        if (!stamp(read) || !SafeFileWriter::ReadAllHostFile(target, now) || now.size() < carried ||
            now.compare(0, content.size(), content) != 0) {
            break;
        }
        if (static_cast<std::int64_t>(now.size()) != read.first) {
            continue;  // written into while read
        }
        if (now.size() > carried) {
            if (!Append(aside, std::string_view(now).substr(carried))) {
                break;
            }
            carried = now.size();
        }
        std::pair<std::int64_t, std::int64_t> last;
        if (!stamp(last)) {
            break;
        }
        if (last != read) {
            continue;
        }
        if (swapped ? HostFileSystem::Exchange(aside, target) : HostFileSystem::RenameOver(aside, target)) {
            std::string after;
            if (!late.empty() && SafeFileWriter::ReadAllHostFile(late, after) && after.size() > carried) {
                Append(target, std::string_view(after).substr(carried));
            }
            step = Step::changed;
            break;
        }
        if (errno != EBUSY) {
            break;
        }
        wait.Pause(kPutBackPoll);
    }
    if (step == Step::done) {
        HostFileSystem::Delete(aside);
    }
    if (!kept.empty()) {
        HostFileSystem::Delete(kept);
    }
    return step;
}

// Puts the new file at temporary (open as handle) in place of target. With asRead, target
// must still be what asRead read: compared just before, and compared once more after the
// rename where the old file stays in reach: given a second name before the comparison, or
// swapped with the new one in one step. Without either, a write between the comparison and
// the rename is lost, and a missing file stays missing until the rename.
Step PutInPlace(const std::string& temporary, int& handle, const std::string& target, std::string_view content,
                const FileSnapshot* asRead, FileWait& wait, const char*& action)
{
    if (!asRead) {
        return HostFileSystem::RenameOver(temporary, target) ? Step::done : Refused(action, "renaming over");
    }
    const SplitPath parts = Split(target);
    const std::string prefix = parts.folder + "/" + SafeFileWriter::TemporaryPrefix(parts.name);
    std::string aside;
    const bool linked = asRead->Exists() && HostFileSystem::LinkAside(target, prefix, kRandomLength, aside);
    if (!linked && asRead->Exists() && errno == EBUSY) {
        return Step::busy;
    }
    const auto unlink = [&](Step step) {
        const int error = errno;
        if (linked) {
            HostFileSystem::Delete(aside);
        }
        errno = error;
        return step;
    };
    switch (asRead->Compare(target)) {
    case FileSnapshot::Comparison::same:
        break;
    case FileSnapshot::Comparison::changed:
        return unlink(Step::changed);
    case FileSnapshot::Comparison::busy:
        return unlink(Step::busy);
    case FileSnapshot::Comparison::failed:
        action = "examining";
        return unlink(Step::failed);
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
    } else if (!asRead->SameStamp(target)) {
        // An append since the comparison shows in the size without opening anything: the
        // last look, as late as can be.
        return unlink(Step::changed);
    } else if (linked) {
        if (!HostFileSystem::RenameOver(temporary, target)) {
            return unlink(Refused(action, "renaming over"));
        }
        // A file held open is not renamed over (Win32): our own handle on the new file must
        // not keep the old one from going back.
        HostFileSystem::Close(handle);
        handle = -1;
        return CheckAside(aside, target, prefix, content, *asRead, false, wait);
    } else if (HostFileSystem::Exchange(temporary, target)) {
        return CheckAside(temporary, target, prefix, content, *asRead, true, wait);
    } else if (errno != ENOSYS) {
        return Refused(action, "renaming over");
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
    int handle = HostFileSystem::CreateLockedFile(parts.folder + "/" + TemporaryPrefix(parts.name), kRandomLength,
                                                  temporary);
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
        const Step step = PutInPlace(temporary, handle, target, content, asRead, wait, action);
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
