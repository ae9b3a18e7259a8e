// Items put into a Qt widget behind the program's back: the program's records follow them.
#include "support/qt/qtwidget.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

namespace {

using ::testing::ElementsAre;

std::vector<std::string> Items(const WItemControl& control)
{
    std::vector<std::string> items;
    for (int i = 0; i < control.GetCount(); ++i) {
        items.push_back(control.GetItemText(i).GetText());
    }
    return items;
}

// Not the program's item: no bytes of its own, so it sorts as an empty text.
TEST(QtItemViewTest, AnItemPutInThroughTheWidgetSortsAsAnEmptyText)
{
    testform::Modeless form;
    ASSERT_TRUE(form.Load());
    for (WItemControl* control : std::initializer_list<WItemControl*>{form.sortedCombo.get(), form.list.get()}) {
        SCOPED_TRACE(control->GetName().GetText());
        control->AddItem("b", -1, 0, true);
        control->AddItem("d", -1, 0, true);
        QWidget* widget = guitest::WidgetOf(*control);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->insertItem(1, QStringLiteral("zz"));
        } else {
            qobject_cast<QListWidget*>(widget)->insertItem(1, QStringLiteral("zz"));
        }
        EXPECT_EQ(control->GetCount(), 3);
        EXPECT_EQ(control->AddItem("c", -1, 0, true), 2);
        EXPECT_THAT(Items(*control), ElementsAre("b", "", "c", "d"));
    }
}

}  // namespace
