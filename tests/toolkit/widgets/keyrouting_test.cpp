// Enter and Escape in a form: default or cancel button, control 1 or 2, then the form's
// OKEvent or CancelEvent, each step only while nothing consumed the command. On Windows the
// dialog manager turns both keys into commands 1 and 2, as a click on a control of that id
// comes: the form still tells them apart.
#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAreArray;
using testform::Modeless;

// One row per key scenario. consuming lists the log entries whose handlers return true, and
// expected is the whole log after one key press.
struct RoutingCase {
    const char* name;
    guitest::Key key;
    const char* defaultButton;  // null: none set
    const char* cancelButton;
    const char* focus;          // control that has the focus when the key is pressed
    std::vector<std::string> consuming;
    std::vector<std::string> expected;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Searches only the four buttons and dereferences each, so call it only after OnCreate has bound
// them. Any other name, such as "textb_1", gives null.
WCommandButton* Button(Modeless& form, const char* name)
{
    for (WCommandButton* button : {form.ok.get(), form.cancel.get(), form.registerButton.get(), form.quitButton.get()}) {
        if (button->GetName() == name) {
            return button;
        }
    }
    return nullptr;
}

class KeyRoutingTest : public ::testing::TestWithParam<RoutingCase> {};

// Default and cancel buttons are set in onCreate, during Load. consume is filled after Load, so
// the Create entry is unaffected. Focus is set by tabbing and then checked, so the key really
// starts at c.focus.
TEST_P(KeyRoutingTest, OneKeyPressReachesEachStepOnceInTurn)
{
    const RoutingCase& c = GetParam();
    Modeless form;
    form.onCreate = [&c](Modeless& self) {
        if (c.defaultButton) {
            Button(self, c.defaultButton)->SetDefault(true);
        }
        if (c.cancelButton) {
            Button(self, c.cancelButton)->SetCancel(true);
        }
    };
    ASSERT_TRUE(form.Load());
    for (const std::string& entry : c.consuming) {
        form.consume[entry] = true;
    }
    const guitest::Handle window = guitest::WindowOf(form);
    const guitest::Handle focus = guitest::FindControl(window, c.focus);
    ASSERT_TRUE(focus);
    ASSERT_TRUE(guitest::Activate(window));
    guitest::FocusByTab(focus);
    ASSERT_EQ(guitest::NameOf(guitest::FocusedControl()), c.focus);
    form.log.clear();

    guitest::PressKey(focus, c.key);
    // The predicate never holds, so this only waits, letting the key press be handled before the
    // log is read.
    guitest::WaitFor([] { return false; }, 50);

    EXPECT_THAT(form.log, ElementsAreArray(c.expected));
    EXPECT_TRUE(form.IsVisible()) << "the default processing never closes the form";
}

// Traced for NobodyConsumesUpToOKEvent: Enter on combo_1 reaches cb_1, the default button, which
// returns false; then control 1 logs "Click ok" and returns false; then OKEvent logs "OK form".
// When ok is itself the default button it is logged once. Enter on a focused button presses only
// that button, even though nothing consumed it, while Escape on a focused button still runs the
// whole cancel chain.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRoutingTest,
    ::testing::Values(
        RoutingCase{"DefaultButtonConsumes", guitest::Key::Return, "cb_1", "cb_2", "textb_1", {"Click cb_1"}, {"Click cb_1"}},
        RoutingCase{"DefaultButtonDeclinesThenControlOne", guitest::Key::Return, "cb_1", "cb_2", "textb_1",
                    {"Click ok"}, {"Click cb_1", "Click ok"}},
        RoutingCase{"NobodyConsumesUpToOKEvent", guitest::Key::Return, "cb_1", "cb_2", "combo_1", {},
                    {"Click cb_1", "Click ok", "OK form"}},
        RoutingCase{"NoDefaultButton", guitest::Key::Return, nullptr, nullptr, "checkbox_1", {}, {"Click ok", "OK form"}},
        RoutingCase{"ControlOneIsTheDefaultButtonAndRunsOnce", guitest::Key::Return, "ok", nullptr, "textb_1", {},
                    {"Click ok", "OK form"}},
        RoutingCase{"EnterOnAFocusedButtonPressesOnlyIt", guitest::Key::Return, "cb_1", "cb_2", "cb_2", {},
                    {"Click cb_2"}},
        RoutingCase{"EnterOnFocusedControlOnePressesOnlyIt", guitest::Key::Return, "cb_1", "cb_2", "ok", {},
                    {"Click ok"}},
        RoutingCase{"CancelButtonConsumes", guitest::Key::Escape, "cb_1", "cb_2", "textb_1", {"Click cb_2"},
                    {"Click cb_2"}},
        RoutingCase{"NobodyConsumesUpToCancelEvent", guitest::Key::Escape, "cb_1", "cb_2", "lb_1", {},
                    {"Click cb_2", "Click cancel", "Cancel form"}},
        RoutingCase{"EscapeOnAFocusedButtonStillCancels", guitest::Key::Escape, nullptr, "cb_2", "cb_1", {},
                    {"Click cb_2", "Click cancel", "Cancel form"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A form whose default button and OKEvent share one handler, as a form that offers the
// same action by button and by the OK command does: one Enter runs it once.
class SharedOkForm : public WModelessDialog {
public:
    // Counts calls to SaveAndClose, which both the default button's click and OKEvent reach.
    int runs = 0;
    std::unique_ptr<WCommandButton> button;
    std::unique_ptr<WTextBox> text;

    SharedOkForm() { ConnectEvents(kFormEvents); }
    ~SharedOkForm() override { DisconnectEvents(kFormEvents); }

    // Binds only two children of "ID_TestForm", by the ids testform declares, and makes the button
    // the default.
    bool OnCreate(WObject*, WEventData*)
    {
        button = std::make_unique<WCommandButton>();
        button->LoadWindow(this, WResourceID(testform::kRegister));
        button->SetDefault(true);
        button->ConnectEvents(kButtonEvents, this);
        button->SetName("cb_1");
        text = std::make_unique<WTextBox>();
        text->LoadWindow(this, WResourceID(testform::kText));
        text->SetName("textb_1");
        return false;
    }
    bool OnDestroy(WObject*, WEventData*)
    {
        button.reset();
        text.reset();
        return false;
    }
    // Returns false so neither step consumes; one Enter then passes both the button click and
    // OKEvent, which is what lets the test show the handler still runs once.
    bool SaveAndClose(WObject*, WEventData*)
    {
        ++runs;
        return false;
    }

private:
    static const WEventTableEntry kFormEvents[];
    static const WEventTableEntry kButtonEvents[];
};

const WEventTableEntry SharedOkForm::kFormEvents[] = {
    {CreateEvent,  WHandler(&SharedOkForm::OnCreate)},
    {DestroyEvent, WHandler(&SharedOkForm::OnDestroy)},
    {OKEvent,      WHandler(&SharedOkForm::SaveAndClose)},
    {NullEvent,    nullptr},
};

const WEventTableEntry SharedOkForm::kButtonEvents[] = {
    {ClickEvent, WHandler(&SharedOkForm::SaveAndClose)},
    {NullEvent,  nullptr},
};

// Default and cancel buttons can come from the template's styles as well.
class TemplateButtonsForm : public WModelessDialog {
public:
    // Only yes gets a name, because only it is looked up by FindControl.
    std::vector<std::string> log;
    std::unique_ptr<WCommandButton> yes, no;

    TemplateButtonsForm() { ConnectEvents(kFormEvents); }
    ~TemplateButtonsForm() override { DisconnectEvents(kFormEvents); }

    bool OnCreate(WObject*, WEventData*)
    {
        yes = std::make_unique<WCommandButton>();
        no = std::make_unique<WCommandButton>();
        // Ids 10 and 11 are the items of kTemplateButtons.
        yes->LoadWindow(this, 10);
        no->LoadWindow(this, 11);
        yes->SetName("yes");
        yes->ConnectEvents(kYesEvents, this);
        no->ConnectEvents(kNoEvents, this);
        return false;
    }
    bool OnDestroy(WObject*, WEventData*)
    {
        yes.reset();
        no.reset();
        return false;
    }
    // Both handlers return true, so each key stops at its button and the form stays open.
    bool OnYes(WObject*, WEventData*)
    {
        log.push_back("yes");
        return true;
    }
    bool OnNo(WObject*, WEventData*)
    {
        log.push_back("no");
        return true;
    }

private:
    static const WEventTableEntry kFormEvents[];
    static const WEventTableEntry kYesEvents[];
    static const WEventTableEntry kNoEvents[];
};

const WEventTableEntry TemplateButtonsForm::kFormEvents[] = {
    {CreateEvent,  WHandler(&TemplateButtonsForm::OnCreate)},
    {DestroyEvent, WHandler(&TemplateButtonsForm::OnDestroy)},
    {NullEvent,    nullptr},
};
const WEventTableEntry TemplateButtonsForm::kYesEvents[] = {
    {ClickEvent, WHandler(&TemplateButtonsForm::OnYes)},
    {NullEvent,  nullptr},
};
const WEventTableEntry TemplateButtonsForm::kNoEvents[] = {
    {ClickEvent, WHandler(&TemplateButtonsForm::OnNo)},
    {NullEvent,  nullptr},
};

constexpr WDialogItemTemplate kTemplateButtons[] = {
    {10, WControlKind::PushButton, u8"はい", 10, 10, 40, 14, WStyle::TabStop | WStyle::DefaultButton},
    {11, WControlKind::PushButton, u8"いいえ", 60, 10, 40, 14, WStyle::TabStop | WStyle::CancelButton},
};
// This template is registered inside its test rather than during static initialisation.
const WDialogTemplate kTemplateButtonsForm{"ID_TemplateButtons", u8"ボタン", 0, 0, 110, 40, 0, nullptr,
                                          kTemplateButtons};

TEST(KeyRoutingTest, TemplateStylesMakeTheDefaultAndTheCancelButton)
{
    ASSERT_TRUE(WDialogTemplate::Register(kTemplateButtonsForm));
    TemplateButtonsForm form;
    ASSERT_TRUE(form.LoadWindow(nullptr, "ID_TemplateButtons"));
    const guitest::Handle window = guitest::WindowOf(form);
    ASSERT_TRUE(guitest::Activate(window));
    // The default button has the focus: Enter presses it, Escape the cancel button.
    const guitest::Handle yes = guitest::FindControl(window, "yes");
    guitest::FocusByTab(yes);
    guitest::PressKey(yes, guitest::Key::Return);
    guitest::PressKey(yes, guitest::Key::Escape);
    guitest::WaitFor([] { return false; }, 50);
    EXPECT_EQ(form.log, (std::vector<std::string>{"yes", "no"}));
}

TEST(KeyRoutingTest, AHandlerOnSeveralStepsRunsOncePerKeyPress)
{
    SharedOkForm form;
    ASSERT_TRUE(form.LoadWindow(nullptr, WResourceID("ID_TestForm")));
    const guitest::Handle window = guitest::WindowOf(form);
    ASSERT_TRUE(guitest::Activate(window));
    const guitest::Handle text = guitest::FindControl(window, "textb_1");
    guitest::FocusByTab(text);
    guitest::PressKey(text, guitest::Key::Return);
    guitest::WaitFor([] { return false; }, 50);
    // The default button and OKEvent share SaveAndClose, yet one Enter runs it once.
    EXPECT_EQ(form.runs, 1);
    guitest::PressButton(guitest::FindControl(window, "cb_1"));
    EXPECT_EQ(form.runs, 2) << "a click is a separate command";
}

// A click on control 1 is that button's click alone, whatever the default button is.
TEST(KeyRoutingTest, AClickOnControlOneIsNoEnter)
{
    Modeless form;
    form.onCreate = [](Modeless& self) { Button(self, "cb_1")->SetDefault(true); };
    ASSERT_TRUE(form.Load());
    form.log.clear();
    guitest::PressButton(guitest::FindControl(guitest::WindowOf(form), "ok"));
    // Neither the default cb_1 nor OKEvent follows a mouse click on ok.
    EXPECT_THAT(form.log, ElementsAreArray({"Click ok"}));
}

}  // namespace
