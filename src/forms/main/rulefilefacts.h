// What the files said about a rule's targets when last looked at. Looking means reading the
// mail client's INI file, resolving the drives' folders and testing the targets' files, which
// can be slow on a network drive: the main form asks again only when a path changes, when it
// comes back to the front and at "決定", not at every key typed in the contained text.
#pragma once

#include "settings/clientdrives.h"
#include "settings/definitionfiles.h"
#include "toolkit/text/wstring.h"

#include <array>
#include <optional>

// A target's path as the client will meet it.
struct TargetFileFacts {
    WString path;     // the path box's text these facts are about
    ClientPath place = ClientPath::AsItStands;
    WString written;  // the path as the rule line names it
    ClientFile file = ClientFile::Missing;
    char32_t readOtherwise = 0;  // for ClientFile::ReadOtherwise
};

// Where a target's definition file lies.
struct DefinitionFacts {
    WString iniPath;  // the INI file these facts are about
    DefinitionPlace place = DefinitionPlace::IniMissing;
    WString file;
};

class RuleFileFacts {
public:
    // The facts of target n (1 to 4) for path: those last looked at, unless the path is
    // another one or Forget came since. An empty path is never looked at.
    const TargetFileFacts& Target(int n, const WString& path);
    // The place of target n's definition file, by the same rule.
    const DefinitionFacts& Definition(int n, const WString& iniPath);
    // Everything is looked at again at the next question.
    void Forget();

private:
    std::array<std::optional<TargetFileFacts>, 5> targets_;
    std::array<std::optional<DefinitionFacts>, 5> definitions_;
};
