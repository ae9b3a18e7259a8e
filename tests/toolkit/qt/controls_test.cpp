// Controls on Qt's widgets: a placeholder through an edit, fitting captions by font
// metrics, heights and a combo box's list, focus around an open list.
#include "toolkit/widgets/gui_testform.h"
#include "support/qt/qtwidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

namespace {

using ::testing::ElementsAre;
using testform::Modeless;

// Each test gets a freshly loaded form, and SetUp clears its log so that only entries raised by
// the test body are compared.
class QtControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Load());
        form.log.clear();
    }

    Modeless form;
};

TEST_F(QtControlsTest, APlaceholderKeepsItsByteThroughAnEdit)
{
    auto* edit = qobject_cast<QLineEdit*>(guitest::WidgetOf(*form.text));
    // Five bytes give five characters here; the bytes that make no character each become one
    // placeholder, so the later edit can be checked against every original byte.
    ASSERT_TRUE(form.text->SetText(WString::FromBytes("a\x80\x85\x40" "b")));
    EXPECT_EQ(edit->text().size(), 5) << "one placeholder per byte";
    // The edit changes the text on both sides of the placeholders: the typed character goes at the
    // end and the leading "a" is deleted at the start. The expected bytes therefore keep the
    // placeholder bytes, drop the "a" and append the typed character's code page 932 pair.
    edit->end(false);
    guitest::TypeText(edit, QStringLiteral("\u8868"));  // 表
    edit->home(false);
    edit->del();
    EXPECT_EQ(form.text->GetText().Bytes(), std::string("\x80\x85\x40" "b\x95\x5C"));
    UnmappableCharacter bad;
    // A false result means every character, placeholders included, can be turned back into bytes.
    EXPECT_FALSE(form.text->FindUnmappable(bad));
}

TEST_F(QtControlsTest, AutoSizeFitsTheCaptionNowAndAfterEachSetTextUntilTurnedOff)
{
    struct Fitting {
        WWindow* control;
        std::function<bool(bool)> setAutoSize;
    } fittings[] = {
        {form.label.get(), [&](bool on) { return form.label->SetAutoSize(on); }},
        {form.quitButton.get(), [&](bool on) { return form.quitButton->SetAutoSize(on); }},
    };
    // Fitted: the caption fits on one line, with no more than a little room beside it.
    auto expectFitted = [](QWidget* widget, const QString& caption) {
        const QFontMetrics metrics = widget->fontMetrics();
        const int needed = metrics.horizontalAdvance(caption);
        EXPECT_GE(widget->width(), needed) << caption.toStdString();
        // The upper bound allows at most four average character widths of room, so a control left
        // at a wider size fails the check.
        EXPECT_LE(widget->width(), needed + 4 * metrics.averageCharWidth()) << caption.toStdString();
        EXPECT_GE(widget->height(), metrics.height()) << caption.toStdString();
    };
    for (const Fitting& f : fittings) {
        QWidget* widget = guitest::WidgetOf(*f.control);
        // The position is taken before auto-size is turned on, because fitting may change only the
        // size.
        const QPoint place = widget->pos();
        ASSERT_TRUE(f.setAutoSize(true));
        expectFitted(widget, widget->property("text").toString());
        f.control->SetText(WString(u8"ずっと長い見出しのテキスト"));
        expectFitted(widget, QStringLiteral("ずっと長い見出しのテキスト"));
        EXPECT_EQ(widget->pos(), place);
        const QSize fitted = widget->size();
        // With auto-size off, the shorter caption below is the check that SetText no longer refits
        // the control.
        f.setAutoSize(false);
        f.control->SetText(WString(u8"短"));
        EXPECT_EQ(widget->size(), fitted) << "later texts leave the size alone";
    }
}

TEST_F(QtControlsTest, SetHeightKeepsPlaceAndWidthAndForAComboBoxSizesItsList)
{
    QWidget* edit = guitest::WidgetOf(*form.text);
    const QRect before = edit->geometry();
    ASSERT_TRUE(form.text->SetHeight(40));
    EXPECT_EQ(edit->geometry(), QRect(before.topLeft(), QSize(before.width(), 40)));

    auto* combo = qobject_cast<QComboBox*>(guitest::WidgetOf(*form.sortedCombo));
    const int field = combo->height();
    ASSERT_TRUE(form.sortedCombo->SetHeight(116));
    // The visible-row count at height 116 is the baseline. At height 400 the count must be larger
    // while the field's own height stays the same, so SetHeight on a combo box sizes its list.
    const int small = combo->maxVisibleItems();
    ASSERT_TRUE(form.sortedCombo->SetHeight(400));
    EXPECT_EQ(combo->height(), field) << "the field itself keeps its height";
    EXPECT_GT(combo->maxVisibleItems(), small);
    EXPECT_GE(small, 1);
}

TEST_F(QtControlsTest, FocusLeavingAControlRaisesLostFocusButOpeningAComboListDoesNot)
{
    form.logFocus = true;
    // The test waits for the window to become active first, because focus changes made in an
    // inactive window would log nothing to compare.
    ASSERT_TRUE(QTest::qWaitForWindowActive(guitest::WidgetOf(form)));
    auto* combo = qobject_cast<QComboBox*>(guitest::WidgetOf(*form.sortedCombo));
    form.sortedCombo->AddItem("SUBJECT:");
    guitest::WidgetOf(*form.text)->setFocus();
    combo->setFocus();
    EXPECT_THAT(form.log, ElementsAre("LostFocus textb_1"));
    // Opening and closing the list moves focus into the popup and back. The log must still hold a
    // single entry until focus leaves the combo box for the check box.
    combo->showPopup();
    combo->hidePopup();
    guitest::WidgetOf(*form.check)->setFocus();
    EXPECT_THAT(form.log, ElementsAre("LostFocus textb_1", "LostFocus combo_1"));
}

}  // namespace
