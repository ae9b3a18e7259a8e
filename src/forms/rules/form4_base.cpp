// Creating, binding and destroying the list of rules' components.
#include "forms/rules/form4_base.h"

#include "forms/rules/form4_template.h"
#include "toolkit/widgets/wfont.h"

// The form's own events; the controls' events are the form's business.
const WEventTableEntry __Form4_Base::kFormEvents[] = {
    {CreateEvent,  WHandler(&__Form4_Base::CreateComponents)},
    {DestroyEvent, WHandler(&__Form4_Base::DestroyComponents)},
    {CloseEvent,   WHandler(&__Form4_Base::CloseDialog)},
    {NullEvent,    nullptr},
};

__Form4_Base::__Form4_Base()
{
    // The template is registered before any window is made from it, and the form events stay
    // connected until the destructor, so CreateComponents runs on each create event.
    RegisterForm4Template();
    ConnectEvents(kFormEvents, this);
}

__Form4_Base::~__Form4_Base()
{
    DisconnectEvents(kFormEvents, this);
}

bool __Form4_Base::CreateComponents(WObject*, WEventData*)
{
    // The components are made on create and deleted on destroy, which keeps the pointers null
    // outside the window's life.
    label_1 = new WLabel;
    textb_1 = new WTextBox;
    lv_1 = new WListView;
    cb_1 = new WCommandButton;
    cb_2 = new WCommandButton;
    cb_3 = new WCommandButton;
    cb_4 = new WCommandButton;
    cb_5 = new WCommandButton;
    cb_6 = new WCommandButton;
    message_box = new WMessageBox;

    SetIcon("mok");
    SetFont(WFont(u8"9.ＭＳ Ｐゴシック.CharSet=128"));
    SetName("Form4");

    const struct {
        WControl* control;
        int id;
        const char* name;
    } controls[] = {
        {label_1, 101, "label_1"}, {textb_1, 102, "textb_1"}, {lv_1, 103, "lv_1"}, {cb_1, 104, "cb_1"},
        {cb_2, 105, "cb_2"},       {cb_3, 106, "cb_3"},       {cb_4, 107, "cb_4"}, {cb_5, 108, "cb_5"},
        {cb_6, 109, "cb_6"},
    };
    // Each control is bound to the template item with its id, 101 to 109, and then named;
    // message_box has no item and is not bound.
    for (const auto& c : controls) {
        c.control->LoadWindow(this, c.id);
        c.control->SetName(c.name);
    }
    textb_1->SetAccessibleName(u8"絞り込み");
    lv_1->SetAccessibleName(u8"設定");
    for (WCommandButton* button : {cb_1, cb_2, cb_3, cb_4, cb_5, cb_6}) {
        button->SetPushed(false);
    }
    // cb_6 answers the cancel key, as its template item also marks it.
    cb_6->SetCancel(true);
    textb_1->SetText("");
    message_box->SetOwner(this);

    // The control tables are connected only after every control is bound, and OnCreate runs last,
    // so the derived form meets live controls with their handlers in place.
    ConnectControlEventTables(ControlTables(), this);
    OnCreate();
    return false;
}

bool __Form4_Base::DestroyComponents(WObject*, WEventData*)
{
    // Disconnecting needs the pointers to still reach the controls, so it comes before the
    // deletes.
    DisconnectControlEventTables(ControlTables(), this);
    const WObject* components[] = {label_1, textb_1, lv_1, cb_1, cb_2, cb_3, cb_4, cb_5, cb_6, message_box};
    for (const WObject* component : components) {
        delete component;
    }
    // The pointers are reset so none points at a deleted control until the next create.
    label_1 = nullptr;
    textb_1 = nullptr;
    lv_1 = nullptr;
    cb_1 = cb_2 = cb_3 = cb_4 = cb_5 = cb_6 = nullptr;
    message_box = nullptr;
    return false;
}

bool __Form4_Base::CloseDialog(WObject*, WEventData*)
{
    // Returning true marks the close event as handled here through DefaultClose.
    DefaultClose();
    return true;
}
