// Program paths to host file names on arbitrary bytes: every separator of the program path,
// and nothing else, becomes a slash; the trail byte 0x5C of a double-byte character stays.
#include "fuzzcheck.h"

#include "toolkit/files/hostpath.h"
#include "toolkit/text/cp932.h"

#include <algorithm>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Bytes(data, size);
    const WString path = WString::FromBytes(bytes);
    const std::string host = HostPath::FromWString(path);
    FUZZ_CHECK(host == HostPath::FromBytes(path.Bytes()));

    std::vector<std::string_view> names;
    if (!fuzzcheck::SplitNames(path.Bytes(), names)) {
        return 0;
    }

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
