// The host's file calls on the Win32 file API. Handles are C runtime descriptors that own
// the Win32 handle, so the portable code keeps its small-integer handles.
#include "toolkit/files/hostfilesystem.h"

#include "toolkit/win32/widetext.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <random>

namespace {

// The byte range the writer of a new file locks, far beyond any content, so that the lock
// keeps cleaners off without getting in the way of anyone reading the file.
constexpr DWORD kLockOffsetLow = 0xFFFFFFFE;
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr int kMaxCreateAttempts = 100;

int ErrnoFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    // Someone else has the file open, or a byte of it locked.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_NAME:
        return EINVAL;
    default:
        return EIO;
    }
}

// Sets errno from the thread's last Win32 error; for the false and -1 returns.
void SetErrno(DWORD error = ::GetLastError())
{
    errno = ErrnoFor(error);
}

// Separators as backslashes: Wine reads a name that starts with '/' as a host path, not as
// one from the root of the current drive. A long name with a drive goes through the "\\?\"
// form, the one that is not cut at MAX_PATH characters; that form takes no "." or ".."
// parts.
std::wstring Wide(const std::string& name)
{
    std::wstring wide = WideText::FromUtf8(name);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    const bool drive = wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\';
    if (wide.size() < MAX_PATH || !drive) {
        return wide;
    }
    for (const std::wstring_view dots : {L"\\.\\", L"\\..\\"}) {
        if (wide.find(dots) != std::wstring::npos || wide.ends_with(dots.substr(0, dots.size() - 1))) {
            return wide;
        }
    }
    return L"\\\\?\\" + wide;
}

DWORD Attributes(const std::string& name)
{
    return ::GetFileAttributesW(Wide(name).c_str());
}

HANDLE OsHandle(int handle)
{
    return handle < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
}

// A descriptor that owns the Win32 handle from now on; -1 (the handle closed) when the C
// runtime has no descriptor left.
int Adopt(HANDLE file)
{
    const int handle = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
    if (handle < 0) {
        ::CloseHandle(file);
        errno = EMFILE;
    }
    return handle;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool LockRange(HANDLE file, DWORD flags)
{
    OVERLAPPED at {};
    at.Offset = kLockOffsetLow;
    at.OffsetHigh = kLockOffsetHigh;
    return ::LockFileEx(file, flags, 0, 1, 0, &at) != 0;
}

bool DeletePending(HANDLE file)
{
    FILE_STANDARD_INFO info {};
    return ::GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info) && info.DeletePending;
}

std::string RandomCharacters(std::size_t n)
{
    static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += kCharacters[pick(engine)];
    }
    return text;
}

std::uint64_t Ticks(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

const bool HostFileSystem::backslashSeparates = true;

int HostFileSystem::OpenRegularFile(const std::string& name, OpenMode mode, unsigned permission)
{
    const bool reading = mode.access != Access::write;
    const bool writing = mode.access != Access::read;
    DWORD access = reading ? GENERIC_READ : 0;
    if (writing) {
        // Without the right to write anywhere but at the end, every write appends.
        access |= mode.append ? (FILE_GENERIC_WRITE & ~FILE_WRITE_DATA) : GENERIC_WRITE;
    }
    DWORD disposition = OPEN_EXISTING;
    if (mode.create && mode.exclusive) {
        disposition = CREATE_NEW;
    } else if (mode.create) {
        disposition = mode.truncate ? CREATE_ALWAYS : OPEN_ALWAYS;
    } else if (mode.truncate) {
        disposition = TRUNCATE_EXISTING;
    }
    const DWORD attributes = (permission & 0200) || !mode.create ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    const std::wstring wide = Wide(name);
    HANDLE file = ::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        const DWORD found = ::GetFileAttributesW(wide.c_str());
        if (found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) && error == ERROR_ACCESS_DENIED) {
            errno = EISDIR;
        } else {
            SetErrno(error);
        }
        return -1;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        errno = ENXIO;
        return -1;
    }
    return Adopt(file);
}

std::int64_t HostFileSystem::Read(int handle, char* buffer, std::int64_t n)
{
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::int64_t>(n, 1 << 30));
    if (!::ReadFile(OsHandle(handle), buffer, want, &got, nullptr)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) {
            return 0;
        }
        SetErrno(error);
        return -1;
    }
    return got;
}

