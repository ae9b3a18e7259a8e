// Enter and Escape in a form on Windows, where the dialog manager turns them into commands
// 1 and 2, as a click on a control of that id comes: default or cancel button, control 1 or
// 2, then the form's OKEvent or CancelEvent, each step only while nothing consumed it.
#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAreArray;
using testform::Modeless;

// One Enter or Escape scenario: the default and cancel buttons, the focused control, the log
// entries whose handlers consume the key, and the log expected afterwards, in order.
struct RoutingCase {
    const char* name;
    guitest::Key key;
    const char* defaultButton;  // null: none set
    const char* cancelButton;
    const char* focus;  // control that has the focus when the key is pressed
    // Each entry named here stops the routing at that step, so the later steps never appear in the
    // log.
    std::vector<std::string> consuming;
    std::vector<std::string> expected;
};

// Lets gtest print the case's name in failure output instead of the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Searches only the form's four command buttons and returns null for any other name. Because of
// that, defaultButton and cancelButton must name one of these four.
WCommandButton* Button(Modeless& form, const char* name)
{
    for (WCommandButton* button : {form.ok.get(), form.cancel.get(), form.registerButton.get(), form.quitButton.get()}) {
        if (button->GetName() == name) {
            return button;
        }
    }
    return nullptr;
}

// Runs as a value-parameterized suite; each case below becomes one test named by its name field.
class Win32KeyRoutingTest : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(Win32KeyRoutingTest, OneKeyPressReachesEachStepOnceInTurn)
{
    const RoutingCase& c = GetParam();
    Modeless form;
    // Set before Load, so the buttons get their default and cancel roles as the form is created.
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
    // Routing depends on the focused control, for example Enter on a focused push button presses
    // only that button, so the focus is asserted before the key is sent.
    ASSERT_EQ(guitest::NameOf(guitest::FocusedControl()), c.focus);
    // Cleared after focusing, so the log holds only what the key press causes.
    form.log.clear();

    guitest::PressKey(focus, c.key);
    // The predicate never holds, so this just waits 50 ms for the messages posted by the key press
    // to be handled.
    guitest::WaitFor([] { return false; }, 50);

    EXPECT_THAT(form.log, ElementsAreArray(c.expected));
    EXPECT_TRUE(form.IsVisible()) << "the default processing never closes the form";
}

// In ControlOneIsTheDefaultButtonAndRunsOnce, ok is both the default button and control 1, yet it
// is clicked only once. Enter on a focused button presses only that button, while Escape on a
// focused button still runs the whole cancel route.
INSTANTIATE_TEST_SUITE_P(
    Cases, Win32KeyRoutingTest,
    ::testing::Values(
        RoutingCase{"DefaultButtonConsumes", guitest::Key::Return, "cb_1", "cb_2", "textb_1", {"Click cb_1"},
                    {"Click cb_1"}},
        RoutingCase{"DefaultButtonDeclinesThenControlOne", guitest::Key::Return, "cb_1", "cb_2", "textb_1",
                    {"Click ok"}, {"Click cb_1", "Click ok"}},
        RoutingCase{"NobodyConsumesUpToOKEvent", guitest::Key::Return, "cb_1", "cb_2", "combo_1", {},
                    {"Click cb_1", "Click ok", "OK form"}},
        RoutingCase{"NoDefaultButton", guitest::Key::Return, nullptr, nullptr, "checkbox_1", {},
                    {"Click ok", "OK form"}},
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

// A click on control 1 is that button's click alone, whatever the default button is.
TEST(Win32KeyRoutingTest, AClickOnControlOneIsNoEnter)
{
    Modeless form;
    form.onCreate = [](Modeless& self) { Button(self, "cb_1")->SetDefault(true); };
    ASSERT_TRUE(form.Load());
    form.log.clear();
    // A direct click on ok logs only its own click: the default button cb_1 is not clicked and
    // OKEvent does not run.
    guitest::PressButton(guitest::FindControl(guitest::WindowOf(form), "ok"));
    EXPECT_THAT(form.log, ElementsAreArray({"Click ok"}));
}

}  // namespace
