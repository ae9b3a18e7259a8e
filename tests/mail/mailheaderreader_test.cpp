// The header block of a mail file.
#include "mail/mailheaderreader.h"

#include "support/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

Headers Read(const TempFolder& folder, const std::string& content)
{
    folder.Write("mail.txt", content);
    std::vector<MailHeader> headers;
    EXPECT_TRUE(ReadMailHeaders(folder.Program("mail.txt"), headers));
    Headers result;
    for (const auto& h : headers) {
        result.emplace_back(h.name.GetText(), h.value.GetText());
    }
    return result;
}

TEST(MailHeaderReaderTest, HeaderBlock)
{
    TempFolder folder;
    const struct {
        std::string content;
        Headers headers;
    } cases[] = {
        {"From: a\r\nSubject: Hello World\r\n\r\nBody: x\r\n", {{"FROM:", "a"}, {"SUBJECT:", "Hello World"}}},
        {"X-Mailer: Tool 1.0\r\n\tfolded: line\r\nTo: b \r\n", {{"X-MAILER:", "Tool 1.0"}, {"TO:", "b "}}},
        {"Received: 1\r\nReceived: 2\r\n", {{"RECEIVED:", "1"}, {"RECEIVED:", "2"}}},
        {"To: a\r\n--boundary\r\nCc: b\r\n", {{"TO:", "a"}}},
        {"Subject:x\r\n: y\r\n-a: b\r\n\x95\x5C: z\r\nCc: c", {{"CC:", "c"}}},
        {"Subject: \x89\xEF\x8B\x63\r\n", {{"SUBJECT:", "\x89\xEF\x8B\x63"}}},  // 会議
        {"subject: a: b\r\n", {{"SUBJECT:", "a: b"}}},
        // A lead byte takes the ':' after it along; a lone lead byte at the end is no value.
        {"X\x81: y\r\nTo: \x81\r\nCc: \x81\x40\x81\r\n", {{"TO:", ""}, {"CC:", "\x81\x40\x81"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(folder, c.content), c.headers) << c.content;
    }
}

// What a rule is matched against: every line of the block, headers or not.
TEST(MailHeaderReaderTest, TheLinesOfTheBlock)
{
    TempFolder folder;
    folder.Write("mail.txt", "Subject:x\r\nTo: a\r\n\tfolded\r\n\r\nBody: b\r\n");
    std::vector<MailHeader> headers;
    std::vector<WString> lines{"stale"};
    ASSERT_TRUE(ReadMailHeaders(folder.Program("mail.txt"), headers, lines));
    EXPECT_EQ(lines, (std::vector<WString>{"Subject:x", "To: a", "\tfolded"}));
    EXPECT_EQ(headers.size(), 1u);
}

// A long header line comes back as its first 254 bytes; whatever its length and line end,
// the headers after it are read too.
TEST(MailHeaderReaderTest, HeadersAfterALongLine)
{
    TempFolder folder;
    const std::string name = "X-Long: ";
    for (const int length : {254, 255, 509}) {
        const std::string value(length - name.size(), 'a');
        for (const std::string end : {"\r\n", "\n", "\r"}) {
            const Headers headers = Read(folder, name + value + end + "To: b" + end + "Subject: c" + end + end + "Cc: d" + end);
            EXPECT_EQ(headers, (Headers{{"X-LONG:", value.substr(0, 254 - name.size())}, {"TO:", "b"}, {"SUBJECT:", "c"}}))
                << length << " bytes, end " << testing::PrintToString(end);
        }
    }
}

TEST(MailHeaderReaderTest, WhatCannotBeReadGivesNothing)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Host("dir"));
    std::vector<MailHeader> headers{{"A:", "b"}};
    EXPECT_FALSE(ReadMailHeaders(folder.Program("dir"), headers));
    EXPECT_TRUE(headers.empty());
    EXPECT_FALSE(ReadMailHeaders(folder.Program("missing.txt"), headers));
}

}  // namespace
