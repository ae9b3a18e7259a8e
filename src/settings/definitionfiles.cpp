// Resolving the definition files from the mail client's INI file.
#include "settings/definitionfiles.h"

#include "settings/clientdrives.h"
#include "toolkit/files/fileroutines.h"
#include "toolkit/files/profilestring.h"
#include "toolkit/text/wfilepath.h"

namespace {

struct DefinitionFileEntry {
    const char* key;
    const char* defaultName;
};

// Indexed by target - 1.
constexpr DefinitionFileEntry kDefinitionFiles[] = {
    {"FolderDefFile", "folders.def"},
    {"CompsDefFile", "send.def"},
    {"ReplCompsDefFile", "reply.def"},
    {"ForwCompsDefFile", "Forward.def"},
};

const char* const kSection = "Global Parameters";

}  // namespace

WString IniFolder(const WString& iniPath)
{
    const WFilePath path(iniPath);
    return WString("") + path.GetDrive() + path.GetDirectory();
}

DefinitionPlace PlaceOfDefinitionFile(const WString& iniPath, int target, WString& file)
{
    file = "";
    // The same test as start-up's, so that a refusal promising the question keeps its word.
    if (iniPath.IsEmpty() || !FileRoutines::HasAttributes(iniPath)) {
        return DefinitionPlace::IniMissing;
    }
    file = ResolveDefinitionFile(iniPath, target);
    // From the root of the current drive where the drive is left out.
    if (FileRoutines::IsAbsolute(file) || (IsRootedWindowsPath(file) && WFilePath(file).GetDrive().IsNull())) {
        return DefinitionPlace::Known;
    }
    return IsRootedWindowsPath(file) ? DefinitionPlace::DriveUnknown : DefinitionPlace::NotFull;
}

WString ResolveDefinitionFile(const WString& iniPath, int target)
{
    if (target < kFirstTarget || target > kLastTarget) {
        return WString("");
    }
    const DefinitionFileEntry& entry = kDefinitionFiles[target - kFirstTarget];
    const WString folder = IniFolder(iniPath);
    const WFilePath value(ReadProfileString(kSection, entry.key, folder + entry.defaultName, iniPath));
    if (value.GetDrive().IsEmpty() && value.GetDirectory().IsEmpty()) {
        return folder + value;
    }
    return value;
}
