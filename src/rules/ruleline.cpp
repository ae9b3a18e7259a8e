// Reading a rule line back into header, text and path.
#include "rules/ruleline.h"

#include "mail/rulecomposition.h"
#include "toolkit/text/cp932walk.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::size_t kMaxSplits = 16;

// Byte offsets of the character boundaries of the line, at or after from, at which needle
// starts; at most limit of them, the first ones. One walk over the line, however many
// candidates the byte search finds.
std::vector<std::size_t> BoundariesStarting(std::string_view line, std::size_t from, std::string_view needle,
                                            std::size_t limit = std::string_view::npos)
{
    std::vector<std::size_t> found;
    std::size_t walked = 0;  // always a boundary
    for (std::size_t at = line.find(needle, from); at != std::string_view::npos && found.size() < limit;
         at = line.find(needle, at + 1)) {
        while (walked < at) {
            walked += Cp932Walk::Width(line, walked);
        }
        if (walked == at) {
            found.push_back(at);
        }
    }
    return found;
}

// The text of a pattern in which nothing is escaped: no byte the escaping acts on, even as a
// trail byte, and no lead byte left alone at its end. Anything else goes the long way.
bool IsPlainPattern(std::string_view pattern)
{
    static const std::array<bool, 256> acting = [] {
        std::array<bool, 256> table{};
        for (const char c : std::string_view("\\.*@+?[]{}\"'")) {
            table[static_cast<unsigned char>(c)] = true;
        }
        return table;
    }();
    if (std::any_of(pattern.begin(), pattern.end(), [](char c) { return acting[static_cast<unsigned char>(c)]; })) {
        return false;
    }
    std::size_t offset = 0;
    while (offset + 1 < pattern.size()) {
        offset += Cp932Walk::Width(pattern, offset);
    }
    return offset == pattern.size() || !Cp932Walk::IsLeadByte(static_cast<unsigned char>(pattern.back()));
}

}  // namespace

RuleLineParts ParseRuleLineParts(std::string_view line, int target, const PathNamesFile& namesFile)
{
    RuleLineParts parts;
    // A NUL cannot come from a text box, and would end the text taken from the line.
    if (!line.starts_with("/^") || line.find('\0') != std::string_view::npos) {
        return parts;
    }
    const std::vector<std::size_t> stars = BoundariesStarting(line, 2, ".*", 1);
    if (stars.empty()) {
        return parts;
    }
    const std::size_t patternStart = stars.front() + 2;
    const std::string_view separator = target == 1 ? "/ " : "/  ";
    struct Split {
        std::size_t at = 0;
        bool escaped = false;
        WString text;
    };
    std::vector<Split> splits;
    splits.reserve(1);
    // Each split reads the pattern again; a hand-made line of thousands of "/ " would cost
    // the square of its length, and no path of Mok's holds that many.
    std::vector<std::size_t> separators = BoundariesStarting(line, patternStart, separator);
    if (separators.size() > kMaxSplits) {
        separators.erase(separators.begin(), separators.end() - kMaxSplits);
    }
    for (const std::size_t at : separators) {
        if (at + separator.size() == line.size()) {
            continue;  // no path
        }
        const std::string_view pattern = line.substr(patternStart, at - patternStart);
        Split split{at, !IsPlainPattern(pattern), WString("")};
        if (!split.escaped || UnescapePattern(pattern, split.text)) {
            splits.push_back(std::move(split));
        }
    }
    if (splits.empty()) {
        return parts;
    }
    Split* chosen = &splits.back();
    if (splits.size() > 1 && namesFile) {
        for (auto it = splits.rbegin(); it != splits.rend(); ++it) {
            if (namesFile(WString::FromBytes(line.substr(it->at + separator.size())))) {
                chosen = &*it;
                break;
            }
        }
    }
    parts.ownForm = true;
    parts.headerEnd = stars.front();
    parts.patternStart = patternStart;
    parts.patternEnd = chosen->at;
    parts.pathStart = chosen->at + separator.size();
    parts.escaped = chosen->escaped;
    parts.text = std::move(chosen->text);
    return parts;
}

RuleLine ParseRuleLine(std::string_view line, int target, const PathNamesFile& namesFile)
{
    RuleLine rule;
    RuleLineParts parts = ParseRuleLineParts(line, target, namesFile);
    if (!parts.ownForm) {
        return rule;
    }
    rule.ownForm = true;
    rule.header = WString::FromBytes(line.substr(2, parts.headerEnd - 2));
    rule.text = parts.escaped ? std::move(parts.text)
                              : WString::FromBytes(line.substr(parts.patternStart, parts.patternEnd - parts.patternStart));
    rule.path = WString::FromBytes(line.substr(parts.pathStart));
    return rule;
}

std::string ComposeRuleLine(const RuleLine& rule, int target)
{
    WString line = BuildRulePrefix(rule.header, EscapeContainedText(rule.text));
    AppendRuleTarget(line, target, rule.path);
    std::string bytes(line.Bytes());
    bytes.resize(bytes.size() - 2);  // the CR LF of a new line; a line read keeps its own end
    return bytes;
}
