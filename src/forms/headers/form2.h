// The header list editor: moves headers between the select and noselect lists, adds and
// deletes them, and saves both list files.
#pragma once

#include "forms/headers/form2_base.h"
#include "headers/headerlistfiles.h"

class Form2 : public __Form2_Base {
public:
    // The situations ShowHeaderError reports.
    enum class HeaderError {
        CountFailed,      // a list could not count its items, or the select list is empty
        NothingTyped,     // add: no header typed
        NothingSelected,  // delete: no noselect entry selected
        LastSelectEntry,  // move left: the select list would become empty
    };
    enum class HeaderChange { Add, Delete };

    // settingsFolder holds the list files; by default SettingsFolder::Current().
    Form2();
    explicit Form2(const WString& settingsFolder);
    ~Form2() override;

    void ShowHeaderError(HeaderError error);
    bool ConfirmHeaderChange(const WString& header, HeaderChange change);

    // True once a save replaced select.rdf, even if the editor did not close with it.
    bool SelectListReplaced() const { return select_list_replaced_; }

    // Handlers; each reports its event as not consumed.
    bool OpenNoselectList(WObject* source, WEventData* data);
    bool OpenSelectList(WObject* source, WEventData* data);
    bool NoselectChosen(WObject* source, WEventData* data);
    bool SelectChosen(WObject* source, WEventData* data);
    bool MoveRight(WObject* source, WEventData* data);
    bool MoveLeft(WObject* source, WEventData* data);
    bool Save(WObject* source, WEventData* data);
    bool Cancel(WObject* source, WEventData* data);
    bool AddHeader(WObject* source, WEventData* data);
    bool DeleteHeader(WObject* source, WEventData* data);

protected:
    ControlEventTables ControlTables() override;

private:
    HeaderListFiles files_;
    bool select_list_replaced_ = false;
};
