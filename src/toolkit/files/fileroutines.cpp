// Plain file routines on POSIX calls.
#include "toolkit/files/fileroutines.h"

#include "toolkit/files/hostpath.h"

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
