// Creating, binding and destroying the INI location dialog's components.
#include "forms/locator/form3_base.h"

#include "forms/locator/form3_template.h"
#include "toolkit/widgets/wfont.h"

// The form's own events; the controls' events are the form's business.
const WEventTableEntry __Form3_Base::kFormEvents[] = {
    {CreateEvent,  WHandler(&__Form3_Base::CreateComponents)},
    {DestroyEvent, WHandler(&__Form3_Base::DestroyComponents)},
    {CloseEvent,   WHandler(&__Form3_Base::CloseDialog)},
    {NullEvent,    nullptr},
};

// Registers the "ID_Form3" template, so a later LoadWindow by that name can find it, and connects
// kFormEvents so that creation, destruction and closing reach the handlers below.
__Form3_Base::__Form3_Base()
{
    RegisterForm3Template();
    ConnectEvents(kFormEvents, this);
}

// Unbinds the same table the constructor connected.
__Form3_Base::~__Form3_Base()
{
    DisconnectEvents(kFormEvents, this);
}

// Runs on CreateEvent. The file dialog and message box have no template items, so only the eight
// controls are bound, each to the template item carrying its id; 107 is skipped here as in the
// template.
bool __Form3_Base::CreateComponents(WObject*, WEventData*)
{
    label_1 = new WLabel;
    label_2 = new WLabel;
    label_3 = new WLabel;
    label_4 = new WLabel;
    textb_1 = new WTextBox;
    cb_1 = new WCommandButton;
    file_dialog = new WFileDialog;
    cb_2 = new WCommandButton;
    cb_3 = new WCommandButton;
    message_box = new WMessageBox;

    SetIcon("mok");
    SetFont(WFont(u8"9.ＭＳ Ｐゴシック.CharSet=128"));
    SetName("Form3");

    const struct {
        WControl* control;
        int id;
        const char* name;
    } controls[] = {
        {label_1, 101, "label_1"}, {label_2, 102, "label_2"}, {label_3, 103, "label_3"},
        {label_4, 104, "label_4"}, {textb_1, 105, "textb_1"}, {cb_1, 106, "cb_1"},
        {cb_2, 108, "cb_2"},       {cb_3, 109, "cb_3"},
    };
    for (const auto& c : controls) {
        c.control->LoadWindow(this, c.id);
        c.control->SetName(c.name);
    }
    textb_1->SetAccessibleName(u8"KORIMAIL.iniファイルの位置");
    // All three buttons start unpushed; cb_2 (決定) becomes the default button and cb_3 (終了) the
    // cancel button.
    for (WCommandButton* button : {cb_1, cb_2, cb_3}) {
        button->SetPushed(false);
    }
    cb_2->SetDefault(true);
    cb_3->SetCancel(true);
    textb_1->SetText("");

    file_dialog->SetParent(this);
    file_dialog->SetFlags(WFileDialog::Explorer | WFileDialog::EnableHook | WFileDialog::NoChangeDir |
                          WFileDialog::HideReadOnly);
    file_dialog->SetOKButtonText(u8"選択");
    file_dialog->SetInitialDirectory("C:\\");
    file_dialog->SetTitle(u8"ファイル選択");
    message_box->SetOwner(this);

    // Connected last, because ControlTables, supplied by the derived form, names components that
    // must already exist; returning false leaves CreateEvent unconsumed.
    ConnectControlEventTables(ControlTables(), this);
    return false;
}

// Disconnects before deleting, while ControlTables can still name live components, then deletes
// all ten and nulls them so that every pointer is null again outside the window's life.
bool __Form3_Base::DestroyComponents(WObject*, WEventData*)
{
    DisconnectControlEventTables(ControlTables(), this);
    const WObject* components[] = {label_1, label_2, label_3, label_4, textb_1,
                                   cb_1, file_dialog, cb_2, cb_3, message_box};
    for (const WObject* component : components) {
        delete component;
    }
    label_1 = label_2 = label_3 = label_4 = nullptr;
    textb_1 = nullptr;
    cb_1 = cb_2 = cb_3 = nullptr;
    file_dialog = nullptr;
    message_box = nullptr;
    return false;
}

// Returning true marks the close event as consumed once DefaultClose has run.
bool __Form3_Base::CloseDialog(WObject*, WEventData*)
{
    DefaultClose();
    return true;
}
