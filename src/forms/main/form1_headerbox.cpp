// The header box: filled from the header list or from a mail file's headers, and the values
// those headers carry.
#include "forms/common/formmessage.h"
#include "forms/main/form1.h"
#include "headers/headerlistfiles.h"
#include "mail/mailheaderreader.h"

namespace {

constexpr FormMessage kDropRefused = Refusal(u8"クリアボタンを押すまで\r\nヘッダのドロップはできません。");

}  // namespace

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
    if (mail_headers_loaded == 1) {
        ShowDropRefused();
        return false;
    }
    const auto* drop = dynamic_cast<const WDropFileEventData*>(data);
    if (drop == nullptr) {
        return false;
    }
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
    RemoveAllItems(combo_1);
    AddMailHeaders(headers, std::move(lines));
    mail_headers_loaded = 1;
    return false;
}

void Form1::LoadHeadersFromMailFile()
{
    Recs check;
    if (check.Exists(mail_file) == 0 && mail_headers_loaded == 0 && ReadMailHeaders(mail_file)) {
        mail_headers_loaded = 1;
    }
}

bool Form1::CopyHeaderValue(WObject*, WEventData*)
{
    if (mail_headers_loaded == 0) {
        return false;
    }
    if (checkbox_5->IsChecked() && checkbox_5->IsEnabled()) {
        return false;
    }
    textb_1->SetText(combo_2->GetItemText(combo_1->GetSelected()));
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
    HeaderListFiles::ReadHeaderList(files.SelectPath(), combo_1, HeaderInsertion::AtEnd);
}

void Form1::ShowDropRefused()
{
    ShowFormMessage(message_box, kDropRefused);
}

void Form1::RemoveAllItems(WComboBox* combo)
{
    for (int i = combo->GetCount() - 1; i >= 0; --i) {
        combo->DeleteItem(i);
    }
}
