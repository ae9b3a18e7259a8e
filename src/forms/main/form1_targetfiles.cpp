// "検索" fills a target's path box from the file dialog; "削除" takes the target's last
// registration back out of its definition file.
#include "forms/common/formmessage.h"
#include "forms/main/form1.h"
#include "forms/main/target.h"
#include "settings/clientdrives.h"
#include "settings/definitionfiles.h"

namespace {

constexpr FormMessage kCannotDelete = Refusal(u8"削除は出来ません");
constexpr FormMessage kConfirmDelete = Question();

}  // namespace

bool Form1::BrowseTarget(WObject* source, WEventData*)
{
    const int n = TargetOf(source);
    if (n == 0) {
        return false;
    }
    // The INI file's folder, as the mail client's files usually lie there.
    file_dialog->SetInitialDirectory(IniFolder(ini_path));
    file_dialog->SetFilter(TargetRow(n).filter);
    RefusedHostName refused;
    if (file_dialog->Prompt()) {
        target_path = file_dialog->GetFileName(0);
        // Shown as the client will see it; a file on no drive stays a host path and is
        // refused at "決定".
        WString windows_path;
        if (ClientPathOf(target_path, windows_path) == ClientPath::Converted) {
            target_path = windows_path;
        }
        (this->*TargetRow(n).path_box)->SetText(target_path);
    } else if (file_dialog->GetRefusedName(refused)) {
        ShowRefusedHostName(message_box, refused);
    }
    return false;
}

bool Form1::DeleteRegistration(WObject* source, WEventData*)
{
    const int n = TargetOf(source);
    if (HasRegistration(n) == 0) {
        ShowCannotDelete();
        return false;
    }
    if (ConfirmDelete(n) != 1) {
        return false;
    }
    recs = new Recs;
    const Recs::RemoveResult result = recs->RemoveRegisteredLine(registered_definition_file[n], registered_line[n]);
    const Recs::FailureCause cause = recs->failure_cause;
    delete recs;
    recs = nullptr;
    if (result == Recs::RemoveResult::Failed) {
        // Kept, so the user can try again once the file can be written.
        ShowWriteFailure(cause, u8"定義ファイルを書き換えられませんでした。", registered_definition_file[n]);
        return false;
    }
    if (result == Recs::RemoveResult::LineNotFound) {
        // Someone removed or changed the rule already; the file is left alone and the
        // registration ends here as after a deletion.
        ShowFileFailure(u8"この設定はもう定義ファイルにないため、入力欄を元に戻します。", registered_definition_file[n]);
    }

    registered_definition_file[n] = "";
    registered_text[n] = "";
    registered_line[n] = "";
    const Target& row = TargetRow(n);
    if (n == kSendTarget) {
        send_registered = 0;
        OfferSendTarget();
    } else {
        (this->*row.checkbox)->Enable(true);
    }
    (this->*row.checkbox)->SetChecked(false);
    (this->*row.path_box)->SetText("");
    (this->*row.delete_button)->Enable(false);
    return false;
}

int Form1::HasRegistration(int n) const
{
    if (n < 1 || n > 4) {
        return 0;
    }
    return !registered_definition_file[n].IsEmpty() && !registered_text[n].IsEmpty() ? 1 : 0;
}

void Form1::ShowCannotDelete()
{
    ShowFormMessage(message_box, kCannotDelete);
}

int Form1::ConfirmDelete(int n)
{
    if (n < 1 || n > 4) {
        return 0;
    }
    const WString message = registered_definition_file[n] + u8"に書き込まれた\r\n" + registered_text[n] +
                            u8"の設定を\r\n" + u8"削除しますか?";
    return ShowFormMessage(message_box, kConfirmDelete, message) == WMessageBox::AnswerYes ? 1 : 0;
}
