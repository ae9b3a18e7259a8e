// Program paths to host file names and back.
#include "toolkit/files/hostpath.h"

#include "toolkit/files/drivemap.h"
#include "toolkit/files/hostfilesystem.h"
#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932walk.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Host names the program was given last whose bytes do not turn back into the same name,
// by their code page 932 form (separators as slashes); each folder on the way is there too.
class RememberedNames {
public:
    void Remember(const std::string& hostName, std::string_view cp932)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Both names split at the same slashes: a slash is one byte in either form.
        std::size_t host = 0;
        std::size_t bytes = 0;
        while (true) {
            const std::size_t hostEnd = std::min(hostName.find('/', host), hostName.size());
            const std::size_t bytesEnd = std::min(cp932.find('/', bytes), cp932.size());
            const std::string key(cp932.substr(0, bytesEnd));
            const std::string name = hostName.substr(0, hostEnd);
            // The name given last wins: one with the usual spelling takes an older unusual
            // one of the same bytes out.
            if (Cp932::ToUtf8(key) != name) {
                names_[key] = name;
            } else {
                names_.erase(key);
            }
            if (hostEnd == hostName.size() || bytesEnd == cp932.size()) {
                break;
            }
            host = hostEnd + 1;
            bytes = bytesEnd + 1;
        }
    }

    // The host name of the longest remembered path that path starts with (a whole name or
    // folder), followed by the rest of path; false when none fits.
    bool Find(std::string_view path, std::string& hostName) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::pair<const std::string, std::string>* best = nullptr;
        for (const auto& entry : names_) {
            const std::string& key = entry.first;
            const bool fits = path.starts_with(key) && (path.size() == key.size() || path[key.size()] == '/');
            if (fits && (best == nullptr || key.size() > best->first.size())) {
                best = &entry;
            }
        }
        if (best == nullptr) {
            return false;
        }
        hostName = best->second + Cp932::ToUtf8(path.substr(best->first.size()));
        return true;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> names_;
};

RememberedNames& Remembered()
{
    static RememberedNames names;
    return names;
}

// Separators as slashes, walking characters, because a trail byte may be 0x5C. The slash
// can never be a trail byte (trail bytes start at 0x40).
std::string WithSlashes(std::string_view cp932)
{
    std::string bytes(cp932);
    for (std::size_t i = 0; i < bytes.size(); i += Cp932Walk::Width(bytes, i)) {
        if (bytes[i] == '\\') {
            bytes[i] = '/';
        }
    }
    return bytes;
}

// Remembers a host name with its code page 932 form, both split at '/' only: where a
// backslash separates folders too, it becomes '/' in both first.
void Remember(const std::string& hostName, const std::string& cp932)
{
    if (!HostFileSystem::backslashSeparates) {
        Remembered().Remember(hostName, cp932);
        return;
    }
    std::string host = hostName;
    std::replace(host.begin(), host.end(), '\\', '/');
    Remembered().Remember(host, WithSlashes(cp932));
}

// How a name that is missing as written is looked for among the names of its folder.
enum class Matching {
    SameBytes,        // one with the same code page 932 bytes (〜 as U+301C or U+FF5E)
    SameBytesOrCase,  // that, else one equal without regard to ASCII case
    Case,             // only one equal without regard to ASCII case, as the Windows layer
                      // finds names: it reads the bytes back into Unicode first
};

// Byte by byte: in UTF-8 no byte of a character beyond ASCII is an ASCII letter.
bool EqualInUtf8IgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return AsciiCase::Lower(static_cast<unsigned char>(x)) == AsciiCase::Lower(static_cast<unsigned char>(y));
    });
}

// The name in folder that matches part (code page 932), the first in byte order; a name
// with the same bytes before one equal without regard to case. Empty when there is none.
std::string FindMatchingName(const std::string& folder, std::string_view cp932, Matching matching)
{
    std::string found;
    std::string folded;
    const std::string unicode = Cp932::ToUtf8(cp932);
    for (const std::string& name : HostFileSystem::FolderNames(folder)) {
        if (matching == Matching::Case) {
            if (EqualInUtf8IgnoringAsciiCase(name, unicode) && (folded.empty() || name < folded)) {
                folded = name;
            }
            continue;
        }
        std::string bytes;
        if (!Cp932::FromUtf8(name, bytes)) {
            continue;
        }
        if (bytes == cp932 && (found.empty() || name < found)) {
            found = name;
        } else if (matching == Matching::SameBytesOrCase && AsciiCase::Equal(bytes, cp932) &&
                   (folded.empty() || name < folded)) {
            folded = name;
        }
    }
    return found.empty() ? folded : found;
}

