// fstream line and block reading with seeks, on files of any content and length (beyond
// the read buffer too), against a plain model of the documented stream rules.
#include "fuzzcheck.h"

#include "toolkit/files/fstream.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The stream as its header describes it: a position in the content and the state bits.
struct Model {
    std::string_view content;
    std::int64_t position = 0;
    int state = fstream::goodbit;
    std::int64_t gcount = 0;

    std::string_view Getline(int size, char delimiter)
    {
        gcount = 0;
        if (size <= 0) {
            state |= fstream::failbit;
            return {};
        }
        if (state != fstream::goodbit) {
            state |= fstream::failbit;
            return {};
        }
        const std::string_view rest =
            position < static_cast<std::int64_t>(content.size()) ? content.substr(position) : std::string_view();
        const std::string_view room = rest.substr(0, static_cast<std::size_t>(size - 1));
        const std::size_t found = room.find(delimiter);
        const std::string_view line = room.substr(0, found);
        const bool delimiterMet = found != std::string_view::npos;
        position += static_cast<std::int64_t>(line.size()) + (delimiterMet ? 1 : 0);
        gcount = static_cast<std::int64_t>(line.size()) + (delimiterMet ? 1 : 0);
        const bool endMet = !delimiterMet && line.size() == rest.size() && line.size() < static_cast<std::size_t>(size - 1);
        if (endMet && line.empty()) {
            state |= fstream::eofbit;
        }
        if (line.empty() && !delimiterMet) {
            state |= fstream::failbit;
        }
        return line;
    }

    std::string_view Read(std::int64_t n)
    {
        gcount = 0;
        if (state != fstream::goodbit || n < 0) {
            state |= fstream::failbit;
            return {};
        }
        const std::int64_t left = std::max<std::int64_t>(0, static_cast<std::int64_t>(content.size()) - position);
        const std::int64_t got = std::min(n, left);
        const std::string_view bytes = got > 0 ? content.substr(position, got) : std::string_view();
        position += got;
        gcount = got;
        if (got < n) {
            state |= fstream::eofbit | fstream::failbit;
        }
        return bytes;
    }

    void Seek(std::int64_t offset, int direction)
    {
        state &= ~fstream::eofbit;
        if (state != fstream::goodbit || direction < 0 || direction > 2) {
            state |= fstream::failbit;
            return;
        }
        const std::int64_t base = direction == 0 ? 0 : direction == 1 ? position : static_cast<std::int64_t>(content.size());
        if (base + offset < 0) {
            state |= fstream::failbit;
            return;
        }
        position = base + offset;
    }

    std::int64_t Tell() const { return state & (fstream::failbit | fstream::badbit) ? -1 : position; }
};

}  // namespace

// Input: the numbers that shape the file and the operations come from the end, the
// content from the front; a small input can still make a file longer than the buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzcheck::MemoryFile file;
    FuzzedDataProvider input(data, size);
    // One file in four is longer than the stream's read buffer of 16 KiB, so that reads
    // and seeks cross its end; the others stay short and quick.
    const bool large = input.ConsumeIntegralInRange<int>(0, 3) == 0;
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(large ? 16000 : 0, large ? 20000 : 2048);
    const int operations = input.ConsumeIntegralInRange<int>(1, 32);
    std::vector<int> codes;
    for (int i = 0; i < operations; ++i) {
        codes.push_back(input.ConsumeIntegral<int>());
    }
    const std::string seed = input.ConsumeRemainingBytesAsString();
    // The content, repeated up to length when that is longer (copying what is there already,
    // so a one-byte seed costs no more than a long one).
    std::string content(seed.empty() ? 0 : std::max(length, seed.size()), '\0');
    std::copy(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(std::min(seed.size(), content.size())),
              content.begin());
    for (std::size_t filled = seed.size(); filled > 0 && filled < content.size(); filled *= 2) {
        std::memcpy(content.data() + filled, content.data(), std::min(filled, content.size() - filled));
    }
    file.Set(content);

    fstream stream;
    FUZZ_CHECK(stream.open(file.Path(), fstream::in | fstream::binary));
    Model model{content};
    static std::vector<char> buffer(20002);
    for (const int code : codes) {
        const unsigned op = static_cast<unsigned>(code) % 4;
        const int amount = static_cast<int>((static_cast<unsigned>(code) >> 2) % 20000);
        switch (op) {
        case 0: {
            const int size = amount % 400 - 2;  // around the line length and the odd sizes
            const char delimiter = "\r\n\0x"[(code >> 20) & 3];
            std::memset(buffer.data(), 0x55, static_cast<std::size_t>(std::max(size, 0)));
            stream.getline(buffer.data(), size, delimiter);
            const std::string_view expected = model.Getline(size, delimiter);
            if (size > 0) {
                FUZZ_CHECK(std::string_view(buffer.data(), expected.size()) == expected);
                FUZZ_CHECK(buffer[expected.size()] == '\0');
            }
            break;
        }
        case 1: {
            const std::int64_t n = amount - 2;
            stream.read(buffer.data(), n);
            const std::string_view expected = model.Read(n);
            FUZZ_CHECK(std::string_view(buffer.data(), expected.size()) == expected);
            break;
        }
        case 2: {
            const int direction = ((code >> 24) & 3);  // 3 is no direction
            const std::int64_t offset = amount - 10000;
            stream.seekg(offset, direction);
            model.Seek(offset, direction);
            break;
        }
        default:
            FUZZ_CHECK(stream.tellg() == model.Tell());
            if (stream.rdstate() & fstream::failbit) {
                stream.clear();
                model.state = fstream::goodbit;
            }
            break;
        }
        FUZZ_CHECK(stream.rdstate() == model.state);
        FUZZ_CHECK(stream.gcount() == model.gcount || op >= 2);
    }
    FUZZ_CHECK(stream.close());
    return 0;
}
