// The list of the rules already in the four definition files: filtered, removed, moved,
// taken back, and one of them sent to the main form.
#pragma once

#include "forms/rules/form4_base.h"
#include "forms/rules/ruleformtarget.h"
#include "rules/rulelist.h"

#include <vector>

class Form4 : public __Form4_Base {
public:
    // mail: the header lines of the mail loaded in the main form, or null. mainForm takes
    // "フォームへ"; null refuses it.
    Form4(const WString& iniPath, const std::vector<WString>* mail, RuleFormTarget* mainForm);
    ~Form4() override;

    // Handlers; each reports its event as not consumed.
    bool FilterRows(WObject* source, WEventData* data);
    bool RowsChosen(WObject* source, WEventData* data);
    bool ListKey(WObject* source, WEventData* data);
    bool RemoveRows(WObject* source, WEventData* data);
    bool MoveUp(WObject* source, WEventData* data);
    bool MoveDown(WObject* source, WEventData* data);
    bool UndoChange(WObject* source, WEventData* data);
    bool SendToForm(WObject* source, WEventData* data);
    bool CloseList(WObject* source, WEventData* data);

    const RuleList& List() const { return list_; }

protected:
    void OnCreate() override;
    ControlEventTables ControlTables() override;

private:
    // The rows of the list (not of the view) the user selected.
    std::vector<int> SelectedListRows() const;
    // Filters the list's rows again and selects those of selectListRows still shown.
    void ShowRows(const std::vector<int>& selectListRows);
    void UpdateButtons();
    void Move(bool up);
    // What the user is told after an edit that did not simply succeed.
    void Report(RuleList::EditResult result);
    WString Cell(int row, int column) const;

    WString ini_path_;
    std::vector<WString> mail_;
    bool has_mail_ = false;
    RuleFormTarget* main_form_ = nullptr;
    RuleList list_;
    // The list's row of each row of the view.
    std::vector<int> shown_;
    // The last row the view asked for, until the rows change.
    mutable int cached_row_ = -1;
    mutable RuleRow cached_;
};
