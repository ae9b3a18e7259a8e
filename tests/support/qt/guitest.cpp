// The test helper on the Qt backend.
#include "support/guitest.h"

#include "support/qt/qtwidget.h"

#include "toolkit/qt/formwidget.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/messageloops_p.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QHeaderView>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <deque>

namespace guitest {
namespace {

// QString::toStdString gives UTF-8, the encoding every text the helper takes and reports uses.
std::string U8(const QString& text)
{
    return text.toStdString();
}

// Class name and quoted title for failure messages; window must not be null.
std::string Describe(const QWidget* window)
{
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + "\"";
}

// One modal window a test has declared and is still waiting for. kind decides which fields matter:
// answer and box for a message box, file and fileDialog for the file dialog, act and dialog for a
// program dialog. The Seen record is shared with the pointer returned to the test, so filling it
// in while acting is how the test learns what the window showed.
struct Expectation {
    enum class Kind { MessageBox, FileDialog, Dialog } kind = Kind::MessageBox;
    int answer = 0;
    QString file;  // empty: cancel
    std::function<void(Handle)> act;
    std::shared_ptr<MessageBoxSeen> box;
    std::shared_ptr<FileDialogSeen> fileDialog;
    std::shared_ptr<DialogSeen> dialog;

    // Wording used in failure messages about this expectation.
    std::string What() const
    {
        switch (kind) {
        case Kind::MessageBox:
            return "a message box";
        case Kind::FileDialog:
            return "a file dialog";
        case Kind::Dialog:
            return "a dialog of the program";
        }
        // Reached only if kind holds a value outside the enum.
        return {};
    }
};

// Expectations in the order the test declared them; each modal window found takes the front one,
// so a test expecting several windows must declare them in the order they open. The function-local
// static is built on first use.
std::deque<Expectation>& Pending()
{
    static std::deque<Expectation> pending;
    return pending;
}

// Ends a modal window without answering it as the test wanted.
void Dismiss(QWidget* window)
{
    // reject ends a dialog's exec loop as Cancel would; any other modal widget can only be closed.
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}

// Caption of the button that stands for a numeric answer (1 OK, 2 Cancel, 3 to 5 abort, retry,
// ignore, 6 Yes, 7 No). AnswerBox compares button texts with this exactly, mnemonic marks
// included, so an unknown answer yields the empty text and matches only a button without text.
const char8_t* AnswerText(int answer)
{
    switch (answer) {
    case 1:
        return u8"OK";
    case 2:
        return u8"キャンセル";
    case 3:
        return u8"中止(&A)";
    case 4:
        return u8"再試行(&R)";
    case 5:
        return u8"無視(&I)";
    case 6:
        return u8"はい(&Y)";
    case 7:
        return u8"いいえ(&N)";
    default:
        return u8"";
    }
}

// Maps the Qt icon to the style values MessageBoxSeen documents; NoIcon and any other icon give 0.
unsigned IconValue(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return 0x10;
    case QMessageBox::Question:
        return 0x20;
    case QMessageBox::Warning:
        return 0x30;
    case QMessageBox::Information:
        return 0x40;
    default:
        return 0;
    }
}

// Records everything the box shows before pressing anything, since the click ends the box. Buttons
// are listed in box->buttons() order, and if several carry the answer's text the last one is
// pressed.
void AnswerBox(const Expectation& e, QMessageBox* box)
{
    MessageBoxSeen& seen = *e.box;
    seen.shown = true;
    seen.caption = U8(box->windowTitle());
    seen.text = U8(box->text());
    seen.icon = IconValue(box->icon());
    // The owner is the top-level window of the parent widget, so a box parented to a control
    // reports its form's title.
    seen.owner = box->parentWidget() ? U8(box->parentWidget()->window()->windowTitle()) : std::string();
    QAbstractButton* target = nullptr;
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons.push_back(U8(button->text()));
        if (button->text() == QString::fromUtf8(AnswerText(e.answer))) {
            target = button;
        }
    }
    // No button for the answer: fail, but still end the box so the code under test is not left
    // waiting in its loop.
    if (!target) {
        ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" has no button for answer "
                      << e.answer;
        Dismiss(box);
        return;
    }
    // A real mouse click, so the box handles it as its own button press and returns that button's
    // result.
    QTest::mouseClick(target, Qt::LeftButton);
}

