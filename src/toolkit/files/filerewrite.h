// A rewrite of a whole file that others may write as well. Mok writers take turns through
// the writers' lock, held from the read to the rename; anyone else's change between the
// read and the rename stops the replacement, so nobody's write is ever written over.
#pragma once

#include "toolkit/files/filesnapshot.h"
#include "toolkit/files/safefilewriter.h"
#include "toolkit/files/writerlock.h"

#include <string>
#include <string_view>

// Begin takes the lock and reads; the caller builds the new content from Content() and calls
// Replace. On changed it may Read again and build again (an edit defined by its bytes), or
// give up (one defined by what the user saw). The lock goes with the object.
class FileRewrite {
public:
    enum class Result {
        done,
        otherWriter,  // another Mok held the lock for the whole wait
        changed,      // the file changed since the read; nothing written
        inUse,        // someone held the file open all the while (Win32); nothing written
        failed,       // see LastFailure()
    };

    explicit FileRewrite(const std::string& hostPath);

    Result Begin();
    // Takes the lock without reading: shown is the file as its caller last saw it, and
    // Replace writes only if the file is still that.
    Result Begin(const FileSnapshot& shown);
    // Reads the file again, the lock still held.
    Result Read();
    bool Exists() const { return read_.Exists(); }
    const std::string& Content() const { return read_.Bytes(); }
    // Replaces the file by content if it is still what the last read read.
    Result Replace(std::string_view content);
    // After a Replace done, the file as written, content being what Replace was given.
    FileSnapshot Written(std::shared_ptr<const std::string> content) const;

    const SafeFileWriter::Failure& LastFailure() const { return failure_; }

private:
    Result Start(const FileSnapshot* shown);

    std::string path_;
    WriterLock lock_;
    FileSnapshot read_;
    SafeFileWriter::Failure failure_;
};