std::int64_t HostFileSystem::Write(int handle, const char* buffer, std::int64_t n)
{
    DWORD put = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::int64_t>(n, 1 << 30));
    if (!::WriteFile(OsHandle(handle), buffer, want, &put, nullptr)) {
        SetErrno();
        return -1;
    }
    if (put == 0 && n > 0) {
        errno = EIO;
        return -1;
    }
    return put;
}

std::int64_t HostFileSystem::Seek(int handle, std::int64_t offset, Origin origin)
{
    const DWORD method = origin == Origin::start ? FILE_BEGIN : origin == Origin::current ? FILE_CURRENT : FILE_END;
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    if (!::SetFilePointerEx(OsHandle(handle), distance, &position, method)) {
        SetErrno();
        return -1;
    }
    return position.QuadPart;
}

std::int64_t HostFileSystem::Size(int handle)
{
    LARGE_INTEGER size;
    if (handle < 0 || !::GetFileSizeEx(OsHandle(handle), &size)) {
        return -1;
    }
    return size.QuadPart;
}

bool HostFileSystem::ModificationTime(int handle, std::int64_t& time)
{
    FILETIME written;
    if (handle < 0 || !::GetFileTime(OsHandle(handle), nullptr, nullptr, &written)) {
        SetErrno();
        return false;
    }
    time = static_cast<std::int64_t>(Ticks(written));
    return true;
}

bool HostFileSystem::Flush(int handle)
{
    if (!::FlushFileBuffers(OsHandle(handle))) {
        SetErrno();
        return false;
    }
    return true;
}

bool HostFileSystem::Close(int handle)
{
    return handle >= 0 && ::_close(handle) == 0;
}

bool HostFileSystem::Exists(const std::string& name)
{
    return Attributes(name) != INVALID_FILE_ATTRIBUTES;
}

