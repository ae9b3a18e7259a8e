// The line under the buttons: the rule line "決定" would write for the first ticked open
// target, whether it matches the mail the headers came from, or why "決定" would write
// nothing. It only reads files.
#include "forms/main/form1.h"

#include "forms/common/formmessage.h"
#include "forms/main/target.h"
#include "mail/rulecomposition.h"
#include "settings/clientdrives.h"
#include "settings/definitionfiles.h"

#include <algorithm>

namespace {

bool HoldsControlCharacter(const WString& text)
{
    return FindControlCharacter(text) >= 0;
}

WString Named(const char8_t* field, const char8_t* problem)
{
    return WString(u8"※「") + field + u8"」" + problem;
}

}  // namespace

bool Form1::UpdatePreview(WObject*, WEventData*)
{
    if (textb_7) {
        textb_7->SetText(PreviewText());
    }
    return false;
}

WString Form1::PreviewText()
{
    int first = 1;
    while (first <= 4 && IsTargetSelected(first) != 1) {
        ++first;
    }
    if (first > 4) {
        return WString(u8"※書き込む先にチェックを入れて下さい");
    }
    const WString header = SelectedHeader();
    const WString text = textb_1->GetText();
    if (text == "") {
        return WString(u8"※含まれる文字が記入されていません");
    }
    // What "決定" refuses for all targets at once, in its order.
    UnmappableCharacter bad;
    if (textb_1->FindUnmappable(bad)) {
        return Named(u8"含まれる文字", u8"にシフトJISで書けない文字があります");
    }
    for (int n = 1; n <= 4; ++n) {
        if (IsTargetSelected(n) == 1 && (this->*TargetRow(n).path_box)->FindUnmappable(bad)) {
            return Named(TargetRow(n).label, u8"にシフトJISで書けない文字があります");
        }
    }
    if (HoldsControlCharacter(header)) {
        return Named(u8"ヘッダ", u8"に書けない制御文字があります");
    }
    if (HoldsControlCharacter(text)) {
        return Named(u8"含まれる文字", u8"に書けない制御文字があります");
    }
    for (int n = 1; n <= 4; ++n) {
        if (IsTargetSelected(n) == 1 && HoldsControlCharacter((this->*TargetRow(n).path_box)->GetText())) {
            return Named(TargetRow(n).label, u8"に書けない制御文字があります");
        }
    }
    for (int n = 1; n <= 4; ++n) {
        if (IsTargetSelected(n) == 1 && !IsDefinitionFileKnown(ini_path, n)) {
            return WString(u8"※KORIMAIL.iniの位置が設定されていません");
        }
    }
    WString windows_path;
    for (int n = 1; n <= 4; ++n) {
        if (IsTargetSelected(n) == 1 &&
            ClientPathOf((this->*TargetRow(n).path_box)->GetText(), windows_path) == ClientPath::OnNoDrive) {
            return Named(TargetRow(n).label, u8"のファイルはWindowsのドライブの上にありません");
        }
    }

    // The first target's own file, named as the rule line will name it.
    const Target& row = TargetRow(first);
    WFilePath path = (this->*row.path_box)->GetText();
    if (ClientPathOf(path, windows_path) == ClientPath::Converted) {
        path = windows_path;
    }
    if (path.IsEmpty()) {
        return Named(row.label, u8"のファイルが選ばれていません");
    }
    if (path.GetExtension() != row.extension) {
        return Named(row.label, u8"のファイルの種類が違います");
    }
    Recs files;
    if (files.Exists(path) != 0) {
        return Named(row.label, u8"のファイルが存在しません");
    }

    WString line = BuildRulePrefix(header, EscapeContainedText(text));
    AppendRuleTarget(line, first, path);
    line.Chop(-2);  // the CR LF
    if (mail_headers_loaded == 1) {
        // After a full-width space, so the rule's own bytes end where the note begins.
        switch (MatchMail(LoadedMail(), header, text)) {
        case MailMatch::Matches:
            line.Append(WString(u8"　※読み込んだメールに一致します"));
            break;
        case MailMatch::NoMatch:
            line.Append(WString(u8"　") + kNoMatchNote);
            break;
        case MailMatch::NoVerdict:
            break;
        }
    }
    return line;
}

std::vector<MailHeader> Form1::LoadedMail() const
{
    std::vector<MailHeader> mail;
    const int count = std::min(combo_1->GetCount(), combo_2->GetCount());
    for (int i = 0; i < count; ++i) {
        mail.push_back({combo_1->GetItemText(i), combo_2->GetItemText(i)});
    }
    return mail;
}
