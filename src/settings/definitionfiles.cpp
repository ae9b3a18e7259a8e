// Resolving the definition files from the mail client's INI file.
#include "settings/definitionfiles.h"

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

bool IsDefinitionFileKnown(const WString& iniPath, int target)
{
    return !iniPath.IsEmpty() && FileRoutines::Exists(iniPath) == 0 &&
           FileRoutines::IsAbsolute(ResolveDefinitionFile(iniPath, target));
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
