// The settings folder rule, and taking over the settings of the earlier package.
#include "settings/settingsfolder.h"

#include "toolkit/files/fileroutines.h"
#include "toolkit/files/hostfilesystem.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/files/processservices.h"
#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932.h"
#include "toolkit/text/cp932walk.h"

namespace {

std::string WithSeparator(std::string folder)
{
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return folder;
}

// A host folder as Windows names it: a drive's root, or a share.
bool IsAbsoluteWindowsFolder(const std::string& folder)
{
    const auto isSlash = [](char c) { return c == '\\' || c == '/'; };
    const bool drive = folder.size() >= 3 && AsciiCase::Lower(folder[0]) >= 'a' &&
                       AsciiCase::Lower(folder[0]) <= 'z' && folder[1] == ':' && isSlash(folder[2]);
    return drive || (folder.size() >= 2 && isSlash(folder[0]) && isSlash(folder[1]));
}

// A Windows folder from the environment as the program's text. Converted as it stands, so
// that the rule reads a Windows name alike on every host; a name code page 932 cannot hold
// is kept as the program's own folder is.
WString WindowsFolderText(const std::string& hostFolder)
{
    std::string bytes;
    return Cp932::FromUtf8(hostFolder, bytes) ? WString::FromBytes(bytes) : HostPath::ToWStringKeeping(hostFolder);
}

// Joins a Windows host folder and a name with the separator the folder uses.
std::string WindowsSubfolder(std::string folder, const char* name)
{
    const char separator = folder.find('\\') != std::string::npos ? '\\' : '/';
    if (!folder.ends_with('\\') && !folder.ends_with('/')) {
        folder += separator;
    }
    return folder + name + separator;
}

// Whether the program directory lies in the folder (a host text) or below it. Walked by
// code page 932 characters, since 0x5C is also a trail byte (表); either slash separates,
// and ASCII letters compare without regard to case, as Windows compares names.
bool HoldsProgram(const std::string& hostFolder, const WString& programDirectory)
{
    if (hostFolder.empty()) {
        return false;
    }
    const auto fold = [](std::uint16_t c) -> std::uint16_t {
        return c == '/' ? '\\' : (c < 0x80 ? AsciiCase::Lower(static_cast<unsigned char>(c)) : c);
    };
    const WString folderText = WindowsFolderText(hostFolder);
    const std::string_view folder = folderText.Bytes();
    const std::string_view program = programDirectory.Bytes();
    std::size_t f = 0;
    std::size_t p = 0;
    std::uint16_t last = 0;
    while (f < folder.size()) {
        if (p >= program.size() || fold(Cp932Walk::CharAt(folder, f)) != fold(Cp932Walk::CharAt(program, p))) {
            return false;
        }
        last = fold(Cp932Walk::CharAt(folder, f));
        f += Cp932Walk::Width(folder, f);
        p += Cp932Walk::Width(program, p);
    }
    // "C:\Program Files" holds "C:\Program Files\mok\", not "C:\Program Files Extra\".
    return last == '\\' || p == program.size() || fold(Cp932Walk::CharAt(program, p)) == '\\';
}

bool IsInstalledForWindows(const WString& programDirectory, const UserFolders& user)
{
    if (!user.localAppData.empty() &&
        HoldsProgram(WindowsSubfolder(WindowsSubfolder(user.localAppData, "Programs"), "mok"), programDirectory)) {
        return true;
    }
    for (const std::string& folder : user.programFiles) {
        if (HoldsProgram(folder, programDirectory)) {
            return true;
        }
    }
    return false;
}

}  // namespace

WString SettingsFolder::For(const WString& programDirectory, const UserFolders& user)
{
    if (IsInstalledForWindows(programDirectory, user)) {
        return IsAbsoluteWindowsFolder(user.appData)
                   ? WindowsFolderText(WindowsSubfolder(user.appData, "mok"))
                   : programDirectory;
    }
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
    UserFolders user;
    user.configHome = ProcessServices::EnvironmentText("XDG_CONFIG_HOME");
    user.home = HostFileSystem::HomeFolder();
    user.appData = ProcessServices::EnvironmentText("APPDATA");
    user.localAppData = ProcessServices::EnvironmentText("LOCALAPPDATA");
    for (const char* name : {"ProgramFiles", "ProgramW6432", "ProgramFiles(x86)"}) {
        if (std::string folder = ProcessServices::EnvironmentText(name); !folder.empty()) {
            user.programFiles.push_back(std::move(folder));
        }
    }
    return user;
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
    for (const char* name : kFileNames) {
        if (FileRoutines::HasAttributes(folder + name)) {
            return true;
        }
    }
    for (const char* name : kFileNames) {
        FileRoutines::CopyToNewFile(previous + name, folder + name);
    }
    return true;
}

WString SettingsFolder::Prepare(const WString& programDirectory, const UserFolders& user)
{
    const WString folder = For(programDirectory, user);
    if (folder == programDirectory) {
        return folder;
    }
    // The earlier package was for Linux only: an installed Windows program starts with
    // fresh settings, as any new install does.
    if (IsInstalledForWindows(programDirectory, user)) {
        FileRoutines::CreateFolders(folder);
    } else {
        TakeOver(folder, PreviousPackageFolder(user));
    }
    return folder;
}

WString SettingsFolder::Prepare()
{
    return Prepare(ProcessServices::ProgramDirectory(), CurrentUser());
}
