// A file stream with the library's open modes, state bits and line reading rules.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstdint>
#include <memory>

// One file position shared by reading and writing. Reading goes through a small buffer,
// writing straight to the file. Once any state bit is set, every operation except seekg,
// clear and close fails at once and sets the fail bit; seekg first clears the end-of-file
// bit, as it does for standard streams.
class fstream {
public:
    // Open mode bits.
    static constexpr int in = 0x001;         // reading
    static constexpr int out = 0x002;        // writing; creates a missing file
    static constexpr int ate = 0x004;        // position at the end after opening
    static constexpr int app = 0x008;        // every write goes to the end; implies out
    static constexpr int trunc = 0x010;      // empty the file; implied by out without in, ate, app
    static constexpr int nocreate = 0x020;   // fail when the file does not exist
    static constexpr int noreplace = 0x040;  // fail when the file exists
    static constexpr int text = 0x080;       // line-end translation: none on a POSIX host
    static constexpr int binary = 0x100;     // bytes unchanged

    // State bits.
    static constexpr int goodbit = 0;
    static constexpr int badbit = 1;
    static constexpr int failbit = 2;
    static constexpr int eofbit = 4;

    // Owner read and write, others read (before the umask).
    static constexpr int defaultPermission = 0x1A4;

    // A closed stream.
    fstream();
    // Closes the file if open.
    ~fstream();
    fstream(const fstream&) = delete;
    fstream& operator=(const fstream&) = delete;

    // Opens the file with the mode bits; true on success. On failure only the fail bit
    // tells (text with binary, nocreate with noreplace, neither in nor out, a stream already
    // open, anything but a regular file, or the host refusing). Success clears the state.
    bool open(const WString& name, int mode, int permission = defaultPermission);
    bool is_open() const { return fd_ >= 0; }

    // Reads into buffer until the delimiter, size - 1 bytes or the end of the file, and
    // stores a NUL after them. The delimiter is consumed when met, never stored. Sets the
    // end-of-file bit only when the file ends before the first byte of the line, and the
    // fail bit when nothing was stored and no delimiter met. A last line without delimiter
    // comes back normally; the next call sets the end-of-file bit.
    fstream& getline(char* buffer, int size, char delimiter = '\n');

    // Reads up to n bytes; fewer than n sets the end-of-file and fail bits. gcount() tells
    // how many arrived.
    fstream& read(char* buffer, std::int64_t n);
    // Writes n bytes; a short or failed write sets the bad bit.
    fstream& write(const char* buffer, std::int64_t n);

    // Moves to offset from the start.
    fstream& seekg(std::int64_t offset);
    // Moves by offset from the start (direction 0), the current position (1) or the end
    // (2). A move before the start or on a stream without file sets the fail bit.
    fstream& seekg(std::int64_t offset, int direction);
    // The current position, -1 when there is none.
    std::int64_t tellg();

    // Bytes taken from the file by the last getline (delimiter included) or read.
    std::int64_t gcount() const { return gcount_; }

    // Closes the file; the fail bit and false when no file was open or closing failed.
    bool close();

    int rdstate() const { return state_; }
    bool good() const { return state_ == goodbit; }
    bool eof() const { return (state_ & eofbit) != 0; }
    bool fail() const { return (state_ & (failbit | badbit)) != 0; }
    bool bad() const { return (state_ & badbit) != 0; }
    // Replaces the state bits.
    void clear(int state = goodbit) { state_ = state; }

private:
    // Fills the read buffer; false at the end of the file or on a read error (bad bit).
    bool Fill();
    // Gives the unread part of the read buffer back to the file position before a write or
    // a seek that leaves the buffer.
    bool DropReadBuffer();
    void Fail(int bits) { state_ |= bits; }

    int fd_ = -1;
    int state_ = goodbit;
    std::int64_t gcount_ = 0;

    static constexpr int kBufferSize = 16 * 1024;
    std::unique_ptr<char[]> buffer_;
    std::int64_t bufferOffset_ = 0;  // file offset of buffer_[0]
    int bufferLength_ = 0;
    int bufferPos_ = 0;
};
