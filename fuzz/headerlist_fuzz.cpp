// Reading header list files of any content: the entries are the file's lines by the line
// reading rules, long lines, lone LFs, NUL bytes and a missing last line end included.
#include "fuzzcheck.h"

#include "headers/headerlistfiles.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzcheck::MemoryFile file;
    const std::string_view bytes = fuzzcheck::Bytes(data, size);
    file.Set(bytes);
    const std::vector<WString> entries = HeaderListFiles::ReadEntries(file.Path());
    const std::vector<std::string_view> lines = fuzzcheck::ModelLines(bytes);
    FUZZ_CHECK(entries.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(entries[i].Bytes() == lines[i]);
    }
    return 0;
}
