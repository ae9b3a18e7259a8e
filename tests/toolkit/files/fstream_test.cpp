// File streams: open modes, line reading, the shared position and failed opens.
#include "toolkit/files/fstream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <filesystem>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "support/tempfolder.h"

namespace {

constexpr int kEofFail = fstream::eofbit | fstream::failbit;

struct LineRead {
    std::string text;
    int state;
    std::int64_t position;  // after the call: shows whether the delimiter was consumed
    bool operator==(const LineRead&) const = default;
};

void PrintTo(const LineRead& r, std::ostream* os)
{
    *os << "{\"" << r.text << "\" (" << r.text.size() << " bytes), state " << r.state << ", at "
        << r.position << "}";
}

TEST(FstreamTest, GetlineParts)
{
    const std::string a254(254, 'a');
    const std::string b46(46, 'b');
    struct Case {
        const char* name;
        std::string content;
        std::vector<LineRead> reads;  // the last one ends the file
    } cases[] = {
        {"last line without CR", "ab\rcd", {{"ab", 0, 3}, {"cd", 0, 5}, {"", kEofFail, 5}}},
        {"empty file", "", {{"", kEofFail, 0}}},
        {"empty lines", "\r\rx", {{"", 0, 1}, {"", 0, 2}, {"x", 0, 3}, {"", kEofFail, 3}}},
        {"300-byte line", a254 + b46 + "\r", {{a254, 0, 254}, {b46, 0, 301}, {"", kEofFail, 301}}},
        // The CR right after a full part is consumed by the next call, which stores nothing.
        {"254-byte line", a254 + "\rz", {{a254, 0, 254}, {"", 0, 255}, {"z", 0, 256}, {"", kEofFail, 256}}},
        {"CR LF kept apart", "a\r\n", {{"a", 0, 2}, {"\n", 0, 3}, {"", kEofFail, 3}}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write("f", c.content);
        fstream f;
        ASSERT_TRUE(f.open(folder.Program("f"), 0x101)) << c.name;
        std::vector<LineRead> reads;
        char buffer[255];
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            f.getline(buffer, sizeof buffer, '\r');
            const int state = f.rdstate();
            f.clear();  // so that tellg reports the position even after the end
            reads.push_back({buffer, state, f.tellg()});
            f.clear(state);
        }
        EXPECT_EQ(reads, c.reads) << c.name;
    }
}

// The program's own reading loop: 255-byte buffer, CR delimiter, stop on end of file,
// step over the LF. Many lines of every length cross the read buffer's edges.
TEST(FstreamTest, ProgramReadingLoopReturnsEveryLine)
{
    std::mt19937 random(7);
    std::string content;
    std::vector<std::string> lines;
    while (content.size() < 300 * 1024) {
        std::string line(random() % 254, 'x');
        for (char& ch : line) {
            ch = static_cast<char>('!' + random() % 90);
        }
        lines.push_back(line);
        content += line + "\r\n";
    }
    TempFolder folder;
    folder.Write("lines.txt", content);

    fstream f;
    ASSERT_TRUE(f.open(folder.Program("lines.txt"), 0x101));
    std::vector<std::string> read;
    char buffer[255];
    for (;;) {
        f.getline(buffer, sizeof buffer, '\r');
        if (f.rdstate() & fstream::eofbit) {
            break;
        }
        read.push_back(buffer);
        f.seekg(1, 1);
        ASSERT_LE(read.size(), lines.size() + 1);
    }
    EXPECT_EQ(read, lines);
}

TEST(FstreamTest, FailedOpenFailsEverythingAndNeverReachesEndOfFile)
{
    TempFolder folder;
    fstream f;
    EXPECT_FALSE(f.open(folder.Program("missing.txt"), 0x101));
    EXPECT_EQ(f.rdstate(), fstream::failbit);
    EXPECT_FALSE(f.is_open());

    char buffer[255];
    // A loop that stopped only at end of file would never end here.
    int lines = 0;
    for (int i = 0; i < 3; ++i) {
        std::memset(buffer, 'x', sizeof buffer);
        f.getline(buffer, sizeof buffer, '\r');
        EXPECT_STREQ(buffer, "");
        EXPECT_EQ(f.rdstate() & fstream::eofbit, 0);
        EXPECT_TRUE(f.rdstate() & fstream::failbit);
        if (!(f.rdstate() & (fstream::eofbit | fstream::failbit))) {
            ++lines;
        }
    }
    EXPECT_EQ(lines, 0);

    f.read(buffer, 10);
    EXPECT_EQ(f.gcount(), 0);
    f.seekg(0);
    EXPECT_TRUE(f.fail());
    EXPECT_FALSE(f.close());
    EXPECT_FALSE(folder.Exists("missing.txt"));
}

TEST(FstreamTest, OpenModes)
{
    struct Case {
        int mode;
        bool exists;                          // "old!!" is there before the open
        bool opens;
        std::optional<std::string> after;     // after writing "new" and closing; nullopt: no file
    } cases[] = {
        {0x101, true, true, "old!!"},         // read: the write fails
        {0x101, false, false, std::nullopt},
        {0x103, true, true, "new!!"},         // read and write in place
        {0x103, false, true, "new"},
        {0x142, true, false, "old!!"},        // create new: an existing file stays as it was
        {0x142, false, true, "new"},
        {0x112, true, true, "new"},           // create or empty
        {0x112, false, true, "new"},
        {0x10a, true, true, "old!!new"},      // append
        {0x10a, false, true, "new"},
        {0x122, false, false, std::nullopt},  // out with nocreate
        {0x181, true, false, "old!!"},        // text with binary
        {0x162, false, false, std::nullopt},  // nocreate with noreplace
        {0x100, true, false, "old!!"},        // neither in nor out
    };
#ifndef _WIN32
    const mode_t umask = ::umask(022);
#endif
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.exists) {
            folder.Write("f", "old!!");
        }
        fstream f;
        const bool opened = f.open(folder.Program("f"), c.mode);
        EXPECT_EQ(opened, c.opens) << std::hex << c.mode;
        EXPECT_EQ(f.fail(), !c.opens) << std::hex << c.mode;
        if (opened) {
            f.write("new", 3);
            EXPECT_EQ(f.bad(), c.mode == 0x101) << std::hex << c.mode;
            EXPECT_TRUE(f.close()) << std::hex << c.mode;
        }
        ASSERT_EQ(folder.Exists("f"), c.after.has_value()) << std::hex << c.mode;
        if (c.after) {
            EXPECT_EQ(folder.Read("f"), *c.after) << std::hex << c.mode;
        }
#ifndef _WIN32
        struct stat st {};
        if (!c.exists && c.after && ::stat(folder.Host("f").c_str(), &st) == 0) {
            EXPECT_EQ(st.st_mode & 0777, 0644u) << std::hex << c.mode;
        }
#endif
    }
