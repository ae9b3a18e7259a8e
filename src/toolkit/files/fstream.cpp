// File streams on the host's file handles.
#include "toolkit/files/fstream.h"

#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"

#include <algorithm>
#include <cstring>

namespace {

// How the host opens a file for mode bits; false for a combination that must fail.
bool OpenModeFor(int mode, HostFileSystem::OpenMode& open)
{
    // Contradictory pairs are refused here, before anything is opened, so open reports them only
    // through the fail bit.
    if ((mode & fstream::text) && (mode & fstream::binary)) {
        return false;
    }
    if ((mode & fstream::nocreate) && (mode & fstream::noreplace)) {
        return false;
    }
    // With app the stream always writes, so app alone opens for writing.
    if (mode & fstream::app) {
        mode |= fstream::out;
    }
    const bool reading = mode & fstream::in;
    const bool writing = mode & fstream::out;
    if (!reading && !writing) {
        return false;
    }
    using Access = HostFileSystem::Access;
    open.access = reading && writing ? Access::readWrite : writing ? Access::write : Access::read;
    // noreplace creates even when only reading; with exclusive set, an existing file then makes
    // the open fail.
    open.create = (writing && !(mode & fstream::nocreate)) || (mode & fstream::noreplace);
    open.exclusive = (mode & fstream::noreplace) != 0;
    open.append = (mode & fstream::app) != 0;
    // Examples: out alone truncates; in|out, out|ate and out|app keep the content; trunc truncates
    // whenever writing; in|trunc does not truncate, since nothing writes.
    const bool truncating =
        (mode & fstream::trunc) || !(mode & (fstream::in | fstream::ate | fstream::app));
    open.truncate = writing && truncating;
    return true;
}

}  // namespace

fstream::fstream() = default;

fstream::~fstream()
{
    if (fd_ >= 0) {
        HostFileSystem::Close(fd_);
    }
}

bool fstream::open(const WString& name, int mode, int permission)
{
    HostFileSystem::OpenMode openMode;
    // An open stream is not reopened: its handle and position stay as they were and only the fail
    // bit is added.
    if (fd_ >= 0 || !OpenModeFor(mode, openMode)) {
        Fail(failbit);
        return false;
    }
    const int fd = HostFileSystem::OpenRegularFile(HostPath::FromWString(name), openMode,
                                                   static_cast<unsigned>(permission));
    if (fd < 0) {
        Fail(failbit);
        return false;
    }
    // When the seek to the end fails, the new handle is closed here, so the stream stays closed
    // and nothing is left open.
    if ((mode & ate) && HostFileSystem::Seek(fd, 0, HostFileSystem::Origin::end) < 0) {
        HostFileSystem::Close(fd);
        Fail(failbit);
        return false;
    }
    fd_ = fd;
    // Success drops every earlier state bit and any buffered bytes.
    state_ = goodbit;
    gcount_ = 0;
    bufferLength_ = bufferPos_ = 0;
    return true;
}

bool fstream::Fill()
{
    if (!buffer_) {
        // Left uninitialised: only bytes a read has put there are ever used.
        buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    }
    // The position is taken before reading, so bufferOffset_ is the file offset of buffer_[0];
    // tellg and seekg compute positions from it.
    const std::int64_t offset = HostFileSystem::Seek(fd_, 0, HostFileSystem::Origin::current);
    const std::int64_t got = HostFileSystem::Read(fd_, buffer_.get(), kBufferSize);
    if (got < 0) {
        Fail(badbit);
    }
    bufferOffset_ = offset;
    // A failed or empty read leaves bufferPos_ equal to bufferLength_, so the next call tries to
    // fill again.
    bufferLength_ = got > 0 ? static_cast<int>(got) : 0;
    bufferPos_ = 0;
    return got > 0;
}

bool fstream::DropReadBuffer()
{
    // Example: 100 bytes buffered and 40 taken, so the file is 60 bytes ahead of the stream;
    // seeking back 60 puts the host position where the stream is.
    const int unread = bufferLength_ - bufferPos_;
    bufferLength_ = bufferPos_ = 0;
    return unread <= 0 || HostFileSystem::Seek(fd_, -unread, HostFileSystem::Origin::current) >= 0;
}

fstream& fstream::getline(char* buffer, int size, char delimiter)
{
    gcount_ = 0;
    if (size <= 0 || buffer == nullptr) {
        Fail(failbit);
        return *this;
    }
    buffer[0] = '\0';
    // buffer already holds an empty string, so a caller sees "" even when this call fails.
    if (fd_ < 0 || state_ != goodbit) {
        Fail(failbit);
        return *this;
    }
    int stored = 0;
    bool delimiterMet = false;
    bool endMet = false;
    // One byte is kept for the NUL. With size 1 the loop never runs, and the fail bit is set
    // below.
    while (stored < size - 1) {
        if (bufferPos_ == bufferLength_ && !Fill()) {
            // Fill returning false without the bad bit means the file ended; a read error leaves
            // endMet false, so no end-of-file bit.
            endMet = (state_ & badbit) == 0;
            break;
        }
        const char* start = buffer_.get() + bufferPos_;
        // Only bytes that can still be stored are searched, so a delimiter past the room left
        // stays buffered for the next call.
        const int available = std::min(bufferLength_ - bufferPos_, size - 1 - stored);
        const auto* found = static_cast<const char*>(std::memchr(start, delimiter, available));
        const int take = found ? static_cast<int>(found - start) : available;
        std::memcpy(buffer + stored, start, take);
        stored += take;
        bufferPos_ += take;
        if (found) {
            ++bufferPos_;
            delimiterMet = true;
            break;
        }
    }
    buffer[stored] = '\0';
    gcount_ = stored + (delimiterMet ? 1 : 0);
    // Example: a file holding "ab" and no LF. The first call stores "ab" with no bit set; the next
    // call finds the end at once, stores nothing and sets eof and fail.
    if (endMet && stored == 0) {
        Fail(eofbit);
    }
    if (stored == 0 && !delimiterMet) {
        Fail(failbit);
    }
    return *this;
}

