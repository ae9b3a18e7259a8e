// How modal windows leave the program's windows on Windows, read through the window tree:
// the owner takes input again before the modal form is hidden, a form whose owner is hidden
// has no owner (so it gets a taskbar button), message boxes give back the foreground, and
// the default button keeps its look when the focus leaves a push button.
#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"
#include "toolkit/widgets/wmessagebox.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using testform::Modal;
using testform::Modeless;

HWND Hwnd(guitest::Handle handle)
{
    return static_cast<HWND>(handle.Native());
}

// Watches the dialog being hidden: whether its owner took input again before that.
struct HideWatch {
    static inline HWND owner = nullptr;
    static inline WNDPROC next = nullptr;
    static inline int hides = 0;
    static inline bool ownerEnabledAtHide = false;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SHOWWINDOW && !wParam) {
            ++hides;
            ownerEnabledAtHide = ::IsWindowEnabled(owner) != 0;
        }
        return ::CallWindowProcW(next, window, message, wParam, lParam);
    }
};

TEST(Win32ModalWindowsTest, TheOwnerTakesInputAgainBeforeTheModalFormIsHidden)
{
    Modeless owner;
    ASSERT_TRUE(owner.Load());
    ASSERT_TRUE(guitest::Activate(guitest::WindowOf(owner)));
    HideWatch::owner = Hwnd(guitest::WindowOf(owner));
    HideWatch::hides = 0;
    Modal dialog;
    dialog.on["Click ok"] = [&dialog] { dialog.EndDialog(1); };
    bool ownerDisabledWhileRunning = false;
    HWND ownerOfDialog = nullptr;
    guitest::ActOnNextDialog([&](guitest::Handle window) {
        ownerDisabledWhileRunning = !::IsWindowEnabled(HideWatch::owner);
        ownerOfDialog = ::GetWindow(Hwnd(window), GW_OWNER);
        HideWatch::next = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
            Hwnd(window), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HideWatch::Procedure)));
        guitest::PressButton(guitest::FindControl(window, "ok"));
    });
    ASSERT_TRUE(dialog.Load(&owner));

    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_TRUE(ownerDisabledWhileRunning);
    EXPECT_EQ(ownerOfDialog, HideWatch::owner);
    EXPECT_EQ(HideWatch::hides, 1);
    EXPECT_TRUE(HideWatch::ownerEnabledAtHide);
    EXPECT_TRUE(::IsWindowEnabled(HideWatch::owner));
    EXPECT_EQ(::GetActiveWindow(), HideWatch::owner);
    owner.Destroy();
}

// A form owned by a hidden window would have no taskbar button and no place in the window
// switcher: while its owner is hidden it has none. A visible owner stays its owner.
TEST(Win32ModalWindowsTest, AFormWhoseOwnerIsHiddenHasNoOwner)
{
    for (const bool ownerShown : {true, false}) {
        Modeless owner;
        ASSERT_TRUE(owner.Load());
        owner.Show(ownerShown);
        HWND ownerWindow = Hwnd(guitest::WindowOf(owner));
        Modal dialog;
        HWND ownerOfDialog = reinterpret_cast<HWND>(-1);
        bool appWindow = false;
        guitest::ActOnNextDialog([&](guitest::Handle window) {
            ownerOfDialog = ::GetWindow(Hwnd(window), GW_OWNER);
            appWindow = ::GetWindowLongW(Hwnd(window), GWL_EXSTYLE) & WS_EX_APPWINDOW;
            guitest::PressKey(guitest::FindControl(window, "textb_1"), guitest::Key::Escape);
        });
        dialog.on["Cancel form"] = [&dialog] { dialog.EndDialog(2); };
        ASSERT_TRUE(dialog.Load(&owner));
        EXPECT_EQ(dialog.GetResult(), 2);
        EXPECT_EQ(ownerOfDialog, ownerShown ? ownerWindow : nullptr) << "owner shown: " << ownerShown;
        EXPECT_FALSE(appWindow) << "an unowned window gets its button without the style";
        owner.Destroy();
    }
}

TEST(Win32ModalWindowsTest, AMessageBoxGivesBackTheForegroundActiveWindowAndFocus)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    const guitest::Handle window = guitest::WindowOf(form);
    ASSERT_TRUE(guitest::Activate(window));
    const guitest::Handle list = guitest::FindControl(window, "lb_1");
    guitest::FocusByTab(list);
    ASSERT_EQ(::GetForegroundWindow(), Hwnd(window));

    WMessageBox box;
    box.SetOwner(&form);
    const auto seen = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    EXPECT_EQ(box.Show(), WMessageBox::AnswerOK);
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(::GetForegroundWindow(), Hwnd(window));
    EXPECT_EQ(::GetActiveWindow(), Hwnd(window));
    EXPECT_EQ(::GetFocus(), Hwnd(list));
    form.Destroy();
}

bool HasDefaultLook(guitest::Handle button)
{
    return (::GetWindowLongW(Hwnd(button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The dialog manager draws the look on a focused push button; when the focus goes on to a
// control of another kind, the form's default button has it again, and only that one.
TEST(Win32ModalWindowsTest, TheDefaultButtonHasItsLookAgainWhenTheFocusLeavesAPushButton)
{
    Modeless form;
    form.onCreate = [](Modeless& self) { self.registerButton->SetDefault(true); };
    ASSERT_TRUE(form.Load());
    const guitest::Handle window = guitest::WindowOf(form);
    ASSERT_TRUE(guitest::Activate(window));
    const guitest::Handle defaultButton = guitest::FindControl(window, "cb_1");
    const guitest::Handle other = guitest::FindControl(window, "cb_2");
    const guitest::Handle ok = guitest::FindControl(window, "ok");
    EXPECT_TRUE(HasDefaultLook(defaultButton));

    struct Step {
        const char* focus;
        const char* withLook;
    } steps[] = {{"cb_2", "cb_2"}, {"textb_1", "cb_1"}, {"ok", "ok"}, {"checkbox_1", "cb_1"},
                 {"cb_1", "cb_1"}, {"combo_1", "cb_1"}};
    for (const Step& step : steps) {
        guitest::FocusByTab(guitest::FindControl(window, step.focus));
        guitest::WaitFor([] { return false; }, 30);
        for (const guitest::Handle button : {defaultButton, other, ok}) {
            EXPECT_EQ(HasDefaultLook(button), guitest::NameOf(button) == step.withLook)
                << guitest::NameOf(button) << " with the focus on " << step.focus;
        }
    }

    // Enter from a text box still reaches the default button as before.
    guitest::FocusByTab(guitest::FindControl(window, "textb_1"));
    form.log.clear();
    guitest::PressKey(guitest::FindControl(window, "textb_1"), guitest::Key::Return);
    guitest::WaitFor([] { return false; }, 30);
    ASSERT_FALSE(form.log.empty());
    EXPECT_EQ(form.log.front(), "Click cb_1");
    form.Destroy();
}

}  // namespace
