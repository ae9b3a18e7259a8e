// The layer's drives for the mail client's INI file, and target paths turned into the
// Windows paths the client opens.
#include "settings/clientdrives.h"

#include "toolkit/files/hostpath.h"
#include "toolkit/files/profilestring.h"
#include "toolkit/files/safefilewriter.h"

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

ClientPath ClientPathOf(const WString& path, WString& windowsPath)
{
    const auto drives = DriveMap::Current();
    if (drives->IsEmpty() || !path.Bytes().starts_with('/')) {
        return ClientPath::AsItStands;
    }
    std::string bytes;
    if (!drives->ToWindowsPath(HostPath::FromWString(path), bytes)) {
        return ClientPath::OnNoDrive;
    }
    windowsPath = WString::FromBytes(bytes);
    return ClientPath::Converted;
}
