// "決定": the contained text becomes a pattern, and each ticked target whose file passes its
// check gets the rule line in front of its definition file.
#include "forms/main/form1.h"

#include "forms/common/formmessage.h"
#include "forms/main/target.h"
#include "mail/rulecomposition.h"
#include "settings/clientdrives.h"
#include "settings/definitionfiles.h"

namespace {

constexpr FormMessage kNoContainedText = {u8"実行不可能", WMessageBox::ButtonsOK, WMessageBox::IconExclamation,
                                          u8"含まれる文字が記入されていません。"};
constexpr FormMessage kWrongFileKind = Refusal(u8"ファイルの種類が違います。\r\n適切なファイルを選び直して下さい。");
constexpr FormMessage kNoSuchFile = Refusal(u8"このファイルは存在しません。\r\n実在ファイルを選び直して下さい。");
constexpr FormMessage kConfirmRule = Question();
constexpr FormMessage kOnNoDrive = Refusal(nullptr);
const char8_t kOnNoDriveText[] = u8"このファイルはWindowsのドライブ (C: など) の上にないため、メールソフトが開けません。\r\n";
constexpr FormMessage kIniUnknown =
    Refusal(u8"KORIMAIL.iniの位置が設定されていません。\r\n次回の起動時に位置をお尋ねします。");

// Why a definition file was left as it was, when another writer was in the way.
struct WriteFailure {
    Recs::FailureCause cause;
    const char8_t* text;
};
constexpr WriteFailure kWriteFailures[] = {
    {Recs::FailureCause::OtherMokWriting, u8"他のMokがこのファイルを書き込み中です。しばらくしてからやり直して下さい。"},
    {Recs::FailureCause::ChangedMeanwhile,
     u8"他のプログラムがこのファイルを書き換え続けているため、書き込めませんでした。しばらくしてからやり直して下さい。"},
    {Recs::FailureCause::InUse,
     u8"メールソフトが使用中のため書き込めませんでした。しばらくしてから、またはメールソフトを終了してからやり直して下さい。"},
};

}  // namespace

bool Form1::RegisterRule(WObject*, WEventData*)
{
    escaped_text = "";
    const WString text = textb_1->GetText();
    if (text == "") {
        ShowFormMessage(message_box, kNoContainedText);
        return false;
    }
    if (RefuseUnmappableText(message_box, textb_1, u8"含まれる文字")) {
        return false;
    }
    for (int n = 1; n <= 4; ++n) {
        if (IsTargetSelected(n) == 1 && RefuseUnmappableText(message_box, this->*TargetRow(n).path_box, TargetRow(n).label)) {
            return false;
        }
    }
    const WString header = SelectedHeader();
    if (RefuseControlCharacter(message_box, header, u8"ヘッダ") ||
        RefuseControlCharacter(message_box, text, u8"含まれる文字")) {
        return false;
    }
    for (int n = 1; n <= 4; ++n) {
        if (IsTargetSelected(n) == 1 &&
            RefuseControlCharacter(message_box, (this->*TargetRow(n).path_box)->GetText(), TargetRow(n).label)) {
            return false;
        }
    }
    for (int n = 1; n <= 4; ++n) {
        if (IsTargetSelected(n) == 1 && !IsDefinitionFileKnown(ini_path, n)) {
            ShowFormMessage(message_box, kIniUnknown);
            return false;
        }
    }
    for (int n = 1; n <= 4; ++n) {
        WString windows_path;
        const WString path = (this->*TargetRow(n).path_box)->GetText();
        if (IsTargetSelected(n) == 1 && ClientPathOf(path, windows_path) == ClientPath::OnNoDrive) {
            ShowFormMessage(message_box, kOnNoDrive, WString(kOnNoDriveText) + path);
            return false;
        }
    }
    escaped_text = EscapeContainedText(text);

    recs = new Recs;
    for (int n = 1; n <= 4; ++n) {
        target_path = (this->*TargetRow(n).path_box)->GetText();
        const int selected = IsTargetSelected(n);
        // A host path typed by hand is written as the Windows path the client opens, and the
        // box shows what is written.
        WString windows_path;
        if (selected == 1 && ClientPathOf(target_path, windows_path) == ClientPath::Converted) {
            target_path = windows_path;
            (this->*TargetRow(n).path_box)->SetText(target_path);
        }
        // Checked for every target, ticked or not, so a moved file is reported at once.
        const int ok = CheckTargetFile(TargetRow(n).extension);
        if (ok == 1 && selected == 1) {
            RegisterTarget(n, header, text);
        }
    }
    delete recs;
    recs = nullptr;
    return false;
}

