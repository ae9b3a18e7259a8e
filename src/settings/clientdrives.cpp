// The layer's drives for the mail client's INI file, and target paths turned into the
// Windows paths the client opens.
#include "settings/clientdrives.h"

#include "toolkit/files/fileroutines.h"
#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/files/profilestring.h"
#include "toolkit/files/safefilewriter.h"
#include "toolkit/text/cp932.h"
#include "toolkit/text/wfilepath.h"

namespace {

const char* const kDrivesSection = "Drives";

}  // namespace

DriveMap DrivesFor(const WString& locatorPath, const WString& iniPath)
{
    // A host path finds its own prefix again at every start; a Windows path names none.
    const std::string prefix = iniPath.Bytes().starts_with('/') ? DriveMap::FindPrefix(HostPath::FromWString(iniPath))
                                                                : DriveMap::DefaultPrefix();
    DriveMap drives = prefix.empty() ? DriveMap() : DriveMap::ReadPrefix(prefix);
    // One read of the locator for all 26 letters, by the rules of ReadProfileString.
    std::string content;
    if (!SafeFileWriter::ReadAllHostFile(ProfileString::HostFile(locatorPath), content)) {
        return drives;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string value;
        if (!ProfileString::Find(content, kDrivesSection, std::string_view(&letter, 1), value)) {
            continue;
        }
        value = ProfileString::Unquote(value);
        // Only a host folder: a drive named through another drive would depend on the order.
        if (value.starts_with('/')) {
            drives.Set(letter, HostPath::FromBytes(value));
        }
    }
    return drives;
}

void UseDrivesOf(const WString& locatorPath, const WString& iniPath)
{
    DriveMap::SetCurrent(DrivesFor(locatorPath, iniPath));
}

WString IniBrowseStart(const WString& fallback)
{
    return DriveMap::Current()->Folder('C').empty() ? fallback : WString("C:\\");
}

bool IsRootedWindowsPath(const WString& path)
{
    const auto isSeparator = [](std::string_view bytes) { return bytes.starts_with('\\') || bytes.starts_with('/'); };
    const WFilePath parts(path);
    return isSeparator(path.Bytes()) || (!parts.GetDrive().IsNull() && isSeparator(parts.GetDirectory().Bytes()));
}

ClientPath ClientPathOf(const WString& path, WString& windowsPath)
{
    const auto drives = DriveMap::Current();
    const std::string_view bytes = path.Bytes();
    if (drives->IsEmpty() || bytes.empty()) {
        return ClientPath::AsItStands;
    }
    if (!bytes.starts_with('/')) {
        return IsRootedWindowsPath(path) ? ClientPath::AsItStands : ClientPath::Relative;
    }
    std::string converted;
    if (!drives->ToWindowsPath(HostPath::FromWString(path), converted)) {
        return ClientPath::OnNoDrive;
    }
    windowsPath = WString::FromBytes(converted);
    return ClientPath::Converted;
}

ClientFile ClientFileOf(const WString& path, char32_t& character)
{
    std::string driveFolder;
    std::string_view rest;
    if (!DriveMap::Current()->Split(path.Bytes(), driveFolder, rest)) {
        return FileRoutines::HasAttributes(path) ? ClientFile::Opens : ClientFile::Missing;
    }
    std::string layerName;
    if (HostPath::AsTheLayerOpens(path.Bytes(), layerName) && HostFileSystem::HasAttributes(layerName)) {
        return ClientFile::Opens;
    }
    // Found here by its bytes only: below the drive's folder a name the layer spells otherwise.
    const std::string ownName = HostPath::FromWString(path);
    if (HostFileSystem::HasAttributes(ownName) && ownName.starts_with(driveFolder) &&
        Cp932::FindReadBackOtherwise(std::string_view(ownName).substr(driveFolder.size()), character)) {
        return ClientFile::ReadOtherwise;
    }
    return ClientFile::Missing;
}
