// Controls on a form: texts in code page 932, typing, check boxes, fitting captions,
// heights, focus and dropped files.
#include "toolkit/widgets/gui_testform.h"
#include "support/qt/qtwidget.h"

#include "toolkit/qt/qtbridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ::testing::ElementsAre;
using testform::Modeless;

// Each test gets a freshly loaded form, and SetUp clears its log so that entries raised while
// loading are not counted.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Load());
        form.log.clear();
    }

    Modeless form;
};

TEST_F(ControlsTest, TextsCrossTheWidgetsAsCodePage932)
{
    const WString japanese(u8"が含まれる時");
    // The form, a label, a text box, a button and a check box each take the same Japanese text and
    // must give back exactly its code page 932 bytes.
    for (WWindow* window : std::initializer_list<WWindow*>{&form, form.label.get(), form.text.get(),
                                                          form.registerButton.get(), form.check.get()}) {
        ASSERT_TRUE(window->SetText(japanese));
        EXPECT_EQ(window->GetText().Bytes(), japanese.Bytes()) << window->GetName().GetText();
    }
    // The label's widget holds the decoded Unicode text, while GetText above returned bytes, so
    // the conversion happens between the control and its widget.
    EXPECT_EQ(guitest::WidgetOf(*form.label)->property("text").toString(), QStringLiteral("が含まれる時"));
    EXPECT_FALSE(form.sortedCombo->SetText("x")) << "a drop-down list has no text of its own";
    // form.list was not part of the loop, so its text is still the one it had after loading.
    EXPECT_EQ(form.list->GetText(), WString(u8"一覧"));
}

// Every byte sequence the program puts into a text box or a combo box comes back as it
// went in: the duplicate rows of the NEC and IBM extensions, bytes that are no character
// and a lead byte at the end. One text per lead byte holds all its pairs.
TEST_F(ControlsTest, ControlsGiveBackTheBytesTheyWereGiven)
{
    std::vector<std::string> texts;
    std::string singles;
    // Bytes from 1 upward that are not lead bytes are gathered into one text, so no text holds a
    // zero byte.
    for (unsigned b = 1; b < 0x100; ++b) {
        if (!WString::IsLeadByte(static_cast<unsigned char>(b))) {
            singles += static_cast<char>(b);
            continue;
        }
        std::string pairs;
        // Each lead byte is followed by every trail byte from 1 to 255, giving 255 pairs or 510
        // bytes in one text. Valid pairs, duplicate rows and pairs that are no character are all
        // covered by one round trip.
        for (unsigned trail = 1; trail < 0x100; ++trail) {
            pairs += {static_cast<char>(b), static_cast<char>(trail)};
        }
        texts.push_back(pairs);
        texts.push_back(pairs + static_cast<char>(b));  // and a lone lead byte at the end
    }
    texts.push_back(singles);
    // Sorting is turned off before the byte texts are added to the combo box.
    form.sortedCombo->SetSorted(false, false);
    for (const std::string& bytes : texts) {
        const WString text = WString::FromBytes(bytes);
        ASSERT_TRUE(form.text->SetText(text));
        EXPECT_EQ(form.text->GetText().Bytes(), bytes);
        UnmappableCharacter bad;
        EXPECT_FALSE(form.text->FindUnmappable(bad)) << "bytes the program set can be saved";
        // Each text becomes a new item and is then selected. Both the combo's current text and the
        // item's own text must match the input bytes.
        const int index = form.sortedCombo->AddItem(text, -1, 0, false);
        ASSERT_TRUE(form.sortedCombo->SetSelected(index));
        EXPECT_EQ(form.sortedCombo->GetText().Bytes(), bytes);
        EXPECT_EQ(form.sortedCombo->GetItemText(index).Bytes(), bytes);
    }
}

