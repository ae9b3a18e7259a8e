// Settings-file reading and writing in memory: whatever the content, a value that was set
// is read back, setting it twice changes nothing more, and no other value moves.
#include "fuzzcheck.h"

#include "toolkit/files/profilestring.h"
#include "toolkit/text/cp932.h"

#include <cstdint>
#include <optional>

namespace {

// What the reader trims around names and values.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

bool SavedAsUtf8(std::string_view content)
{
    return content.starts_with("\xEF\xBB\xBF");
}

bool EndsInLoneLeadByte(std::string_view text)
{
    bool lone = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        lone = WString::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 == text.size();
        if (WString::IsLeadByte(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
    }
    return lone;
}

bool HasSingleByte(std::string_view text, char c)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (WString::IsLeadByte(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text[i] == c) {
            return true;
        }
    }
    return false;
}

// A name or value as the program writes one: no line break, no blank at either end (the
// reader trims those), and a name that cannot be taken for something else.
bool Plain(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos &&
           (text.empty() || (!IsBlank(text.front()) && !IsBlank(text.back())));
}

bool Writable(std::string_view section, std::string_view key, std::string_view value)
{
    return Plain(section) && Plain(key) && Plain(value) && !HasSingleByte(section, ']') &&
           !EndsInLoneLeadByte(section) && key.find('=') == std::string_view::npos && !key.starts_with('[');
}

// Could these two names be the same name to the reader? Folding every byte errs on the
// side of yes. In a file saved as UTF-8 names are compared as characters, and two byte
// sequences can be one character (a duplicate pair, or two bytes that are no character).
bool MaybeSame(std::string_view a, std::string_view b, bool utf8)
{
    if (utf8) {
        return MaybeSame(Cp932::ToUtf8(a), Cp932::ToUtf8(b), false);
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> Value(std::string_view content, std::string_view section, std::string_view key)
{
    std::string value;
    if (!ProfileString::Find(content, section, key, value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Input: section, key, value, another section and key, each ending in NUL; then the content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest = fuzzcheck::Bytes(data, size);
    const std::string_view section = fuzzcheck::TakeField(rest);
    const std::string_view key = fuzzcheck::TakeField(rest);
    const std::string_view value = fuzzcheck::TakeField(rest);
    const std::string_view otherSection = fuzzcheck::TakeField(rest);
    const std::string_view otherKey = fuzzcheck::TakeField(rest);
    const std::string_view content = rest;

    const auto found = Value(content, section, key);
    if (found) {
        FUZZ_CHECK(found->find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(found->empty() || (!IsBlank(found->front()) && !IsBlank(found->back())));
        const std::string unquoted = ProfileString::Unquote(*found);
        FUZZ_CHECK(unquoted.size() < ProfileString::bufferSize && found->find(unquoted) != std::string::npos);
    }
    if (!Writable(section, key, value)) {
        return 0;
    }

    // A file saved as UTF-8 holds characters: the value comes back as the code page 932
    // bytes of its characters, '?' for a byte that is none, as the platform does.
    const bool utf8 = SavedAsUtf8(content);
    const std::string expected = utf8 ? Cp932::FromUtf8Replacing(Cp932::ToUtf8(value), "?") : std::string(value);
    const std::string updated = ProfileString::Update(content, section, key, value);
    FUZZ_CHECK(Value(updated, section, key) == expected);
    FUZZ_CHECK(ProfileString::Update(updated, section, key, value) == updated);
    if (!(MaybeSame(otherSection, section, utf8) && MaybeSame(otherKey, key, utf8))) {
        FUZZ_CHECK(Value(updated, otherSection, otherKey) == Value(content, otherSection, otherKey));
    }
    if (utf8) {
        return 0;  // the same writer as below, on the text after the mark, in other units
    }
    // Only the old value is replaced, or only the new line (and its section) inserted; a
    // last line without line end may get one.
    std::string_view updatedPart = updated;
    if (!content.ends_with('\n') && updatedPart.ends_with("\r\n")) {
        updatedPart.remove_suffix(2);
    }
    std::size_t prefix = 0;
    while (prefix < content.size() && prefix < updatedPart.size() && content[prefix] == updatedPart[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < content.size() - prefix && suffix < updatedPart.size() - prefix &&
           content[content.size() - 1 - suffix] == updatedPart[updatedPart.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::size_t removed = content.size() - prefix - suffix;
    const std::size_t added = updatedPart.size() - prefix - suffix;
    const std::size_t kLineEnds = 6;  // "\r\n" before, after the section and after the value
    FUZZ_CHECK(removed <= (found ? found->size() : 0));
    FUZZ_CHECK(added <= value.size() + (found ? 0 : key.size() + section.size() + 3 + kLineEnds));
    return 0;
}
