// Forms on Qt: controls placed in dialog units of the form's font; object and accessible names.
#include "toolkit/widgets/gui_testform.h"
#include "support/qt/qtwidget.h"

#include "toolkit/qt/dialogunits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>

namespace {

using testform::Modeless;

TEST(QtFormTest, ControlsArePlacedInDialogUnitsOfTheFormsFontInsideTheForm)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    QWidget* window = guitest::WidgetOf(form);
    const DialogBaseUnits base = MeasureDialogBaseUnits(window->font());
    const PixelRect text = DialogUnitsToPixels(base, 10, 10, 100, 14);
    EXPECT_EQ(guitest::WidgetOf(*form.text)->geometry(), QRect(text.x, text.y, text.width, text.height));
    const PixelRect client = DialogUnitsToPixels(base, 0, 0, 200, 150);
    EXPECT_EQ(window->size(), QSize(client.width, client.height));
    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(window->rect().contains(control->geometry())) << control->objectName().toStdString();
    }
}

// The name is for tests and tools; what a screen reader says stays what the eye sees, or
// the name the form gives for it.
TEST(QtFormTest, SetNameGivesTheObjectNameOnlyAndSetAccessibleNameTheSpokenOne)
{
    Modeless form;
    ASSERT_TRUE(form.Load());
    QWidget* combo = guitest::FindControl(guitest::WidgetOf(form), "combo_1");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(qobject_cast<QComboBox*>(combo));
    EXPECT_EQ(form.sortedCombo->GetName(), WString("combo_1"));
    EXPECT_TRUE(combo->accessibleName().isEmpty());
    form.sortedCombo->SetAccessibleName(u8"ヘッダ");
    EXPECT_EQ(combo->accessibleName(), QString::fromUtf8(u8"ヘッダ"));
    EXPECT_EQ(combo->objectName(), QStringLiteral("combo_1"));
}

}  // namespace
