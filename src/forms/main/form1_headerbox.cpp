// The header box: filled from the header list or from a mail file's headers, the values
// those headers carry, the target rows' check boxes, "クリア" and "設定".
#include "forms/common/formmessage.h"
#include "forms/headers/form2.h"
#include "forms/main/form1.h"
#include "forms/main/target.h"
#include "headers/headerlistfiles.h"
#include "mail/mailheaderreader.h"

namespace {

// Shown when a mail file is dropped while a mail's headers are already in the header box.
constexpr FormMessage kDropRefused = Refusal(u8"クリアボタンを押すまで\r\nヘッダのドロップはできません。");

}  // namespace

// Runs on combo_1's CreateEvent, which OnCreate triggers after start-up; if a mail named on the
// command line was loaded then, mail_headers_loaded is 1 and the box keeps only that mail's
// headers instead of the header list.
bool Form1::FillHeaderBox(WObject*, WEventData*)
{
    const HeaderListFiles files(settings_folder_);
    files.PrepareHeaderFiles();
    if (mail_headers_loaded != 1) {
        HeaderListFiles::ReadHeaderList(files.SelectPath(), combo_1, HeaderInsertion::Sorted);
        combo_1->SetSorted(true, false);
    }
    return false;
}

// Appends without clearing either combo; on a read failure ReadMailFile has already shown the
// message and both combos stay untouched.
bool Form1::ReadMailHeaders(const WString& file)
{
    std::vector<MailHeader> headers;
    std::vector<WString> lines;
    if (!ReadMailFile(file, headers, lines)) {
        return false;
    }
    AddMailHeaders(headers, std::move(lines));
    return true;
}

bool Form1::ReadMailFile(const WString& file, std::vector<MailHeader>& headers, std::vector<WString>& lines)
{
    if (!::ReadMailHeaders(file, headers, lines)) {
        ShowFileFailure(u8"メールファイルを読めませんでした。", file);
        return false;
    }
    return true;
}

void Form1::AddMailHeaders(const std::vector<MailHeader>& headers, std::vector<WString> lines)
{
    // The mail's header lines replace any kept before, so rules are matched against the last mail
    // read.
    mail_lines_ = std::move(lines);
    // Both at the end, so that item i of combo_2 is the value of item i of combo_1.
    std::vector<WString> names, values;
    names.reserve(headers.size());
    values.reserve(headers.size());
    for (const MailHeader& header : headers) {
        names.push_back(header.name);
        values.push_back(header.value);
    }
    combo_1->AddItems(names, false);
    combo_2->AddItems(values, false);
}

bool Form1::DropMailFile(WObject*, WEventData* data)
{
    // Once a mail's headers are loaded, a drop is refused until クリア, whose ReloadHeaderList resets
    // mail_headers_loaded to 0.
    if (mail_headers_loaded == 1) {
        ShowDropRefused();
        return false;
    }
    const auto* drop = dynamic_cast<const WDropFileEventData*>(data);
    if (drop == nullptr) {
        return false;
    }
    // A drop with no file names may still carry a refused host name, which is reported; otherwise
    // nothing happens. Only the first of several files is read.
    if (drop->fileNames.empty()) {
        if (drop->refused) {
            ShowRefusedHostName(message_box, *drop->refused);
        }
        return false;
    }
    // A file that cannot be read leaves the header box as it was.
    std::vector<MailHeader> headers;
    std::vector<WString> lines;
    if (!ReadMailFile(drop->fileNames.front(), headers, lines)) {
        return false;
    }
    // Cleared only after a successful read, so the header list gives way to the mail's headers.
    RemoveAllItems(combo_1);
    AddMailHeaders(headers, std::move(lines));
    mail_headers_loaded = 1;
    return false;
}

void Form1::LoadHeadersFromMailFile()
{
    Recs check;
    // Exists returns 0 for a file that is there, as InitializeMainForm's checks also read it. At
    // start-up combo_1 is still empty because FillHeaderBox runs later, so the appended names and
    // values line up from index 0.
    if (check.Exists(mail_file) == 0 && mail_headers_loaded == 0 && ReadMailHeaders(mail_file)) {
        mail_headers_loaded = 1;
    }
}

