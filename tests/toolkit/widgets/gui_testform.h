// A small form for the toolkit's GUI tests: one control of each kind, handlers that log.
#pragma once

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/widgets/wcheckbox.h"
#include "toolkit/widgets/wcombobox.h"
#include "toolkit/widgets/wcommandbutton.h"
#include "toolkit/widgets/wdialog.h"
#include "toolkit/widgets/wlabel.h"
#include "toolkit/widgets/wlistbox.h"
#include "toolkit/widgets/wmodelessdialog.h"
#include "toolkit/widgets/wtextbox.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testform {

enum Id {
    kOk = 1,  // the platform's OK and cancel ids
    kCancel = 2,
    kText = 101,
    kSortedCombo = 102,
    kList = 103,
    kCheck = 104,
    kLabel = 105,
    kRegister = 106,
    kQuit = 107,
    kHiddenText = 108,
    kPlainCombo = 109,
};

// The three list-like controls are what the item tests work on: sortedCombo and the list carry
// Sorted, which ItemControlTest::SetUp asserts, while plainCombo does not. Only the sorted combo
// has AcceptFiles, whose drops OnDrop records.
inline constexpr WDialogItemTemplate kItems[] = {
    {kText, WControlKind::TextBox, u8"", 10, 10, 100, 14, WStyle::TabStop | WStyle::Border},
    {kSortedCombo, WControlKind::ComboBox, nullptr, 10, 30, 100, 80,
     WStyle::TabStop | WStyle::Sorted | WStyle::DropDownList, WExStyle::AcceptFiles},
    {kList, WControlKind::ListBox, u8"一覧", 120, 10, 70, 60, WStyle::TabStop | WStyle::Sorted},
    {kCheck, WControlKind::CheckBox, u8"確認", 10, 50, 60, 12, WStyle::TabStop},
    {kLabel, WControlKind::Label, u8"ラベル", 10, 70, 60, 8},
    {kHiddenText, WControlKind::TextBox, u8"", 10, 90, 50, 14, WStyle::Hidden},
    {kPlainCombo, WControlKind::ComboBox, nullptr, 120, 80, 70, 60, WStyle::DropDownList},
    {kOk, WControlKind::PushButton, u8"OK", 10, 120, 40, 14, WStyle::TabStop},
    {kCancel, WControlKind::PushButton, u8"キャンセル", 55, 120, 40, 14, WStyle::TabStop},
    {kRegister, WControlKind::PushButton, u8"決定", 100, 120, 40, 14, WStyle::TabStop},
    {kQuit, WControlKind::PushButton, u8"終了", 145, 120, 40, 14, WStyle::TabStop},
};

inline const WDialogTemplate kTemplate{"ID_TestForm", u8"テスト", 20, 20, 200, 150, 0, u8"9.ＭＳ Ｐゴシック", kItems};
// Registering happens during static initialisation through this constant, so Load and SharedOkForm
// can find "ID_TestForm" by name without a test registering it first.
inline const bool kRegistered = WDialogTemplate::Register(kTemplate);

// Every handler logs "<event> <name of the source>", runs on[that text] and returns
// consume[that text].
template <class Base>
class TestForm : public Base {
public:
    // Each pointer is empty until OnCreate binds it and empty again after OnDestroy, and Controls
    // and ConnectButtons skip empty ones, so neither needs the window to exist.
    std::unique_ptr<WCommandButton> ok, cancel, registerButton, quitButton;
    std::unique_ptr<WTextBox> text, hiddenText;
    std::unique_ptr<WComboBox> sortedCombo, plainCombo;
    std::unique_ptr<WListBox> list;
    std::unique_ptr<WCheckBox> check;
    std::unique_ptr<WLabel> label;

