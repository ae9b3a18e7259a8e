// Where the three forms open on a 1024×768 screen, at the scale factor the test runs with
// (CTest runs this program at QT_SCALE_FACTOR 1 and 2): entirely on the screen, and where
// there is room, where their templates put them relative to their owner.
#include "forms/formtest.h"
#include "support/qt/qtwidget.h"
#include "toolkit/qt/dialogunits.h"
#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/widgets/wfont.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using guitest::QtWidget;

QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string Describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The offset in pixels a template gives a form from its owner.
QPoint TemplateOffset(const char* templateName)
{
    const WDialogTemplate* t = WDialogTemplate::Find(WResourceID(templateName));
    const DialogBaseUnits base = MeasureDialogBaseUnits(QtBridge::ToQFont(WFont(WString(t->font))));
    const PixelRect r = DialogUnitsToPixels(base, t->x, t->y, t->width, t->height);
    return {r.x, r.y};
}

class FormPlacementTest : public MainFormTest {
protected:
    // All of the window, frame included, is on the screen; and where there is room, its
    // outer corner is where its template puts it from its owner's client area (from the
    // screen's corner without owner).
    static void ExpectPlaced(QWidget* window, QWidget* owner, const char* templateName)
    {
        const QRect frame = window->frameGeometry();
        const std::string title = window->windowTitle().toStdString();
        EXPECT_TRUE(ScreenArea().contains(frame)) << title << " at " << Describe(frame) << " on " << Describe(ScreenArea());
        const QPoint origin = owner ? owner->geometry().topLeft() : ScreenArea().topLeft();
        const QPoint templatePlace = origin + TemplateOffset(templateName);
        if (ScreenArea().contains(QRect(templatePlace, frame.size()))) {
            EXPECT_EQ(frame.topLeft(), templatePlace) << title;
        } else {
            // Moved no further than onto the screen: against its right or bottom edge.
            EXPECT_TRUE(frame.right() == ScreenArea().right() || frame.bottom() == ScreenArea().bottom())
                << title << " at " << Describe(frame);
        }
    }

    QWidget* MainWindow() { return QtWidget(guitest::WindowOf(*form)); }
};

TEST_F(FormPlacementTest, TheScreenIsTheSmallOneAtTheScaleFactorOfTheRun)
{
    const double scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(screen.width(), qRound(1024 / scale));
    EXPECT_EQ(screen.height(), qRound(768 / scale));
}

TEST_F(FormPlacementTest, TheMainForm)
{
    Open();
    ExpectPlaced(MainWindow(), nullptr, "ID_Form1");
}

TEST_F(FormPlacementTest, TheIniDialogOverTheMainFormBeingCreated)
{
    std::filesystem::remove(folder.Host("mokxxx.ini"));
    bool shown = false;
    guitest::ActOnNextDialog([&](guitest::Handle dialog) {
        shown = true;
        ExpectPlaced(QtWidget(dialog), QtWidget(guitest::WindowOf(*form)), "ID_Form3");
        guitest::Close(dialog);
    });
    Open();
    EXPECT_TRUE(shown);
}

TEST_F(FormPlacementTest, TheHeaderListEditor)
{
    Open();
    bool shown = false;
    guitest::ActOnNextDialog([&](guitest::Handle dialog) {
        shown = true;
        ExpectPlaced(QtWidget(dialog), MainWindow(), "ID_Form2");
        guitest::PressButton(guitest::FindControl(dialog, "cb_4"));
    });
    Press(form1::kSettings);
    EXPECT_TRUE(shown);
}

TEST_F(FormPlacementTest, TheListOfRulesAndItsRoomToGrow)
{
    Open();
    bool shown = false;
    guitest::ActOnNextDialog([&](guitest::Handle dialog) {
        shown = true;
        QWidget* list = QtWidget(dialog);
        ExpectPlaced(list, MainWindow(), "ID_Form4");
        // Resizable, from its template's size up to the screen.
        EXPECT_LT(list->minimumWidth(), list->maximumWidth());
        EXPECT_LT(list->minimumHeight(), list->maximumHeight());
        guitest::Close(dialog);
    });
    Press(form1::kRuleList);
    EXPECT_TRUE(shown);
}

// The main form grew by a row for "一覧"; every control it had stays where it was, and the
// new button lies inside the form, below the others.
TEST_F(FormPlacementTest, TheMainFormsNewButtonTakesARowOfItsOwn)
{
    Open();
    const guitest::Place button = guitest::PlaceOf(Control(form1::kRuleList));
    const guitest::Place client = guitest::ClientArea(guitest::WindowOf(*form));
    EXPECT_LE(button.x + button.width, client.width);
    EXPECT_LE(button.y + button.height, client.height);
    for (const char* name : {form1::kNote, form1::kPreview, form1::kSettings, form1::kDecide}) {
        const guitest::Place other = guitest::PlaceOf(Control(name));
        EXPECT_GE(button.y, other.y + other.height) << name;
    }
}

// Qt's own dialogs, the message box and the file dialog, as they are shown: the frame of
// each when it appears.
class ShownDialogs : public QObject {
public:
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }

    std::vector<std::pair<std::string, QRect>> frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
            // Where it stands once shown: the window system may still move it in the show.
            const QPointer<QDialog> guard = dialog;
            QTimer::singleShot(0, this, [this, guard] {
                if (guard) {
                    frames.emplace_back(guard->metaObject()->className(), guard->frameGeometry());
                }
            });
        }
        return false;
    }
};

TEST_F(FormPlacementTest, TheMessageBoxAndTheFileDialog)
{
    Open();
    const ShownDialogs shown;
    guitest::AnswerNextMessageBox(1);
    Press(form1::kDecide);  // nothing typed: a refusal
    Press(form1::kRows[0].tick);
    guitest::CancelNextFileDialog();
    Press(form1::kRows[0].browse);

    ASSERT_EQ(shown.frames.size(), 2u);
    for (const auto& [kind, frame] : shown.frames) {
        EXPECT_TRUE(ScreenArea().contains(frame)) << kind << " at " << Describe(frame) << " on " << Describe(ScreenArea());
    }
}

// The note under the rule line is read whole, at this scale too: every refusal the chain can
// give, for the target with the longest name and the widest character code, and the mail's
// verdicts.
TEST_F(FormPlacementTest, TheNoteUnderTheRuleLineShowsWhatItSaysWhole)
{
    Open();
    std::vector<WString> notes = {WString(u8"※読み込んだメールに一致します"), WString(kNoMatchNote)};
    for (int code = 0; code <= static_cast<int>(RuleRefusalCode::NoTarget); ++code) {
        for (const RuleField field : {RuleField::Header, RuleField::Text, RuleField::Path}) {
            const RuleRefusal refusal(static_cast<RuleRefusalCode>(code), 2, field, U'\U0010FFFF',
                                      WString("Q:\\mail\\folders.def"));
            notes.push_back(RefusalLine(refusal));
        }
    }
    for (const WString& note : notes) {
        form->label_8->SetText(note);
        EXPECT_TRUE(guitest::ShowsWholeText(guitest::FindControl(guitest::WindowOf(*form), form1::kNote)))
            << guitest::ShownText(guitest::FindControl(guitest::WindowOf(*form), form1::kNote));
    }
}

}  // namespace
