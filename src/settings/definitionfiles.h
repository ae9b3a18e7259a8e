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

// Rules may be written for target only when the INI file is known and its definition file
// lies in a known folder: the INI path names an existing file and the definition file
// resolves to an absolute path. Otherwise a rule could land where the mail client never
// looks (a bare name in the working directory).
bool IsDefinitionFileKnown(const WString& iniPath, int target);
