// The header list editor's components and their creation, as a form designer lays them out.
#pragma once

#include "forms/common/controleventtables.h"
#include "toolkit/widgets/wcommandbutton.h"
#include "toolkit/widgets/wdialog.h"
#include "toolkit/widgets/wlabel.h"
#include "toolkit/widgets/wlistbox.h"
#include "toolkit/widgets/wmessagebox.h"
#include "toolkit/widgets/wtextbox.h"

class __Form2_Base : public WDialog {
public:
    __Form2_Base();
    ~__Form2_Base() override;

    // Components, all null outside the window's life.
    WListBox* lb_1 = nullptr;
    WCommandButton* cb_1 = nullptr;
    WCommandButton* cb_2 = nullptr;
    WListBox* lb_2 = nullptr;
    WTextBox* textb_1 = nullptr;
    WCommandButton* cb_3 = nullptr;
    WCommandButton* cb_4 = nullptr;
    WCommandButton* cb_5 = nullptr;
    WCommandButton* cb_6 = nullptr;
    WLabel* label_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_3 = nullptr;
    WMessageBox* message_box = nullptr;

protected:
    // The form's control event map, connected at creation and disconnected at destruction.
    virtual ControlEventTables ControlTables() = 0;

private:
    bool CreateComponents(WObject* source, WEventData* data);
    bool DestroyComponents(WObject* source, WEventData* data);
    bool CloseDialog(WObject* source, WEventData* data);

    static const WEventTableEntry kFormEvents[];
};
