// The test helper itself: a test fails on a modal window nobody expected, on the wrong
// kind of window, on one that never came, on a window left open and on a pending quit.
#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"

#include "toolkit/widgets/wapplication.h"
#include "toolkit/widgets/wfiledialog.h"
#include "toolkit/widgets/wmessagebox.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ModalHelperTest, AnUnexpectedModalWindowFailsTheTestAndIsDismissed)
{
    WMessageBox box;
    box.SetButtons(WMessageBox::ButtonsYesNo);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = box.Show(), "unexpected modal window");
    // Qt's box closes unanswered (10); the system's box of Windows has no way out but a
    // button, and the helper takes the last, never the first.
    EXPECT_NE(answer, WMessageBox::AnswerYes) << "dismissed, never answered yes";
}

TEST(ModalHelperTest, AWindowOfAnotherKindThanExpectedFailsTheTest)
{
    WFileDialog dialog;
    EXPECT_NONFATAL_FAILURE(
        {
            guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
            EXPECT_FALSE(dialog.Prompt());
        },
        "expected a message box, but ");
}

TEST(ModalHelperTest, AnExpectedWindowThatNeverCameFailsAtTheEnd)
{
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    EXPECT_NONFATAL_FAILURE(guitest::VerifyTestEnd(), "expected a message box, but none appeared");
}

TEST(ModalHelperTest, ADialogTheActLeavesOpenFailsTheTestAndIsClosed)
{
    testform::Modal dialog;
    EXPECT_NONFATAL_FAILURE(
        {
            guitest::ActOnNextDialog([](guitest::Handle) {});
            EXPECT_TRUE(dialog.Load());
        },
        "is still open after the test acted on it");
    EXPECT_FALSE(dialog.HasWindow());
}

TEST(ModalHelperTest, WindowsLeftOpenAndAPendingQuitFailAtTheEnd)
{
    auto form = std::make_unique<testform::Modeless>();
    ASSERT_TRUE(form->Load());
    EXPECT_NONFATAL_FAILURE(guitest::VerifyTestEnd(), "window left open");
    EXPECT_FALSE(form->HasWindow());

    WApplication application;
    application.Quit(2);
    EXPECT_NONFATAL_FAILURE(guitest::VerifyTestEnd(), "a quit request is still pending");
}

}  // namespace