#ifndef _WIN32
    ::umask(umask);
#endif
}

TEST(FstreamTest, ReadWriteAndSeekShareOnePosition)
{
    TempFolder folder;
    fstream f;
    ASSERT_TRUE(f.open(folder.Program("f"), 0x103));
    f.write("hello world\r\nsecond", 19);

    char buffer[32] = {};
    f.seekg(0);
    f.getline(buffer, sizeof buffer, ' ');
    EXPECT_STREQ(buffer, "hello");
    // The write lands where reading stopped, not where the read buffer ended.
    f.write("W", 1);
    f.read(buffer, 4);
    EXPECT_EQ(std::string(buffer, 4), "orld");

    f.seekg(-6, 2);
    f.read(buffer, 6);
    EXPECT_EQ(std::string(buffer, 6), "second");
    EXPECT_TRUE(f.good());

    f.seekg(0, 0);
    f.read(buffer, 32);
    EXPECT_EQ(f.gcount(), 19);
    EXPECT_EQ(f.rdstate(), kEofFail);
    f.clear();

    f.seekg(-1, 0);
    EXPECT_TRUE(f.fail());
    f.clear();
    f.seekg(2, 0);
    f.seekg(3, 1);
    EXPECT_EQ(f.tellg(), 5);
    f.seekg(0, 3);
    EXPECT_TRUE(f.fail());
    f.clear();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(folder.Read("f"), "hello World\r\nsecond");
}

TEST(FstreamTest, ReadsWholeFileInOneCall)
{
    std::string content(3 * 1024 * 1024 + 17, '\0');
    std::mt19937 random(11);
    for (char& ch : content) {
        ch = static_cast<char>(random());
    }
    TempFolder folder;
    folder.Write("big", content);
    fstream f;
    ASSERT_TRUE(f.open(folder.Program("big"), 0x101));
    char first[3];
    f.read(first, 3);  // leaves bytes in the read buffer that the next read must hand out first
    std::string rest(content.size() - 3, '\0');
    f.read(rest.data(), static_cast<std::int64_t>(rest.size()));
    EXPECT_EQ(f.gcount(), static_cast<std::int64_t>(rest.size()));
    EXPECT_TRUE(f.good());
    EXPECT_TRUE(std::string(first, 3) + rest == content);


    // A line read fills the read buffer. A read past the buffer's end leaves the position at
    // the end of what was read, and a seek back into what the buffer held reads from there.
    fstream g;
    ASSERT_TRUE(g.open(folder.Program("big"), 0x101));
    char line[4];
    g.getline(line, sizeof line, '\n');
    const std::int64_t start = g.tellg();
    std::string part(40000, '\0');
    g.read(part.data(), static_cast<std::int64_t>(part.size()));
    EXPECT_TRUE(part == content.substr(static_cast<std::size_t>(start), part.size()));
    EXPECT_EQ(g.tellg(), start + static_cast<std::int64_t>(part.size()));
    g.seekg(5);
    std::string again(20000, '\0');
    g.read(again.data(), static_cast<std::int64_t>(again.size()));
    EXPECT_TRUE(g.good());
    EXPECT_TRUE(again == content.substr(5, again.size()));
}

TEST(FstreamTest, BadInputNeitherCrashesNorHangs)
{
    TempFolder folder;
    folder.Write("zeros", std::string("a\0b\rc", 5));
    ASSERT_TRUE(std::filesystem::create_directory(folder.Host("dir")));
#ifdef _WIN32
    // In any folder, NUL names the null device.
    const char* const device = "NUL";
#else
    const char* const device = "pipe";
    ASSERT_EQ(::mkfifo(folder.Host(device).c_str(), 0600), 0);
#endif

    fstream f;
    ASSERT_TRUE(f.open(folder.Program("zeros"), 0x101));
    char buffer[255];
    f.getline(buffer, sizeof buffer, '\r');
    EXPECT_EQ(f.gcount(), 4);
    EXPECT_EQ(std::memcmp(buffer, "a\0b\0", 4), 0);

    for (const char* name : {"dir", device}) {
        for (int mode : {0x101, 0x103, 0x112}) {
            fstream g;
            EXPECT_FALSE(g.open(folder.Program(name), mode)) << name << std::hex << mode;
            g.getline(buffer, sizeof buffer, '\r');
            EXPECT_EQ(g.rdstate(), fstream::failbit) << name << std::hex << mode;
        }
    }
}

}  // namespace