    // Holds entries of the form "<event> <name>" in the order the handlers ran; tests clear it
    // after Load so the "Create form" entry is not counted.
    std::vector<std::string> log;
    // Focus moves with every click; only tests about it want LostFocusEvent in the log.
    bool logFocus = false;
    // Texts are set in most tests; only tests about it want ChangeEvent in the log.
    bool logChanges = false;
    // Keyed by the full log entry; Log reads it with operator[], which inserts false for a missing
    // key, so a handler consumes only entries a test set to true.
    std::map<std::string, bool> consume;
    // Runs when the handler that logs this text is called, before it returns.
    std::map<std::string, std::function<void()>> on;
    // Runs at the end of the form's CreateEvent, after the controls are bound.
    std::function<void(TestForm&)> onCreate;

    // The form table is connected before Load creates the window, which lets CreateEvent reach
    // OnCreate; the destructor disconnects the same table.
    TestForm() { this->ConnectEvents(kFormEvents); }
    ~TestForm() override { this->DisconnectEvents(kFormEvents); }

    bool Load(WWindow* parent = nullptr) { return this->LoadWindow(parent, WResourceID("ID_TestForm")); }

    // Binds every control by id and name, then names the form "form" so its own events log as
    // "<event> form". Command buttons are kept out of kControlEvents because each gets its own
    // table in ConnectButtons. onCreate runs after all of this, so it can already reach bound
    // buttons, and keyrouting_test.cpp uses it to set default and cancel buttons before Load
    // returns.
    bool OnCreate(WObject* source, WEventData*)
    {
        Bind(ok, kOk, "ok");
        Bind(cancel, kCancel, "cancel");
        Bind(registerButton, kRegister, "cb_1");
        Bind(quitButton, kQuit, "cb_2");
        Bind(text, kText, "textb_1");
        Bind(hiddenText, kHiddenText, "textb_2");
        Bind(sortedCombo, kSortedCombo, "combo_1");
        Bind(plainCombo, kPlainCombo, "combo_2");
        Bind(list, kList, "lb_1");
        Bind(check, kCheck, "checkbox_1");
        Bind(label, kLabel, "label_1");
        this->SetName("form");
        for (WWindow* control : Controls()) {
            if (!dynamic_cast<WCommandButton*>(control)) {
                control->ConnectEvents(kControlEvents, this);
            }
        }
        ConnectButtons(true);
        if (onCreate) {
            onCreate(*this);
        }
        // Logging last means on["Create form"] runs after onCreate and sees a fully bound form.
        return Log("Create", source);
    }

    // The connections are undone in the same split OnCreate made, and before the reset below,
    // since Controls and ConnectButtons find nothing once the pointers are empty.
    bool OnDestroy(WObject* source, WEventData*)
    {
        for (WWindow* control : Controls()) {
            if (!dynamic_cast<WCommandButton*>(control)) {
                control->DisconnectEvents(kControlEvents, this);
            }
        }
        ConnectButtons(false);
        ok.reset(), cancel.reset(), registerButton.reset(), quitButton.reset(), text.reset(), hiddenText.reset();
        sortedCombo.reset(), plainCombo.reset(), list.reset(), check.reset(), label.reset();
        return Log("Destroy", source);
    }

    bool OnClose(WObject* source, WEventData*) { return Log("Close", source); }
    bool OnOK(WObject* source, WEventData*) { return Log("OK", source); }
    bool OnCancel(WObject* source, WEventData*) { return Log("Cancel", source); }
    bool OnClick(WObject* source, WEventData*) { return Log("Click", source); }
    // Each push button has a handler of its own, as the program's forms have: one Enter
    // reaches a handler once, so buttons sharing one would hide each other.
    template <int Id>
    bool OnButton(WObject* source, WEventData*)
    {
        return Log("Click", source);
    }
    bool OnSelect(WObject* source, WEventData*) { return Log("Select", source); }
    // Because of the short circuit, with logFocus false nothing is logged, no on action runs and
    // the event is never consumed.
    bool OnLostFocus(WObject* source, WEventData*) { return logFocus && Log("LostFocus", source); }
    bool OnChange(WObject* source, WEventData*) { return logChanges && Log("Change", source); }
    // This handler is connected only for DropFileEvent, so the data is taken as
    // WDropFileEventData; lastDrop keeps a copy the test can read after the handler returns.
    bool OnDrop(WObject* source, WEventData* data)
    {
        lastDrop = *static_cast<WDropFileEventData*>(data);
        return Log("Drop", source);
    }

