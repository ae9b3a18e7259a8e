// Plain file routines on POSIX calls.
#include "toolkit/files/fileroutines.h"

#include "toolkit/files/hostpath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int FileRoutines::OpenForReading(const WString& name)
{
    return OpenForReading(HostFile(name));
}

int FileRoutines::OpenForReading(const HostFile& file)
{
    return HostPath::OpenRegularFile(file.Name(), O_RDONLY, 0);
}

std::int64_t FileRoutines::Length(int handle)
{
    struct stat st {};
    if (handle < 0 || ::fstat(handle, &st) != 0) {
        return -1;
    }
    return static_cast<std::int64_t>(st.st_size);
}

int FileRoutines::Close(int handle)
{
    return handle >= 0 && ::close(handle) == 0 ? 0 : -1;
}

int FileRoutines::Exists(const WString& name, int access)
{
    return Exists(HostFile(name), access);
}

int FileRoutines::Exists(const HostFile& file, int access)
{
    const char* path = file.CName();
    int how = F_OK;
    if (access & writeAccess) {
        how |= W_OK;
    }
    if (access & readAccess) {
        how |= R_OK;
    }
    if (::access(path, how) != 0) {
        return -1;
    }
    if (access & writeAccess) {
        // The superuser passes access(W_OK) on any file; a file without any write bit is
        // still read-only to the program.
        struct stat st {};
        if (::stat(path, &st) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return -1;
        }
    }
    return 0;
}

bool FileRoutines::HasAttributes(const WString& name)
{
    return HasAttributes(HostFile(name));
}

bool FileRoutines::HasAttributes(const HostFile& file)
{
    struct stat st {};
    return ::stat(file.CName(), &st) == 0;
}

bool FileRoutines::IsSymbolicLink(const WString& name)
{
    return IsSymbolicLink(HostFile(name));
}

bool FileRoutines::IsSymbolicLink(const HostFile& file)
{
    struct stat st {};
    return ::lstat(file.CName(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FileRoutines::IsAbsolute(const WString& name)
{
    return HostPath::FromWString(name).starts_with('/');
}

bool FileRoutines::Delete(const WString& name)
{
    return Delete(HostFile(name));
}

bool FileRoutines::Delete(const HostFile& file)
{
    return ::unlink(file.CName()) == 0;
}

bool FileRoutines::CreateFolders(const WString& name)
{
    const std::string path = HostPath::FromWString(name);
    for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
        ::mkdir(path.substr(0, end).c_str(), 0700);
    }
    ::mkdir(path.c_str(), 0700);
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileRoutines::CopyToNewFile(const WString& from, const WString& to)
{
    const int in = OpenForReading(from);
    if (in < 0) {
        return false;
    }
    const std::string target = HostPath::FromWString(to);
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = out >= 0;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) {
                continue;
            }
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
    }
    ::close(in);
    if (out >= 0) {
        ok = ::fsync(out) == 0 && ok;
        ok = ::close(out) == 0 && ok;
        if (!ok) {
            ::unlink(target.c_str());
        }
    }
    return ok;
}
