// Where the program keeps its settings and header lists (mokxxx.ini, select.rdf,
// noselect.rdf): beside a program its user owns, in the user's configuration folder for
// the program installed for everybody under /usr.
#pragma once

#include "toolkit/text/wstring.h"

#include <string>

// What the rule asks of the user's environment: host texts as the environment gives them.
struct UserFolders {
    std::string configHome;  // XDG_CONFIG_HOME; empty when unset
    std::string home;        // the user's home folder (HostFileSystem::HomeFolder)
};

class SettingsFolder {
public:
    static constexpr const char* kFileNames[] = {"mokxxx.ini", "select.rdf", "noselect.rdf"};

    // The one rule, a pure function: a program under /usr keeps its settings in
    // configHome/mok/ (home/.config/mok/ when configHome is empty or not absolute); any
    // other program beside itself. Whether a folder can be written does not decide: the
    // superuser can write anywhere, and the shared folder must stay untouched anyway.
    // Folders end in their separator.
    static WString For(const WString& programDirectory, const UserFolders& user);

    // The running program's settings folder.
    static WString Current();

    // The environment of the running process.
    static UserFolders CurrentUser();

    // Where the launcher of the earlier package kept each user's copy of the program and,
    // beside it, the user's settings.
    static WString PreviousPackageFolder(const UserFolders& user);

    // Makes folder ready for the settings: creates it when missing and, when it holds none
    // of the settings files yet, copies those that previous holds. Never overwrites a file.
    // False when the folder could not be created.
    static bool TakeOver(const WString& folder, const WString& previous);

    // The settings folder of the program in programDirectory started by user, made ready: an
    // installed program's first start takes over the settings the earlier package kept.
    static WString Prepare(const WString& programDirectory, const UserFolders& user);
    // The same for the running program.
    static WString Prepare();
};
