// Which earlier rule of a file every mail of a later rule meets first: one automaton over all
// the contained texts, so a file of n rules costs about n, not n squared.
#pragma once

#include <string_view>
#include <vector>

class ShadowFinder {
public:
    struct Rule {
        bool takesPart = false;  // false: a hand-written line, or a text with no verdict
        std::string_view header;
        std::string_view text;
    };

    // For each rule, the index of the first earlier rule with the same header (ASCII case
    // ignored) or an empty one, whose text occurs in this rule's text starting on a
    // character; -1 where there is none.
    static std::vector<int> FirstShadowing(const std::vector<Rule>& rules);
};
