// Line reading of the program's text files, long lines and odd endings included.
#include "toolkit/files/textlinereader.h"

#include "support/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> ReadLines(const WString& path)
{
    std::vector<std::string> lines;
    TextLineReader reader;
    if (!reader.Open(path)) {
        return {"<not opened>"};
    }
    WString line;
    while (reader.Next(line)) {
        lines.emplace_back(line.GetText());
    }
    return lines;
}

TEST(TextLineReaderTest, Lines)
{
    const std::string x254(254, 'x');
    const struct {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"TO:\r\nFROM:\r\n", {"TO:", "FROM:"}},
        {"TO:\r\nFROM:", {"TO:", "FROM:"}},            // last line without CR LF
        {"TO:\r\n\r\nCC:\r\n", {"TO:", "", "CC:"}},    // an empty line is an entry
        {"\r\n", {""}},
        {"\x95\x5C\r\n", {"\x95\x5C"}},                // 表: trail byte 0x5C kept
        // 300 bytes: a 254-byte part, one byte stepped over, then the rest.
        {x254 + "ab" + std::string(44, 'y') + "\r\n", {x254, "b" + std::string(44, 'y')}},
        {std::string(253, 'z') + "\r\nA\r\n", {std::string(253, 'z'), "A"}},
        // Line ends of other systems, alone or mixed, are line ends too.
        {"TO:\nFROM:\n", {"TO:", "FROM:"}},
        {"TO:\rFROM:\rCC:", {"TO:", "FROM:", "CC:"}},
        {"a\nb\r\nc\rd\n\ne", {"a", "b", "c", "d", "", "e"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {x254 + "\nz\n", {x254, "z"}},                // the stepped-over byte is the LF
        {std::string("a\0b\r\nc\r\n", 7), {"a", "c"}},  // a NUL ends the line's text
    };
    TempFolder folder;
    for (const auto& c : cases) {
        folder.Write("list.rdf", c.content);
        EXPECT_EQ(ReadLines(folder.Program("list.rdf")), c.lines) << c.content.substr(0, 20);
    }
}

// A line end met right after a full part, or right after the byte stepped over after it,
// ends that line: it never makes an empty line of its own, whatever the line ends are.
TEST(TextLineReaderTest, LongLinesEndWhereTheirLineEndIs)
{
    const struct {
        int length;
        std::vector<int> parts;
    } lengths[] = {
        {253, {253}}, {254, {254}}, {255, {254}}, {508, {254, 253}}, {509, {254, 254}},
    };
    // Each line of the file gets the next end of its row: the long line twice, an empty
    // line, then a short one.
    const std::vector<std::string> endRows[] = {
        {"\r\n", "\r\n", "\r\n"},
        {"\n", "\n", "\n"},
        {"\r", "\r", "\r"},
        {"\r\n", "\n", "\r"},
        {"\n", "\r", "\r\n"},
        {"\r", "\r\n", "\n"},
    };
    TempFolder folder;
    for (const auto& l : lengths) {
        // Bytes that show which part, and which byte of it, came back.
        std::string line;
        for (int i = 0; i < l.length; ++i) {
            line += static_cast<char>('A' + i % 26);
        }
        std::vector<std::string> expected;
        for (int copy = 0; copy < 2; ++copy) {
            for (std::size_t part = 0, at = 0; part < l.parts.size(); ++part) {
                expected.push_back(line.substr(at, l.parts[part]));
                at += l.parts[part] + 1;
            }
        }
        expected.insert(expected.end(), {"", "next"});
        for (const auto& ends : endRows) {
            folder.Write("list.rdf", line + ends[0] + line + ends[1] + ends[2] + "next" + ends[0]);
            EXPECT_EQ(ReadLines(folder.Program("list.rdf")), expected)
                << l.length << " bytes, ends " << testing::PrintToString(ends);
        }
    }
}

// The reader takes the file in blocks: a line end split from its line, or CR from LF, by
// the end of a block is still one line end.
TEST(TextLineReaderTest, LineEndsAcrossTheFirstBlock)
{
    constexpr int kBlock = 16 * 1024;
    TempFolder folder;
    for (const int length : {253, 254, 255, 509}) {
        const std::string line(length, 'x');
        for (int shift = -3; shift <= 1; ++shift) {
            // Empty lines of one byte each place the long line's end around the block's end.
            const int padding = kBlock - length + shift;
            folder.Write("list.rdf", std::string(padding, '\n') + line + "\r\nnext\r\n");
            const std::vector<std::string> lines = ReadLines(folder.Program("list.rdf"));
            ASSERT_EQ(lines.size(), padding + (length > 508 ? 2u : 1u) + 1) << length << " " << shift;
            EXPECT_EQ(lines.back(), "next") << length << " " << shift;
            EXPECT_EQ(lines[padding], line.substr(0, 254)) << length << " " << shift;
        }
    }
}

TEST(TextLineReaderTest, WhatCannotBeOpenedReadsNothing)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Host("dir"));
    EXPECT_EQ(ReadLines(folder.Program("dir")), std::vector<std::string>{"<not opened>"});
    EXPECT_EQ(ReadLines(folder.Program("missing")), std::vector<std::string>{"<not opened>"});
    TextLineReader unopened;
    WString line;
    EXPECT_FALSE(unopened.Next(line));
}

}  // namespace
