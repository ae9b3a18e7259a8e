// The settings folder rule, and taking over the settings of the earlier package.
#include "toolkit/files/settingsfolder.h"

#include "toolkit/files/fileroutines.h"
#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/files/processservices.h"

#include <cstdlib>

namespace {

// Appends a slash unless one already ends the text: "/home/u" gives "/home/u/", and an empty text
// gives "/".
std::string WithSeparator(std::string folder)
{
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return folder;
}

// An unset variable reads as an empty text, so callers never get a null pointer.
const char* EnvironmentText(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// Only the "/usr/" prefix decides: for "/usr/lib/mok/" with configHome empty and home "/home/u"
// the result is "/home/u/.config/mok/", while "/opt/mok/" comes back unchanged.
WString SettingsFolder::For(const WString& programDirectory, const UserFolders& user)
{
    // Plain ASCII, so the code page 932 bytes compare as they stand.
    if (!programDirectory.Bytes().starts_with("/usr/")) {
        return programDirectory;
    }
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    const std::string configHome =
        user.configHome.starts_with('/') ? user.configHome : WithSeparator(user.home) + ".config";
    return HostPath::ToWStringKeeping(WithSeparator(configHome) + "mok/");
}

UserFolders SettingsFolder::CurrentUser()
{
    return {EnvironmentText("XDG_CONFIG_HOME"), HostFileSystem::HomeFolder()};
}

WString SettingsFolder::Current()
{
    return For(ProcessServices::ProgramDirectory(), CurrentUser());
}

WString SettingsFolder::PreviousPackageFolder(const UserFolders& user)
{
    return HostPath::ToWStringKeeping(WithSeparator(user.home) + ".local/lib/mok/");
}

bool SettingsFolder::TakeOver(const WString& folder, const WString& previous)
{
    if (!FileRoutines::CreateFolders(folder)) {
        return false;
    }
    // A single settings file already present is enough to count as taken over, so a partly filled
    // folder gets nothing copied.
    for (const char* name : kFileNames) {
        if (FileRoutines::HasAttributes(folder + name)) {
            return true;
        }
    }
    for (const char* name : kFileNames) {
        // The result of each copy is not looked at, so one that fails, such as for a file the
        // previous folder lacks, does not stop the others.
        FileRoutines::CopyToNewFile(previous + name, folder + name);
    }
    return true;
}

WString SettingsFolder::Prepare(const WString& programDirectory, const UserFolders& user)
{
    const WString folder = For(programDirectory, user);
    // For returns programDirectory itself for a program outside /usr, so only an installed program
    // takes over; TakeOver's result is ignored and the folder comes back either way.
    if (folder != programDirectory) {
        TakeOver(folder, PreviousPackageFolder(user));
    }
    return folder;
}

WString SettingsFolder::Prepare()
{
    return Prepare(ProcessServices::ProgramDirectory(), CurrentUser());
}
