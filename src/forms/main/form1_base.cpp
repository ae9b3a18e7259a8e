// Creating, binding and destroying the main form's components.
#include "forms/main/form1_base.h"

#include "forms/main/form1_template.h"
#include "toolkit/widgets/wfont.h"

// The form's own events; the controls' events are the form's business.
const WEventTableEntry __Form1_Base::kFormEvents[] = {
    {CreateEvent,  WHandler(&__Form1_Base::CreateForm)},
    {CloseEvent,   WHandler(&__Form1_Base::CloseForm)},
    {DestroyEvent, WHandler(&__Form1_Base::DestroyComponents)},
    {NullEvent,    nullptr},
};

// Registers the main form's template so it can be loaded by name, then connects kFormEvents, in
// the same order as the locator dialog's base.
__Form1_Base::__Form1_Base()
{
    RegisterForm1Template();
    ConnectEvents(kFormEvents, this);
}

// Unbinds the table the constructor connected.
__Form1_Base::~__Form1_Base()
{
    DisconnectEvents(kFormEvents, this);
}

// CreateEvent goes straight to the derived OnCreate; the components exist only once that handler
// calls CreateComponents, as Form1::OnCreate does before its start-up routine.
bool __Form1_Base::CreateForm(WObject* source, WEventData* data)
{
    return OnCreate(source, data);
}

// OnClose's result becomes the event's result; Form1's returns true, consuming the close.
bool __Form1_Base::CloseForm(WObject* source, WEventData* data)
{
    return OnClose(source, data);
}

// Not a handler itself: the derived OnCreate calls it. Of the 36 components, the file dialog and
// message box have no template items, so the table below binds the other 34 by id; ids 124 and 129
// are not used.
void __Form1_Base::CreateComponents()
{
    combo_1 = new WComboBox;
    textb_1 = new WTextBox;
    label_1 = new WLabel;
    label_2 = new WLabel;
    checkbox_1 = new WCheckBox;
    textb_3 = new WTextBox;
    checkbox_2 = new WCheckBox;
    textb_4 = new WTextBox;
    checkbox_3 = new WCheckBox;
    textb_5 = new WTextBox;
    checkbox_4 = new WCheckBox;
    textb_6 = new WTextBox;
    cb_2 = new WCommandButton;
    cb_3 = new WCommandButton;
    cb_4 = new WCommandButton;
    cb_5 = new WCommandButton;
    label_4 = new WLabel;
    label_5 = new WLabel;
    label_6 = new WLabel;
    label_7 = new WLabel;
    cb_8 = new WCommandButton;
    cb_9 = new WCommandButton;
    cb_10 = new WCommandButton;
    file_dialog = new WFileDialog;
    cb_11 = new WCommandButton;
    cb_1 = new WCommandButton;
    cb_6 = new WCommandButton;
    cb_7 = new WCommandButton;
    message_box = new WMessageBox;
    cb_12 = new WCommandButton;
    checkbox_5 = new WCheckBox;
    label_3 = new WLabel;
    combo_2 = new WComboBox;
    textb_7 = new WTextBox;
    label_8 = new WLabel;
    cb_13 = new WCommandButton;

    SetIcon("mok");
    SetFont(WFont(u8"9.ＭＳ Ｐゴシック.CharSet=128"));
    SetName("Form1");

    const struct {
        WControl* control;
        int id;
        const char* name;
    } controls[] = {
        {combo_1, 101, "combo_1"},       {textb_1, 102, "textb_1"},       {label_1, 103, "label_1"},
        {label_2, 104, "label_2"},       {checkbox_1, 105, "checkbox_1"}, {textb_3, 106, "textb_3"},
        {checkbox_2, 107, "checkbox_2"}, {textb_4, 108, "textb_4"},       {checkbox_3, 109, "checkbox_3"},
        {textb_5, 110, "textb_5"},       {checkbox_4, 111, "checkbox_4"}, {textb_6, 112, "textb_6"},
        {cb_2, 113, "cb_2"},             {cb_3, 114, "cb_3"},             {cb_4, 115, "cb_4"},
        {cb_5, 116, "cb_5"},             {label_4, 117, "label_4"},       {label_5, 118, "label_5"},
        {label_6, 119, "label_6"},       {label_7, 120, "label_7"},       {cb_8, 121, "cb_8"},
        {cb_9, 122, "cb_9"},             {cb_10, 123, "cb_10"},           {cb_11, 125, "cb_11"},
        {cb_1, 126, "cb_1"},             {cb_6, 127, "cb_6"},             {cb_7, 128, "cb_7"},
        {cb_12, 130, "cb_12"},           {checkbox_5, 131, "checkbox_5"}, {label_3, 132, "label_3"},
        {combo_2, 133, "combo_2"},       {textb_7, 134, "textb_7"},       {label_8, 135, "label_8"},
        {cb_13, 136, "cb_13"},
    };
    for (const auto& c : controls) {
        c.control->LoadWindow(this, c.id);
        c.control->SetName(c.name);
    }
    // What a screen reader says for the boxes without a caption: the label of their row.
    const struct {
        WControl* control;
        const char8_t* label;
    } rowLabels[] = {
        {combo_1, u8"ヘッダ"},
        {textb_1, u8"含まれる文字"},
        {checkbox_1, u8"振り分け先"},       {textb_3, u8"振り分け先"},
        {checkbox_2, u8"送信テンプレート"}, {textb_4, u8"送信テンプレート"},
        {checkbox_3, u8"返答テンプレート"}, {textb_5, u8"返答テンプレート"},
        {checkbox_4, u8"転送テンプレート"}, {textb_6, u8"転送テンプレート"},
        {checkbox_5, u8"固定"},
        {textb_7, u8"書き込まれる設定"},
    };
    // Each target row's check box and path box carry the same name.
    for (const auto& row : rowLabels) {
        row.control->SetAccessibleName(row.label);
    }

    // Combo heights count their drop-down lists in.
    combo_1->SetHeight(116, true);
    combo_2->SetHeight(116, true);
    label_1->SetAutoSize(true);
    // Every target row starts unticked; InitializeMainForm then disables each row's path box and
    // buttons.
    for (WCheckBox* box : {checkbox_1, checkbox_2, checkbox_3, checkbox_4, checkbox_5}) {
        box->SetChecked(false);
    }
    for (WCommandButton* button : {cb_2, cb_3, cb_4, cb_5, cb_8, cb_9, cb_10, cb_11, cb_1, cb_6, cb_7, cb_12, cb_13}) {
        button->SetPushed(false);
    }
    for (WCommandButton* button : {cb_3, cb_4, cb_5}) {
        button->SetAutoSize(true);
    }
    // cb_1, bound to RegisterRule, is the default button; cb_6, bound to RequestClose, is the
    // cancel button.
    cb_1->SetDefault(true);
    cb_6->SetCancel(true);

    file_dialog->SetParent(this);
    file_dialog->SetFlags(WFileDialog::Explorer | WFileDialog::EnableHook | WFileDialog::NoChangeDir |
                          WFileDialog::HideReadOnly);
    file_dialog->SetOKButtonText(u8"選択");
    // Browsing starts in C:\kori, the folder of the example path that the locator dialog shows.
    file_dialog->SetInitialDirectory("C:\\kori");
    file_dialog->SetTitle(u8"ファイル選択");
    message_box->SetOwner(this);

    // Connected last, because Form1::ControlTables names combo_1, the target rows and the form
    // itself; its tables are connected in list order, so the preview tables come after the
    // handlers they follow.
    ConnectControlEventTables(ControlTables(), this);
}