fstream& fstream::read(char* buffer, std::int64_t n)
{
    gcount_ = 0;
    if (fd_ < 0 || state_ != goodbit || buffer == nullptr || n < 0) {
        Fail(failbit);
        return *this;
    }
    std::int64_t done = 0;
    const int buffered = static_cast<int>(std::min<std::int64_t>(bufferLength_ - bufferPos_, n));
    if (buffered > 0) {
        std::memcpy(buffer, buffer_.get() + bufferPos_, buffered);
        bufferPos_ += buffered;
        done += buffered;
    }
    // What the buffer does not hold goes straight into the caller's memory: whole files
    // are read this way. The buffer is used up then, and the file's own position leads.
    if (done < n) {
        // With the buffer used up and emptied, tellg and seekg take the host's position again.
        bufferLength_ = bufferPos_ = 0;
    }
    while (done < n) {
        const std::int64_t got = HostFileSystem::Read(fd_, buffer + done, n - done);
        if (got < 0) {
            Fail(badbit);
            break;
        }
        if (got == 0) {
            // gcount still tells how many bytes arrived before the end.
            Fail(eofbit | failbit);
            break;
        }
        done += got;
    }
    gcount_ = done;
    return *this;
}

fstream& fstream::write(const char* buffer, std::int64_t n)
{
    if (fd_ < 0 || state_ != goodbit || (buffer == nullptr && n > 0) || n < 0) {
        Fail(failbit);
        return *this;
    }
    // Without giving back the unread bytes, the write would land after them instead of at the
    // stream's position.
    if (!DropReadBuffer()) {
        Fail(badbit);
        return *this;
    }
    std::int64_t done = 0;
    while (done < n) {
        const std::int64_t put = HostFileSystem::Write(fd_, buffer + done, n - done);
        // Bytes already written stay written; the bad bit marks the stream after a partial write.
        if (put <= 0) {
            Fail(badbit);
            break;
        }
        done += put;
    }
    return *this;
}

fstream& fstream::seekg(std::int64_t offset)
{
    return seekg(offset, 0);
}

fstream& fstream::seekg(std::int64_t offset, int direction)
{
    // Only the end-of-file bit is cleared: a stream with fail or bad set still refuses to move.
    state_ &= ~eofbit;
    if (fd_ < 0 || state_ != goodbit || direction < 0 || direction > 2) {
        Fail(failbit);
        return *this;
    }
    if (direction == 2) {
        if (!DropReadBuffer() || HostFileSystem::Seek(fd_, offset, HostFileSystem::Origin::end) < 0) {
            Fail(failbit);
        }
        return *this;
    }
    const std::int64_t current = tellg();
    const std::int64_t target = direction == 0 ? offset : current + offset;
    if (current < 0 || target < 0) {
        Fail(failbit);
        return *this;
    }
    // Stepping over the LF after each line stays inside the buffer: no system call.
    if (bufferLength_ > 0 && target >= bufferOffset_ && target <= bufferOffset_ + bufferLength_) {
        bufferPos_ = static_cast<int>(target - bufferOffset_);
        return *this;
    }
    // An absolute seek follows, so the unread bytes need not be given back first.
    bufferLength_ = bufferPos_ = 0;
    if (HostFileSystem::Seek(fd_, target, HostFileSystem::Origin::start) < 0) {
        Fail(failbit);
    }
    return *this;
}

std::int64_t fstream::tellg()
{
    if (fd_ < 0 || (state_ & (failbit | badbit))) {
        return -1;
    }
    // While bytes are buffered, the host's position is past them, so the stream's own position is
    // computed from the buffer.
    if (bufferLength_ > 0) {
        return bufferOffset_ + bufferPos_;
    }
    const std::int64_t position = HostFileSystem::Seek(fd_, 0, HostFileSystem::Origin::current);
    return position < 0 ? -1 : position;
}

bool fstream::close()
{
    if (fd_ < 0) {
        Fail(failbit);
        return false;
    }
    const int fd = fd_;
    // fd_ is cleared before closing, so a failed Close still leaves the stream closed and the
    // destructor does not close the handle again.
    fd_ = -1;
    bufferLength_ = bufferPos_ = 0;
    if (!HostFileSystem::Close(fd)) {
        Fail(failbit);
        return false;
    }
    return true;
}
