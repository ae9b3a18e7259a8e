// Path parsing on arbitrary bytes: drive, directory, base name and extension make up the
// path again, each part what its name says.
#include "fuzzcheck.h"

#include "toolkit/text/wfilepath.h"

#include <cstdint>

namespace {

bool HasSeparator(const WString& part)
{
    for (const std::uint16_t ch : fuzzcheck::Characters(part.Bytes())) {
        if (ch == '\\' || ch == '/') {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WString text = WString::FromBytes(fuzzcheck::Bytes(data, size));
    const WFilePath path(text);
    const WString drive = path.GetDrive();
    const WString directory = path.GetDirectory();
    const WString base = path.GetBaseName();
    const WString extension = path.GetExtension();

    // A path of no characters (a lone lead byte is none) has no parts.
    if (text.GetLength() == 0) {
        FUZZ_CHECK(drive.IsNull() && directory.IsNull() && base.IsNull() && extension.IsNull());
        return 0;
    }
    FUZZ_CHECK(std::string(drive.Bytes()) + std::string(directory.Bytes()) + std::string(base.Bytes()) +
                   std::string(extension.Bytes()) ==
               text.Bytes());
    if (!drive.IsNull()) {
        FUZZ_CHECK(drive.GetLength() == 2 && drive.GetChar(1) == ':');
    }
    if (!directory.IsNull()) {
        const std::uint16_t last = directory.GetChar(directory.GetLength() - 1);
        FUZZ_CHECK(last == '\\' || last == '/');
    }
    FUZZ_CHECK(!HasSeparator(base) && !HasSeparator(extension));
    if (!extension.IsNull()) {
        FUZZ_CHECK(extension.GetChar(0) == '.' && extension.GetLength() >= 2);
    }
    return 0;
}