// Disconnection comes first, while ControlTables still names live components and still dispatches
// to the derived form; for that reason Form1's destructor destroys a window that is still open.
// Then all 36 components are deleted.
bool __Form1_Base::DestroyComponents(WObject*, WEventData*)
{
    DisconnectControlEventTables(ControlTables(), this);
    const WObject* components[] = {
        combo_1, textb_1, label_1, label_2, checkbox_1, textb_3, checkbox_2, textb_4, checkbox_3, textb_5,
        checkbox_4, textb_6, cb_2, cb_3, cb_4, cb_5, label_4, label_5, label_6, label_7, cb_8, cb_9, cb_10,
        file_dialog, cb_11, cb_1, cb_6, cb_7, message_box, cb_12, checkbox_5, label_3, combo_2, textb_7, label_8, cb_13,
    };
    for (const WObject* component : components) {
        delete component;
    }
    // Nulling restores the rule that every component is null outside the window's life, so no
    // dangling pointer outlives the window.
    combo_1 = combo_2 = nullptr;
    textb_1 = textb_3 = textb_4 = textb_5 = textb_6 = textb_7 = nullptr;
    label_1 = label_2 = label_3 = label_4 = label_5 = label_6 = label_7 = label_8 = nullptr;
    checkbox_1 = checkbox_2 = checkbox_3 = checkbox_4 = checkbox_5 = nullptr;
    cb_1 = cb_2 = cb_3 = cb_4 = cb_5 = cb_6 = cb_7 = cb_8 = cb_9 = cb_10 = cb_11 = cb_12 = cb_13 = nullptr;
    file_dialog = nullptr;
    message_box = nullptr;
    return false;
}
