// Reading a rule line back into header, text and path.
#include "rules/ruleline.h"

#include "mail/rulecomposition.h"
#include "toolkit/text/cp932walk.h"

#include <vector>

namespace {

constexpr std::size_t kMaxSplits = 16;

// Byte offsets of the character boundaries of the line at which needle starts.
std::vector<std::size_t> BoundariesStarting(std::string_view line, std::size_t from, std::string_view needle)
{
    std::vector<std::size_t> found;
    for (std::size_t offset = 0; offset < line.size(); offset += Cp932Walk::Width(line, offset)) {
        if (offset >= from && line.substr(offset).starts_with(needle)) {
            found.push_back(offset);
        }
    }
    return found;
}

}  // namespace

RuleLine ParseRuleLine(std::string_view line, int target, const PathNamesFile& namesFile)
{
    RuleLine rule;
    // A NUL cannot come from a text box, and would end the text taken from the line.
    if (!line.starts_with("/^") || line.find('\0') != std::string_view::npos) {
        return rule;
    }
    const std::vector<std::size_t> stars = BoundariesStarting(line, 2, ".*");
    if (stars.empty()) {
        return rule;
    }
    const std::size_t patternStart = stars.front() + 2;
    const std::string_view separator = target == 1 ? "/ " : "/  ";
    struct Split {
        WString text;
        WString path;
    };
    std::vector<Split> splits;
    // Each split reads the pattern again; a hand-made line of thousands of "/ " would cost
    // the square of its length, and no path of Mok's holds that many.
    std::vector<std::size_t> separators = BoundariesStarting(line, patternStart, separator);
    if (separators.size() > kMaxSplits) {
        separators.erase(separators.begin(), separators.end() - kMaxSplits);
    }
    for (const std::size_t at : separators) {
        Split split;
        const std::string_view path = line.substr(at + separator.size());
        if (!path.empty() && UnescapePattern(line.substr(patternStart, at - patternStart), split.text)) {
            split.path = WString::FromBytes(path);
            splits.push_back(std::move(split));
        }
    }
    if (splits.empty()) {
        return rule;
    }
    const Split* chosen = &splits.back();
    if (splits.size() > 1 && namesFile) {
        for (auto it = splits.rbegin(); it != splits.rend(); ++it) {
            if (namesFile(it->path)) {
                chosen = &*it;
                break;
            }
        }
    }
    rule.ownForm = true;
    rule.header = WString::FromBytes(line.substr(2, stars.front() - 2));
    rule.text = chosen->text;
    rule.path = chosen->path;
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
