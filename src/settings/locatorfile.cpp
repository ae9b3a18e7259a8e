// Reading and writing the locator file, and the acceptance rule for a mail-client INI path.
#include "settings/locatorfile.h"

#include "toolkit/files/fileroutines.h"
#include "settings/settingsfolder.h"
#include "toolkit/files/profilestring.h"
#include "toolkit/text/wfilepath.h"

namespace {

// The locator file's name, joined by LocatorPath to the settings folder's path.
const char* const kLocatorFileName = "mokxxx.ini";
const char* const kSection = "Global";
const char* const kKey = "KorimailiniPlace";
// A path from the root of the current drive with no drive letter, so it holds wherever that drive
// is.
const char* const kDefaultIniPath = "\\kori\\KORIMAIL.ini";

}  // namespace

WString LocatorPath()
{
    return SettingsFolder::Current() + kLocatorFileName;
}

WString ReadIniLocation(const WString& locatorPath)
{
    return ReadProfileString(kSection, kKey, kDefaultIniPath, locatorPath);
}

bool WriteIniLocation(const WString& locatorPath, const WString& iniPath)
{
    return WriteProfileString(kSection, kKey, iniPath, locatorPath);
}

bool IsAcceptedIniPath(const WString& path)
{
    if (!FileRoutines::HasAttributes(path)) {
        return false;
    }
    const WFilePath parts(path);
    // The comparison is exact, so "KORIMAIL.INI" fails here even though its base name would pass.
    if (parts.GetExtension() != ".ini") {
        return false;
    }
    const WString base = parts.GetBaseName();
    // Only these three spellings pass: "KoriMail.ini" is refused.
    return base == "KORIMAIL" || base == "korimail" || base == "Korimail";
}
