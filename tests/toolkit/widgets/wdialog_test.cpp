// Forms from templates: creation, modal runs, closing, destruction and quit requests.
#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"
#include "toolkit/widgets/wexeapplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testform::Modal;
using testform::Modeless;

TEST(FormTest, MissingTemplateFailsWithTheResourceMessage)
{
    Modeless form;
    Modal dialog;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(form.LoadWindow(nullptr, WResourceID("ID_Missing")));
    EXPECT_FALSE(dialog.LoadWindow(nullptr, WResourceID("ID_Missing")));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Unable to find dialog resource"));
    EXPECT_FALSE(form.HasWindow());
    EXPECT_TRUE(form.log.empty()) << "no CreateEvent without a window";
}

TEST(FormTest, TemplateNameMatchesWithoutRegardToCaseAndCreateEventBindsTheControls)
{
    Modeless form;
    // The name differs from the test form's template only in case, and it still loads.
    ASSERT_TRUE(form.LoadWindow(nullptr, WResourceID("id_testFORM")));
    EXPECT_THAT(form.log, ElementsAre("Create form"));
    EXPECT_TRUE(form.IsVisible()) << "the template does not hide the form";
    EXPECT_EQ(form.GetText(), WString(u8"テスト"));
    EXPECT_EQ(form.registerButton->GetText(), WString(u8"決定"));
    EXPECT_EQ(form.registerButton->GetId(), testform::kRegister);
    EXPECT_TRUE(form.text->IsVisible());
    EXPECT_FALSE(form.hiddenText->IsVisible()) << "hidden in the template";
}

TEST(FormTest, TabMovesThroughTabStopsInTemplateOrder)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    const guitest::Handle window = guitest::WindowOf(form);
    // The window must be active for focus and key presses to reach it.
    ASSERT_TRUE(guitest::Activate(window));
    guitest::FocusByTab(guitest::FindControl(window, "textb_1"));
    std::vector<std::string> order;
    // Eight Tab presses go once around the eight tab stops and end back on textb_1. The short wait
    // lets each focus change be processed before it is read.
    for (int i = 0; i < 8; ++i) {
        guitest::PressKey(guitest::FocusedControl(), guitest::Key::Tab);
        guitest::WaitFor([] { return false; }, 10);
        order.push_back(guitest::NameOf(guitest::FocusedControl()));
    }
    // The label takes no focus, the hidden text box and the combo box without tab stop
    // are passed over, and the last tab stop leads back to the first.
    EXPECT_THAT(order, ElementsAre("combo_1", "lb_1", "checkbox_1", "ok", "cancel", "cb_1", "cb_2", "textb_1"));
}

TEST(FormTest, CloseIsQueuedAndItsDefaultDestroysTheWindow)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    form.log.clear();
    // Close only queues the request, so the log stays empty until the message loop runs inside
    // WaitFor.
    ASSERT_TRUE(form.Close());
    EXPECT_TRUE(form.log.empty()) << "nothing happens before the message loop runs";
    EXPECT_TRUE(guitest::WaitFor([&form] { return !form.HasWindow(); }, 1000));
    EXPECT_THAT(form.log, ElementsAre("Close form", "Destroy form"));
    EXPECT_FALSE(form.HasWindow());
}

TEST(FormTest, ACloseEventHandlerThatConsumesKeepsTheForm)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    form.log.clear();
    // Makes the form's Close handler consume the event, so the default that would destroy the
    // window does not run.
    form.consume["Close form"] = true;
    guitest::Close(guitest::WindowOf(form));  // the close box
    guitest::WaitFor([&form] { return !form.log.empty(); }, 1000);
    // Waits a further 20 ms so that a Destroy, had one followed, would have been logged.
    guitest::WaitFor([] { return false; }, 20);
    EXPECT_THAT(form.log, ElementsAre("Close form"));
    EXPECT_TRUE(form.IsVisible());
}

TEST(FormTest, DestroyedFormLeavesItsControlsWithoutWindow)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    WTextBox kept;  // bound, but not owned by the form's handlers
    // Binding a second widget to an id that is already bound fails.
    ASSERT_TRUE(kept.LoadWindow(&form, WResourceID(testform::kHiddenText)) == false) << "bound already";
    WCheckBox wrongKind;
    EXPECT_FALSE(wrongKind.LoadWindow(&form, WResourceID(testform::kText))) << "a text box is no check box";
    WListBox extra;
    // Drops the form's own list box widget, freeing kList so extra can bind to it.
    form.list.reset();
    ASSERT_TRUE(extra.LoadWindow(&form, WResourceID(testform::kList)));
    extra.AddItem("a");

    ASSERT_TRUE(form.Destroy());
    EXPECT_EQ(form.log.back(), "Destroy form");
    EXPECT_FALSE(form.HasWindow());
    // After the form is destroyed, extra has no window: its count is 0, its text is empty and
    // SetText fails.
    EXPECT_FALSE(extra.HasWindow());
    EXPECT_EQ(extra.GetCount(), 0);
    EXPECT_TRUE(extra.GetText().IsEmpty());
    EXPECT_FALSE(extra.SetText("x"));
    EXPECT_FALSE(form.Destroy()) << "no window any more";
}

