// Editing the two header lists and saving them.
#include "forms/headers/form2.h"

#include "forms/common/formmessage.h"
#include "settings/settingsfolder.h"


namespace {

// Indexed by HeaderError, so the order here must match the enum: CountFailed, NothingTyped,
// NothingSelected, LastSelectEntry.
constexpr FormMessage kHeaderErrors[] = {
    Refusal(u8"残すヘッダは最低一つ以上必要です"),
    Refusal(u8"ヘッダが記入されていません"),
    Refusal(u8"ヘッダが選択されていません。\r\n選択範囲外のヘッダのみ、\r\n削除できます。"),
    Refusal(u8"選択範囲内のヘッダを、\r\n全て削除することは、\r\nできません。"),
};
// Has no text of its own; Save passes the text naming the failing path.
constexpr FormMessage kListNotWritten = Refusal(nullptr);

// Indexed by HeaderChange (Add, then Delete); each text is appended to the header to form the
// question.
constexpr struct {
    FormMessage question;
    const char8_t* text;
} kHeaderChanges[] = {
    {Question(u8"追加の確認"), u8"を\r\n追加しますか?\r\n"},
    {Question(u8"削除の確認"), u8"を\r\n削除しますか?\r\n"},
};

// Puts every item at its sorted place again, rebuilding the list.
void Resort(WListBox* list)
{
    // Called after every insertion or deletion; when the lists are opened they use SetSorted(true,
    // false) instead.
    list->SetSorted(true, true);
}

}  // namespace

Form2::Form2() : Form2(SettingsFolder::Current()) {}

Form2::Form2(const WString& settingsFolder) : files_(settingsFolder) {}

Form2::~Form2() = default;

// Control events.
const WEventTableEntry kNoselectListEvents[] = {
    {CreateEvent, WHandler(&Form2::OpenNoselectList)},
    {SelectEvent, WHandler(&Form2::NoselectChosen)},
    {NullEvent,   nullptr},
};
const WEventTableEntry kSelectListEvents[] = {
    {CreateEvent, WHandler(&Form2::OpenSelectList)},
    {SelectEvent, WHandler(&Form2::SelectChosen)},
    {NullEvent,   nullptr},
};
// Each button table holds only a click handler and the terminator.
const WEventTableEntry kMoveRightEvents[] = {{ClickEvent, WHandler(&Form2::MoveRight)}, {NullEvent, nullptr}};
const WEventTableEntry kMoveLeftEvents[] = {{ClickEvent, WHandler(&Form2::MoveLeft)}, {NullEvent, nullptr}};
const WEventTableEntry kSaveEvents[] = {{ClickEvent, WHandler(&Form2::Save)}, {NullEvent, nullptr}};
const WEventTableEntry kCancelEvents[] = {{ClickEvent, WHandler(&Form2::Cancel)}, {NullEvent, nullptr}};
const WEventTableEntry kAddEvents[] = {{ClickEvent, WHandler(&Form2::AddHeader)}, {NullEvent, nullptr}};
const WEventTableEntry kDeleteEvents[] = {{ClickEvent, WHandler(&Form2::DeleteHeader)}, {NullEvent, nullptr}};

// Pairs each control with its table. __Form2_Base connects and disconnects this same map, so any
// control added here is both bound and unbound.
ControlEventTables Form2::ControlTables()
{
    return {
        {lb_1, kNoselectListEvents}, {lb_2, kSelectListEvents}, {cb_1, kMoveRightEvents}, {cb_2, kMoveLeftEvents},
        {cb_3, kSaveEvents},         {cb_4, kCancelEvents},     {cb_5, kAddEvents},       {cb_6, kDeleteEvents},
    };
}

bool Form2::OpenNoselectList(WObject*, WEventData*)
{
    // Noselect entries are read only when preparation reports a list to read; otherwise lb_1 stays
    // empty.
    if (files_.PrepareNoselectListForEditor()) {
        HeaderListFiles::ReadHeaderList(files_.NoselectPath(), lb_1, HeaderInsertion::Sorted);
    }
    lb_1->SetSorted(true, false);
    // Move-left stays disabled until SelectChosen sees an item picked in lb_2.
    cb_2->Enable(false);
    return false;
}

bool Form2::OpenSelectList(WObject*, WEventData*)
{
    // Unlike the noselect list, the select list is read whatever preparation does.
    files_.PrepareSelectListForEditor();
    HeaderListFiles::ReadHeaderList(files_.SelectPath(), lb_2, HeaderInsertion::Sorted);
    lb_2->SetSorted(true, false);
    // Move-right stays disabled until NoselectChosen sees an item picked in lb_1.
    cb_1->Enable(false);
    return false;
}

bool Form2::NoselectChosen(WObject*, WEventData*)
{
    cb_1->Enable(true);
    return false;
}

bool Form2::SelectChosen(WObject*, WEventData*)
{
    cb_2->Enable(true);
    return false;
}

