// The writers' lock, the read and the guarded replacement of one file, in that order.
#include "toolkit/files/filerewrite.h"

#include "toolkit/files/filewait.h"
#include "toolkit/files/hostfilesystem.h"

#include <cerrno>

// Begin resolves links to the real target, refuses a folder, takes the writers' lock beside the
// target, then either adopts the caller's snapshot or reads the file into read_. Replace passes
// read_ to SafeFileWriter, so the file is replaced only while it still matches that read. failure_
// holds the cause of the latest failed step for LastFailure.
FileRewrite::FileRewrite(const std::string& hostPath) : path_(hostPath) {}

FileRewrite::Result FileRewrite::Begin()
{
    return Start(nullptr);
}

FileRewrite::Result FileRewrite::Begin(const FileSnapshot& shown)
{
    return Start(&shown);
}

// Shared by both Begin overloads; shown null means the file is read now, under the lock.
FileRewrite::Result FileRewrite::Start(const FileSnapshot* shown)
{
    // The lock lies beside the file itself, so a link and its target share it.
    std::string target;
    std::string where;
    const char* action = "";
    // errno is taken right after the call, before anything else can change it.
    if (!HostFileSystem::ResolveLinks(path_, target, where, action)) {
        failure_ = {action, where, errno};
        return Result::failed;
    }
    // Nothing is made beside what is no file to rewrite.
    if (HostFileSystem::IsFolder(target)) {
        failure_ = {"replacing", target, EISDIR};
        return Result::failed;
    }
    switch (lock_.Take(target)) {
    case WriterLock::Result::taken:
        // With a snapshot nothing is read, so Replace compares against what the caller saw, not
        // the file now.
        if (shown) {
            read_ = *shown;
            return Result::done;
        }
        return Read();
    case WriterLock::Result::busy:
        failure_ = {"waiting for the writers' lock of", target, EWOULDBLOCK};
        return Result::otherWriter;
    case WriterLock::Result::failed:
        break;
    }
    // Reached only from the failed case, with errno left by Take.
    failure_ = {"taking the writers' lock of", target, errno};
    return Result::failed;
}

FileRewrite::Result FileRewrite::Read()
{
    // The deadline is fixed once, so all retries together wait at most inUseWait, polling every
    // inUsePoll.
    const auto inUseUntil = std::chrono::steady_clock::now() + SafeFileWriter::inUseWait;
    FileWait wait;
    while (!read_.Read(path_, &failure_)) {
        // Only EBUSY is retried; any other error returns at once with failure_ as Read filled it.
        if (failure_.error != EBUSY) {
            return Result::failed;
        }
        if (std::chrono::steady_clock::now() >= inUseUntil) {
            failure_.kind = SafeFileWriter::Failure::Kind::inUse;
            return Result::inUse;
        }
        wait.Pause(SafeFileWriter::inUsePoll);
    }
    return Result::done;
}

FileSnapshot FileRewrite::Written(std::shared_ptr<const std::string> content) const
{
    return FileSnapshot::Written(path_, std::move(content));
}

FileRewrite::Result FileRewrite::Replace(std::string_view content)
{
    if (SafeFileWriter::ReplaceHostFile(path_, content, &failure_, &read_)) {
        return Result::done;
    }
    // An io failure, like any kind not listed, becomes failed.
    switch (failure_.kind) {
    case SafeFileWriter::Failure::Kind::changed:
        return Result::changed;
    case SafeFileWriter::Failure::Kind::inUse:
        return Result::inUse;
    case SafeFileWriter::Failure::Kind::io:
        break;
    }
    return Result::failed;
}
