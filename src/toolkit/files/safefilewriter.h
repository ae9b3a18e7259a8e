// Replacing a file's whole content so that a crash, a full disk or a size limit never
// leaves it half written, and reading a whole file for such a rewrite.
#pragma once

#include "toolkit/text/wstring.h"

#include <chrono>
#include <string>
#include <string_view>

class FileSnapshot;

class SafeFileWriter {
public:
    // What went wrong: the step, the host file it concerned and the host's error number.
    struct Failure {
        enum class Kind {
            io,
            changed,  // the file is no longer what was read; nothing written
            inUse,    // someone held the file open all the while (Win32); nothing written
        };
        std::string action;
        std::string file;
        int error = 0;
        Kind kind = Kind::io;
        // For example "writing /home/u/.folders.def.mok-a1B2c3: File too large".
        std::string Text() const;
    };

    // Replaces the complete content of the file at path (a missing file is created). The
    // content goes to a new file in the same folder (created exclusively, mode 0600 while
    // written), is flushed to disk, gets the old file's permissions (a new file gets 0644
    // less the umask), and is renamed over the old file. A symbolic link is followed: the
    // target's content is replaced and the link stays. On failure the old file is left as
    // it was, the new one is removed, and false comes back with failure filled in.
    //
    // With asRead, the file must still be what asRead read when its turn comes to be
    // replaced: it is compared just before the rename, every handle on it closed, and a
    // change fails with Kind::changed. A file that someone holds open is tried again for up
    // to inUseWait (the windows answering), then fails with Kind::inUse.
    static bool Replace(const WString& path, std::string_view content, Failure* failure = nullptr);
    static bool ReplaceHostFile(const std::string& hostPath, std::string_view content,
                                Failure* failure = nullptr, const FileSnapshot* asRead = nullptr);
    static constexpr std::chrono::milliseconds inUseWait{2000};
    static constexpr std::chrono::milliseconds inUsePoll{50};

    // Reads a whole regular file into bytes; false with failure filled in when it cannot.
    static bool ReadAll(const WString& path, std::string& bytes, Failure* failure = nullptr);
    static bool ReadAllHostFile(const std::string& hostPath, std::string& bytes,
                                Failure* failure = nullptr);
    // Reads from an open file's position to its end; false with errno set on failure.
    static bool ReadOpenFile(int handle, std::string& bytes);

    // Temporary files for "<folder>/<name>" are "<folder>/.<name>.mok-" plus six random
    // characters (the name shortened when the whole would be too long for the host).
    static std::string TemporaryPrefix(const std::string& fileName);

    // Removes temporary files of the file at hostPath (following links as Replace does)
    // left behind by a writer that was killed. A writer holds a lock on its temporary file
    // until it is renamed, and the host drops the lock when the writer dies; so a file
    // nobody holds is removed at once, one still held is kept. Where the host cannot tell
    // (no file locks, a file of another user) a file goes once it is older than minimumAge.
    // Returns how many were removed. Replace calls it with leftoverAge before each write,
    // so at most the leftover of the last killed writer is ever there.
    static int RemoveLeftovers(const std::string& hostPath, std::chrono::seconds minimumAge);
    static constexpr std::chrono::seconds leftoverAge{600};
};
