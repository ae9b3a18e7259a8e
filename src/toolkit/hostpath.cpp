// Program paths to host file names, and the one place where host files are opened.
#include "toolkit/hostpath.h"

#include "toolkit/cp932.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string HostPath::FromWString(const WString& path)
{
    return FromBytes(path.Bytes());
}

std::string HostPath::FromBytes(std::string_view cp932)
{
#ifdef _WIN32
    return Cp932::ToUtf8(cp932);
#else
    // Separators are replaced before the conversion, walking characters, because a trail
    // byte may be 0x5C. The slash can never be a trail byte (trail bytes start at 0x40).
    std::string bytes(cp932);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (WString::IsLeadByte(byte) && i + 1 < bytes.size()) {
            ++i;
        } else if (byte == '\\') {
            bytes[i] = '/';
        }
    }
    return Cp932::ToUtf8(bytes);
#endif
}

int HostPath::OpenRegularFile(const std::string& hostPath, int flags, unsigned permission)
{
    // Non-blocking so that opening a pipe without a writer cannot hang; cleared again below.
    const int fd = ::open(hostPath.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                          static_cast<mode_t>(permission));
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        return -1;
    }
    if ((flags & O_NONBLOCK) == 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status >= 0) {
            ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
        }
    }
    return fd;
}