bool HostFileSystem::IsFolder(const std::string& name)
{
    const DWORD attributes = Attributes(name);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool HostFileSystem::ReadLink(const std::string&, std::string&)
{
    return false;
}

std::string HostFileSystem::ResolvedName(const std::string& name)
{
    return name;
}

bool HostFileSystem::HasAttributes(const std::string& name)
{
    const DWORD attributes = Attributes(name);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return true;
    }
    // A link: it has attributes only when what it leads to opens.
    HANDLE file = ::CreateFileW(Wide(name).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

bool HostFileSystem::IsSymbolicLink(const std::string& name)
{
    const DWORD attributes = Attributes(name);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool HostFileSystem::Grants(const std::string& name, bool read, bool write)
{
    (void)read;  // whatever exists may be read as far as its attributes say
    const DWORD attributes = Attributes(name);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    return !write || (attributes & FILE_ATTRIBUTE_DIRECTORY) || !(attributes & FILE_ATTRIBUTE_READONLY);
}

bool HostFileSystem::Delete(const std::string& name)
{
    if (!::DeleteFileW(Wide(name).c_str())) {
        SetErrno();
        return false;
    }
    return true;
}

bool HostFileSystem::IsAbsolute(const std::string& name)
{
    const auto separator = [&](std::size_t i) { return i < name.size() && (name[i] == '/' || name[i] == '\\'); };
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return (drive && separator(2)) || (separator(0) && separator(1));
}

bool HostFileSystem::MakeFolder(const std::string& name)
{
    const DWORD attributes = Attributes(name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return true;
    }
    if (!::CreateDirectoryW(Wide(name).c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        SetErrno();
        return false;
    }
    return true;
}

std::vector<std::string> HostFileSystem::FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(Wide(folder.empty() ? "*" : folder + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(WideText::ToUtf8(name));
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

std::string HostFileSystem::SystemSettingsFile()
{
    wchar_t folder[MAX_PATH + 1] = {};
    const UINT n = ::GetWindowsDirectoryW(folder, MAX_PATH + 1);
    std::string name = WideText::ToUtf8(std::wstring_view(folder, n <= MAX_PATH ? n : 0));
    std::replace(name.begin(), name.end(), '\\', '/');
    return name + "/win.ini";
}

std::string HostFileSystem::HomeFolder()
{
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD n = ::GetEnvironmentVariableW(L"USERPROFILE", folder, MAX_PATH + 1);
    std::string name = WideText::ToUtf8(std::wstring_view(folder, n <= MAX_PATH ? n : 0));
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// Links are not followed: the name itself is replaced.
bool HostFileSystem::ResolveLinks(const std::string& path, std::string& target, std::string& file,
                                  const char*& action)
{
    (void)file;
    (void)action;
    target = path;
    return true;
}

// What a replaced file keeps are its attributes (hidden, system, archive); its access
// rules come from the folder, as for any new file there.
bool HostFileSystem::Examine(const std::string& target, Keep& keep)
{
    keep = {};
    const DWORD attributes = Attributes(target);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        SetErrno(error);
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        errno = EISDIR;
        return false;
    }
    keep.exists = true;
    keep.mode = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return true;
}

// The new file's access rules are the folder's: Windows has no owner-only mode to give it
// cheaply. The lock is a byte-range lock, which Windows drops when its holder dies.
int HostFileSystem::CreateLockedFile(const std::string& prefix, std::size_t randomLength, std::string& name)
{
    for (int attempt = 0; attempt < kMaxCreateAttempts; ++attempt) {
        name = prefix + RandomCharacters(randomLength);
        HANDLE file = ::CreateFileW(Wide(name).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
                continue;
            }
            SetErrno(error);
            return -1;
        }
        // A cleaner may have found the file unheld and deleted it before the lock.
        if (LockRange(file, LOCKFILE_EXCLUSIVE_LOCK) && !DeletePending(file)) {
            return Adopt(file);
        }
        ::CloseHandle(file);
    }
    errno = EAGAIN;
    return -1;
}

bool HostFileSystem::KeepAttributes(int handle, const Keep& keep)
{
    if (!keep.exists || keep.mode == 0) {
        return true;
    }
    FILE_BASIC_INFO info {};
    info.FileAttributes = keep.mode;
    if (!::SetFileInformationByHandle(OsHandle(handle), FileBasicInfo, &info, sizeof info)) {
        SetErrno();
        return false;
    }
    return true;
}

bool HostFileSystem::RenameOver(const std::string& from, const std::string& to)
{
    const std::wstring target = Wide(to);
    if (!::MoveFileExW(Wide(from).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        SetErrno(error);
        // A file someone holds open is not replaced: a sharing violation, or (under the
        // Windows layer, whatever the share mode) access denied. A read-only file is not busy.
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        if ((error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) && attributes != INVALID_FILE_ATTRIBUTES &&
            !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
            errno = EBUSY;
        }
        return false;
    }
    return true;
}

// Windows has no swap of two names in one step.
bool HostFileSystem::Exchange(const std::string&, const std::string&)
{
    errno = ENOSYS;
    return false;
}

bool HostFileSystem::RenameIfAbsent(const std::string& from, const std::string& to)
{
    if (!::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        SetErrno();
        return false;
    }
    return true;
}

// The rename was written through already.
void HostFileSystem::FlushFolder(const std::string& folder)
{
    (void)folder;
}

bool HostFileSystem::RemoveIfAbandoned(const std::string& name, std::chrono::seconds minimumAge)
{
    const std::wstring wide = Wide(name);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        return false;
    }
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    const std::uint64_t written = Ticks(data.ftLastWriteTime);
    const bool old = Ticks(now) >= written &&
                     (Ticks(now) - written) / kTicksPerSecond >= static_cast<std::uint64_t>(minimumAge.count());
    HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return old && ::DeleteFileW(wide.c_str());
    }
    bool removed = false;
    // Holding the lock while deleting, so no writer can take this file up meanwhile.
    if (LockRange(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY)) {
        removed = ::DeleteFileW(wide.c_str()) != 0;
    } else if (::GetLastError() != ERROR_LOCK_VIOLATION && ::GetLastError() != ERROR_IO_PENDING) {
        removed = old && ::DeleteFileW(wide.c_str());
    }
    ::CloseHandle(file);
    return removed;
}

// The lock is byte 0 of the lock file, which holds no bytes: nobody's reads get in the way.
int HostFileSystem::OpenLockFile(const std::string& name)
{
    const std::wstring wide = Wide(name);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        errno = EINVAL;
        return -1;
    }
    HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
        file = ::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    if (file == INVALID_HANDLE_VALUE) {
        SetErrno();
        return -1;
    }
    return Adopt(file);
}

bool HostFileSystem::TryLock(int handle)
{
    OVERLAPPED at {};
    if (::LockFileEx(OsHandle(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        return true;
    }
    const DWORD error = ::GetLastError();
    SetErrno(error);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
        errno = EWOULDBLOCK;
    }
    return false;
}
