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