    WDropFileEventData lastDrop;

private:
    // Each table ends with a NullEvent entry. kControlEvents is connected on every bound
    // non-button control, with this form as the receiver.
    static inline const WEventTableEntry kFormEvents[] = {
        {CreateEvent, WHandler(&TestForm::OnCreate)},
        {DestroyEvent, WHandler(&TestForm::OnDestroy)},
        {CloseEvent, WHandler(&TestForm::OnClose)},
        {OKEvent, WHandler(&TestForm::OnOK)},
        {CancelEvent, WHandler(&TestForm::OnCancel)},
        {NullEvent, nullptr},
    };
    static inline const WEventTableEntry kControlEvents[] = {
        {ClickEvent, WHandler(&TestForm::OnClick)},
        {SelectEvent, WHandler(&TestForm::OnSelect)},
        {LostFocusEvent, WHandler(&TestForm::OnLostFocus)},
        {ChangeEvent, WHandler(&TestForm::OnChange)},
        {DropFileEvent, WHandler(&TestForm::OnDrop)},
        {NullEvent, nullptr},
    };

    // There is one table per button id, each naming a distinct OnButton<Id>, so no two buttons
    // share a handler function.
    template <int Id>
    static inline const WEventTableEntry kButtonEvents[] = {
        {ClickEvent, WHandler(&TestForm::template OnButton<Id>)},
        {NullEvent, nullptr},
    };

    // Buttons that are not bound are skipped, so the call does nothing for them before Bind or
    // after the reset in OnDestroy.
    void ConnectButtons(bool connect)
    {
        const std::pair<WCommandButton*, const WEventTableEntry*> buttons[] = {
            {ok.get(), kButtonEvents<kOk>},
            {cancel.get(), kButtonEvents<kCancel>},
            {registerButton.get(), kButtonEvents<kRegister>},
            {quitButton.get(), kButtonEvents<kQuit>},
        };
        for (const auto& [button, table] : buttons) {
            if (button) {
                connect ? button->ConnectEvents(table, this) : button->DisconnectEvents(table, this);
            }
        }
    }

    // Loads the child window that has this id under the form. The name given here is what Log
    // writes and what guitest::FindControl searches for.
    template <class Control>
    void Bind(std::unique_ptr<Control>& member, int id, const char* name)
    {
        member = std::make_unique<Control>();
        member->LoadWindow(this, WResourceID(id));
        member->SetName(name);
    }

    // The order here is fixed, buttons first; empty pointers are left out.
    std::vector<WWindow*> Controls()
    {
        std::vector<WWindow*> all;
        for (WWindow* control : std::initializer_list<WWindow*>{
                 ok.get(), cancel.get(), registerButton.get(), quitButton.get(), text.get(), hiddenText.get(),
                 sortedCombo.get(), plainCombo.get(), list.get(), check.get(), label.get()}) {
            if (control) {
                all.push_back(control);
            }
        }
        return all;
    }

    // A source that is not a WWindow logs as "?". The on action runs after push_back, so it
    // already sees its own entry in the log. The return value decides whether routing goes on:
    // with consume["Click cb_1"] true, Enter stops at the default button, as in
    // DefaultButtonConsumes.
    bool Log(const char* event, WObject* source)
    {
        auto* window = dynamic_cast<WWindow*>(source);
        const std::string entry = std::string(event) + " " + (window ? window->GetName().GetText() : "?");
        log.push_back(entry);
        if (const auto action = on.find(entry); action != on.end()) {
            action->second();
        }
        return consume[entry];
    }
};

using Modeless = TestForm<WModelessDialog>;
using Modal = TestForm<WDialog>;

}  // namespace testform
