// Enter and Escape in a form: default or cancel button, control 1 or 2, then the form's
// OKEvent or CancelEvent, each step only while nothing consumed the command.
#include "toolkit/widgets/gui_testform.h"
#include "support/qt/qtwidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

namespace {

using ::testing::ElementsAreArray;
using testform::Modeless;

// One Enter or Escape scenario: which buttons are default and cancel, which control has focus,
// which handlers consume the command, and every log entry expected.
struct RoutingCase {
    const char* name;
    Qt::Key key;
    const char* defaultButton;  // null: none set
    const char* cancelButton;
    const char* focus;          // control that has the focus when the key is pressed
    // Log entries whose handlers consume the command, which stops routing after that step.
    std::vector<std::string> consuming;
    // All log entries the single key press must produce, in order.
    std::vector<std::string> expected;
};

// Lets gtest name a failing case by its name field instead of printing the struct's bytes.
void PrintTo(const RoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Searches only the form's four command buttons by name and returns nullptr when none matches.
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

TEST_P(KeyRoutingTest, OneKeyPressReachesEachStepOnceInTurn)
{
    const RoutingCase& c = GetParam();
    Modeless form;
    // onCreate is set before Load, so the default and cancel buttons are in place before any key
    // reaches the form.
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
        // Consuming entries are set after Load, so nothing raised during loading is affected.
        form.consume[entry] = true;
    }
    QWidget* focus = guitest::FindControl(guitest::WidgetOf(form), c.focus);
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(guitest::WidgetOf(form)));
    focus->setFocus();
    form.log.clear();

    QTest::keyClick(focus, c.key);
    // Events queued by the key click are processed so that every routing step has run before the
    // log is compared.
    QCoreApplication::processEvents();

    EXPECT_THAT(form.log, ElementsAreArray(c.expected));
    EXPECT_TRUE(form.IsVisible()) << "the default processing never closes the form";
}

