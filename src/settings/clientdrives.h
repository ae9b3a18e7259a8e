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

enum class ClientPath {
    AsItStands,  // no drives are mapped, or the path is no host path: written as it stands
    Converted,   // a host path on a mapped drive: windowsPath holds the client's path
    OnNoDrive,   // a host path on no mapped drive: the client cannot open it
};
// A target path as the rule line must name it. With drives mapped, a host path (one that
// starts with '/') becomes the Windows path of the drive that holds it most closely (C:
// before Z:), in code page 932 with backslashes.
ClientPath ClientPathOf(const WString& path, WString& windowsPath);
