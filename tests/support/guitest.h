// Test helper for the forms: answers modal windows as a user would and drives controls.
//
// A test declares what the next modal window must be before the code that opens it runs;
// while that code waits in the window's loop, the helper finds the window, records what it
// showed and answers it. A modal window nobody expected fails the test and is dismissed;
// an expected one that never came, a window left open or a quit request left pending
// fail the test when it ends.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class WWindow;

namespace guitest {

// Texts the helper reports are UTF-8; this makes a u8"…" literal comparable with them.
inline std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct MessageBoxSeen {
    bool shown = false;
    std::string caption;
    std::string text;  // as shown: line breaks as "\n"
    std::vector<std::string> buttons;  // in their order
    unsigned icon = 0;  // style value: 0x10 stop, 0x20 question, 0x30 exclamation, 0x40 information
    std::string owner;  // title of the window the box belongs to; empty without owner
};

struct FileDialogSeen {
    bool shown = false;
    std::string title;
    std::string acceptButton;
    std::vector<std::string> filters;  // as offered in the dialog
    std::string cancelButton;
    QString directory;  // host path of the folder shown first
};

struct DialogSeen {
    bool shown = false;
    std::string caption;
};

// The next modal window is a message box: press the button of this answer (1 OK, 2 Cancel,
// 6 Yes, 7 No ...).
std::shared_ptr<const MessageBoxSeen> AnswerNextMessageBox(int answer);
// The next modal window is the file dialog: type this host path and accept.
std::shared_ptr<const FileDialogSeen> ChooseFileInNextDialog(const QString& hostPath);
// The next modal window is the file dialog: press its cancel button.
std::shared_ptr<const FileDialogSeen> CancelNextFileDialog();
// The next modal window is one of the program's dialogs: act on it while it runs. The act
// must end the dialog (a button, a key, a close); one still open afterwards fails the test.
std::shared_ptr<const DialogSeen> ActOnNextDialog(std::function<void(QWidget* dialog)> act);

QWidget* WidgetOf(const WWindow& window);
// The control that was given this name (SetName) inside form.
QWidget* FindControl(QWidget* form, const char* name);

// A mouse click on a button or check box.
void PressButton(QWidget* button);
void PressKey(QWidget* widget, Qt::Key key);
// Inserts text at the cursor as an input method commits it (any script, unlike key clicks).
void TypeText(QWidget* textBox, const QString& text);
// Chooses the item of a combo box (from its open list) or list box (a click) as a user does.
void PickItem(QWidget* comboOrList, int index);
// Drops files at the middle of target the way the window system delivers a drop: to the
// innermost enabled widget there that accepts drops. False when nothing took them.
bool DropFiles(QWidget* target, const QStringList& hostPaths);

// Called once by the test program's main after the GUI is up; it also runs
// VerifyTestEnd after every test.
void InstallModalWatcher();
// Fails for each expected window that never came, each top-level window still open (and
// closes it) and a quit request still pending (and takes it back).
void VerifyTestEnd();

}  // namespace guitest
