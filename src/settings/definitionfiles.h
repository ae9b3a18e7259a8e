// Where the mail client keeps the definition file of each rule target, as its INI file says.
#pragma once

#include "toolkit/text/wstring.h"

// Targets are numbered 1 to 4: sorting folder, send, reply and forward template.
constexpr int kFirstTarget = 1;
constexpr int kLastTarget = 4;

// Drive and folder of the INI file, ending in its separator: "C:\kori\" for
// "C:\kori\KORIMAIL.ini", "\kori\" for "\kori\KORIMAIL.ini".
WString IniFolder(const WString& iniPath);

// The definition file of target (1 to 4) named in section "Global Parameters" of the INI
// file: a bare file name lies in the INI folder, a value with a drive or folder is used as
// it stands, and a missing key gives the mail client's default name in the INI folder.
// Read anew at every call. An empty text for a target outside 1 to 4.
WString ResolveDefinitionFile(const WString& iniPath, int target);

// Where the definition file of a target lies, as far as rules may be written into it.
enum class DefinitionPlace {
    Known,         // a file the mail client reads whatever the working folder is
    IniMissing,    // the INI path names nothing; start-up asks for it again
    DriveUnknown,  // a Windows path on a drive that neither the layer nor [Drives] names
    NotFull,       // a path relative to a folder no one names ("sub\folders.def")
};

// The place of target's definition file (the file as ResolveDefinitionFile gives it). A
// rule written anywhere but Known could land where the mail client never looks (a bare
// name in the working folder). A path from the root without a drive lies on the current
// drive, and is known.
DefinitionPlace PlaceOfDefinitionFile(const WString& iniPath, int target, WString& file);