// A byte that is no character shows as a placeholder, and keeps its byte when the user
// edits the text around it.
TEST_F(ControlsTest, APlaceholderKeepsItsByteThroughAnEdit)
{
    auto* edit = qobject_cast<QLineEdit*>(guitest::WidgetOf(*form.text));
    // Five bytes show as five characters, with one placeholder for each byte that makes no
    // character. Deleting the leading "a" must leave those bytes untouched.
    ASSERT_TRUE(form.text->SetText(WString::FromBytes("a\x80\x85\x40" "b")));
    EXPECT_EQ(edit->text().size(), 5) << "one placeholder per byte";
    // Typing at the end and deleting at the start edit both sides of the placeholders. The
    // expected bytes keep the placeholders, lose the "a" and gain the typed character's pair.
    edit->end(false);
    guitest::TypeText(edit, QStringLiteral("\u8868"));  // 表
    edit->home(false);
    edit->del();
    EXPECT_EQ(form.text->GetText().Bytes(), std::string("\x80\x85\x40" "b\x95\x5C"));
    UnmappableCharacter bad;
    EXPECT_FALSE(form.text->FindUnmappable(bad));
}

TEST_F(ControlsTest, TypingJapaneseWorksAndCharactersOutsideCodePage932AreReported)
{
    QWidget* edit = guitest::WidgetOf(*form.text);
    UnmappableCharacter bad;
    // Typed text arrives as Unicode and must be stored as the same bytes WString(u8"件名") holds.
    guitest::TypeText(edit, QStringLiteral("件名"));
    EXPECT_EQ(form.text->GetText(), WString(u8"件名"));
    EXPECT_FALSE(form.text->FindUnmappable(bad));
    guitest::TypeText(edit, QStringLiteral("\u301C"));  // WAVE DASH: the code page's 〜
    // The expected six bytes are the four bytes of 件名 followed by two bytes for the wave dash,
    // which was appended to the earlier text.
    EXPECT_EQ(form.text->GetText().Bytes(), std::string("\x8C\x8F\x96\xBC\x81\x60"));
    EXPECT_FALSE(form.text->FindUnmappable(bad));

    guitest::TypeText(edit, QStringLiteral("a\U00020BB7"));  // 𠮷 has no code page 932 form
    ASSERT_TRUE(form.text->FindUnmappable(bad));
    EXPECT_EQ(bad.codePoint, 0x20BB7u);
    // The index counts characters, not bytes: 件, 名, 〜 and "a" come before 𠮷, so it is 4. A byte
    // count would be 7.
    EXPECT_EQ(bad.index, 4);
    // Never a substitute byte: what cannot be held is left out.
    EXPECT_EQ(form.text->GetText().Bytes(), std::string("\x8C\x8F\x96\xBC\x81\x60" "a"));
}

TEST_F(ControlsTest, EveryChangeOfATextBoxsTextRaisesChangeEvent)
{
    // Change entries are logged only while logChanges is set.
    form.logChanges = true;
    std::vector<std::string> seen;
    // The handler is keyed by the log entry "Change textb_1" and records the text at the moment it
    // runs. This shows whether the event is raised before or after the text changes.
    form.on["Change textb_1"] = [&] { seen.emplace_back(form.text->GetText().Bytes()); };
    form.text->SetText("ab");
    guitest::TypeText(guitest::WidgetOf(*form.text), QStringLiteral("c"));
    EXPECT_THAT(seen, ElementsAre("ab", "abc")) << "set by the program, then typed; the handler sees the new text";
    form.log.clear();
    form.check->SetChecked(true);
    // Neither the check box change nor the added combo item may produce a log entry.
    form.sortedCombo->AddItem("x");
    EXPECT_TRUE(form.log.empty()) << "only text boxes raise it";
}

