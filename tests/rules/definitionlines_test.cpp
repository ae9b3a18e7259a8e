// Lines with their own ends, removed and moved byte for byte.
#include "rules/definitionlines.h"

#include <gtest/gtest.h>

namespace {

std::string Removed(std::string_view content, std::vector<std::size_t> indices)
{
    return DefinitionLines::WithoutLines(content, DefinitionLines::Split(content), std::move(indices));
}

std::string Moved(std::string_view content, std::size_t index, bool up)
{
    return DefinitionLines::WithLineMoved(content, DefinitionLines::Split(content), index, up);
}

TEST(DefinitionLinesTest, SplitKeepsEachEnd)
{
    const std::vector<LineSpan> lines = DefinitionLines::Split("a\r\nb\nc\rd\r\r\ne");
    ASSERT_EQ(lines.size(), 6U);
    const std::size_t ends[] = {2, 1, 1, 1, 2, 0};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].endLength, ends[i]) << i;
    }
    EXPECT_EQ(lines[4].length, 0U);  // the CR LF after a lone CR is a line of its own
    EXPECT_TRUE(DefinitionLines::Split("").empty());
    EXPECT_EQ(DefinitionLines::Split("\n").size(), 1U);
    EXPECT_EQ(DefinitionLines::Split("x\r\n").size(), 1U);
}

TEST(DefinitionLinesTest, RemoveKeepsEveryOtherByte)
{
    const struct {
        const char* content;
        std::vector<std::size_t> indices;
        const char* expected;
    } cases[] = {
        {"a\r\nb\nc\rd", {1}, "a\r\nc\rd"},
        {"a\r\nb\nc\rd", {3}, "a\r\nb\nc\r"},          // the last line goes; the one before keeps its end
        {"a\r\nb\nc\rd", {2, 0}, "b\nd"},
        {"a\r\nb\nc\rd", {0, 1, 2, 3}, ""},
        {"only", {0}, ""},
        {"\n\n\n", {1}, "\n\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Removed(c.content, c.indices), c.expected) << c.content;
    }
    // NUL bytes and lone lead bytes are bytes like any other.
    const std::string odd("x\0y\r\n\x81\n\x82z", 9);
    EXPECT_EQ(Removed(odd, {1}), std::string("x\0y\r\n\x82z", 7));
}

TEST(DefinitionLinesTest, MoveSwapsWithTheNeighbourLine)
{
    const struct {
        const char* content;
        std::size_t index;
        bool up;
        const char* expected;
    } cases[] = {
        {"a\r\nb\nc\rd", 1, true, "b\na\r\nc\rd"},
        {"a\r\nb\nc\rd", 1, false, "a\r\nc\rb\nd"},
        // The last line without an end gets CR LF; the one that becomes last keeps its own.
        {"a\r\nb\nc\rd", 3, true, "a\r\nb\nd\r\nc\r"},
        {"a\r\nb\nc\rd", 2, false, "a\r\nb\nd\r\nc\r"},
        {"a\nb", 0, false, "b\r\na\n"},
        {"a\nb\n", 1, true, "b\na\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Moved(c.content, c.index, c.up), c.expected) << c.content << " " << c.index;
    }
    EXPECT_EQ(Moved("a\nb", 0, true), "");
    EXPECT_EQ(Moved("a\nb", 1, false), "");
}

}  // namespace
