// Plain file routines on the host's file calls.
#include "toolkit/files/fileroutines.h"

#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"

// Each WString overload builds a HostFile (or a HostPath string) and forwards, so a caller
// checking one file several times can resolve it once and use the HostFile overloads. Those call
// HostFileSystem and turn its bool into the 0/-1 or bool results the header gives.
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
    // A negative handle is answered with -1 without asking the host.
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
    // Each bit is tested on its own; existence (0) asks for neither, so only the path's presence
    // counts.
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

bool FileRoutines::CreateFolders(const WString& name)
{
    const std::string path = HostPath::FromWString(name);
    // The search starts at 1 so the root slash makes no call: "/a/b/c" makes "/a" and "/a/b" here,
    // and "/a/b/c" below. Failures are ignored; IsFolder afterwards decides, so a folder that
    // already existed counts as success.
    for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
        HostFileSystem::MakeFolder(path.substr(0, end));
    }
    HostFileSystem::MakeFolder(path);
    return HostFileSystem::IsFolder(path);
}

bool FileRoutines::CopyToNewFile(const WString& from, const WString& to)
{
    // The source is opened first, so nothing is created when it cannot be read.
    const int in = OpenForReading(from);
    if (in < 0) {
        return false;
    }
    const std::string target = HostPath::FromWString(to);
    HostFileSystem::OpenMode mode;
    mode.access = HostFileSystem::Access::write;
    mode.create = true;
    mode.exclusive = true;
    // exclusive with create makes the open fail when the target exists, so no file is ever
    // overwritten.
    const int out = HostFileSystem::OpenRegularFile(target, mode, 0600);
    bool ok = out >= 0;
    char buffer[65536];
    // Ends at a read of 0 (end of file, success) or below 0 (error).
    while (ok) {
        const std::int64_t n = HostFileSystem::Read(in, buffer, sizeof buffer);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // A short write is continued from where it stopped; a write of 0 or less ends the copy as
        // failed.
        for (std::int64_t done = 0; ok && done < n;) {
            const std::int64_t written = HostFileSystem::Write(out, buffer + done, n - done);
            ok = written > 0;
            done += ok ? written : 0;
        }
    }
    HostFileSystem::Close(in);
    if (out >= 0) {
        // Flush and Close are called before ok is tested so they run even after a failure; the
        // target is deleted only when this call created it.
        ok = HostFileSystem::Flush(out) && ok;
        ok = HostFileSystem::Close(out) && ok;
        if (!ok) {
            HostFileSystem::Delete(target);
        }
    }
    return ok;
}
