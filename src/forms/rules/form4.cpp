// The list of rules: what the user does with the rows, through the list's own edits.
#include "forms/rules/form4.h"

#include "forms/common/formmessage.h"

#include <algorithm>
#include <string>

namespace {

// Every table here ends with a NullEvent entry, and typing in the filter box refilters the rows on
// each change of its text.
const WEventTableEntry kFilterEvents[] = {{ChangeEvent, WHandler(&Form4::FilterRows)}, {NullEvent, nullptr}};
// A change of selection only re-enables the buttons, and the Delete key in the list does what the
// remove button does.
const WEventTableEntry kListEvents[] = {
    {SelectEvent, WHandler(&Form4::RowsChosen)},
    {KeyDownEvent, WHandler(&Form4::ListKey)},
    {NullEvent, nullptr},
};
const WEventTableEntry kRemoveEvents[] = {{ClickEvent, WHandler(&Form4::RemoveRows)}, {NullEvent, nullptr}};
const WEventTableEntry kUpEvents[] = {{ClickEvent, WHandler(&Form4::MoveUp)}, {NullEvent, nullptr}};
const WEventTableEntry kDownEvents[] = {{ClickEvent, WHandler(&Form4::MoveDown)}, {NullEvent, nullptr}};
const WEventTableEntry kUndoEvents[] = {{ClickEvent, WHandler(&Form4::UndoChange)}, {NullEvent, nullptr}};
const WEventTableEntry kSendEvents[] = {{ClickEvent, WHandler(&Form4::SendToForm)}, {NullEvent, nullptr}};
const WEventTableEntry kCloseEvents[] = {{ClickEvent, WHandler(&Form4::CloseList)}, {NullEvent, nullptr}};

// The columns in dialog units.
const struct {
    const char8_t* title;
    int width;
} kColumns[] = {
    {u8"種類", 62}, {u8"行", 20}, {u8"ヘッダ", 44}, {u8"含まれる文字", 70}, {u8"使用するファイル", 90}, {u8"注意", 170},
};

}  // namespace

// The mail is copied into the form, and has_mail_ keeps a null pointer apart from empty mail, so
// that Load is given null again only in the first case.
Form4::Form4(const WString& iniPath, const std::vector<WString>* mail, RuleFormTarget* mainForm)
    : ini_path_(iniPath), mail_(mail ? *mail : std::vector<WString>{}), has_mail_(mail != nullptr),
      main_form_(mainForm)
{
}

Form4::~Form4() = default;

ControlEventTables Form4::ControlTables()
{
    // The table is built from the current control pointers, and the base asks for it both when
    // connecting and, before the controls are deleted, when disconnecting.
    return {
        {textb_1, kFilterEvents}, {lv_1, kListEvents}, {cb_1, kRemoveEvents}, {cb_2, kUpEvents},
        {cb_3, kDownEvents},      {cb_4, kUndoEvents}, {cb_5, kSendEvents},   {cb_6, kCloseEvents},
    };
}

void Form4::OnCreate()
{
    std::vector<WListView::Column> columns;
    for (const auto& column : kColumns) {
        columns.push_back({WString(column.title), column.width});
    }
    lv_1->SetColumns(columns);
    lv_1->SetCellSource([this](int row, int column) { return Cell(row, column); });
    // The list is loaded before the first ShowRows, which filters it, and the empty selection
    // selects nothing.
    list_.Load(ini_path_, has_mail_ ? &mail_ : nullptr);
    ShowRows({});
    // Each failure the load met gets its own message box, shown after the rows are in the view.
    for (const WString& failure : list_.ReadFailures()) {
        ShowFormMessage(message_box, Refusal(nullptr), failure);
    }
}

WString Form4::Cell(int row, int column) const
{
    // A row outside the shown range gives an empty cell.
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) {
        return WString("");
    }
    // The view asks for a row's cells one after another: the row is made once for them.
    const int listRow = shown_[static_cast<std::size_t>(row)];
    if (cached_row_ != listRow) {
        cached_ = list_.Row(listRow);
        cached_row_ = listRow;
    }
    const RuleRow& r = cached_;
    switch (column) {
    case 0:
        return r.kind;
    case 1:
        // A line of 0 or less is shown as an empty cell.
        return r.line > 0 ? WString(std::to_string(r.line).c_str()) : WString("");
    case 2:
        return r.header;
    case 3:
        return r.text;
    case 4:
        return r.path;
    // Column 5 and every other column number read the notes.
    default:
        return r.notes;
    }
}

std::vector<int> Form4::SelectedListRows() const
{
    std::vector<int> rows;
    for (const int row : lv_1->GetSelectedRows()) {
        // View row i stands for list row shown_[i], and at throws when i lies outside shown_.
        rows.push_back(shown_.at(static_cast<std::size_t>(row)));
    }
    return rows;
}

