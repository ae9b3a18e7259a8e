// The writers' lock through the host's lock calls, polled with a bounded wait.
#include "toolkit/files/writerlock.h"

#include "toolkit/files/filewait.h"
#include "toolkit/files/hostfilesystem.h"

#include <cerrno>

namespace {

constexpr const char* kLockMark = ".mok.lock";
constexpr std::chrono::milliseconds kPoll{10};

}  // namespace

WriterLock::~WriterLock()
{
    Release();
}

// Can be called repeatedly: Close does nothing for -1, and resetting handle_ keeps the destructor
// from closing the descriptor a second time.
void WriterLock::Release()
{
    HostFileSystem::Close(handle_);
    handle_ = -1;
}

std::string WriterLock::LockFileName(const std::string& fileName)
{
    // Room for the name: 255 - 1 for the dot - 9 for ".mok.lock" = 245, so a 300-byte name keeps
    // its first 245 bytes and the whole is 255.
    constexpr std::size_t kNameMax = 255;
    const std::size_t room = kNameMax - 1 - std::char_traits<char>::length(kLockMark);
    std::string name = ".";
    name.append(fileName, 0, room);
    return name + kLockMark;
}

WriterLock::Result WriterLock::Take(const std::string& hostPath, std::chrono::milliseconds maxWait)
{
    // A lock this object already holds is given up first, so one WriterLock holds at most one
    // lock.
    Release();
    const std::size_t slash = hostPath.find_last_of(HostFileSystem::backslashSeparates ? "/\\" : "/");
    const std::string folder = slash == std::string::npos ? "" : hostPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
    const int handle = HostFileSystem::OpenLockFile(folder + LockFileName(name));
    if (handle < 0) {
        return Result::failed;
    }
    const auto deadline = std::chrono::steady_clock::now() + maxWait;
    FileWait wait;
    while (!HostFileSystem::TryLock(handle)) {
        // errno is saved because Close may overwrite it; only EWOULDBLOCK is waited out, and a
        // maxWait of zero gives exactly one try.
        const int error = errno;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            HostFileSystem::Close(handle);
            errno = error;
            return error == EWOULDBLOCK ? Result::busy : Result::failed;
        }
        wait.Pause(kPoll);
    }
    handle_ = handle;
    return Result::taken;
}
