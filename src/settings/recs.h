// The program's small file utility: existence tests, the locator file's creation, and the
// rule-line operations on the mail client's definition files.
#pragma once

#include "toolkit/core/wobject.h"
#include "toolkit/files/hostfile.h"
#include "toolkit/text/wstring.h"

#include <cstdint>

class __Recs_Base : public WObject {
public:
    ~__Recs_Base() override = default;

protected:
    // Kept for the application's list of global objects, which creates and destroys them.
    bool created_ = false;
    std::int32_t creation_parameter_ = 0;
};

class Recs : public __Recs_Base {
public:
    Recs() = default;
    ~Recs() override = default;

    // 0 when the path names a file or a folder, -1 otherwise; remembered in exists_result.
    int Exists(const WString& path);

    // Writes the locator template ("[Global]" CR LF "KorimailiniPlace=", 27 bytes) to path
    // unless something already exists there; reports nothing.
    void CreateLocatorFile(const WString& path);

    // Puts line in front of the content of file, which follows byte for byte. A missing
    // file is created holding the line alone. The file is replaced as a whole, so a failure
    // at any point leaves it as it was; false then. A read-only file and a symbolic link
    // that leads nowhere are refused (false, nothing changed); a link to a file is followed
    // and stays a link.
    //
    // Every line operation takes the writers' lock of the file (another Mok writing it: a
    // short wait) and writes nothing over anyone else's change: a file changed between the
    // read and the rename is read again and the line put in front again, a few times at
    // most. Why one wrote nothing is left in failure_cause.
    bool InsertFirstLine(const WString& line, const WString& file);

    enum class RemoveResult {
        Removed,
        LineNotFound,  // the file holds no such line; nothing changed
        Failed,        // the file is missing, read-only, or could not be read or replaced;
                       // nothing changed
    };

    // Removes the bytes up to and including the first LF; the rest stays byte for byte. A
    // file without LF holds no whole line and is left alone (LineNotFound).
    RemoveResult RemoveFirstLine(const WString& file);

    // Takes a registration back: removes registeredLine (ending in its LF) from file. It is
    // the first line unless another program has put lines in front since; then the first
    // line that is exactly registeredLine goes, so no one else's rule is ever removed.
    RemoveResult RemoveRegisteredLine(const WString& file, const WString& registeredLine);

    // True when file holds line (ending in its LF) as one of its whole lines; reads only.
    bool HoldsLine(const WString& file, const WString& line);

    enum class FailureCause {
        None,
        Io,                // the file could not be read or replaced, or may not be written
        OtherMokWriting,   // another Mok held the writers' lock for the whole wait
        ChangedMeanwhile,  // someone changed the file again at every try
        InUse,             // the file was held open all the while (Windows)
    };

    int exists_result = 0;
    // Working fields of the line operations: the handle the length was taken through, the
    // file's length in bytes and the inserted line's length in bytes.
    int file_handle = -1;
    std::int64_t file_length = 0;
    std::int64_t line_length = 0;
    // Why the last line operation wrote nothing, and how often it read the file (more than
    // once when someone changed the file meanwhile).
    FailureCause failure_cause = FailureCause::None;
    int file_reads = 0;

    // Reads of a file that keeps changing under a line operation before it gives up.
    static constexpr int maxReads = 4;

private:
    // Exists for a path already resolved, so that an operation resolves it once.
    int Exists(const HostFile& file);
    // False when file must not be written: a read-only file, or a symbolic link to nothing,
    // whose target would otherwise be created somewhere the user never named.
    bool MayReplace(const HostFile& file);
    // Reads the whole of file into content, taking its length first; a missing file reads
    // as empty. False when it exists but cannot be read.
    bool ReadDefinitionFile(const HostFile& file, std::string& content);
    // Removes the bytes from offset to the next LF, which is included, from file; the
    // offset of the line comes from find, given the file's content (npos: no such line).
    template <class FindLine>
    RemoveResult RemoveLine(const WString& file, FindLine find);

    enum class Rewritten { Written, Unchanged, Failed };
    // Replaces the content of file by what edit makes of it (edit returns false when there
    // is nothing to write), under the writers' lock and against changes meanwhile.
    template <class Edit>
    Rewritten Rewrite(const HostFile& file, Edit edit);
};
