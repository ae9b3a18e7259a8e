// The drives of the Windows layer the mail client runs under: which ones Mok reads paths
// through, and a target path as the client must see it.
#pragma once

#include "toolkit/files/drivemap.h"
#include "toolkit/text/wstring.h"

// The drives for the mail client whose INI file is iniPath: those of the layer's prefix (the
// nearest folder above a host iniPath holding "dosdevices"; for any other iniPath, a Windows
// path, WINEPREFIX or ~/.wine), and over them the letters set in section "Drives" of the
// locator file, one key per letter with a host folder (C=/mnt/windows). No prefix and no
// such section: no drives, and paths are read as host paths.
DriveMap DrivesFor(const WString& locatorPath, const WString& iniPath);
// Makes DrivesFor(locatorPath, iniPath) the map every path is read through from now on.
void UseDrivesOf(const WString& locatorPath, const WString& iniPath);

// Where browsing for the INI file starts: drive C: of the current drives ("C:\") when it is
// mapped, else fallback.
WString IniBrowseStart(const WString& fallback);

// Whether a Windows path names its place from a root: a drive, a colon and a separator, or
// a separator first (the current drive's root, or a network path).
bool IsRootedWindowsPath(const WString& path);

enum class ClientPath {
    AsItStands,  // no drives are mapped, or the path is a Windows path: written as it stands
    Converted,   // a host path on a mapped drive: windowsPath holds the client's path
    OnNoDrive,   // a host path on no mapped drive: the client cannot open it
    Relative,    // drives are mapped, and the path starts from no root: what it names
                 // depends on the working folder, Mok's or the client's
};
// A target path as the rule line must name it. With drives mapped, a host path (one that
// starts with '/') becomes the Windows path of the drive that holds it most closely (C:
// before Z:), in code page 932 with backslashes.
ClientPath ClientPathOf(const WString& path, WString& windowsPath);

enum class ClientFile {
    Opens,
    Missing,
    // On a mapped drive the file is there, but the client asks the layer for another name:
    // a character of its host name (〜 as U+301C) that code page 932 reads back as another
    // (～, U+FF5E).
    ReadOtherwise,
};
// Whether the client opens the file a rule line names (a path as ClientPathOf gives it). A
// Windows path on a mapped drive is looked up as the layer looks it up: each name as code
// page 932 reads back into Unicode, else one equal to it without regard to ASCII case.
// Any other path: whether the file is there. For ReadOtherwise, character is the host
// name's character at fault.
ClientFile ClientFileOf(const WString& path, char32_t& character);