// For example, in DefaultButtonDeclinesThenControlOne the default button cb_1 is clicked but does
// not consume. Control "ok" is clicked next and consumes, so "OK form" never appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRoutingTest,
    ::testing::Values(
        RoutingCase{"DefaultButtonConsumes", Qt::Key_Return, "cb_1", "cb_2", "textb_1", {"Click cb_1"}, {"Click cb_1"}},
        RoutingCase{"DefaultButtonDeclinesThenControlOne", Qt::Key_Return, "cb_1", "cb_2", "textb_1",
                    {"Click ok"}, {"Click cb_1", "Click ok"}},
        RoutingCase{"NobodyConsumesUpToOKEvent", Qt::Key_Enter, "cb_1", "cb_2", "combo_1", {},
                    {"Click cb_1", "Click ok", "OK form"}},
        RoutingCase{"NoDefaultButton", Qt::Key_Return, nullptr, nullptr, "checkbox_1", {}, {"Click ok", "OK form"}},
        RoutingCase{"ControlOneIsTheDefaultButtonAndRunsOnce", Qt::Key_Return, "ok", nullptr, "textb_1", {},
                    {"Click ok", "OK form"}},
        RoutingCase{"EnterOnAFocusedButtonPressesOnlyIt", Qt::Key_Return, "cb_1", "cb_2", "cb_2", {},
                    {"Click cb_2"}},
        RoutingCase{"CancelButtonConsumes", Qt::Key_Escape, "cb_1", "cb_2", "textb_1", {"Click cb_2"},
                    {"Click cb_2"}},
        RoutingCase{"NobodyConsumesUpToCancelEvent", Qt::Key_Escape, "cb_1", "cb_2", "lb_1", {},
                    {"Click cb_2", "Click cancel", "Cancel form"}},
        RoutingCase{"EscapeOnAFocusedButtonStillCancels", Qt::Key_Escape, nullptr, "cb_2", "cb_1", {},
                    {"Click cb_2", "Click cancel", "Cancel form"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A form whose default button and OKEvent share one handler, as a form that offers the
// same action by button and by the OK command does: one Enter runs it once.
class SharedOkForm : public WModelessDialog {
public:
    int runs = 0;
    std::unique_ptr<WCommandButton> button;

    // The form's events are connected for the whole life of the object and disconnected in the
    // destructor.
    SharedOkForm() { ConnectEvents(kFormEvents); }
    ~SharedOkForm() override { DisconnectEvents(kFormEvents); }

    bool OnCreate(WObject*, WEventData*)
    {
        button = std::make_unique<WCommandButton>();
        button->LoadWindow(this, WResourceID(testform::kRegister));
        // The default button's Click and the form's OKEvent both lead to SaveAndClose, so one
        // Enter could reach the handler twice.
        button->SetDefault(true);
        button->ConnectEvents(kButtonEvents, this);
        return false;
    }
    bool OnDestroy(WObject*, WEventData*)
    {
        button.reset();
        return false;
    }
    bool SaveAndClose(WObject*, WEventData*)
    {
        ++runs;
        // Returning false consumes nothing, so on Enter routing goes on past the button to
        // OKEvent. The test still expects only one run per key press.
        return false;
    }

private:
    static const WEventTableEntry kFormEvents[];
    static const WEventTableEntry kButtonEvents[];
};

// Each table ends with a NullEvent entry.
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
    std::vector<std::string> log;
    std::unique_ptr<WCommandButton> yes, no;

    TemplateButtonsForm() { ConnectEvents(kFormEvents); }
    ~TemplateButtonsForm() override { DisconnectEvents(kFormEvents); }

    bool OnCreate(WObject*, WEventData*)
    {
        yes = std::make_unique<WCommandButton>();
        no = std::make_unique<WCommandButton>();
        // IDs 10 and 11 are the two items of kTemplateButtons; no SetDefault or SetCancel is
        // called, so only the template styles mark the buttons.
        yes->LoadWindow(this, 10);
        no->LoadWindow(this, 11);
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
    bool OnYes(WObject*, WEventData*)
    {
        log.push_back("yes");
        // Returning true consumes the command, so Enter stops at this button and the log gains
        // exactly one "yes".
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

// The DefaultButton and CancelButton style flags on these items are what the test relies on to
// route Enter and Escape.
constexpr WDialogItemTemplate kTemplateButtons[] = {
    {10, WControlKind::PushButton, u8"はい", 10, 10, 40, 14, WStyle::TabStop | WStyle::DefaultButton},
    {11, WControlKind::PushButton, u8"いいえ", 60, 10, 40, 14, WStyle::TabStop | WStyle::CancelButton},
};
const WDialogTemplate kTemplateButtonsForm{"ID_TemplateButtons", u8"ボタン", 0, 0, 110, 40, 0, nullptr,
                                          kTemplateButtons};

TEST(KeyRoutingTest, TemplateStylesMakeTheDefaultAndTheCancelButton)
{
    // The template must be registered before LoadWindow can find it by name.
    ASSERT_TRUE(WDialogTemplate::Register(kTemplateButtonsForm));
    TemplateButtonsForm form;
    ASSERT_TRUE(form.LoadWindow(nullptr, "ID_TemplateButtons"));
    QTest::keyClick(guitest::WidgetOf(form), Qt::Key_Return);
    QTest::keyClick(guitest::WidgetOf(form), Qt::Key_Escape);
    // Enter reaches the template's default button and Escape its cancel button, each exactly once.
    EXPECT_EQ(form.log, (std::vector<std::string>{"yes", "no"}));
}

TEST(KeyRoutingTest, AHandlerOnSeveralStepsRunsOncePerKeyPress)
{
    SharedOkForm form;
    ASSERT_TRUE(form.LoadWindow(nullptr, WResourceID("ID_TestForm")));
    QTest::keyClick(guitest::WidgetOf(form), Qt::Key_Return);
    EXPECT_EQ(form.runs, 1);
    // Pressing the button directly runs the handler through Click alone, adding exactly one run.
    guitest::PressButton(guitest::WidgetOf(*form.button));
    EXPECT_EQ(form.runs, 2) << "a click is a separate command";
}

}  // namespace
