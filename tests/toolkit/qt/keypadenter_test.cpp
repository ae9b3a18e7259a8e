// Qt tells the keypad's Enter from Return; a form takes both as Enter.
#include "support/qt/qtwidget.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

namespace {

using ::testing::ElementsAre;
using testform::Modeless;

TEST(QtKeyRoutingTest, TheKeypadsEnterIsEnter)
{
    Modeless form;
    // Setting the default in onCreate, before Load returns, makes this button the one a form's
    // Enter presses.
    form.onCreate = [](Modeless& self) { self.registerButton->SetDefault(true); };
    ASSERT_TRUE(form.Load());
    QWidget* window = guitest::WidgetOf(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* combo = guitest::FindControl(window, "combo_1");
    combo->setFocus();
    // Clearing here leaves only the entries the key itself causes.
    form.log.clear();

    // Key_Enter is the keypad's key, not Key_Return; the form must still click the default button
    // and then OK.
    QTest::keyClick(combo, Qt::Key_Enter);
    // Lets posted events run before the log is read.
    QCoreApplication::processEvents();

    EXPECT_THAT(form.log, ElementsAre("Click cb_1", "Click ok", "OK form"));
}

}  // namespace
