// Looking at the files of a rule's targets, and keeping what was seen.
#include "forms/main/rulefilefacts.h"

const TargetFileFacts& RuleFileFacts::Target(int n, const WString& path)
{
    std::optional<TargetFileFacts>& facts = targets_.at(static_cast<std::size_t>(n));
    if (facts && facts->path.Bytes() == path.Bytes()) {
        return *facts;
    }
    facts.emplace();
    facts->path = path;
    facts->written = path;
    if (path.IsEmpty()) {
        return *facts;
    }
    WString windowsPath;
    facts->place = ClientPathOf(path, windowsPath);
    if (facts->place == ClientPath::Converted) {
        facts->written = windowsPath;
    }
    // What the working folder holds says nothing of what a relative path names.
    if (facts->place != ClientPath::Relative) {
        facts->file = ClientFileOf(facts->written, facts->readOtherwise);
    }
    return *facts;
}

const DefinitionFacts& RuleFileFacts::Definition(int n, const WString& iniPath)
{
    std::optional<DefinitionFacts>& facts = definitions_.at(static_cast<std::size_t>(n));
    if (!facts || facts->iniPath.Bytes() != iniPath.Bytes()) {
        facts.emplace();
        facts->iniPath = iniPath;
        facts->place = PlaceOfDefinitionFile(iniPath, n, facts->file);
    }
    return *facts;
}

void RuleFileFacts::Forget()
{
    targets_.fill(std::nullopt);
    definitions_.fill(std::nullopt);
}