TEST_F(ControlsTest, DeleteSelectionRemovesOnlyTheSelectedPart)
{
    form.text->SetText("abcdef");
    // With nothing selected, DeleteSelection still reports success and the text stays whole.
    EXPECT_TRUE(form.text->DeleteSelection());
    EXPECT_EQ(form.text->GetText(), WString("abcdef")) << "nothing selected";
    // setSelection(1, 2) selects two characters from index 1, "bc", so "adef" remains.
    qobject_cast<QLineEdit*>(guitest::WidgetOf(*form.text))->setSelection(1, 2);
    EXPECT_TRUE(form.text->DeleteSelection());
    EXPECT_EQ(form.text->GetText(), WString("adef"));
}

TEST_F(ControlsTest, CheckBoxReportsClicksButNotTheProgramsChanges)
{
    EXPECT_FALSE(form.check->IsChecked());
    // A change made by the program logs nothing; only the widget press below logs a Click.
    EXPECT_TRUE(form.check->SetChecked(true));
    EXPECT_TRUE(form.check->IsChecked());
    EXPECT_TRUE(form.log.empty());
    guitest::PressButton(guitest::WidgetOf(*form.check));
    // The press toggles the state from the true set above to false.
    EXPECT_FALSE(form.check->IsChecked());
    EXPECT_THAT(form.log, ElementsAre("Click checkbox_1"));
}

TEST_F(ControlsTest, DisabledControlsTakeNoClicksAndKeepTheirOwnState)
{
    ASSERT_TRUE(form.registerButton->Enable(false));
    EXPECT_FALSE(form.registerButton->IsEnabled());
    // The press on a disabled button must not reach its Click handler, so the log stays empty.
    guitest::PressButton(guitest::WidgetOf(*form.registerButton));
    EXPECT_TRUE(form.log.empty());
    form.Enable(false);
    // Disabling the form leaves the text box's own flag set, and IsEnabled reports that flag
    // alone.
    EXPECT_TRUE(form.text->IsEnabled()) << "its own flag, though its form is disabled";
}

TEST_F(ControlsTest, AutoSizeFitsTheCaptionNowAndAfterEachSetTextUntilTurnedOff)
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
        // The upper bound allows four average character widths of room, so a control that kept a
        // wider size fails.
        EXPECT_LE(widget->width(), needed + 4 * metrics.averageCharWidth()) << caption.toStdString();
        EXPECT_GE(widget->height(), metrics.height()) << caption.toStdString();
    };
    for (const Fitting& f : fittings) {
        QWidget* widget = guitest::WidgetOf(*f.control);
        // The position is recorded before fitting, because auto-size may change only the size.
        const QPoint place = widget->pos();
        ASSERT_TRUE(f.setAutoSize(true));
        expectFitted(widget, widget->property("text").toString());
        f.control->SetText(WString(u8"ずっと長い見出しのテキスト"));
        expectFitted(widget, QStringLiteral("ずっと長い見出しのテキスト"));
        EXPECT_EQ(widget->pos(), place);
        const QSize fitted = widget->size();
        // Once auto-size is off, a shorter caption must leave the size fitted to the long one.
        f.setAutoSize(false);
        f.control->SetText(WString(u8"短"));
        EXPECT_EQ(widget->size(), fitted) << "later texts leave the size alone";
    }
}

TEST_F(ControlsTest, SetHeightKeepsPlaceAndWidthAndForAComboBoxSizesItsList)
{
    QWidget* edit = guitest::WidgetOf(*form.text);
    const QRect before = edit->geometry();
    ASSERT_TRUE(form.text->SetHeight(40));
    EXPECT_EQ(edit->geometry(), QRect(before.topLeft(), QSize(before.width(), 40)));

    auto* combo = qobject_cast<QComboBox*>(guitest::WidgetOf(*form.sortedCombo));
    const int field = combo->height();
    ASSERT_TRUE(form.sortedCombo->SetHeight(116));
    // The row count at height 116 is the baseline. Height 400 must give more visible rows while
    // the field keeps its height.
    const int small = combo->maxVisibleItems();
    ASSERT_TRUE(form.sortedCombo->SetHeight(400));
    EXPECT_EQ(combo->height(), field) << "the field itself keeps its height";
    EXPECT_GT(combo->maxVisibleItems(), small);
    EXPECT_GE(small, 1);
}

