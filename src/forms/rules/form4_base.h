// The list of rules' components and their creation, as a form designer lays them out.
#pragma once

#include "forms/common/controleventtables.h"
#include "toolkit/widgets/wcommandbutton.h"
#include "toolkit/widgets/wdialog.h"
#include "toolkit/widgets/wlabel.h"
#include "toolkit/widgets/wlistview.h"
#include "toolkit/widgets/wmessagebox.h"
#include "toolkit/widgets/wtextbox.h"

class __Form4_Base : public WDialog {
public:
    __Form4_Base();
    ~__Form4_Base() override;

    // Components, all null outside the window's life.
    WLabel* label_1 = nullptr;
    WTextBox* textb_1 = nullptr;
    WListView* lv_1 = nullptr;
    WCommandButton* cb_1 = nullptr;
    WCommandButton* cb_2 = nullptr;
    WCommandButton* cb_3 = nullptr;
    WCommandButton* cb_4 = nullptr;
    WCommandButton* cb_5 = nullptr;
    WCommandButton* cb_6 = nullptr;
    WMessageBox* message_box = nullptr;

protected:
    // Runs once the components are bound and their events connected.
    virtual void OnCreate() = 0;
    // The form's control event map, connected at creation and disconnected at destruction.
    virtual ControlEventTables ControlTables() = 0;

private:
    bool CreateComponents(WObject* source, WEventData* data);
    bool DestroyComponents(WObject* source, WEventData* data);
    bool CloseDialog(WObject* source, WEventData* data);

    static const WEventTableEntry kFormEvents[];
};
