// The INI location dialog's components and their creation, as a form designer lays them out.
#pragma once

#include "forms/common/controleventtables.h"
#include "toolkit/widgets/wcommandbutton.h"
#include "toolkit/widgets/wdialog.h"
#include "toolkit/widgets/wfiledialog.h"
#include "toolkit/widgets/wlabel.h"
#include "toolkit/widgets/wmessagebox.h"
#include "toolkit/widgets/wtextbox.h"

class __Form3_Base : public WDialog {
public:
    __Form3_Base();
    ~__Form3_Base() override;

    // Components, all null outside the window's life.
    WLabel* label_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_3 = nullptr;
    WLabel* label_4 = nullptr;
    WTextBox* textb_1 = nullptr;
    WCommandButton* cb_1 = nullptr;
    WFileDialog* file_dialog = nullptr;
    WCommandButton* cb_2 = nullptr;
    WCommandButton* cb_3 = nullptr;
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
