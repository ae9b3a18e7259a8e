// Shared by the fuzz targets: a property that fails stops the run as a finding, a file in
// memory stands in for a file on disk, and the line reading rules as a plain model.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#define FUZZ_CHECK(condition) \
    ((condition) ? (void)0 : fuzzcheck::Fail(#condition, __FILE__, __LINE__))

namespace fuzzcheck {

[[noreturn]] inline void Fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Splits off the text up to the next NUL (all of it when there is none).
inline std::string_view TakeField(std::string_view& rest)
{
    const std::size_t nul = rest.find('\0');
    const std::string_view field = rest.substr(0, nul);
    rest.remove_prefix(nul == std::string_view::npos ? rest.size() : nul + 1);
    return field;
}

// The characters of code page 932 bytes as WString::GetChar gives them, in one walk: a
// lead byte and the byte after it make one character, a lead byte at the end none.
inline std::vector<std::uint16_t> Characters(std::string_view bytes)
{
    std::vector<std::uint16_t> chars;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!WString::IsLeadByte(byte)) {
            chars.push_back(byte);
        } else if (i + 1 < bytes.size()) {
            chars.push_back(static_cast<std::uint16_t>(byte << 8 | static_cast<unsigned char>(bytes[++i])));
        }
    }
    return chars;
}

// The names of a program path between its separators ('\\' or '/'), walking characters as
// a plain model: false when some lead byte has no trail byte, for then where the characters
// lie is not for sure.
inline bool SplitNames(std::string_view path, std::vector<std::string_view>& names)
{
    const auto isTrail = [](unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; };
    names.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (WString::IsLeadByte(byte)) {
            if (i + 1 == path.size() || !isTrail(static_cast<unsigned char>(path[i + 1]))) {
                return false;
            }
            ++i;
        } else if (byte == '\\' || byte == '/') {
            names.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    names.push_back(path.substr(start));
    return true;
}

// A file in memory with a path any open(2) takes: the readers under test open files by
// name, and a disk file per input would cost more than the code under test.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("fuzz-input", MFD_CLOEXEC))
    {
        if (fd_ < 0) {
            Fail("memfd_create", __FILE__, __LINE__);
        }
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    void Set(std::string_view bytes)
    {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                         static_cast<off_t>(done));
            FUZZ_CHECK(put > 0);
            done += static_cast<std::size_t>(put);
        }
        if (bytes.size() < size_) {
            FUZZ_CHECK(::ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0);
        }
        size_ = bytes.size();
    }
    WString Path() const { return WString(path_.c_str()); }

private:
    int fd_;
    std::string path_;
    std::size_t size_ = 0;
};

// The length of the line end (CR LF, CR or LF) at content[at]; 0 when none is there.
inline std::size_t LineEndAt(std::string_view content, std::size_t at)
{
    if (at >= content.size()) {
        return 0;
    }
    if (content.substr(at, 2) == "\r\n") {
        return 2;
    }
    return content[at] == '\r' || content[at] == '\n' ? 1 : 0;
}

// The lines TextLineReader gives for content: up to 254 bytes stopping at a line end (CR LF,
// CR or LF), which is consumed; after a full 254 bytes a line end right there ends the line,
// else one more byte is stepped over, whatever it is, and a line end right after it ends the
// line; a NUL ends a line's text.
inline std::vector<std::string_view> ModelLines(std::string_view content)
{
    constexpr std::size_t kMaxLine = 254;
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < content.size()) {
        const std::string_view rest = content.substr(at, kMaxLine);
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        at += line.size();
        if (end != std::string_view::npos) {
            at += LineEndAt(content, at);
        } else if (line.size() == kMaxLine) {
            if (const std::size_t lineEnd = LineEndAt(content, at); lineEnd > 0) {
                at += lineEnd;
            } else {
                ++at;
                at += LineEndAt(content, at);
            }
        }
        lines.push_back(line.substr(0, line.find('\0')));
    }
    return lines;
}

}  // namespace fuzzcheck
