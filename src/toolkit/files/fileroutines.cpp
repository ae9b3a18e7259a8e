// Plain file routines on the host's file calls.
#include "toolkit/files/fileroutines.h"

#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"

int FileRoutines::OpenForReading(const WString& name)
{
    return OpenForReading(HostFile(name));
}

int FileRoutines::OpenForReading(const HostFile& file)
{
    return HostFileSystem::OpenRegularFile(file.Name(), {}, 0);
}

std::int64_t FileRoutines::Length(int handle)
{
    return handle < 0 ? -1 : HostFileSystem::Size(handle);
}

int FileRoutines::Close(int handle)
{
    return HostFileSystem::Close(handle) ? 0 : -1;
}

int FileRoutines::Exists(const WString& name, int access)
{
    return Exists(HostFile(name), access);
}

int FileRoutines::Exists(const HostFile& file, int access)
{
    return HostFileSystem::Grants(file.Name(), (access & readAccess) != 0, (access & writeAccess) != 0) ? 0 : -1;
}

bool FileRoutines::HasAttributes(const WString& name)
{
    return HasAttributes(HostFile(name));
}

bool FileRoutines::HasAttributes(const HostFile& file)
{
    return HostFileSystem::HasAttributes(file.Name());
}

bool FileRoutines::IsSymbolicLink(const WString& name)
{
    return IsSymbolicLink(HostFile(name));
}

bool FileRoutines::IsSymbolicLink(const HostFile& file)
{
    return HostFileSystem::IsSymbolicLink(file.Name());
}

bool FileRoutines::IsAbsolute(const WString& name)
{
    return HostFileSystem::IsAbsolute(HostPath::FromWString(name));
}

bool FileRoutines::Delete(const WString& name)
{
    return Delete(HostFile(name));
}

bool FileRoutines::Delete(const HostFile& file)
{
    return HostFileSystem::Delete(file.Name());
}
