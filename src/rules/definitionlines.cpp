// Splitting a definition file into lines and putting it together again.
#include "rules/definitionlines.h"

#include <algorithm>

// One pass over content: each line ends at the nearer of the next CR and the next LF. For
// "a\r\nb\rc" this gives {0, 1, 2}, {3, 1, 1} and {5, 1, 0}.
std::vector<LineSpan> DefinitionLines::Split(std::string_view content)
{
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    // The next CR and the next LF, each searched for on its own and kept until passed: a
    // search for either of two bytes would ask about every byte one call at a time.
    std::size_t nextCr = content.find('\r');
    std::size_t nextLf = content.find('\n');
    // A cached position is searched again only once the line start has passed it; npos stays npos,
    // since no later byte can hold that end either.
    const auto lineEnd = [&](std::size_t from) {
        if (nextCr != std::string_view::npos && nextCr < from) {
            nextCr = content.find('\r', from);
        }
        if (nextLf != std::string_view::npos && nextLf < from) {
            nextLf = content.find('\n', from);
        }
        return std::min(nextCr, nextLf);
    };
    while (start < content.size()) {
        const std::size_t end = lineEnd(start);
        if (end == std::string_view::npos) {
            lines.push_back({start, content.size() - start, 0});
            break;
        }
        // A CR directly followed by LF is one end of two bytes; a CR that is the content's last
        // byte is a lone CR of one.
        const std::size_t endLength = content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n' ? 2 : 1;
        lines.push_back({start, end - start, endLength});
        start = end + endLength;
    }
    return lines;
}

std::string DefinitionLines::WithoutLines(std::string_view content, const std::vector<LineSpan>& lines,
                                          std::vector<std::size_t> indices)
{
    std::sort(indices.begin(), indices.end());
    std::string result;
    result.reserve(content.size());
    std::size_t kept = 0;  // content before this offset is dealt with
    for (const std::size_t index : indices) {
        const LineSpan& line = lines.at(index);
        result.append(content.substr(kept, line.offset - kept));
        // Each removed line goes together with its own end, so its neighbours keep theirs:
        // removing index 1 from "a\r\nb\r\nc" leaves "a\r\nc". kept only grows because the indices
        // were sorted above.
        kept = line.offset + line.length + line.endLength;
    }
    result.append(content.substr(kept));
    return result;
}

// first is always the upper line of the pair and second the lower, whichever way the move goes;
// the bytes before first and after second are copied unchanged.
std::string DefinitionLines::WithLineMoved(std::string_view content, const std::vector<LineSpan>& lines,
                                           std::size_t index, bool up)
{
    if (index >= lines.size() || (up && index == 0) || (!up && index + 1 >= lines.size())) {
        return {};
    }
    const LineSpan& first = lines[up ? index - 1 : index];
    const LineSpan& second = lines[up ? index : index + 1];
    const auto withEnd = [&](const LineSpan& line, bool last) {
        std::string bytes(content.substr(line.offset, line.length + line.endLength));
        if (line.endLength == 0 && !last) {
            bytes += "\r\n";
        }
        return bytes;
    };
    // first always has an end, since second follows it, so it keeps that end even when it becomes
    // last: moving index 1 of "a\r\nb" up gives "b\r\na\r\n".
    const bool secondWasLast = second.endLength == 0;
    std::string result(content.substr(0, first.offset));
    result += withEnd(second, false);
    result += withEnd(first, secondWasLast && first.endLength == 0);
    result.append(content.substr(second.offset + second.length + second.endLength));
    return result;
}
