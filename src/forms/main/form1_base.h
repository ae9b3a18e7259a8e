// The main form's 36 components and their creation, as a form designer lays them out.
#pragma once

#include "forms/common/controleventtables.h"
#include "toolkit/widgets/wcheckbox.h"
#include "toolkit/widgets/wcombobox.h"
#include "toolkit/widgets/wcommandbutton.h"
#include "toolkit/widgets/wfiledialog.h"
#include "toolkit/widgets/wlabel.h"
#include "toolkit/widgets/wmessagebox.h"
#include "toolkit/widgets/wmodelessdialog.h"
#include "toolkit/widgets/wtextbox.h"

class __Form1_Base : public WModelessDialog {
public:
    __Form1_Base();
    ~__Form1_Base() override;

    // Components in member order, all null outside the window's life.
    WComboBox* combo_1 = nullptr;
    WTextBox* textb_1 = nullptr;
    WLabel* label_1 = nullptr;
    WLabel* label_2 = nullptr;
    WCheckBox* checkbox_1 = nullptr;
    WTextBox* textb_3 = nullptr;
    WCheckBox* checkbox_2 = nullptr;
    WTextBox* textb_4 = nullptr;
    WCheckBox* checkbox_3 = nullptr;
    WTextBox* textb_5 = nullptr;
    WCheckBox* checkbox_4 = nullptr;
    WTextBox* textb_6 = nullptr;
    WCommandButton* cb_2 = nullptr;
    WCommandButton* cb_3 = nullptr;
    WCommandButton* cb_4 = nullptr;
    WCommandButton* cb_5 = nullptr;
    WLabel* label_4 = nullptr;
    WLabel* label_5 = nullptr;
    WLabel* label_6 = nullptr;
    WLabel* label_7 = nullptr;
    WCommandButton* cb_8 = nullptr;
    WCommandButton* cb_9 = nullptr;
    WCommandButton* cb_10 = nullptr;
    WFileDialog* file_dialog = nullptr;
    WCommandButton* cb_11 = nullptr;
    WCommandButton* cb_1 = nullptr;
    WCommandButton* cb_6 = nullptr;
    WCommandButton* cb_7 = nullptr;
    WMessageBox* message_box = nullptr;
    WCommandButton* cb_12 = nullptr;
    WCheckBox* checkbox_5 = nullptr;
    WLabel* label_3 = nullptr;
    WComboBox* combo_2 = nullptr;
    WTextBox* textb_7 = nullptr;
    WLabel* label_8 = nullptr;
    WCommandButton* cb_13 = nullptr;

protected:
    // Creates the components, binds them to the template, gives them their names and start
    // properties, sets up the file dialog and connects the control events.
    void CreateComponents();

    // The form's own handlers, bound by this class.
    virtual bool OnCreate(WObject* source, WEventData* data) = 0;
    virtual bool OnClose(WObject* source, WEventData* data) = 0;
    // The form's control event map, connected at creation and disconnected at destruction.
    virtual ControlEventTables ControlTables() = 0;

private:
    bool CreateForm(WObject* source, WEventData* data);
    bool CloseForm(WObject* source, WEventData* data);
    bool DestroyComponents(WObject* source, WEventData* data);

    static const WEventTableEntry kFormEvents[];
};