void Form4::ShowRows(const std::vector<int>& selectListRows)
{
    // The binary search below treats shown_ as sorted ascending.
    shown_ = list_.Filter(textb_1->GetText());
    // The cached row may now stand for a different or moved rule, so the cache is dropped on every
    // refill.
    cached_row_ = -1;
    lv_1->SetRowCount(static_cast<int>(shown_.size()));
    std::vector<int> select;
    for (const int listRow : selectListRows) {
        // For shown_ {2, 5, 9} and selectListRows {5, 7}, 5 is found at view row 1, while 7 lands
        // on 9, which does not match, so select is {1}.
        const auto found = std::lower_bound(shown_.begin(), shown_.end(), listRow);
        if (found != shown_.end() && *found == listRow) {
            select.push_back(static_cast<int>(found - shown_.begin()));
        }
    }
    lv_1->SetSelectedRows(select);
    // UpdateButtons reads the selection back from the view, so it runs only after the selection is
    // set.
    UpdateButtons();
}

void Form4::UpdateButtons()
{
    const std::vector<int> rows = SelectedListRows();
    // Up, down and フォームへ need exactly one row, and front() is reached only when one is true.
    const bool one = rows.size() == 1;
    cb_1->Enable(!rows.empty());
    cb_2->Enable(one && list_.CanMove(rows.front(), true));
    cb_3->Enable(one && list_.CanMove(rows.front(), false));
    // Undo depends on the list alone, not on what is selected.
    cb_4->Enable(list_.CanUndo());
    cb_5->Enable(one);
}

bool Form4::FilterRows(WObject*, WEventData*)
{
    // The selection is taken in list rows before the refilter, so rows still shown stay selected
    // at their new view positions.
    ShowRows(SelectedListRows());
    return false;
}

bool Form4::RowsChosen(WObject*, WEventData*)
{
    UpdateButtons();
    return false;
}

bool Form4::ListKey(WObject*, WEventData* data)
{
    const auto* key = dynamic_cast<WKeyEventData*>(data);
    if (key && key->key == WKeyEventData::kDelete) {
        // Delete goes through the same question as the button, and RemoveRows reads neither of the
        // nulls passed.
        RemoveRows(nullptr, nullptr);
    }
    return false;
}

bool Form4::RemoveRows(WObject*, WEventData*)
{
    const std::vector<int> rows = SelectedListRows();
    if (rows.empty()) {
        return false;
    }
    // Nothing is removed unless the user answers yes to the list's question for these rows.
    if (ShowFormMessage(message_box, Question(), list_.RemovalQuestion(rows)) != WMessageBox::AnswerYes) {
        return false;
    }
    const RuleList::EditResult result = list_.Remove(rows);
    // Removal shifts the list rows, so no selection is carried over.
    ShowRows({});
    Report(result);
    return false;
}

void Form4::Move(bool up)
{
    const std::vector<int> rows = SelectedListRows();
    if (rows.size() != 1) {
        return;
    }
    // Move sets movedTo to the row's new place, and it starts out at the old row.
    int movedTo = rows.front();
    const RuleList::EditResult result = list_.Move(rows.front(), up, movedTo);
    // Only a move that is done keeps the row selected, at its new list row; any other result
    // clears the selection.
    ShowRows(result == RuleList::EditResult::done ? std::vector<int>{movedTo} : std::vector<int>{});
    Report(result);
}

bool Form4::MoveUp(WObject*, WEventData*)
{
    Move(true);
    return false;
}

bool Form4::MoveDown(WObject*, WEventData*)
{
    Move(false);
    return false;
}

bool Form4::UndoChange(WObject*, WEventData*)
{
    // Undo may change any rows, so the selection is cleared.
    const RuleList::EditResult result = list_.Undo();
    ShowRows({});
    Report(result);
    return false;
}

void Form4::Report(RuleList::EditResult result)
{
    // Done and nothing stay silent, while the other three results each show one message, failed
    // using the list's own failure text.
    switch (result) {
    case RuleList::EditResult::done:
    case RuleList::EditResult::nothing:
        return;
    case RuleList::EditResult::changed:
        ShowFormMessage(message_box, Refusal(nullptr), RuleList::ChangedMessage());
        return;
    case RuleList::EditResult::notAsLeft:
        ShowFormMessage(message_box, Refusal(nullptr), RuleList::NotAsLeftMessage());
        return;
    case RuleList::EditResult::failed:
        ShowFormMessage(message_box, Refusal(nullptr), list_.FailureText());
        return;
    }
}

bool Form4::SendToForm(WObject*, WEventData*)
{
    const std::vector<int> rows = SelectedListRows();
    // Sending needs exactly one selected row and a main form; without a main form the button does
    // nothing.
    if (rows.size() != 1 || !main_form_) {
        return false;
    }
    const RuleRow row = list_.Row(rows.front());
    // An empty refusal text means the main form can take the row as it is.
    const WString refusal = FormTransferRefusal(row, main_form_->TransferFacts(row));
    if (!refusal.IsEmpty()) {
        ShowFormMessage(message_box, Refusal(nullptr), refusal);
        return false;
    }
    main_form_->TakeRule(row);
    // The dialog ends with 1 after a row is sent and with 0 from CloseList, so the caller can tell
    // the two apart.
    EndDialog(1);
    return false;
}

bool Form4::CloseList(WObject*, WEventData*)
{
    EndDialog(0);
    return false;
}
