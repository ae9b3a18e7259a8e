// The contained text as a pattern, and the rule line around it, for any text: escaping only
// puts backslashes in front of pattern characters and loses nothing.
#include "fuzzcheck.h"

#include "mail/rulecomposition.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kPatternChars = ".*@+?[]{}";

bool InPatternChars(std::uint16_t ch)
{
    return ch < 0x80 && kPatternChars.find(static_cast<char>(ch)) != std::string_view::npos;
}

}  // namespace

// Input: contained text (at most 100 bytes count), NUL, header, NUL, path, NUL, target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest = fuzzcheck::Bytes(data, size);
    // What a user types into the contained-text box; a long text finds no more.
    const WString text = WString::FromBytes(fuzzcheck::TakeField(rest).substr(0, 100));
    const WString header = WString::FromBytes(fuzzcheck::TakeField(rest));
    const WString path = WString::FromBytes(fuzzcheck::TakeField(rest));
    const int target = rest.empty() ? 1 : static_cast<unsigned char>(rest[0]) % 6;

    const WString escaped = EscapeContainedText(text);
    // Walk both: each character of the text comes through, perhaps after a backslash that
    // only a pattern character gets. A text without quotes has no raw part before the
    // first '@', and after it only what lies between '(' and ')'.
    const bool quoted = text.Bytes().find_first_of("\"'") != std::string_view::npos;
    bool at = false;
    bool parenthesis = false;
    const std::vector<std::uint16_t> in = fuzzcheck::Characters(text.Bytes());
    const std::vector<std::uint16_t> out = fuzzcheck::Characters(escaped.Bytes());
    std::size_t next = 0;
    for (const std::uint16_t ch : in) {
        const bool backslash = next < out.size() && out[next] == '\\' && ch != '\\';
        if (backslash) {
            FUZZ_CHECK(InPatternChars(ch));
            ++next;
        }
        FUZZ_CHECK(next < out.size() && out[next] == ch);
        ++next;
        if (!quoted) {
            parenthesis = at && (ch == '(' || (parenthesis && ch != ')'));
            FUZZ_CHECK(backslash == (InPatternChars(ch) && !parenthesis));
            at = at || ch == '@';
        }
    }
    FUZZ_CHECK(next == out.size());

    WString rule = BuildRulePrefix(header, escaped);
    AppendRuleTarget(rule, target, path);
    const std::string line(rule.Bytes());
    const std::string expected = "/^" + std::string(header.Bytes()) + ".*" + std::string(escaped.Bytes()) +
                                 (target == 1 ? "/ " : "/  ") + std::string(path.Bytes()) + "\r\n";
    FUZZ_CHECK(line == expected);
    return 0;
}