// Records the dialog's settings, then either presses Cancel or types the path into the name box
// and presses Open.
void AnswerFileDialog(const Expectation& e, QFileDialog* dialog)
{
    FileDialogSeen& seen = *e.fileDialog;
    seen.shown = true;
    seen.title = U8(dialog->windowTitle());
    seen.acceptButton = U8(dialog->labelText(QFileDialog::Accept));
    seen.cancelButton = U8(dialog->labelText(QFileDialog::Reject));
    // A fixed-size dialog has equal minimum and maximum sizes.
    seen.resizable = dialog->minimumSize() != dialog->maximumSize();
    seen.directory = U8(dialog->directory().absolutePath());
    // The filter combo is looked up by object name; when it is absent filters stays empty and
    // nothing fails.
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < types->count(); ++i) {
            seen.filters.push_back(U8(types->itemText(i)));
        }
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Both children are found by object name, which only works on the widget-based dialog, as the
    // message says; any other dialog is dismissed.
    if (!buttons || !nameEdit) {
        ADD_FAILURE() << "the file dialog is not Qt's own widget dialog";
        Dismiss(dialog);
        return;
    }
    // An empty path is how CancelNextFileDialog asks for cancel.
    if (e.file.isEmpty()) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return;
    }
    nameEdit->setText(e.file);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
    // Open did not end the dialog, so it did not take the path.
    if (dialog->isVisible()) {
        ADD_FAILURE() << "the file dialog did not take " << e.file.toStdString();
        Dismiss(dialog);
    }
}

// Runs the test's act on the dialog, then checks on a later turn of the event loop that the act
// ended it.
void ActOnDialog(const Expectation& e, QWidget* dialog)
{
    e.dialog->shown = true;
    e.dialog->caption = U8(dialog->windowTitle());
    // The QPointer turns null if the act deletes the dialog, so the queued check never touches a
    // freed widget.
    const QPointer<QWidget> guard = dialog;
    e.act(HandleOf(dialog));
    // EndDialog hides the dialog at once and a quit request ends its loop: anything else
    // still showing the dialog when the events queued so far have run means the act did
    // not end it.
    QTimer::singleShot(0, qApp, [guard] {
        if (guard && guard->isVisible() && !MessageLoops::QuitPending()) {
            ADD_FAILURE() << "the dialog " << Describe(guard) << " is still open after the test acted on it";
            Dismiss(guard);
        }
    });
}

