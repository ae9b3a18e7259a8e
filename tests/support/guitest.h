// Test helper for the forms: answers modal windows as a user would and drives controls.
// Nothing here names a platform type, so the same form tests run on every backend; each
// backend implements it (support/qt/ for Qt).
//
// A test declares what the next modal window must be before the code that opens it runs;
// while that code waits in the window's loop, the helper finds the window, records what it
// showed and answers it. A modal window nobody expected fails the test and is dismissed;
// an expected one that never came, a window left open or a quit request left pending
// fail the test when it ends.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class WWindow;

namespace guitest {

// Texts the helper takes and reports are UTF-8; this makes a u8"…" literal comparable.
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
    std::string directory;  // host path of the folder shown first
    bool resizable = false;  // the user can drag its border to a new size
};

struct DialogSeen {
    bool shown = false;
    std::string caption;
};

// A window or control of the program as a test holds it; what it stands for belongs to the
// backend. A null handle is no window.
class Handle {
public:
    Handle() = default;
    explicit Handle(void* native) : native_(native) {}

    void* Native() const { return native_; }
    explicit operator bool() const { return native_ != nullptr; }

private:
    void* native_ = nullptr;
};

enum class Key { Return, Escape, Tab, Delete, Up, Down, Home, End };
enum class Modifier { None, Shift, Control };

// The next modal window is a message box: press the button of this answer (1 OK, 2 Cancel,
// 6 Yes, 7 No ...).
std::shared_ptr<const MessageBoxSeen> AnswerNextMessageBox(int answer);
// The next modal window is the file dialog: type this host path and accept.
std::shared_ptr<const FileDialogSeen> ChooseFileInNextDialog(const std::string& hostPath);
// The next modal window is the file dialog: press its cancel button.
std::shared_ptr<const FileDialogSeen> CancelNextFileDialog();
// The next modal window is one of the program's dialogs: act on it while it runs. The act
// must end the dialog (a button, a key, a close); one still open afterwards fails the test.
std::shared_ptr<const DialogSeen> ActOnNextDialog(std::function<void(Handle dialog)> act);

Handle WindowOf(const WWindow& window);
// The control that was given this name (SetName) inside the window.
Handle FindControl(Handle window, const char* name);
// The name a control was given; empty for none.
std::string NameOf(Handle control);
// A window's title, a text box's or combo box's text, a label's or button's caption.
std::string ShownText(Handle windowOrControl);
// Whether all of a label's text is in view: wrapped at its width as it is drawn, in its
// font, the text fits inside it.
bool ShowsWholeText(Handle label);

bool IsVisible(Handle windowOrControl);
bool IsEnabled(Handle windowOrControl);

// A mouse click on a button or check box.
void PressButton(Handle button);
void PressKey(Handle control, Key key, Modifier modifier = Modifier::None);
// Alt with a letter, as a user reaches a caption's mnemonic.
void PressAltKey(Handle window, char letter);
// Inserts text at the cursor as an input method commits it (any script, unlike key clicks).
void TypeText(Handle textBox, const std::string& text);
// Selects length characters (UTF-16 units) from start in a text box, as dragging over them
// does; length 0 puts the cursor there.
void SelectText(Handle textBox, int start, int length);
// Replaces a text box's content as a user would: select everything, delete, type.
void ReplaceText(Handle textBox, const std::string& text);
// The texts a combo box or list box shows, in its order.
std::vector<std::string> ItemTexts(Handle comboOrList);
// The index of the first item of a combo box or list box showing text, -1 for none.
inline int FindItem(Handle comboOrList, const std::string& text)
{
    const std::vector<std::string> texts = ItemTexts(comboOrList);
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}
// The first item a list box shows at its top, and scrolling so that index is there.
int TopItem(Handle list);
void ScrollToItem(Handle list, int index);
// Chooses the item of a combo box (from its open list) or list box (a click) as a user does.
void PickItem(Handle comboOrList, int index);
// A list view's rows as the user sees them: how many, a cell's text as shown (a long one
// cut), the column titles, and the rows selected, ascending.
int RowCount(Handle listView);
std::string CellText(Handle listView, int row, int column);
std::vector<std::string> ColumnTitles(Handle listView);
int ColumnWidth(Handle listView, int column);  // pixels
std::vector<int> SelectedRows(Handle listView);
// Selects rows of a list view as a user does: a click on the first, Ctrl and a click on
// each other one, each scrolled into view first.
void SelectRows(Handle listView, const std::vector<int>& rows);
// A control's place in its window's client area, in pixels.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
Place PlaceOf(Handle control);
// Drags a window's border so that its client area grows by these pixels (shrinks when
// negative), as far as the window lets it.
void GrowWindow(Handle window, int width, int height);
// A window's client area size.
Place ClientArea(Handle window);
// Whether a point in client coordinates of the control lies inside it.
bool ContainsClientPoint(Handle control, int x, int y);
// Drops files at the middle of target the way the window system delivers a drop: to the
// innermost enabled control there that accepts drops. False when nothing took them.
bool DropFiles(Handle target, const std::vector<std::string>& hostPaths);
// The close box of a window.
void Close(Handle window);

// Makes the window the active one, as a click on its frame does; false when the window
// system never reports it active.
bool Activate(Handle window);
// Whether the window system reports the window active.
bool IsActive(Handle window);
// Gives a control the focus as the Tab key would.
void FocusByTab(Handle control);
// The control with the keyboard focus; null for none.
Handle FocusedControl();
// Whether Tab can ever reach the control.
bool TakesTabFocus(Handle control);

// Runs the event loop until condition holds or the time is up; whether it held.
bool WaitFor(const std::function<bool()>& condition, int milliseconds);
// Runs act from the event loop once milliseconds have passed; gone before that, it never
// runs.
class Later {
public:
    Later(std::function<void()> act, int milliseconds = 0);
    ~Later();
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;

private:
    struct Timer;
    std::unique_ptr<Timer> timer_;
};

// Called once by the test program's main after the GUI is up; it also runs
// VerifyTestEnd after every test.
void InstallModalWatcher();
// Fails for each expected window that never came, each top-level window still open (and
// closes it) and a quit request still pending (and takes it back).
void VerifyTestEnd();

}  // namespace guitest
