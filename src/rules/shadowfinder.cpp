// An Aho-Corasick automaton over the contained texts of one file.
#include "rules/shadowfinder.h"

#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932walk.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace {

// The earliest rules holding one text: with an empty header, and per folded header.
struct TextGroup {
    std::size_t length = 0;
    int firstAnyHeader = -1;
    std::unordered_map<std::string, int> firstByHeader;
};

struct Node {
    int fail = 0;
    int group = -1;       // the text ending here
    int nextOutput = -1;  // the nearest node down the failure links where a text ends
};

std::string FoldedHeader(const WString& header)
{
    std::string key;
    AsciiCase::AppendSortKey(header.Bytes(), key);
    return key;
}

class Automaton {
public:
    Automaton() : nodes_(1) {}

    int Add(std::string_view text)
    {
        int node = 0;
        for (const char byte : text) {
            const auto [it, added] = edges_.try_emplace(Key(node, byte), static_cast<int>(nodes_.size()));
            if (added) {
                nodes_.emplace_back();
            }
            node = it->second;
        }
        return node;
    }

    void Link()
    {
        // Breadth first, so every failure link points to a node already linked.
        std::vector<std::vector<std::pair<unsigned char, int>>> children(nodes_.size());
        for (const auto& [key, child] : edges_) {
            children[static_cast<std::size_t>(key >> 8)].emplace_back(static_cast<unsigned char>(key & 0xFF), child);
        }
        std::deque<int> queue;
        for (const auto& [byte, child] : children[0]) {
            queue.push_back(child);
        }
        while (!queue.empty()) {
            const int node = queue.front();
            queue.pop_front();
            const Node& fail = nodes_[static_cast<std::size_t>(nodes_[static_cast<std::size_t>(node)].fail)];
            nodes_[static_cast<std::size_t>(node)].nextOutput =
                fail.group >= 0 ? nodes_[static_cast<std::size_t>(node)].fail : fail.nextOutput;
            for (const auto& [byte, child] : children[static_cast<std::size_t>(node)]) {
                nodes_[static_cast<std::size_t>(child)].fail = Step(nodes_[static_cast<std::size_t>(node)].fail, byte);
                queue.push_back(child);
            }
        }
    }

    // The next node from node on byte; at the root a missing edge stays at the root.
    int Step(int node, unsigned char byte) const
    {
        while (true) {
            const auto it = edges_.find(Key(node, static_cast<char>(byte)));
            if (it != edges_.end()) {
                return it->second;
            }
            if (node == 0) {
                return 0;
            }
            node = nodes_[static_cast<std::size_t>(node)].fail;
        }
    }

    std::vector<Node>& Nodes() { return nodes_; }

private:
    static std::uint64_t Key(int node, char byte)
    {
        return static_cast<std::uint64_t>(node) << 8 | static_cast<unsigned char>(byte);
    }

    std::vector<Node> nodes_;
    std::unordered_map<std::uint64_t, int> edges_;
};

}  // namespace

std::vector<int> ShadowFinder::FirstShadowing(const std::vector<Rule>& rules)
{
    std::vector<int> shadowing(rules.size(), -1);
    Automaton automaton;
    std::vector<TextGroup> groups;
    std::vector<std::string> folded(rules.size());
    // An empty text is held by every text.
    TextGroup empty;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const Rule& rule = rules[i];
        if (!rule.header) {
            continue;
        }
        folded[i] = FoldedHeader(*rule.header);
        TextGroup* group = &empty;
        if (!rule.text->IsEmpty()) {
            Node& end = automaton.Nodes()[static_cast<std::size_t>(automaton.Add(rule.text->Bytes()))];
            if (end.group < 0) {
                end.group = static_cast<int>(groups.size());
                groups.emplace_back();
                groups.back().length = rule.text->Bytes().size();
            }
            group = &groups[static_cast<std::size_t>(end.group)];
        }
        if (rule.header->IsEmpty() && group->firstAnyHeader < 0) {
            group->firstAnyHeader = static_cast<int>(i);
        }
        group->firstByHeader.try_emplace(folded[i], static_cast<int>(i));
    }
    automaton.Link();

    const auto earliest = [&](const TextGroup& group, std::size_t i, int& best) {
        const auto consider = [&](int candidate) {
            if (candidate >= 0 && static_cast<std::size_t>(candidate) < i && (best < 0 || candidate < best)) {
                best = candidate;
            }
        };
        consider(group.firstAnyHeader);
        const auto it = group.firstByHeader.find(folded[i]);
        if (it != group.firstByHeader.end()) {
            consider(it->second);
        }
    };
    std::vector<char> boundary;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!rules[i].header) {
            continue;
        }
        int best = -1;
        earliest(empty, i, best);
        const std::string_view text = rules[i].text->Bytes();
        boundary.assign(text.size() + 1, 0);
        for (std::size_t offset = 0; offset < text.size(); offset += Cp932Walk::Width(text, offset)) {
            boundary[offset] = 1;
        }
        int node = 0;
        for (std::size_t end = 0; end < text.size(); ++end) {
            node = automaton.Step(node, static_cast<unsigned char>(text[end]));
            const std::vector<Node>& nodes = automaton.Nodes();
            for (int at = nodes[static_cast<std::size_t>(node)].group >= 0 ? node : nodes[static_cast<std::size_t>(node)].nextOutput;
                 at > 0; at = nodes[static_cast<std::size_t>(at)].nextOutput) {
                const TextGroup& group = groups[static_cast<std::size_t>(nodes[static_cast<std::size_t>(at)].group)];
                if (boundary[end + 1 - group.length]) {
                    earliest(group, i, best);
                }
            }
        }
        shadowing[i] = best;
    }
    return shadowing;
}
