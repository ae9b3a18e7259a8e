// Reading the header block of mail files of any content: every header comes from a line
// of the block, in order, named in upper case and ending in a colon; the block's lines come
// back whole.
#include "fuzzcheck.h"

#include "mail/mailheaderreader.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzcheck::MemoryFile file;
    const std::string_view bytes = fuzzcheck::Bytes(data, size);
    file.Set(bytes);
    std::vector<MailHeader> headers{{"STALE:", "x"}};
    std::vector<WString> lines{"stale"};
    FUZZ_CHECK(ReadMailHeaders(file.Path(), headers, lines));

    // The block ends at the first empty line or a line starting "--".
    std::vector<std::string_view> block = fuzzcheck::ModelLines(bytes);
    const auto end = std::find_if(block.begin(), block.end(),
                                  [](std::string_view line) { return line.empty() || line.starts_with("--"); });
    block.erase(end, block.end());
    // Every line of the block, as read, is one a rule is matched against.
    FUZZ_CHECK(lines.size() == block.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(lines[i].Bytes() == block[i]);
    }
    std::size_t next = 0;
    for (const MailHeader& header : headers) {
        const std::string_view name = header.name.Bytes();
        const std::string_view value = header.value.Bytes();
        FUZZ_CHECK(name.size() >= 2 && name.back() == ':');
        FUZZ_CHECK((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z'));
        WString upper = header.name;
        upper.ToUpper();
        FUZZ_CHECK(upper.Bytes() == name);
        // The line it came from: the name as written, ": ", the value; an empty value leaves
        // out a lead byte that ends the line, being no character.
        bool matched = false;
        while (!matched && next < block.size()) {
            const std::string_view line = block[next++];
            if (line.size() <= name.size() || line[name.size()] != ' ') {
                continue;
            }
            const std::string_view rest = line.substr(name.size() + 1);
            matched = (rest == value || (value.empty() && rest.size() == 1 &&
                                         WString::IsLeadByte(static_cast<unsigned char>(rest[0])))) &&
                      WString::FromBytes(line.substr(0, name.size())).Compare(header.name, false) == 0;
        }
        FUZZ_CHECK(matched);
    }
    return 0;
}
