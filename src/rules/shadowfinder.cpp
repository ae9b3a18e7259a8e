// An Aho-Corasick automaton over the contained texts of one file.
#include "rules/shadowfinder.h"

#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932walk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace {

// The earliest rules holding one text: with an empty header, and per folded header (few
// distinct headers in a file, so a short list).
struct TextGroup {
    std::size_t length = 0;
    int firstAnyHeader = -1;
    std::vector<std::pair<int, int>> firstByHeader;  // header's number, rule
};

struct Node {
    int fail = 0;
    int group = -1;       // the text ending here
    int nextOutput = -1;  // the nearest node down the failure links where a text ends
};

// The edges of the trie: open addressing over (node, byte), far cheaper to ask than a map of
// nodes, which matters because every byte of every text asks at least once.
class Edges {
public:
    Edges() : slots_(1024, kEmpty) {}

    // The child of node on byte, made as next when missing; second is whether it was made.
    std::pair<int, bool> Insert(int node, unsigned char byte, int next)
    {
        if ((count_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        const std::uint64_t key = Key(node, byte);
        for (std::size_t at = Slot(key);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at].key == key) {
                return {slots_[at].child, false};
            }
            if (slots_[at].key == kEmpty.key) {
                slots_[at] = {key, next};
                ++count_;
                return {next, true};
            }
        }
    }

    // The child of node on byte, or -1.
    int Find(int node, unsigned char byte) const
    {
        const std::uint64_t key = Key(node, byte);
        for (std::size_t at = Slot(key);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at].key == key) {
                return slots_[at].child;
            }
            if (slots_[at].key == kEmpty.key) {
                return -1;
            }
        }
    }

    template <typename F>
    void ForEach(F f) const
    {
        for (const Entry& entry : slots_) {
            if (entry.key != kEmpty.key) {
                f(static_cast<int>(entry.key >> 8), static_cast<unsigned char>(entry.key & 0xFF), entry.child);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t key;
        int child;
    };
    static constexpr Entry kEmpty{~std::uint64_t{0}, -1};

    static std::uint64_t Key(int node, unsigned char byte) { return static_cast<std::uint64_t>(node) << 8 | byte; }
    std::size_t Slot(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & (slots_.size() - 1);
    }

    void Grow()
    {
        std::vector<Entry> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        count_ = 0;
        for (const Entry& entry : old) {
            if (entry.key != kEmpty.key) {
                Insert(static_cast<int>(entry.key >> 8), static_cast<unsigned char>(entry.key & 0xFF), entry.child);
            }
        }
    }

    std::vector<Entry> slots_;
    std::size_t count_ = 0;
};

class Automaton {
public:
    Automaton() : nodes_(1) {}

    int Add(std::string_view text)
    {
        int node = 0;
        for (const char byte : text) {
            const auto [child, added] = edges_.Insert(node, static_cast<unsigned char>(byte), static_cast<int>(nodes_.size()));
            if (added) {
                nodes_.emplace_back();
            }
            node = child;
        }
        return node;
    }

    void Link()
    {
        TableRoot();
        // Breadth first, so every failure link points to a node already linked.
        std::vector<std::vector<std::pair<unsigned char, int>>> children(nodes_.size());
        edges_.ForEach([&](int node, unsigned char byte, int child) {
            children[static_cast<std::size_t>(node)].emplace_back(byte, child);
        });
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

    // The root's edges as a table: most steps of a scan end there or start from there.
    void TableRoot()
    {
        root_.fill(0);
        edges_.ForEach([&](int node, unsigned char byte, int child) {
            if (node == 0) {
                root_[byte] = child;
            }
        });
    }

    // The next node from node on byte; at the root a missing edge stays at the root.
    int Step(int node, unsigned char byte) const
    {
        while (true) {
            if (node == 0) {
                return root_[byte];
            }
            const int child = edges_.Find(node, byte);
            if (child >= 0) {
                return child;
            }
            node = nodes_[static_cast<std::size_t>(node)].fail;
        }
    }

    std::vector<Node>& Nodes() { return nodes_; }

private:
    std::vector<Node> nodes_;
    Edges edges_;
    std::array<int, 256> root_{};
};

}  // namespace

std::vector<int> ShadowFinder::FirstShadowing(const std::vector<Rule>& rules)
{
    std::vector<int> shadowing(rules.size(), -1);
    Automaton automaton;
    std::vector<TextGroup> groups;
    // Each rule's header by number, folded; one key made per rule, none kept.
    std::vector<int> header(rules.size(), -1);
    std::unordered_map<std::string, int> headers;
    std::string key;
    // An empty text is held by every text.
    TextGroup empty;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const Rule& rule = rules[i];
        if (!rule.takesPart) {
            continue;
        }
        key.clear();
        AsciiCase::AppendSortKey(rule.header, key);
        header[i] = headers.try_emplace(key, static_cast<int>(headers.size())).first->second;
        TextGroup* group = &empty;
        if (!rule.text.empty()) {
            Node& end = automaton.Nodes()[static_cast<std::size_t>(automaton.Add(rule.text))];
            if (end.group < 0) {
                end.group = static_cast<int>(groups.size());
                groups.emplace_back();
                groups.back().length = rule.text.size();
            }
            group = &groups[static_cast<std::size_t>(end.group)];
        }
        if (rule.header.empty() && group->firstAnyHeader < 0) {
            group->firstAnyHeader = static_cast<int>(i);
        }
        auto& byHeader = group->firstByHeader;
        if (std::none_of(byHeader.begin(), byHeader.end(), [&](const auto& entry) { return entry.first == header[i]; })) {
            byHeader.emplace_back(header[i], static_cast<int>(i));
        }
    }
    automaton.Link();

    const auto earliest = [&](const TextGroup& group, std::size_t i, int& best) {
        const auto consider = [&](int candidate) {
            if (candidate >= 0 && static_cast<std::size_t>(candidate) < i && (best < 0 || candidate < best)) {
                best = candidate;
            }
        };
        consider(group.firstAnyHeader);
        for (const auto& [number, first] : group.firstByHeader) {
            if (number == header[i]) {
                consider(first);
                break;
            }
        }
    };
    std::vector<char> boundary;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!rules[i].takesPart) {
            continue;
        }
        int best = -1;
        earliest(empty, i, best);
        const std::string_view text = rules[i].text;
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
