// A definition file's bytes as lines, each with its own line end, and the edits by line that
// keep every other byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct LineSpan {
    std::size_t offset = 0;
    std::size_t length = 0;     // without the line end
    std::size_t endLength = 0;  // 2 for CR LF, 1 for LF or a lone CR, 0 for the last line without one
};

class DefinitionLines {
public:
    // The lines of content: ended by CR LF, LF or CR; a last line without an end counts, an
    // end at the very end starts no further line. An empty content has no line.
    static std::vector<LineSpan> Split(std::string_view content);

    // content without the lines at the given indices (in any order, each once).
    static std::string WithoutLines(std::string_view content, const std::vector<LineSpan>& lines,
                                    std::vector<std::size_t> indices);

    // content with line index and the one before it (up) or after it (down) swapped. Each
    // line keeps its own end, except that the last line, when it has none and is no longer
    // last, gets CR LF. Empty when there is no such neighbour.
    static std::string WithLineMoved(std::string_view content, const std::vector<LineSpan>& lines,
                                     std::size_t index, bool up);
};
