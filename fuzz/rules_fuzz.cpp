// A definition file of any bytes: every line reads back without a crash, a line in Mok's form
// composed again from its parts gives its bytes, removing and moving lines keeps every other
// byte, and the one-automaton shadow check agrees with comparing every pair.
#include "fuzzcheck.h"

#include "mail/mailmatch.h"
#include "rules/definitionlines.h"
#include "rules/ruleline.h"
#include "rules/shadowfinder.h"
#include "toolkit/text/asciicase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string WithEnd(std::string_view content, const LineSpan& line)
{
    return std::string(content.substr(line.offset, line.length + line.endLength));
}

}  // namespace

// Input: a selector byte (target, which line moves and which way), then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const unsigned selector = data[0];
    const std::string_view content = fuzzcheck::Bytes(data + 1, size - 1);
    const int target = static_cast<int>(selector % 4) + 1;
    const std::vector<LineSpan> lines = DefinitionLines::Split(content);

    // The lines cover the content exactly.
    std::string joined;
    for (const LineSpan& line : lines) {
        FUZZ_CHECK(line.endLength <= 2);
        joined += WithEnd(content, line);
    }
    FUZZ_CHECK(joined == content);

    std::vector<RuleLine> rules;
    for (const LineSpan& line : lines) {
        const std::string_view bytes = content.substr(line.offset, line.length);
        const RuleLine rule = ParseRuleLine(bytes, target, [&](const WString& path) { return path.GetByteLength() % 2 == 0; });
        if (rule.ownForm) {
            FUZZ_CHECK(ComposeRuleLine(rule, target) == bytes);
        }
        rules.push_back(rule);
    }

    // Removing every other line, starting with the selector's parity.
    std::vector<std::size_t> removed;
    std::string kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if ((i + selector) % 2 == 0) {
            removed.push_back(i);
        } else {
            kept += WithEnd(content, lines[i]);
        }
    }
    FUZZ_CHECK(DefinitionLines::WithoutLines(content, lines, removed) == kept);

    // Moving one line: the two lines trade places, every other byte stays.
    if (!lines.empty()) {
        const std::size_t index = (selector / 8) % lines.size();
        const bool up = selector & 4;
        const std::string moved = DefinitionLines::WithLineMoved(content, lines, index, up);
        const bool possible = up ? index > 0 : index + 1 < lines.size();
        FUZZ_CHECK(moved.empty() == !possible);
        if (possible) {
            std::vector<LineSpan> order = lines;
            std::swap(order[up ? index - 1 : index], order[up ? index : index + 1]);
            std::string expected;
            for (std::size_t i = 0; i < order.size(); ++i) {
                expected += WithEnd(content, order[i]);
                if (order[i].endLength == 0 && i + 1 < order.size()) {
                    expected += "\r\n";
                }
            }
            FUZZ_CHECK(moved == expected);
        }
    }

    // The shadow check against every pair, on files small enough for that.
    if (rules.size() <= 64) {
        std::vector<ShadowFinder::Rule> taking(rules.size());
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (rules[i].ownForm && !LeavesPatternToTheEngine(rules[i].text)) {
                taking[i] = {true, rules[i].header.Bytes(), rules[i].text.Bytes()};
            }
        }
        const std::vector<int> shadowing = ShadowFinder::FirstShadowing(taking);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            int expected = -1;
            for (std::size_t j = 0; j < i && taking[i].takesPart && expected < 0; ++j) {
                if (taking[j].takesPart &&
                    (rules[j].header.IsEmpty() || AsciiCase::Equal(rules[j].header.Bytes(), rules[i].header.Bytes())) &&
                    (rules[j].text.IsEmpty() || rules[i].text.Find(rules[j].text.GetText()) >= 0)) {
                    expected = static_cast<int>(j);
                }
            }
            FUZZ_CHECK(shadowing[i] == expected);
        }
    }
    return 0;
}
