// The locator file in the settings folder, which remembers where the mail client's INI file is,
// and the rule a path must pass to be remembered there.
#pragma once

#include "toolkit/text/wstring.h"

// SettingsFolder::Current() + "mokxxx.ini"; built anew at each call.
WString LocatorPath();

// The remembered INI path, or "\kori\KORIMAIL.ini" when the file, section or key is missing.
WString ReadIniLocation(const WString& locatorPath);
// Remembers iniPath in the locator file (created when missing); false when it could not be
// written.
bool WriteIniLocation(const WString& locatorPath, const WString& iniPath);

// A path may be remembered only when something exists there (a folder will do), its
// extension is exactly ".ini" and its base name is "KORIMAIL", "korimail" or "Korimail".
bool IsAcceptedIniPath(const WString& path);
