// Drive letters of the Windows layer: read from its prefix or set by hand, and the turns
// between Windows paths and host names.
#include "toolkit/files/drivemap.h"

#include "toolkit/files/hostfilesystem.h"
#include "toolkit/text/cp932.h"
#include "toolkit/text/cp932walk.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace {

int DriveIndex(char letter)
{
    if (letter >= 'A' && letter <= 'Z') {
        return letter - 'A';
    }
    if (letter >= 'a' && letter <= 'z') {
        return letter - 'a';
    }
    return -1;
}

// Absolute and without "." and ".." parts or a trailing slash ("/" stays).
std::string Normal(const std::string& path)
{
    std::error_code ignored;
    std::string normal = std::filesystem::absolute(path, ignored).lexically_normal().string();
    while (normal.size() > 1 && normal.ends_with('/')) {
        normal.pop_back();
    }
    return normal;
}

// The folder with every link on the way resolved; the path itself when it does not exist.
std::string Resolved(const std::string& path)
{
    return HostFileSystem::ResolvedName(path);
}

// A name with its folder resolved and its last part as it is, so that a link to a file
// keeps its own name.
std::string ResolvedFolderOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash + 1 == name.size()) {
        return Resolved(name);
    }
    const std::string folder = slash == 0 ? "/" : Resolved(name.substr(0, slash));
    return (folder == "/" ? "" : folder) + name.substr(slash);
}

// When folder holds name (or is it), what follows the folder, without its slash.
bool Holds(const std::string& folder, const std::string& name, std::string& rest)
{
    if (folder == "/") {
        rest = name.substr(1);
        return name.starts_with('/');
    }
    if (!name.starts_with(folder) || (name.size() > folder.size() && name[folder.size()] != '/')) {
        return false;
    }
    rest = name.size() > folder.size() ? name.substr(folder.size() + 1) : std::string();
    return true;
}

bool IsSeparator(char byte)
{
    return byte == '\\' || byte == '/';
}

std::mutex& CurrentMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const DriveMap>& CurrentMap()
{
    static std::shared_ptr<const DriveMap> map = std::make_shared<const DriveMap>();
    return map;
}

}  // namespace

bool DriveMap::Set(char letter, const std::string& hostFolder)
{
    const int index = DriveIndex(letter);
    if (index < 0 || !hostFolder.starts_with('/')) {
        return false;
    }
    folders_[static_cast<std::size_t>(index)] = Normal(hostFolder);
    return true;
}

const std::string& DriveMap::Folder(char letter) const
{
    static const std::string none;
    const int index = DriveIndex(letter);
    return index < 0 ? none : folders_[static_cast<std::size_t>(index)];
}

bool DriveMap::IsEmpty() const
{
    for (const std::string& folder : folders_) {
        if (!folder.empty()) {
            return false;
        }
    }
    return true;
}

DriveMap DriveMap::ReadPrefix(const std::string& prefix)
{
    DriveMap map;
    map.prefix_ = Normal(prefix);
    // On Windows no link is read: the client's paths are the host's own there.
    const std::string devices = map.prefix_ + "/dosdevices";
    for (const std::string& name : HostFileSystem::FolderNames(devices)) {
        // "c:" is a drive; "c::" (the raw device), "com1" and the like are not.
        std::string folder;
        if (name.size() != 2 || name[1] != ':' || DriveIndex(name[0]) < 0 ||
            !HostFileSystem::ReadLink(devices + "/" + name, folder)) {
            continue;
        }
        if (!folder.starts_with('/')) {
            folder = devices + "/" + folder;
        }
        map.Set(name[0], folder);
    }
    return map;
}

std::string DriveMap::FindPrefix(const std::string& hostPath)
{
    if (hostPath.empty()) {
        return {};
    }
    std::string folder = Normal(hostPath);
    // On Windows the normal form has backslashes, and a drive's root has no separator left.
    const char* separators = HostFileSystem::backslashSeparates ? "/\\" : "/";
    while (folder != "/") {
        const std::size_t slash = folder.find_last_of(separators);
        if (slash == std::string::npos) {
            return {};
        }
        folder = slash == 0 ? "/" : folder.substr(0, slash);
        if (HostFileSystem::IsFolder((folder == "/" ? "" : folder) + "/dosdevices")) {
            return folder;
        }
    }
    return {};
}

std::string DriveMap::DefaultPrefix()
{
    std::string prefix;
    if (const char* named = std::getenv("WINEPREFIX"); named && named[0] != '\0') {
        // The user chose this prefix; another one is not taken in its place.
        prefix = named;
    } else if (const std::string home = HostFileSystem::HomeFolder(); !home.empty()) {
        prefix = home + "/.wine";
    }
    return !prefix.empty() && HostFileSystem::IsFolder(prefix + "/dosdevices") ? Normal(prefix) : std::string();
}

bool DriveMap::Split(std::string_view cp932, std::string& folder, std::string_view& rest) const
{
    std::size_t start = 0;
    char letter = 'C';
    if (cp932.size() >= 2 && cp932[1] == ':' && DriveIndex(cp932[0]) >= 0) {
        letter = cp932[0];
        start = 2;
    } else if (cp932.starts_with('\\') && !cp932.starts_with("\\\\")) {
        // A path without a drive lies on the client's current drive.
        start = 1;
    } else {
        return false;
    }
    if (Folder(letter).empty()) {
        return false;
    }
    // Only single-byte characters stand before start, so start begins a character.
    while (start < cp932.size() && IsSeparator(cp932[start])) {
        ++start;
    }
    folder = Folder(letter);
    rest = cp932.substr(start);
    return true;
}

bool DriveMap::ToWindowsPath(const std::string& hostName, std::string& cp932) const
{
    if (IsEmpty() || !hostName.starts_with('/')) {
        return false;
    }
    const std::string written = Normal(hostName);
    const std::string resolved = ResolvedFolderOf(written);
    int best = -1;
    std::size_t bestDepth = 0;
    std::string bestRest;
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        if (folders_[i].empty()) {
            continue;
        }
        // How closely a drive holds the name: the length of its folder as it resolves.
        const std::string folder = Resolved(folders_[i]);
        std::string rest;
        if (Holds(folders_[i], written, rest) || Holds(folder, resolved, rest)) {
            if (best < 0 || folder.size() > bestDepth) {
                best = static_cast<int>(i);
                bestDepth = folder.size();
                bestRest = rest;
            }
        }
    }
    std::string bytes;
    if (best < 0 || !Cp932::FromUtf8(bestRest, bytes)) {
        return false;
    }
    // Walked by characters as every separator is; a slash is never a trail byte anyway.
    for (std::size_t i = 0; i < bytes.size(); i += Cp932Walk::Width(bytes, i)) {
        if (bytes[i] == '/') {
            bytes[i] = '\\';
        }
    }
    cp932 = std::string(1, static_cast<char>('A' + best)) + ":\\" + bytes;
    return true;
}

void DriveMap::SetCurrent(DriveMap map)
{
    auto shared = std::make_shared<const DriveMap>(std::move(map));
    const std::lock_guard<std::mutex> lock(CurrentMutex());
    CurrentMap() = std::move(shared);
}

std::shared_ptr<const DriveMap> DriveMap::Current()
{
    const std::lock_guard<std::mutex> lock(CurrentMutex());
    return CurrentMap();
}