TEST_F(ControlsTest, FocusLeavingAControlRaisesLostFocusButOpeningAComboListDoesNot)
{
    form.logFocus = true;
    // The form must be the active window before focus is moved, or no LostFocus would be logged.
    ASSERT_TRUE(QTest::qWaitForWindowActive(guitest::WidgetOf(form)));
    auto* combo = qobject_cast<QComboBox*>(guitest::WidgetOf(*form.sortedCombo));
    form.sortedCombo->AddItem("SUBJECT:");
    guitest::WidgetOf(*form.text)->setFocus();
    combo->setFocus();
    EXPECT_THAT(form.log, ElementsAre("LostFocus textb_1"));
    // Showing and hiding the popup moves focus away and back. No entry may be added until focus
    // goes to the check box.
    combo->showPopup();
    combo->hidePopup();
    guitest::WidgetOf(*form.check)->setFocus();
    EXPECT_THAT(form.log, ElementsAre("LostFocus textb_1", "LostFocus combo_1"));
}

TEST_F(ControlsTest, FilesDroppedReachOnlyAControlThatAcceptsFiles)
{
    // Only the paths are built here; filePath creates no files, and the drop carries names only.
    QTemporaryDir folder;
    const QString mail = folder.filePath(QStringLiteral("メール.txt"));
    const QString other = folder.filePath(QStringLiteral("b.txt"));
    const QString unnamable = folder.filePath(QStringLiteral("\U0001F600.txt"));

    // The text box and the list refuse files, so DropFiles returns false and no Drop entry
    // appears.
    EXPECT_FALSE(guitest::DropFiles(guitest::WidgetOf(*form.text), {mail}));
    EXPECT_FALSE(guitest::DropFiles(guitest::WidgetOf(*form.list), {mail}));
    EXPECT_TRUE(form.log.empty()) << "no handler saw those drops";

    // Three names are dropped, and the emoji name cannot be held in code page 932. So count is 2,
    // the first two names arrive in order, and refused records the emoji's code point.
    ASSERT_TRUE(guitest::DropFiles(guitest::WidgetOf(*form.sortedCombo), {mail, other, unnamable}));
    EXPECT_THAT(form.log, ElementsAre("Drop combo_1"));
    EXPECT_EQ(form.lastDrop.count, 2);
    ASSERT_EQ(form.lastDrop.fileNames.size(), 2u);
    EXPECT_EQ(form.lastDrop.fileNames[0].Bytes(), QtBridge::FromQString(mail).Bytes());
    EXPECT_EQ(form.lastDrop.fileNames[1].Bytes(), QtBridge::FromQString(other).Bytes());
    const QRect combo = guitest::WidgetOf(*form.sortedCombo)->rect();
    EXPECT_TRUE(combo.contains(form.lastDrop.x, form.lastDrop.y)) << "client coordinates of the control";
    ASSERT_TRUE(form.lastDrop.refused.has_value());
    EXPECT_EQ(form.lastDrop.refused->bad.codePoint, U'\U0001F600');

    // The names stop at a name code page 932 cannot hold: the one after it is never taken
    // in its place.
    ASSERT_TRUE(guitest::DropFiles(guitest::WidgetOf(*form.sortedCombo), {unnamable, other}));
    // With the unnamable name first, nothing is taken: count is 0, no names arrive, and shownName
    // shows the emoji replaced by "?".
    EXPECT_EQ(form.lastDrop.count, 0);
    EXPECT_TRUE(form.lastDrop.fileNames.empty());
    ASSERT_TRUE(form.lastDrop.refused.has_value());
    EXPECT_EQ(form.lastDrop.refused->shownName.Bytes(), QtBridge::FromQString(folder.filePath(QStringLiteral("?.txt"))).Bytes());
}

}  // namespace