// Runs from a queued call after LookForModalWindow popped e, so the window may have gone in
// between. The window must match the expected kind or it is reported and dismissed: message boxes
// and file dialogs are told by their Qt class, a program dialog by being a FormWidget.
void Act(const Expectation& e, const QPointer<QWidget>& window)
{
    if (!window) {
        ADD_FAILURE() << e.What() << " went away before the helper could act on it";
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(window);
    auto* fileDialog = qobject_cast<QFileDialog*>(window);
    const bool programDialog = dynamic_cast<FormWidget*>(window.data()) != nullptr;
    if (e.kind == Expectation::Kind::MessageBox && box) {
        AnswerBox(e, box);
    } else if (e.kind == Expectation::Kind::FileDialog && fileDialog) {
        AnswerFileDialog(e, fileDialog);
    } else if (e.kind == Expectation::Kind::Dialog && programDialog) {
        ActOnDialog(e, window);
    } else {
        ADD_FAILURE() << "expected " << e.What() << ", but " << Describe(window) << " appeared";
        Dismiss(window);
    }
}

// Called every 10 ms by the timer InstallModalWatcher starts, and looks only at the topmost modal
// widget. The guitestSeen property marks a window once it is taken, so later ticks while it is
// still up do not claim a second expectation for it.
void LookForModalWindow()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible() || window->property("guitestSeen").toBool()) {
        return;
    }
    window->setProperty("guitestSeen", true);
    const QPointer<QWidget> guard = window;
    // Unexpected window: fail, and dismiss it from a queued call, as answers are, so this timer
    // slot returns first.
    if (Pending().empty()) {
        ADD_FAILURE() << "unexpected modal window " << Describe(window);
        QMetaObject::invokeMethod(qApp, [guard] { if (guard) Dismiss(guard); }, Qt::QueuedConnection);
        return;
    }
    // Copied out before pop_front, because the queued lambda runs after the deque entry is gone.
    const Expectation e = Pending().front();
    Pending().pop_front();
    // Acting from a queued call, not from the timer: the act may open further modal
    // windows, and Qt does not run a timer again while its own slot is still running.
    QMetaObject::invokeMethod(qApp, [e, guard] { Act(e, guard); }, Qt::QueuedConnection);
}

// Appended by InstallModalWatcher so that VerifyTestEnd runs after every test.
class LeftoverCheck : public ::testing::EmptyTestEventListener {
    // Listeners hear OnTestEnd in reverse order, so this runs before the result is
    // printed and its failures count for the test that just ended.
    void OnTestEnd(const ::testing::TestInfo&) override { VerifyTestEnd(); }
};

}  // namespace

// Each of these queues one expectation and returns its Seen record, which stays default (shown
// false) until the window comes and stays so if it never does.
std::shared_ptr<const MessageBoxSeen> AnswerNextMessageBox(int answer)
{
    Expectation e;
    e.kind = Expectation::Kind::MessageBox;
    e.answer = answer;
    e.box = std::make_shared<MessageBoxSeen>();
    Pending().push_back(e);
    return e.box;
}

// hostPath is read as UTF-8; an empty one means cancel.
std::shared_ptr<const FileDialogSeen> ChooseFileInNextDialog(const std::string& hostPath)
{
    Expectation e;
    e.kind = Expectation::Kind::FileDialog;
    e.file = QString::fromStdString(hostPath);
    e.fileDialog = std::make_shared<FileDialogSeen>();
    Pending().push_back(e);
    return e.fileDialog;
}

std::shared_ptr<const FileDialogSeen> CancelNextFileDialog()
{
    return ChooseFileInNextDialog(std::string());
}

std::shared_ptr<const DialogSeen> ActOnNextDialog(std::function<void(Handle dialog)> act)
{
    Expectation e;
    e.kind = Expectation::Kind::Dialog;
    e.act = std::move(act);
    e.dialog = std::make_shared<DialogSeen>();
    Pending().push_back(e);
    return e.dialog;
}

QWidget* WidgetOf(const WWindow& window)
{
    return ToolkitAccess::Widget(&window);
}

Handle WindowOf(const WWindow& window)
{
    return HandleOf(WidgetOf(window));
}

Handle FindControl(Handle window, const char* name)
{
    QWidget* form = QtWidget(window);
    return HandleOf(form ? form->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr);
}

std::string NameOf(Handle control)
{
    return QtWidget(control) ? U8(QtWidget(control)->objectName()) : std::string();
}

// Most specific kinds are checked first: a combo box gives its current text, and any other widget,
// windows included, gives its window title.
std::string ShownText(Handle windowOrControl)
{
    QWidget* widget = QtWidget(windowOrControl);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return U8(edit->text());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return U8(combo->currentText());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return U8(label->text());
    }
    // A button's caption.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return U8(button->text());
    }
    return widget ? U8(widget->windowTitle()) : std::string();
}

