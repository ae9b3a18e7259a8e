// A file's size, time and bytes as read, and the comparison with the file as it is now.
#include "toolkit/files/filesnapshot.h"

#include "toolkit/files/hostfilesystem.h"

#include <cerrno>

namespace {

struct Stamp {
    std::int64_t size = -1;
    std::int64_t modified = 0;
};

bool TakeStamp(int handle, Stamp& stamp)
{
    stamp.size = HostFileSystem::Size(handle);
    return stamp.size >= 0 && HostFileSystem::ModificationTime(handle, stamp.modified);
}

}  // namespace

bool FileSnapshot::Read(const std::string& hostPath, SafeFileWriter::Failure* failure)
{
    exists_ = false;
    size_ = 0;
    modified_ = 0;
    bytes_ = std::make_shared<const std::string>();
    const int handle = HostFileSystem::OpenRegularFile(hostPath, {}, 0);
    if (handle < 0) {
        if (errno == ENOENT) {
            return true;
        }
        if (failure) {
            *failure = {"opening", hostPath, errno};
        }
        return false;
    }
    // Stamped before the read: a change during the read shows as a later time.
    Stamp stamp;
    std::string bytes;
    const bool read = TakeStamp(handle, stamp) && SafeFileWriter::ReadOpenFile(handle, bytes);
    const int error = errno;
    HostFileSystem::Close(handle);
    if (!read) {
        if (failure) {
            *failure = {"reading", hostPath, error};
        }
        return false;
    }
    exists_ = true;
    size_ = stamp.size;
    modified_ = stamp.modified;
    bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return true;
}

FileSnapshot FileSnapshot::Written(const std::string& hostPath, std::shared_ptr<const std::string> bytes)
{
    FileSnapshot snapshot;
    // A file that cannot be stamped matches nothing: the next rewrite finds it changed.
    snapshot.exists_ = true;
    if (!HostFileSystem::Stamp(hostPath, snapshot.size_, snapshot.modified_)) {
        snapshot.size_ = -1;
    }
    snapshot.bytes_ = std::move(bytes);
    return snapshot;
}

bool FileSnapshot::SameStamp(const std::string& hostPath) const
{
    Stamp stamp;
    return exists_ && HostFileSystem::Stamp(hostPath, stamp.size, stamp.modified) && stamp.size == size_ &&
           stamp.modified == modified_;
}

FileSnapshot::Comparison FileSnapshot::Compare(const std::string& hostPath) const
{
    const int handle = HostFileSystem::OpenRegularFile(hostPath, {}, 0);
    if (handle < 0) {
        if (errno == ENOENT) {
            return exists_ ? Comparison::changed : Comparison::same;
        }
        return errno == EBUSY ? Comparison::busy : Comparison::failed;
    }
    Comparison result = Comparison::changed;
    Stamp stamp;
    std::string now;
    if (!TakeStamp(handle, stamp)) {
        result = Comparison::failed;
    } else if (exists_ && stamp.size == size_ && stamp.modified == modified_) {
        // The time can stay the same through a quick change of the same size.
        if (!SafeFileWriter::ReadOpenFile(handle, now)) {
            result = Comparison::failed;
        } else if (now == *bytes_) {
            result = Comparison::same;
        }
    }
    const int error = errno;
    HostFileSystem::Close(handle);
    errno = error;
    return result;
}