bool Form1::ApplySendTargetRule(WObject*, WEventData*)
{
    // A send header with no send registration only opens checkbox_2; otherwise the send row is
    // closed and its check box is unticked.
    if (IsSendHeader(SelectedHeader()) && send_registered == 0) {
        checkbox_2->Enable(true);
        return false;
    }
    // A registered send target keeps its path text.
    if (send_registered == 0) {
        textb_4->SetText("");
    }
    textb_4->Enable(false);
    cb_3->Enable(false);
    checkbox_2->SetChecked(false);
    checkbox_2->Enable(false);
    return false;
}

bool Form1::CopyHeaderValue(WObject*, WEventData*)
{
    // Only a loaded mail fills combo_2; a ticked and enabled checkbox_5 keeps textb_1 as it is.
    // For example, selecting item 2 of combo_1 copies item 2 of combo_2.
    if (mail_headers_loaded == 0) {
        return false;
    }
    if (checkbox_5->IsChecked() && checkbox_5->IsEnabled()) {
        return false;
    }
    textb_1->SetText(combo_2->GetItemText(combo_1->GetSelected()));
    return false;
}

bool Form1::ToggleTarget(WObject* source, WEventData*)
{
    // The source's row gives the target. Unticking empties its path box; the path box and browse
    // button follow the tick, and the delete button is left alone.
    const int n = TargetOf(source);
    if (n == 0) {
        return false;
    }
    const Target& row = TargetRow(n);
    const bool ticked = (this->*row.checkbox)->IsChecked();
    if (!ticked) {
        (this->*row.path_box)->SetText("");
    }
    (this->*row.path_box)->Enable(ticked);
    (this->*row.browse_button)->Enable(ticked);
    return false;
}

bool Form1::ClearForm(WObject*, WEventData*)
{
    textb_1->SetText("");
    for (const Target& target : kTargets) {
        (this->*target.path_box)->SetText("");
        (this->*target.path_box)->Enable(false);
    }
    // The send target's check box opens only for a header that a send template fits; the other
    // three always open.
    for (int n = 1; n <= 4; ++n) {
        if (n == kSendTarget) {
            OfferSendTarget();
        } else {
            (this->*TargetRow(n).checkbox)->Enable(true);
        }
    }
    for (const Target& target : kTargets) {
        (this->*target.checkbox)->SetChecked(false);
    }
    for (const Target& target : kTargets) {
        (this->*target.browse_button)->Enable(false);
    }
    send_registered = 0;
    if (checkbox_5->IsChecked()) {
        checkbox_5->SetChecked(false);
    }
    if (!checkbox_5->IsEnabled()) {
        checkbox_5->Enable(true);
    }
    // The list is read again only when a mail's headers had replaced it.
    if (mail_headers_loaded == 1) {
        ReloadHeaderList();
    }
    return false;
}

bool Form1::EditHeaderLists(WObject*, WEventData*)
{
    Form2 form2(settings_folder_);
    form2.LoadWindow(this, "ID_Form2");
    // A save that wrote select.rdf and then failed leaves the new list on disk even when
    // the editor is cancelled afterwards.
    if (form2.GetResult() != 0 || form2.SelectListReplaced()) {
        ReloadHeaderList();
    }
    return false;
}

void Form1::ReloadHeaderList()
{
    RemoveAllItems(combo_1);
    if (mail_headers_loaded == 1) {
        RemoveAllItems(combo_2);
    }
    mail_headers_loaded = 0;
    mail_lines_.clear();
    const HeaderListFiles files(settings_folder_);
    if (!files.SelectExists()) {
        files.WriteDefaultSelectList();
    }
    // Appended in file order, unlike the sorted insertion in FillHeaderBox.
    HeaderListFiles::ReadHeaderList(files.SelectPath(), combo_1, HeaderInsertion::AtEnd);
}

void Form1::ShowDropRefused()
{
    ShowFormMessage(message_box, kDropRefused);
}

void Form1::OfferSendTarget()
{
    checkbox_2->Enable(IsSendHeader(SelectedHeader()));
}

void Form1::RemoveAllItems(WComboBox* combo)
{
    // Deleting from the last index down keeps the indices still to be deleted valid; an empty
    // combo makes no pass.
    for (int i = combo->GetCount() - 1; i >= 0; --i) {
        combo->DeleteItem(i);
    }
}