// Measures the label's text in its font inside a rectangle as wide as the contents and 100000 px
// tall, so height never limits it, wrapping words when the label wraps; the text fits when the
// measured box fits the contents both ways. Example: contents 200 by 30 and a text that wraps to
// three 16 px lines needs 48 px, so false.
bool ShowsWholeText(Handle handle)
{
    auto* label = qobject_cast<QLabel*>(QtWidget(handle));
    if (!label) {
        ADD_FAILURE() << "ShowsWholeText: no label";
        return false;
    }
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool IsVisible(Handle windowOrControl)
{
    return QtWidget(windowOrControl) && QtWidget(windowOrControl)->isVisible();
}

bool IsEnabled(Handle windowOrControl)
{
    return QtWidget(windowOrControl) && QtWidget(windowOrControl)->isEnabled();
}

void PressButton(Handle control)
{
    QWidget* button = QtWidget(control);
    if (!button) {
        ADD_FAILURE() << "PressButton: no button";
        return;
    }
    // The middle of the control, where a push button takes a click.
    QPoint point = button->rect().center();
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        // Only the box and its text take clicks, not the rest of the control's area.
        QStyleOptionButton option;
        option.initFrom(box);
        point = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
}

void PressKey(Handle control, Key key, Modifier modifier)
{
    // Indexed by Key's value, so this order must stay the enum's order: Return, Escape, Tab,
    // Delete, Up, Down, Home, End.
    static constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Delete,
                                        Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home, Qt::Key_End};
    const Qt::KeyboardModifiers modifiers = modifier == Modifier::Shift     ? Qt::ShiftModifier
                                            : modifier == Modifier::Control ? Qt::ControlModifier
                                                                            : Qt::NoModifier;
    QTest::keyClick(QtWidget(control), kKeys[static_cast<int>(key)], modifiers);
}

void PressAltKey(Handle window, char letter)
{
    // Qt's letter keys run consecutively from Key_A, so 'f' gives Key_A + 5, which is Key_F; only
    // letters make sense here.
    QTest::keyClick(QtWidget(window), static_cast<Qt::Key>(Qt::Key_A + (std::toupper(letter) - 'A')), Qt::AltModifier);
}

void TypeText(Handle textBox, const std::string& text)
{
    // An input method event carrying only a commit string inserts the whole text at once without
    // key events, so any script arrives unchanged.
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QApplication::sendEvent(QtWidget(textBox), &event);
}

void SelectText(Handle textBox, int start, int length)
{
    // Only line edits; any other control is left untouched without a failure.
    if (auto* edit = qobject_cast<QLineEdit*>(QtWidget(textBox))) {
        edit->setSelection(start, length);
    }
}

void ReplaceText(Handle textBox, const std::string& text)
{
    auto* edit = qobject_cast<QLineEdit*>(QtWidget(textBox));
    if (!edit) {
        ADD_FAILURE() << "ReplaceText: not a text box";
        return;
    }
    // selectAll and del empty the box through the edit's own editing, as a user's select and
    // delete would, before the new text is typed.
    edit->selectAll();
    edit->del();
    TypeText(textBox, text);
}

std::vector<std::string> ItemTexts(Handle comboOrList)
{
    std::vector<std::string> texts;
    // Combo boxes and QListWidget only; any other control gives an empty list.
    if (auto* combo = qobject_cast<QComboBox*>(QtWidget(comboOrList))) {
        for (int i = 0; i < combo->count(); ++i) {
            texts.push_back(combo->itemText(i).toStdString());
        }
    } else if (auto* list = qobject_cast<QListWidget*>(QtWidget(comboOrList))) {
        for (int i = 0; i < list->count(); ++i) {
            texts.push_back(list->item(i)->text().toStdString());
        }
    }
    return texts;
}

int TopItem(Handle list)
{
    auto* widget = qobject_cast<QListWidget*>(QtWidget(list));
    // Row of the item under the pixel just inside the top-left corner; -1 when the control is no
    // list or no item is there.
    return widget ? widget->indexAt(QPoint(1, 1)).row() : -1;
}