TEST(DialogTest, LoadWindowRunsUntilEndDialogAndReturnsWithItsResult)
{
    Modeless owner;
    ASSERT_TRUE(owner.Load());
    Modeless other;
    ASSERT_TRUE(other.Load());
    // Disabled before the dialog, so re-enabling afterwards must leave this form alone.
    other.Enable(false);
    Modal dialog;
    dialog.on["Click cb_1"] = [&] { dialog.EndDialog(7); };
    bool ownerEnabledMeanwhile = true;
    // The act runs while the modal dialog is up. It records whether the owner was disabled then,
    // and presses cb_1, whose handler ends the dialog with 7.
    const auto seen = guitest::ActOnNextDialog([&](guitest::Handle window) {
        ownerEnabledMeanwhile = owner.IsEnabled();
        EXPECT_TRUE(dialog.IsEnabled());
        guitest::PressButton(guitest::FindControl(window, "cb_1"));
    });

    ASSERT_TRUE(dialog.Load(&owner));
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->caption, guitest::Utf8(u8"テスト"));
    EXPECT_EQ(dialog.GetResult(), 7);
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(owner.IsEnabled()) << "enabled again afterwards";
    EXPECT_FALSE(other.IsEnabled()) << "was disabled before and stays so";
    EXPECT_FALSE(dialog.HasWindow());
    EXPECT_THAT(dialog.log, ElementsAre("Create form", "Click cb_1", "Destroy form"));
}

TEST(DialogTest, DestroyAndTheDefaultCloseEndTheDialogWithResultZero)
{
    Modal destroyed;
    // A Destroy after EndDialog(5) still leaves the result at 0.
    destroyed.on["Click cb_1"] = [&] {
        destroyed.EndDialog(5);
        destroyed.Destroy();
    };
    guitest::ActOnNextDialog([](guitest::Handle window) { guitest::PressButton(guitest::FindControl(window, "cb_1")); });
    ASSERT_TRUE(destroyed.Load());
    EXPECT_EQ(destroyed.GetResult(), 0);

    Modal closed;
    guitest::ActOnNextDialog([](guitest::Handle window) { guitest::Close(window); });  // the close box
    ASSERT_TRUE(closed.Load());
    EXPECT_EQ(closed.GetResult(), 0);
    EXPECT_THAT(closed.log, ElementsAre("Create form", "Close form", "Destroy form"));
}

TEST(DialogTest, EndDialogInTheCreateHandlerSkipsTheModalRun)
{
    Modal dialog;
    // EndDialog runs before the modal run would start, so Load returns without showing a modal
    // window, and none is expected here.
    dialog.onCreate = [](Modal& self) { self.EndDialog(4); };
    ASSERT_TRUE(dialog.Load());  // no modal window appears: the helper would fail the test
    EXPECT_EQ(dialog.GetResult(), 4);
    EXPECT_THAT(dialog.log, ElementsAre("Create form", "Destroy form"));
}

TEST(DialogTest, QuitEndsNestedModalDialogsAndTheNextMessageLoopReturnsAtOnce)
{
    WExeApplication application;
    Modal outer;
    Modal inner;
    bool innerReturned = false;
    guitest::ActOnNextDialog([&](guitest::Handle outerWindow) {
        // Registered inside the outer act, so it answers the inner dialog. Its Quit(3) ends both
        // dialogs.
        guitest::ActOnNextDialog([&](guitest::Handle) { GetApplication()->Quit(3); });
        EXPECT_TRUE(inner.Load(&outer));
        innerReturned = true;
        EXPECT_TRUE(guitest::IsVisible(outerWindow)) << "the outer dialog is still up when the inner one returns";
    });

    ASSERT_TRUE(outer.Load());
    EXPECT_TRUE(innerReturned);
    EXPECT_FALSE(outer.HasWindow());
    EXPECT_EQ(outer.GetResult(), 0);

    Modal later;
    // The quit is still pending, so this dialog is created and destroyed without a modal run.
    // RunMessageLoop then returns the pending code, 3.
    EXPECT_TRUE(later.Load()) << "returns at once while the quit is pending";
    EXPECT_THAT(later.log, ElementsAre("Create form", "Destroy form"));
    EXPECT_EQ(application.RunMessageLoop(), 3);
}

}  // namespace
