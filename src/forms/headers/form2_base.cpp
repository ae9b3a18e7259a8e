// Creating, binding and destroying the header list editor's components.
#include "forms/headers/form2_base.h"

#include "forms/headers/form2_template.h"
#include "toolkit/widgets/wfont.h"

// The form's own events; the controls' events are the form's business.
const WEventTableEntry __Form2_Base::kFormEvents[] = {
    {CreateEvent,  WHandler(&__Form2_Base::CreateComponents)},
    {DestroyEvent, WHandler(&__Form2_Base::DestroyComponents)},
    {CloseEvent,   WHandler(&__Form2_Base::CloseDialog)},
    {NullEvent,    nullptr},
};

__Form2_Base::__Form2_Base()
{
    // Every construction registers the template, so "ID_Form2" is known before the dialog's window
    // is made.
    RegisterForm2Template();
    ConnectEvents(kFormEvents, this);
}

__Form2_Base::~__Form2_Base()
{
    DisconnectEvents(kFormEvents, this);
}

bool __Form2_Base::CreateComponents(WObject*, WEventData*)
{
    // Components are created when the window is created and freed in DestroyComponents, which
    // keeps them null outside the window's life.
    lb_1 = new WListBox;
    cb_1 = new WCommandButton;
    cb_2 = new WCommandButton;
    lb_2 = new WListBox;
    textb_1 = new WTextBox;
    cb_3 = new WCommandButton;
    cb_4 = new WCommandButton;
    cb_5 = new WCommandButton;
    cb_6 = new WCommandButton;
    label_1 = new WLabel;
    label_2 = new WLabel;
    label_3 = new WLabel;
    message_box = new WMessageBox;

    SetIcon("mok");
    SetFont(WFont(u8"9.ＭＳ Ｐゴシック.CharSet=128"));
    SetName("Form2");

    // The ids match the template items 101 to 112; LoadWindow attaches each object to this
    // dialog's item with that id.
    const struct {
        WControl* control;
        int id;
        const char* name;
    } controls[] = {
        {lb_1, 101, "lb_1"}, {cb_1, 102, "cb_1"},       {cb_2, 103, "cb_2"},       {lb_2, 104, "lb_2"},
        {textb_1, 105, "textb_1"}, {cb_3, 106, "cb_3"}, {cb_4, 107, "cb_4"},       {cb_5, 108, "cb_5"},
        {cb_6, 109, "cb_6"}, {label_1, 110, "label_1"}, {label_2, 111, "label_2"}, {label_3, 112, "label_3"},
    };
    for (const auto& c : controls) {
        c.control->LoadWindow(this, c.id);
        c.control->SetName(c.name);
    }
    // The lists and the text box are named by the labels above and beside them.
    lb_1->SetAccessibleName(u8"選択範囲外のヘッダ");
    lb_2->SetAccessibleName(u8"選択範囲内のヘッダ");
    textb_1->SetAccessibleName(u8"追加するヘッダ");
    // All six buttons start unpushed; then cb_3 becomes the default button for Enter and cb_4 the
    // cancel button for Escape.
    for (WCommandButton* button : {cb_1, cb_2, cb_3, cb_4, cb_5, cb_6}) {
        button->SetPushed(false);
    }
    cb_3->SetDefault(true);
    cb_4->SetCancel(true);
    // The box is owned by the dialog, so its messages belong to this window.
    message_box->SetOwner(this);

    // ControlTables is the derived form's map; the same map is used again at destruction.
    ConnectControlEventTables(ControlTables(), this);
    // The lists existed before their handlers were bound, so they hear of their creation now.
    WEventData data;
    // These events run OpenNoselectList and OpenSelectList, which fill both lists from their
    // files.
    lb_1->TriggerEvent(CreateEvent, lb_1, &data);
    lb_2->TriggerEvent(CreateEvent, lb_2, &data);
    return false;
}

bool __Form2_Base::DestroyComponents(WObject*, WEventData*)
{
    // Handlers are unbound through the same map before the controls are deleted, while its
    // pointers are still live.
    DisconnectControlEventTables(ControlTables(), this);
    const WObject* components[] = {lb_1, cb_1, cb_2, lb_2, textb_1, cb_3, cb_4,
                                   cb_5, cb_6, label_1, label_2, label_3, message_box};
    for (const WObject* component : components) {
        delete component;
    }
    // Clearing the pointers restores the rule that components are null outside the window's life,
    // ready for a later creation.
    lb_1 = lb_2 = nullptr;
    cb_1 = cb_2 = cb_3 = cb_4 = cb_5 = cb_6 = nullptr;
    textb_1 = nullptr;
    label_1 = label_2 = label_3 = nullptr;
    message_box = nullptr;
    return false;
}

bool __Form2_Base::CloseDialog(WObject*, WEventData*)
{
    // Returns true to report the close event as handled, unlike the form's other handlers.
    DefaultClose();
    return true;
}