void ScrollToItem(Handle list, int index)
{
    if (auto* widget = qobject_cast<QListWidget*>(QtWidget(list))) {
        widget->scrollToItem(widget->item(index), QAbstractItemView::PositionAtTop);
    }
}

void PickItem(Handle control, int index)
{
    QWidget* comboOrList = QtWidget(control);
    if (auto* combo = qobject_cast<QComboBox*>(comboOrList)) {
        // Opens the popup and commits the item with Return from its view, so the combo box closes
        // the popup and takes the choice as from a keyboard user.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        view->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
        QTest::keyClick(view, Qt::Key_Return);
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(comboOrList)) {
        QListWidgetItem* item = list->item(index);
        if (!item) {
            ADD_FAILURE() << "PickItem: no item " << index;
            return;
        }
        // Scrolled first so the item's rectangle lies inside the viewport when clicked.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        return;
    }
    ADD_FAILURE() << "PickItem: neither a combo box nor a list box";
}

namespace {

// List views are QTableView widgets with a model; anything else fails the test and the callers
// return their empty value.
QTableView* TableOf(Handle listView)
{
    auto* table = qobject_cast<QTableView*>(QtWidget(listView));
    if (!table || !table->model()) {
        ADD_FAILURE() << "not a list view";
        return nullptr;
    }
    return table;
}

}  // namespace

int RowCount(Handle listView)
{
    QTableView* table = TableOf(listView);
    return table ? table->model()->rowCount() : 0;
}

std::string CellText(Handle listView, int row, int column)
{
    QTableView* table = TableOf(listView);
    return table ? table->model()->index(row, column).data().toString().toStdString() : std::string();
}

std::vector<std::string> ColumnTitles(Handle listView)
{
    std::vector<std::string> titles;
    if (QTableView* table = TableOf(listView)) {
        for (int i = 0; i < table->model()->columnCount(); ++i) {
            titles.push_back(table->model()->headerData(i, Qt::Horizontal).toString().toStdString());
        }
    }
    return titles;
}

int ColumnWidth(Handle listView, int column)
{
    QTableView* table = TableOf(listView);
    return table ? table->horizontalHeader()->sectionSize(column) : 0;
}

