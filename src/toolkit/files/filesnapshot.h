// What a rewrite read of a file, so that just before the rename it can tell whether anyone
// changed the file since: its size and modification time, and its bytes where those match.
#pragma once

#include "toolkit/files/safefilewriter.h"

#include <cstdint>
#include <memory>
#include <string>

class FileSnapshot {
public:
    enum class Comparison {
        same,
        changed,  // another size, time or content, or the file came or went
        busy,     // someone holds it so that it cannot be read (Win32)
        failed,   // it cannot be examined; errno says why
    };

    // Reads the whole file at hostPath. A missing file reads as empty and not existing.
    // False with failure filled in when the file is there but cannot be read.
    bool Read(const std::string& hostPath, SafeFileWriter::Failure* failure = nullptr);

    bool Exists() const { return exists_; }
    const std::string& Bytes() const { return *bytes_; }
    // The bytes read, shared rather than copied.
    const std::shared_ptr<const std::string>& SharedBytes() const { return bytes_; }

    // The file at hostPath as its size and time are now, holding bytes: what someone who just
    // wrote bytes there, and still holds the writers' lock, knows of it without reading it.
    static FileSnapshot Written(const std::string& hostPath, std::shared_ptr<const std::string> bytes);

    // Whether the file at hostPath is still what Read read. No handle on it stays open.
    Comparison Compare(const std::string& hostPath) const;
    // Whether the file at hostPath still has the size and time read: a quick look that opens
    // nothing, for the last moment before a rename. Only Compare looks at the bytes.
    bool SameStamp(const std::string& hostPath) const;

private:
    bool exists_ = false;
    std::int64_t size_ = 0;
    std::int64_t modified_ = 0;
    std::shared_ptr<const std::string> bytes_ = std::make_shared<const std::string>();
};
