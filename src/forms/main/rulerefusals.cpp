// The chain of checks of a rule, and what "決定" and the line under the buttons say of each.
#include "forms/main/rulerefusals.h"

#include "forms/main/target.h"
#include "toolkit/text/wfilepath.h"

namespace {

using enum RuleRefusalCode;

const char8_t* FieldName(const RuleRefusal& refusal)
{
    switch (refusal.field) {
    case RuleField::Header:
        return u8"ヘッダ";
    case RuleField::Text:
        return u8"含まれる文字";
    case RuleField::Path:
        break;
    }
    return TargetRow(refusal.target).label;
}

// A name in the brackets the messages put around it.
WString Quoted(const char8_t* name)
{
    return WString(u8"「") + name + u8"」";
}

// Checks whose failure refuses the whole rule, in a fixed order; the first failure found is
// returned and the rest are not looked at. Control characters in paths are looked for in the
// written path, while unmappable characters are looked for in the path box text.
std::optional<RuleRefusal> RefusalOfTheRule(const RuleFacts& facts)
{
    if (facts.text.IsEmpty()) {
        return RuleRefusal{NoText};
    }
    if (facts.unmappableText) {
        return RuleRefusal{Unmappable, 0, RuleField::Text, *facts.unmappableText};
    }
    for (int n = 1; n <= 4; ++n) {
        const RuleTargetFacts& t = facts.targets[n];
        if (t.Selected() && t.unmappable) {
            return RuleRefusal{Unmappable, n, RuleField::Path, *t.unmappable};
        }
    }
    if (const int c = FindControlCharacter(facts.header); c >= 0) {
        return RuleRefusal{ControlCharacter, 0, RuleField::Header, static_cast<char32_t>(c)};
    }
    if (const int c = FindControlCharacter(facts.text); c >= 0) {
        return RuleRefusal{ControlCharacter, 0, RuleField::Text, static_cast<char32_t>(c)};
    }
    // The bytes that are written: a path as the rule line names it, which a folder link on
    // the way may have changed.
    for (int n = 1; n <= 4; ++n) {
        const RuleTargetFacts& t = facts.targets[n];
        if (const int c = FindControlCharacter(t.file.written); t.Selected() && c >= 0) {
            return RuleRefusal{ControlCharacter, n, RuleField::Path, static_cast<char32_t>(c)};
        }
    }
    // Only selected targets are checked here, because CollectRuleFacts looks up a definition only
    // for them, and an unfilled DefinitionFacts keeps its default place IniMissing.
    for (int n = 1; n <= 4; ++n) {
        const RuleTargetFacts& t = facts.targets[n];
        if (!t.Selected()) {
            continue;
        }
        switch (t.definition.place) {
        case DefinitionPlace::Known:
            break;
        case DefinitionPlace::IniMissing:
            return RuleRefusal{IniMissing};
        case DefinitionPlace::DriveUnknown:
            // These codes carry the definition file, and their messages are built from that file
            // rather than from the field.
            return RuleRefusal{DefinitionDriveUnknown, 0, RuleField::Text, 0, t.definition.file};
        case DefinitionPlace::NotFull:
            return RuleRefusal{DefinitionNotFull, 0, RuleField::Text, 0, t.definition.file};
        }
    }
    return std::nullopt;
}

// Gives at most one refusal for target n. An unticked row that still holds a path is checked for
// kind and existence too, so RegisterRule reports a wrong file in it at once. Relative and
// on-no-drive paths are refused only for selected targets.
std::optional<RuleRefusal> RefusalOfTarget(const RuleTargetFacts& t, int n)
{
    if (t.ticked && t.closedAtDecide) {
        return RuleRefusal{SendHeaderOnly, n, RuleField::Path};
    }
    // An empty path is a fault only when the target is selected; otherwise the row is simply
    // unused.
    if (t.path.IsEmpty()) {
        return t.Selected() ? std::optional(RuleRefusal{NoPath, n, RuleField::Path}) : std::nullopt;
    }
    if (t.Selected() && t.file.place == ClientPath::Relative) {
        return RuleRefusal{RelativePath, n, RuleField::Path, 0, t.path};
    }
    // The extension is compared on the written path, so a converted host path is judged by the
    // Windows path that the rule line names.
    if (WFilePath(t.file.written).GetExtension() != TargetRow(n).extension) {
        return RuleRefusal{WrongKind, n, RuleField::Path};
    }
    // A relative path is never looked at by RuleFileFacts::Target, so its file stays Missing, and
    // an unselected row holding one gets NoSuchFile here.
    switch (t.file.file) {
    case ClientFile::Opens:
        break;
    case ClientFile::Missing:
        return RuleRefusal{NoSuchFile, n, RuleField::Path};
    case ClientFile::ReadOtherwise:
        return RuleRefusal{NameReadOtherwise, n, RuleField::Path, t.file.readOtherwise, t.file.written};
    }
    if (t.Selected() && t.file.place == ClientPath::OnNoDrive) {
        return RuleRefusal{OnNoDrive, n, RuleField::Path, 0, t.path};
    }
    return std::nullopt;
}

// "D:" of a path that starts with a drive.
WString DriveOf(const WString& path)
{
    return WFilePath(path).GetDrive();
}

}  // namespace

// Codes ordered before SendHeaderOnly in RuleRefusalCode stop the rule, and RegisterRule then
// writes nothing. The codes RefusalOfTheRule returns must stay before it.
bool RuleRefusal::StopsTheRule() const
{
    return code < SendHeaderOnly;
}