void Form1::RegisterTarget(int n, const WString& header, const WString& text)
{
    const Target& row = TargetRow(n);
    rule_line = BuildRulePrefix(header, escaped_text);
    AppendRuleTarget(rule_line, n, target_path);

    const WString definition_file = ResolveDefinitionFile(ini_path, n);
    if (ConfirmRule(text, target_path, row.label, ConfirmationNotes(header, text, definition_file)) != 1) {
        return;
    }
    if (!recs->InsertFirstLine(rule_line, definition_file)) {
        ShowWriteFailure(recs->failure_cause, u8"定義ファイルに書き込めませんでした。", definition_file);
        return;
    }

    (this->*row.checkbox)->Enable(false);
    (this->*row.path_box)->Enable(false);
    (this->*row.browse_button)->Enable(false);
    registered_text[n] = text;
    registered_definition_file[n] = definition_file;
    registered_line[n] = rule_line;
    (this->*row.delete_button)->Enable(true);
    if (n == kSendTarget) {
        send_registered = 1;
    }
}

int Form1::ConfirmRule(const WString& text, const WString& path, const WString& label)
{
    return ConfirmRule(text, path, label, WString(""));
}

int Form1::ConfirmRule(const WString& text, const WString& path, const WString& label, const WString& notes)
{
    const WString message = SelectedHeader() + u8"に\r\n" + text + u8"が含まれる時、\r\n" + label + u8"に、" + path +
                            u8"を使用します\r\n" + notes;
    return ShowFormMessage(message_box, kConfirmRule, message) == WMessageBox::AnswerYes ? 1 : 0;
}

WString Form1::ConfirmationNotes(const WString& header, const WString& text, const WString& definitionFile)
{
    WString notes("");
    // A rule that matches nothing in the mail it was made from is almost always a mistake.
    if (mail_headers_loaded == 1 && MatchMail(LoadedMail(), header, text) == MailMatch::NoMatch) {
        notes = notes + kNoMatchNote + "\r\n";
    }
    if (recs->HoldsLine(definitionFile, rule_line)) {
        notes = notes + kSameRuleNote + "\r\n";
    }
    return notes;
}

int Form1::CheckTargetFile(const WString& extension)
{
    if (target_path.IsEmpty()) {
        return 0;
    }
    if (target_path.GetExtension() != extension) {
        ShowFormMessage(message_box, kWrongFileKind);
        return 0;
    }
    if (recs->Exists(target_path) != 0) {
        ShowFormMessage(message_box, kNoSuchFile);
        return 0;
    }
    return 1;
}

int Form1::IsTargetSelected(int n) const
{
    if (n < 1 || n > 4) {
        return 0;
    }
    const WCheckBox* box = this->*TargetRow(n).checkbox;
    return box->IsChecked() && box->IsEnabled() ? 1 : 0;
}

WString Form1::SelectedHeader() const
{
    return WString("") + combo_1->GetItemText(combo_1->GetSelected());
}

void Form1::ShowFileFailure(const char8_t* what, const WString& file)
{
    ShowFormMessage(message_box, Refusal(nullptr), WString(what) + "\r\n" + file);
}

void Form1::ShowWriteFailure(Recs::FailureCause cause, const char8_t* otherwise, const WString& file)
{
    const char8_t* what = otherwise;
    for (const WriteFailure& failure : kWriteFailures) {
        if (failure.cause == cause) {
            what = failure.text;
        }
    }
    ShowFileFailure(what, file);
}
