// Program paths to host file names on arbitrary bytes: every separator of the program path,
// and nothing else, becomes a slash; the trail byte 0x5C of a double-byte character stays.
#include "fuzzcheck.h"

#include "toolkit/files/hostpath.h"
#include "toolkit/text/cp932.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

bool IsTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Bytes(data, size);
    const WString path = WString::FromBytes(bytes);
    const std::string host = HostPath::FromWString(path);
    FUZZ_CHECK(host == HostPath::FromBytes(path.Bytes()));

    // The program path's names between separators, walking characters; only a path whose
    // every lead byte has a trail byte says for sure where its characters lie.
    std::vector<std::string_view> names;
    const std::string_view text = path.Bytes();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (WString::IsLeadByte(byte)) {
            if (i + 1 == text.size() || !IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
                return 0;
            }
            ++i;
        } else if (byte == '\\' || byte == '/') {
            names.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    names.push_back(text.substr(start));

    FUZZ_CHECK(static_cast<std::size_t>(std::count(host.begin(), host.end(), '/')) == names.size() - 1);
    // Each name converts on its own to what stands between the slashes; one conversion per
    // name is costly, so only paths of a few names go through this.
    if (names.size() <= 4) {
        std::string joined;
        for (std::size_t i = 0; i < names.size(); ++i) {
            joined += (i == 0 ? "" : "/") + Cp932::ToUtf8(names[i]);
        }
        FUZZ_CHECK(host == joined);
    }
    return 0;
}
