// Which earlier rule of a file every mail of a later rule meets first: one automaton over all
// the contained texts, so a file of n rules costs about n, not n squared.
#pragma once

#include "toolkit/text/wstring.h"

#include <vector>

class ShadowFinder {
public:
    struct Rule {
        const WString* header = nullptr;  // nullptr: the line takes no part (hand-written, no verdict)
        const WString* text = nullptr;
    };

    // For each rule, the index of the first earlier rule with the same header (ASCII case
    // ignored) or an empty one, whose text occurs in this rule's text starting on a
    // character; -1 where there is none.
    static std::vector<int> FirstShadowing(const std::vector<Rule>& rules);
};