// A rule-level refusal is returned alone. Otherwise there is at most one refusal per target, plus
// NoTarget when no selected target is free of refusals. For example, if targets 1 and 3 are
// ticked, 1's file is missing and 3 has no path, the result is NoSuchFile(1), NoPath(3), NoTarget.
std::vector<RuleRefusal> FindRuleRefusals(const RuleFacts& facts)
{
    if (const auto refusal = RefusalOfTheRule(facts)) {
        return {*refusal};
    }
    std::vector<RuleRefusal> refusals;
    bool anyLeft = false;
    for (int n = 1; n <= 4; ++n) {
        const auto refusal = RefusalOfTarget(facts.targets[n], n);
        if (refusal) {
            refusals.push_back(*refusal);
        }
        // An unselected target never counts as left, even when it has no refusal.
        anyLeft = anyLeft || (!refusal && facts.targets[n].Selected());
    }
    if (!anyLeft) {
        refusals.push_back({NoTarget});
    }
    return refusals;
}

// Fills in the message box for a refusal. It returns false for SendHeaderOnly, NoPath and
// NoTarget, and ShowRefusal then shows no box; only the line under the buttons names them.
bool RefusalMessage(const RuleRefusal& refusal, FormMessage& message, WString& text)
{
    message = Refusal(nullptr);
    switch (refusal.code) {
    case NoText:
        // Only NoText has its own title and icon; the other codes keep the plain refusal box set
        // above.
        message = {u8"実行不可能", WMessageBox::ButtonsOK, WMessageBox::IconExclamation, nullptr};
        text = WString(u8"含まれる文字が記入されていません。");
        return true;
    case Unmappable:
        text = UnmappableText(FieldName(refusal), refusal.character);
        return true;
    case ControlCharacter:
        text = ControlCharacterText(FieldName(refusal), refusal.character);
        return true;
    case IniMissing:
        text = WString(u8"KORIMAIL.iniの位置が設定されていません。\r\n次回の起動時に位置をお尋ねします。");
        return true;
    case DefinitionDriveUnknown: {
        // For a definition file "D:\x\rule.def", drive is "D:" and the hint asks for "D=フォルダ"
        // under [Drives].
        const WString drive = DriveOf(refusal.file);
        text = WString(u8"「") + refusal.file + u8"」のドライブ " + drive + u8" がどのフォルダか分かりません。\r\n" +
               u8"mokxxx.ini の [Drives] に " + drive.Left(1) + u8"=フォルダ を書いて下さい。";
        return true;
    }
    case DefinitionNotFull:
        text = WString(u8"KORIMAIL.iniにある定義ファイルの位置「") + refusal.file +
               u8"」が、どのフォルダから見た位置か分かりません。\r\nKORIMAIL.iniに完全なパスで書いて下さい。";
        return true;
    case SendHeaderOnly:
    case NoPath:
    case NoTarget:
        return false;
    case RelativePath:
        text = Quoted(FieldName(refusal)) + u8"のファイル「" + refusal.file +
               u8"」が、どのフォルダから見た位置か分かりません。\r\n完全なパス (C:\\… や /…) を書いて下さい。";
        return true;
    case WrongKind:
        text = WString(u8"ファイルの種類が違います。\r\n適切なファイルを選び直して下さい。");
        return true;
    case NoSuchFile:
        text = WString(u8"このファイルは存在しません。\r\n実在ファイルを選び直して下さい。");
        return true;
    case NameReadOtherwise:
        text = Quoted(FieldName(refusal)) + u8"のファイル名の文字 (" + CharacterCode(refusal.character) +
               u8") は、メールソフトからは別の文字に読まれるため、このファイルは開けません。\r\n" + refusal.file +
               u8"\r\nファイルの名前を変えて下さい。";
        return true;
    case OnNoDrive:
        text = WString(u8"このファイルはWindowsのドライブ (C: など) の上にないため、メールソフトが開けません。\r\n") +
               refusal.file;
        return true;
    }
    return false;
}

// The one-line form shown under the buttons. Unlike RefusalMessage, it has a line for every code,
// including the three that get no message box.
WString RefusalLine(const RuleRefusal& refusal)
{
    const auto field = [&refusal] { return WString(u8"※") + Quoted(FieldName(refusal)); };
    switch (refusal.code) {
    case NoText:
        return WString(u8"※含まれる文字が記入されていません");
    case Unmappable:
        return field() + u8"にシフトJISで書けない文字があります";
    case ControlCharacter:
        return field() + u8"に書けない制御文字があります";
    case IniMissing:
        return WString(u8"※KORIMAIL.iniの位置が設定されていません");
    case DefinitionDriveUnknown:
        return WString(u8"※定義ファイルのドライブ ") + DriveOf(refusal.file) + u8" がどのフォルダか分かりません";
    case DefinitionNotFull:
        return WString(u8"※KORIMAIL.iniにある定義ファイルの位置が完全なパスではありません");
    case SendHeaderOnly:
        return field() + u8"はTO:、SUBJECT:、CC:の時だけ使えます";
    case NoPath:
        return field() + u8"のファイルが選ばれていません";
    case RelativePath:
        return field() + u8"のファイルは完全なパスで書いて下さい";
    case WrongKind:
        return field() + u8"のファイルの種類が違います";
    case NoSuchFile:
        return field() + u8"のファイルが存在しません";
    case NameReadOtherwise:
        return field() + u8"のファイル名の文字 (" + CharacterCode(refusal.character) + u8") をメールソフトが読めません";
    case OnNoDrive:
        return field() + u8"のファイルはWindowsのドライブの上にありません";
    case NoTarget:
        return WString(u8"※書き込む先にチェックを入れて下さい");
    }
    // Reached only for a value outside the listed codes; the label is then left empty.
    return WString("");
}