bool Form2::MoveRight(WObject*, WEventData*)
{
    // A negative index means nothing is selected, and both lists stay as they are.
    const int index = lb_1->GetSelected();
    if (index < 0) {
        return false;
    }
    const WString text = lb_1->GetItemText(index);
    lb_1->DeleteItem(index);
    // The item is appended and both lists are resorted; cb_1 is disabled again until
    // NoselectChosen.
    lb_2->AddItem(text, -1, 0, true);
    Resort(lb_1);
    Resort(lb_2);
    cb_1->Enable(false);
    return false;
}

bool Form2::MoveLeft(WObject*, WEventData*)
{
    const int index = lb_2->GetSelected();
    const int count = lb_2->GetCount();
    if (index < 0) {
        return false;
    }
    // Keeps at least one select entry: with a count of 1, moving the selected item would empty
    // lb_2, which Save refuses.
    if (count == 1) {
        ShowHeaderError(HeaderError::LastSelectEntry);
        return false;
    }
    const WString text = lb_2->GetItemText(index);
    lb_2->DeleteItem(index);
    lb_1->AddItem(text, -1, 0, true);
    Resort(lb_1);
    Resort(lb_2);
    cb_2->Enable(false);
    return false;
}

bool Form2::AddHeader(WObject*, WEventData*)
{
    // Unmappable text is refused before any other check, and the text box keeps its contents.
    if (RefuseUnmappableText(message_box, textb_1, u8"追加するヘッダ")) {
        return false;
    }
    WString text = textb_1->GetText();
    // Headers are kept upper case with a trailing colon: "subject" becomes "SUBJECT:", and
    // "x-foo:" becomes "X-FOO:" with no second colon.
    text.ToUpper();
    if (text.IsEmpty()) {
        ShowHeaderError(HeaderError::NothingTyped);
        return false;
    }
    // Reached only for non-empty text, as GetChar(GetLength() - 1) needs at least one character.
    if (text.GetChar(text.GetLength() - 1) != ':') {
        text.Append(":");
    }
    if (ConfirmHeaderChange(text, HeaderChange::Add)) {
        lb_2->AddItem(text, -1, 0, true);
        Resort(lb_2);
    }
    // The text box is cleared whether the answer was Yes or No.
    textb_1->SetText("");
    return false;
}

bool Form2::DeleteHeader(WObject*, WEventData*)
{
    // Only noselect entries can be deleted; a select entry must first be moved left.
    const int index = lb_1->GetSelected();
    if (index < 0) {
        ShowHeaderError(HeaderError::NothingSelected);
        return false;
    }
    const WString text = lb_1->GetItemText(index);
    if (ConfirmHeaderChange(text, HeaderChange::Delete)) {
        lb_1->DeleteItem(index);
    }
    // Disabling cb_1 and resorting happen even when the answer was No.
    cb_1->Enable(false);
    Resort(lb_1);
    return false;
}

bool Form2::Save(WObject*, WEventData*)
{
    // An empty select list would leave no select.rdf, and the next start would then put
    // the defaults back and drop the noselect list: refused instead.
    if (lb_2->GetCount() <= 0) {
        ShowHeaderError(HeaderError::CountFailed);
        return false;
    }
    // select.rdf is written first; if that fails, the noselect file is not tried and the editor
    // stays open.
    if (!HeaderListFiles::RewriteHeaderFile(files_.SelectPath(), lb_2)) {
        ShowFormMessage(message_box, kListNotWritten, WString(u8"ヘッダの一覧を保存できませんでした。\r\n") + files_.SelectPath());
        return false;
    }
    // Set as soon as select.rdf is replaced, so a caller learns of it even when the noselect write
    // below fails.
    select_list_replaced_ = true;
    // A negative count means lb_1 could not count its items; zero items is allowed.
    if (lb_1->GetCount() < 0) {
        ShowHeaderError(HeaderError::CountFailed);
        return false;
    }
    // An empty list has nothing to write: a noselect.rdf that cannot be removed is no
    // reason to keep the editor open.
    if (!HeaderListFiles::RewriteHeaderFile(files_.NoselectPath(), lb_1) && lb_1->GetCount() > 0) {
        ShowFormMessage(message_box, kListNotWritten, WString(u8"ヘッダの一覧を保存できませんでした。\r\n") + files_.NoselectPath());
        return false;
    }
    // A result of 1 means both lists were saved; Cancel ends with 0.
    EndDialog(1);
    return false;
}

bool Form2::Cancel(WObject*, WEventData*)
{
    EndDialog(0);
    return false;
}

void Form2::ShowHeaderError(HeaderError error)
{
    // The enum value indexes kHeaderErrors directly.
    ShowFormMessage(message_box, kHeaderErrors[static_cast<int>(error)]);
}

bool Form2::ConfirmHeaderChange(const WString& header, HeaderChange change)
{
    const auto& kind = kHeaderChanges[static_cast<int>(change)];
    // For example, Add with "SUBJECT:" asks "SUBJECT:を\r\n追加しますか?"; only the Yes answer gives
    // true.
    return ShowFormMessage(message_box, kind.question, header + kind.text) == WMessageBox::AnswerYes;
}