std::vector<int> SelectedRows(Handle listView)
{
    std::vector<int> rows;
    if (QTableView* table = TableOf(listView)) {
        // selectedRows lists rows whose every column is selected, not in row order; sorted below
        // for the ascending order promised.
        for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
            rows.push_back(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SelectRows(Handle listView, const std::vector<int>& rows)
{
    QTableView* table = TableOf(listView);
    if (!table) {
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QModelIndex index = table->model()->index(rows[i], 0);
        if (!index.isValid()) {
            ADD_FAILURE() << "SelectRows: no row " << rows[i];
            return;
        }
        table->scrollTo(index);
        // The first row gets a plain click and each further row a Ctrl click, as a user would
        // select them.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          table->visualRect(index).center());
    }
}

Place PlaceOf(Handle control)
{
    // geometry is relative to the parent widget, which equals the window's client area only for a
    // control placed directly on the form.
    const QRect r = QtWidget(control)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void GrowWindow(Handle window, int width, int height)
{
    QWidget* widget = QtWidget(window);
    // A resize, not a real border drag; the window's minimum and maximum sizes bound it, and
    // processEvents lets layouts react before the test measures.
    widget->resize(widget->width() + width, widget->height() + height);
    QApplication::processEvents();
}

Place ClientArea(Handle window)
{
    const QWidget* widget = QtWidget(window);
    // The widget's own size, with origin 0,0.
    return {0, 0, widget->width(), widget->height()};
}

bool ContainsClientPoint(Handle control, int x, int y)
{
    return QtWidget(control)->rect().contains(x, y);
}

bool DropFiles(Handle control, const std::vector<std::string>& hostPaths)
{
    QWidget* target = QtWidget(control);
    QWidget* window = target->window();
    // The target's centre in window coordinates; childAt finds the innermost child there, which
    // may lie inside target rather than be target itself.
    const QPoint inWindow = target->mapTo(window, target->rect().center());
    QWidget* receiver = window->childAt(inWindow);
    if (!receiver) {
        receiver = window;
    }
    // Walks up to the first parent that accepts drops, stopping at the window.
    while (!receiver->acceptDrops() && !receiver->isWindow()) {
        receiver = receiver->parentWidget();
    }
    // A disabled receiver takes no drop.
    if (!receiver->acceptDrops() || !receiver->isEnabled()) {
        return false;
    }
    QMimeData mime;
    QList<QUrl> urls;
    for (const std::string& path : hostPaths) {
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    }
    mime.setUrls(urls);
    const QPoint point = receiver->mapFrom(window, inWindow);
    // Enter first: a widget that refuses the enter event is never sent the drop.
    QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(point), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &drop);
    return drop.isAccepted();
}

void Close(Handle window)
{
    QtWidget(window)->close();
}

bool Activate(Handle handle)
{
    QWidget* window = QtWidget(handle);
    window->activateWindow();
    // Waits, with QTest's default timeout, for the platform to report the window active.
    const bool active = QTest::qWaitForWindowActive(window);
    // The offscreen platform activates the window but does not tell the widgets' side,
    // whose idea of the active window decides which shortcuts apply.
    QApplication::setActiveWindow(window);
    return active;
}

bool IsActive(Handle window)
{
    return QtWidget(window)->isActiveWindow();
}

void FocusByTab(Handle control)
{
    // Sets focus with the Tab reason without walking the focus chain, so widgets that react to tab
    // focus behave as after Tab.
    QtWidget(control)->setFocus(Qt::TabFocusReason);
}

Handle FocusedControl()
{
    return HandleOf(QApplication::focusWidget());
}

bool TakesTabFocus(Handle control)
{
    // Only the policy bits are checked; a hidden or disabled control can still report true.
    return (QtWidget(control)->focusPolicy() & Qt::TabFocus) != 0;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    // Processes events while polling condition until it holds or the time runs out.
    return QTest::qWaitFor(condition, milliseconds);
}

// Keeps QTimer out of the header; it lives exactly as long as its Later object.
struct Later::Timer {
    QTimer timer;
};

Later::Later(std::function<void()> act, int milliseconds) : timer_(std::make_unique<Timer>())
{
    timer_->timer.setSingleShot(true);
    QObject::connect(&timer_->timer, &QTimer::timeout, std::move(act));
    // Destroying Later destroys the timer, which stops it, so act never runs once the object is
    // gone.
    timer_->timer.start(milliseconds);
}

Later::~Later() = default;

// Runs after each test through LeftoverCheck.
void VerifyTestEnd()
{
    for (const Expectation& e : Pending()) {
        ADD_FAILURE() << "expected " << e.What() << ", but none appeared";
    }
    // Cleared so the next test starts with no expectations left over.
    Pending().clear();
    // Windows destroyed during the test go when control is back in a loop; that is now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Only real top-level windows count: those with a parent widget, popups, tool tips and the
        // desktop are skipped.
        if (window->parentWidget() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) {
            continue;
        }
        ADD_FAILURE() << "window left open: " << Describe(window);
        // Deleted so it cannot stay around into the next test.
        delete window;
    }
    if (MessageLoops::QuitPending()) {
        ADD_FAILURE() << "a quit request is still pending";
        // RunMain is run so the pending quit is used up here rather than ending a later test's
        // loop.
        MessageLoops::RunMain();
    }
}

void InstallModalWatcher()
{
    auto* timer = new QTimer(qApp);
    // The timer, owned by qApp, also fires inside the nested loops that modal windows run, which
    // is how it sees windows while the code under test waits in them.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, &LookForModalWindow);
    timer->start();
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverCheck);
}

}  // namespace guitest
