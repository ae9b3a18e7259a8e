// Windows paths read through a drive, and host names written back as Windows paths, on
// arbitrary bytes: the trail byte 0x5C of a double-byte character never splits a name, and
// a name that reads to a host name is written back as the same bytes.
#include "fuzzcheck.h"

#include "toolkit/files/drivemap.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/text/cp932.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A drive folder that does not exist, so that reading looks no name up on disk.
const std::string kDriveC = "/nonexistent-mok-fuzz/drive_c";

struct DriveC {
    DriveC()
    {
        DriveMap drives;
        drives.Set('C', kDriveC);
        DriveMap::SetCurrent(drives);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const DriveC drive;
    const WString path = WString::FromBytes("C:\\" + std::string(fuzzcheck::Bytes(data, size)));
    std::string_view text = path.Bytes().substr(3);
    // Separators right after the drive only lead to its folder; they are single bytes.
    while (!text.empty() && (text.front() == '\\' || text.front() == '/')) {
        text.remove_prefix(1);
    }
    const std::string host = HostPath::FromWString(path);

    std::vector<std::string_view> names;
    if (!fuzzcheck::SplitNames(text, names)) {
        return 0;
    }
    if (names.size() > 4) {
        return 0;  // one conversion per name is costly
    }

    // Read: the drive's folder, then each name on its own between slashes, as the layer
    // takes them: empty and "." names left out, ".." taking the name before it away but
    // never climbing above the drive's root; a trailing separator stays.
    std::vector<std::string_view> kept;
    for (const std::string_view name : names) {
        if (name == "..") {
            if (!kept.empty()) {
                kept.pop_back();
            }
        } else if (!name.empty() && name != ".") {
            kept.push_back(name);
        }
    }
    std::string joined = kDriveC;
    for (const std::string_view name : kept) {
        joined += "/" + Cp932::ToUtf8(name);
    }
    if (!kept.empty() && names.back().empty()) {
        joined += "/";
    }
    FUZZ_CHECK(host == joined);

    bool writable = true;
    for (const std::string_view name : names) {
        std::string back;
        // Empty, "." and ".." names are folded away by the host path's normal form.
        writable = writable && !name.empty() && name != "." && name != ".." &&
                   Cp932::FromUtf8(Cp932::ToUtf8(name), back) && back == name;
    }

    // Written back: the same names, separated by backslashes.
    std::string windows;
    if (writable) {
        FUZZ_CHECK(DriveMap::Current()->ToWindowsPath(host, windows));
        std::string expected = "C:\\";
        for (std::size_t i = 0; i < names.size(); ++i) {
            expected += std::string(i == 0 ? "" : "\\") + std::string(names[i]);
        }
        FUZZ_CHECK(windows == expected);
    }
    return 0;
}