// Below the host folder resolved (empty, "/" or ending in '/'): the usual name of each part
// of path where it exists, else a name in its folder found by FindMatchingName, else the usual
// name (a file yet to be made).
std::string ResolveParts(std::string resolved, std::string_view path, Matching matching)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        std::string name = Cp932::ToUtf8(part);
        const std::string folder = resolved;
        if (!part.empty() && !HostFileSystem::Exists(folder + name)) {
            const std::string same = FindMatchingName(folder, part, matching);
            if (same.empty()) {
                return folder + Cp932::ToUtf8(path.substr(start));
            }
            name = same;
        }
        resolved = folder + name;
        if (end == path.size()) {
            break;
        }
        resolved += '/';
        start = end + 1;
    }
    return resolved;
}

// A host path (separators as slashes): the usual name when it exists, else resolved part by
// part.
std::string ResolveByBytes(std::string_view path)
{
    const std::string usual = Cp932::ToUtf8(path);
    if (path.empty() || HostFileSystem::Exists(usual)) {
        return usual;
    }
    if (path.front() == '/') {
        return ResolveParts("/", path.substr(1), Matching::SameBytes);
    }
    return ResolveParts("", path, Matching::SameBytes);
}

// The rest of a Windows path below its drive (separators as slashes) as the layer reads it:
// "." parts and empty ones left out, each ".." taking the part before it away but never
// climbing above the drive's root. A trailing separator stays.
std::string WithinDrive(std::string_view rest)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find('/', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string path;
    for (const std::string_view part : parts) {
        path.append(path.empty() ? "" : "/").append(part);
    }
    if (!path.empty() && rest.ends_with('/')) {
        path += '/';
    }
    return path;
}

// A path inside a mapped drive: the drive's host folder, then the rest (separators as
// slashes) resolved part by part where the usual name is missing.
std::string ResolveInDrive(const std::string& driveFolder, std::string_view rest, Matching matching)
{
    const std::string folder = driveFolder == "/" ? driveFolder : driveFolder + "/";
    if (rest.empty()) {
        return driveFolder;
    }
    const std::string usual = folder + Cp932::ToUtf8(rest);
    return HostFileSystem::Exists(usual) ? usual : ResolveParts(folder, rest, matching);
}

// Where '\' does not separate host folders: the first '\' of a host name, counted in
// Unicode characters (a '\' byte in UTF-8 is always the character itself); -1 when none.
int InnerBackslash(const std::string& hostName)
{
    const std::size_t at = HostFileSystem::backslashSeparates ? std::string::npos : hostName.find('\\');
    if (at == std::string::npos) {
        return -1;
    }
    return static_cast<int>(std::count_if(hostName.begin(), hostName.begin() + static_cast<std::ptrdiff_t>(at),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string HostPath::FromWString(const WString& path)
{
    return FromBytes(path.Bytes());
}

std::string HostPath::FromBytes(std::string_view cp932)
{
    std::string driveFolder;
    std::string_view rest;
    if (DriveMap::Current()->Split(cp932, driveFolder, rest)) {
        return ResolveInDrive(driveFolder, WithinDrive(WithSlashes(rest)), Matching::SameBytesOrCase);
    }
    const std::string path = WithSlashes(cp932);
    std::string hostName;
    if (Remembered().Find(path, hostName)) {
        return hostName;
    }
    return ResolveByBytes(path);
}

bool HostPath::AsTheLayerOpens(std::string_view cp932, std::string& hostName)
{
    std::string driveFolder;
    std::string_view rest;
    if (!DriveMap::Current()->Split(cp932, driveFolder, rest)) {
        return false;
    }
    hostName = ResolveInDrive(driveFolder, WithinDrive(WithSlashes(rest)), Matching::Case);
    return true;
}

bool HostPath::ToWString(const std::string& hostName, WString& path, RefusedHostName* refused)
{
    std::string bytes;
    UnmappableCharacter bad;
    const bool converted = Cp932::FromUtf8(hostName, bytes, &bad);
    const int backslash = InnerBackslash(hostName);
    if (backslash >= 0 && (converted || backslash < bad.index)) {
        if (refused) {
            *refused = {ShownName(hostName), {U'\\', backslash}, true};
        }
        return false;
    }
    if (!converted) {
        if (refused) {
            *refused = {ShownName(hostName), bad};
        }
        return false;
    }
    Remember(hostName, bytes);
    path = WString::FromBytes(bytes);
    return true;
}

WString HostPath::ToWStringKeeping(const std::string& hostName)
{
    WString path;
    if (ToWString(hostName, path)) {
        return path;
    }
    std::string bytes;
    std::size_t start = 0;
    if (!HostFileSystem::backslashSeparates) {
        for (std::size_t end; (end = hostName.find('\\', start)) != std::string::npos; start = end + 1) {
            bytes += Cp932::FromUtf8Replacing(std::string_view(hostName).substr(start, end - start), "\xFF");
            bytes += '\xFF';
        }
    }
    bytes += Cp932::FromUtf8Replacing(std::string_view(hostName).substr(start), "\xFF");
    Remember(hostName, bytes);
    return WString::FromBytes(bytes);
}

WString HostPath::ShownName(const std::string& hostName)
{
    return WString::FromBytes(Cp932::FromUtf8Replacing(hostName, "?"));
}
