// The test helper on the Win32 backend: the system's message boxes and file dialog are found
// among the thread's windows by a thread timer, which runs inside every modal loop, also
// the system's own; controls are driven with the messages the system sends for a user.
#include "support/guitest.h"

#include "toolkit/win32/formwindow.h"
#include "toolkit/win32/messageloop.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widetext.h"
#include "toolkit/win32/win32api.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/widgets/wform.h"

#include <shlobj.h>

// The file dialogs' find-and-replace call is a macro of that name; the helper has its own.
#undef ReplaceText

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cwchar>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace guitest {
namespace {

// Ids of the system's message box (its text and icon) and of its file dialog.
constexpr int kBoxText = 0xFFFF;
// The answers for message boxes and file dialogs rest on these control ids, looked up with
// GetDlgItem on the dialog, and the text and icon ids also tell a message box from a file dialog
// in IsMessageBox and IsFileDialog.
constexpr int kBoxIcon = 0x0440;
constexpr int kFileTypes = 0x0470;  // cmb1
constexpr int kFileNameCombo = 0x047C;  // cmb13
constexpr int kFileNameEdit = 0x0480;  // edt1
// A window property set on each modal window once the watcher has taken it, so that later timer
// ticks pass over a window that is already being answered.
constexpr wchar_t kSeenProperty[] = L"MokGuitestSeen";

// The Win32 counterpart of QtWidget: a handle carries the HWND as its native pointer, and HandleOf
// below wraps one back.
HWND Hwnd(Handle handle)
{
    return static_cast<HWND>(handle.Native());
}

Handle HandleOf(HWND window)
{
    return Handle(window);
}

std::string U8(std::wstring_view text)
{
    return WideText::ToUtf8(text);
}

std::wstring Wide(const std::string& utf8)
{
    return WideText::FromUtf8(utf8);
}

// Asks for the length first and allocates one more character, because GetWindowTextW always writes
// a terminating null within the size it is given; the string is then cut to the count actually
// copied, which is 0 on failure.
std::wstring TextOf(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int got = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

// The class names compared here, such as "#32770", "Button" and "Edit", are short, so the name is
// read into a fixed 64-character buffer.
std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

std::string Describe(HWND window)
{
    return U8(ClassOf(window)) + " \"" + U8(TextOf(window)) + "\"";
}

// Dialog-class windows that FormWindow maps to a form belong to the program, so only those without
// a form count as the system's dialogs.
bool IsSystemDialog(HWND window)
{
    return ClassOf(window) == L"#32770" && !FormWindow::FormOf(window);
}

// A system dialog counts as a file dialog when it has the file-types combo or the file-name edit.
bool IsFileDialog(HWND window)
{
    return IsSystemDialog(window) && (::GetDlgItem(window, kFileTypes) || ::GetDlgItem(window, kFileNameEdit));
}

// Tested against IsFileDialog as well, so that a file dialog which also has a control with the box
// text's id is never answered as a message box.
bool IsMessageBox(HWND window)
{
    return IsSystemDialog(window) && ::GetDlgItem(window, kBoxText) && !IsFileDialog(window);
}

// Only a form that was shown modally and has not yet ended its modal state is a dialog a test can
// act on; any other window gives a null FormPrivate or fails the state check.
bool IsModalForm(HWND window)
{
    const FormPrivate* d = ToolkitAccess::Form(FormWindow::FormOf(window));
    return d && d->state.modal && !d->state.ended;
}

// One queued wish of a test. Only the fields of its kind are used: answer for a message box, file
// for a file dialog, act for a dialog. The matching Seen object is shared with the test, which
// reads it after the window has come and gone.
struct Expectation {
    enum class Kind { MessageBox, FileDialog, Dialog } kind = Kind::MessageBox;
    int answer = 0;
    std::string file;  // empty: cancel
    std::function<void(Handle)> act;
    std::shared_ptr<MessageBoxSeen> box;
    std::shared_ptr<FileDialogSeen> fileDialog;
    std::shared_ptr<DialogSeen> dialog;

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
        return {};
    }
};

// The expectations in the order the test queued them; each modal window that appears takes the
// front one, whatever its kind.
std::deque<Expectation>& Pending()
{
    static std::deque<Expectation> pending;
    return pending;
}

// The buttons of a dialog in their order (the order they were made).
std::vector<HWND> ButtonsOf(HWND dialog)
{
    std::vector<HWND> buttons;
    // Children are listed in z-order, which for a dialog's controls is the order they were made;
    // hidden buttons are skipped because no user can press them.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == L"Button" && ::IsWindowVisible(child)) {
            buttons.push_back(child);
        }
    }
    return buttons;
}

// Ends a modal window without answering it as the test wanted.
void Dismiss(HWND window)
{
    // A message box is ended through a button: its Cancel button if it has one, otherwise the last
    // visible button. The command is posted rather than sent, so the box's own modal loop handles
    // it after the timer callback has returned.
    if (IsMessageBox(window)) {
        const std::vector<HWND> buttons = ButtonsOf(window);
        const HWND cancel = ::GetDlgItem(window, IDCANCEL);
        const HWND button = cancel ? cancel : buttons.empty() ? nullptr : buttons.back();
        if (button) {
            ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
                           reinterpret_cast<LPARAM>(button));
        }
    } else if (IsFileDialog(window)) {
        ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    } else if (WForm* form = FormWindow::FormOf(window)) {
        form->DefaultClose();
    } else {
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

// Maps an answer to the caption of the button AnswerBox must click. The match is made on the text,
// not on the control id, so these captions must be the exact captions the system's boxes show,
// accelerator markers included.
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

// The system's boxes show the system's shared icons.
unsigned IconValue(HWND box)
{
    // Without an icon control the box shows no icon, and 0 is returned, the same value as for an
    // icon outside the table.
    HWND icon = ::GetDlgItem(box, kBoxIcon);
    if (!icon) {
        return 0;
    }
    // The system's shared icons are loaded once, so LoadIconW returns the same handle on every
    // call; comparing handles is therefore enough to tell which icon the box shows.
    const auto shown = reinterpret_cast<HICON>(::SendMessageW(icon, STM_GETICON, 0, 0));
    const struct {
        LPCWSTR id;
        unsigned value;
    } kIcons[] = {{MAKEINTRESOURCEW(32513), 0x10},  // hand
                  {MAKEINTRESOURCEW(32514), 0x20},  // question
                  {MAKEINTRESOURCEW(32515), 0x30},  // exclamation
                  {MAKEINTRESOURCEW(32516), 0x40}};  // asterisk
    for (const auto& known : kIcons) {
        if (shown && shown == ::LoadIconW(nullptr, known.id)) {
            return known.value;
        }
    }
    return 0;
}

// Reduces each CRLF to a lone LF, so "a\r\nb" becomes "a\nb" and tests can write message text with
// plain newlines.
std::string WithNewlines(std::wstring text)
{
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at)) {
        text.erase(at, 1);
    }
    return U8(text);
}

// Sends a button press and release at the centre of the client area, the same pair a user's click
// produces, so the button raises BN_CLICKED in its usual way. A 75 by 23 button is clicked at (37,
// 11).
void Click(HWND button)
{
    RECT r{};
    ::GetClientRect(button, &r);
    const LPARAM point = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    ::SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageW(button, WM_LBUTTONUP, 0, point);
}

// Everything is read into the Seen object before any click, because the box is destroyed as soon
// as a button is clicked.
void AnswerBox(const Expectation& e, HWND box)
{
    MessageBoxSeen& seen = *e.box;
    seen.shown = true;
    seen.caption = U8(TextOf(box));
    seen.text = WithNewlines(TextOf(::GetDlgItem(box, kBoxText)));
    seen.icon = IconValue(box);
    HWND owner = ::GetWindow(box, GW_OWNER);
    seen.owner = owner ? U8(TextOf(owner)) : std::string();
    HWND target = nullptr;
    // Every button caption is recorded even after a match; if several captions match the answer,
    // the last one is clicked.
    for (HWND button : ButtonsOf(box)) {
        seen.buttons.push_back(U8(TextOf(button)));
        if (seen.buttons.back() == Utf8(AnswerText(e.answer))) {
            target = button;
        }
    }
    // With no matching button the box is still dismissed, so the modal loop returns and the test
    // can go on to report the failure.
    if (!target) {
        ADD_FAILURE() << "the message box \"" << seen.text << "\" has no button for answer " << e.answer;
        Dismiss(box);
        return;
    }
    Click(target);
}

// The buffer is generous for a button caption, and it is cut at the first null since
// GetDlgItemTextW does not return a length here.
std::string DialogText(HWND dialog, int id)
{
    std::wstring text(MAX_PATH * 4, L'\0');
    ::GetDlgItemTextW(dialog, id, text.data(), static_cast<int>(text.size()));
    text.resize(std::wcslen(text.c_str()));
    return U8(text);
}

void AnswerFileDialog(const Expectation& e, HWND dialog)
{
    FileDialogSeen& seen = *e.fileDialog;
    seen.shown = true;
    seen.title = U8(TextOf(dialog));
    seen.acceptButton = DialogText(dialog, IDOK);
    seen.cancelButton = DialogText(dialog, IDCANCEL);
    seen.resizable = (::GetWindowLongW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0;
    // 32768 characters is the longest path Windows allows. CDM_GETFOLDERPATH returns a negative
    // value on failure, and then the folder is left empty.
    std::wstring folder(32768, L'\0');
    const LRESULT length =
        ::SendMessageW(dialog, CDM_GETFOLDERPATH, folder.size(), reinterpret_cast<LPARAM>(folder.data()));
    folder.resize(length > 0 ? std::wcslen(folder.c_str()) : 0);
    std::string directory = U8(folder);
    // Backslashes become '/' so the folder compares equal to the host names that TempFolder
    // builds.
    std::replace(directory.begin(), directory.end(), '\\', '/');
    seen.directory = directory;
    if (HWND types = ::GetDlgItem(dialog, kFileTypes)) {
        const int count = static_cast<int>(::SendMessageW(types, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::wstring item(static_cast<std::size_t>(::SendMessageW(types, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
            ::SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
            item.resize(std::wcslen(item.c_str()));
            seen.filters.push_back(U8(item));
        }
    }
    // An empty file name is how CancelNextFileDialog asks for cancel; the dialog's details are
    // still recorded first.
    if (e.file.empty()) {
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    std::wstring name = Wide(e.file);
    std::replace(name.begin(), name.end(), L'/', L'\\');
    // The name goes into whichever of the two file-name controls this dialog has, the combo being
    // tried first.
    HWND edit = ::GetDlgItem(dialog, kFileNameCombo);
    edit = edit ? edit : ::GetDlgItem(dialog, kFileNameEdit);
    ::SetWindowTextW(edit, name.c_str());
    ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    // IDOK is sent, so it has been handled by the time SendMessageW returns; a dialog that is
    // still visible has refused the name and is cancelled, so the test does not hang.
    if (::IsWindow(dialog) && ::IsWindowVisible(dialog)) {
        ADD_FAILURE() << "the file dialog did not take " << e.file;
        Dismiss(dialog);
    }
}

// Dialogs that a test act has been run on and that CheckActedDialogs has not yet looked at.
std::vector<HWND>& ActedDialogs()
{
    static std::vector<HWND> dialogs;
    return dialogs;
}

// EndDialog hides the dialog at once and a quit request ends its loop: a dialog still
// showing once the messages the act queued (a close request) have run means the act did
// not end it.
void CALLBACK CheckActedDialogs(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    // The list is moved out and then cleared before any dismissal, so a dialog acted on during
    // this check goes into a fresh list for the next timer.
    const std::vector<HWND> dialogs = std::move(ActedDialogs());
    ActedDialogs().clear();
    for (HWND dialog : dialogs) {
        // A dialog is blamed only if it is still shown, still modal and not yet ended, and no quit
        // request is waiting, since a pending quit would end its loop anyway.
        if (::IsWindow(dialog) && ::IsWindowVisible(dialog) && IsModalForm(dialog) && !MessageLoop::QuitPending()) {
            ADD_FAILURE() << "the dialog " << Describe(dialog) << " is still open after the test acted on it";
            Dismiss(dialog);
        }
    }
}

// The caption is recorded before the act, because the act may close the dialog.
void ActOnDialog(const Expectation& e, HWND dialog)
{
    e.dialog->shown = true;
    e.dialog->caption = U8(TextOf(dialog));
    e.act(HandleOf(dialog));
    // The check runs 50 ms later from a one-shot thread timer, after the messages the act posted
    // have been dispatched.
    ActedDialogs().push_back(dialog);
    ::SetTimer(nullptr, 0, 50, CheckActedDialogs);
}

// An expectation of the wrong kind is consumed all the same, and the window is dismissed so the
// code under test does not block.
void Act(const Expectation& e, HWND window)
{
    if (e.kind == Expectation::Kind::MessageBox && IsMessageBox(window)) {
        AnswerBox(e, window);
    } else if (e.kind == Expectation::Kind::FileDialog && IsFileDialog(window)) {
        AnswerFileDialog(e, window);
    } else if (e.kind == Expectation::Kind::Dialog && IsModalForm(window)) {
        ActOnDialog(e, window);
    } else {
        ADD_FAILURE() << "expected " << e.What() << ", but " << Describe(window) << " appeared";
        Dismiss(window);
    }
}

// EnumThreadWindows callback. Returning FALSE stops the enumeration at the first fitting window. A
// window disabled because it owns a nested modal window fails the enabled test, so the innermost
// one is chosen, and windows already marked seen are skipped.
BOOL CALLBACK NoteModalWindow(HWND window, LPARAM found)
{
    if (::IsWindowVisible(window) && ::IsWindowEnabled(window) && !::GetPropW(window, kSeenProperty) &&
        (IsMessageBox(window) || IsFileDialog(window) || IsModalForm(window))) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Keeps InstallModalWatcher to a single watcher timer however often it is called.
bool watching = false;

// Thread timers without a window are dispatched by any message loop on the thread, including the
// system's modal loops, so this 10 ms callback runs while a box or dialog blocks the test.
void CALLBACK LookForModalWindow(HWND, UINT, UINT_PTR, DWORD)
{
    // A file dialog fills its controls after it shows: its first moments are left alone.
    HWND window = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), NoteModalWindow, reinterpret_cast<LPARAM>(&window));
    if (!window) {
        return;
    }
    if (IsFileDialog(window) && !::GetDlgItem(window, IDOK)) {
        return;
    }
    ::SetPropW(window, kSeenProperty, reinterpret_cast<HANDLE>(1));
    // A modal window that no expectation asked for is reported and dismissed so the test can
    // finish.
    if (Pending().empty()) {
        ADD_FAILURE() << "unexpected modal window " << Describe(window);
        Dismiss(window);
        return;
    }
    // The expectation is copied and popped before Act, because the act may queue further
    // expectations or start a nested loop in which this timer runs again.
    const Expectation e = Pending().front();
    Pending().pop_front();
    // The act may open further modal windows: the timer runs again in their loops.
    Act(e, window);
}

// Appended to the test listeners by InstallModalWatcher, so every test ends with VerifyTestEnd.
class LeftoverCheck : public ::testing::EmptyTestEventListener {
    // Listeners hear OnTestEnd in reverse order, so this runs before the result is
    // printed and its failures count for the test that just ended.
    void OnTestEnd(const ::testing::TestInfo&) override { VerifyTestEnd(); }
};

HWND RootOf(HWND window)
{
    return window ? ::GetAncestor(window, GA_ROOT) : nullptr;
}

// The bound control behind a child window of a form.
WControl* ControlOf(HWND window)
{
    // Only forms have bound controls; a window outside any form gives null.
    WForm* form = FormWindow::FormOf(RootOf(window));
    return form ? ToolkitAccess::ControlOf(form, window) : nullptr;
}

// Delivers a key as the message loop would: the dialog manager first.
void DeliverKey(HWND window, UINT message, WPARAM key, LPARAM flags)
{
    // The message is built the way GetMessage would fill it, including the current message time,
    // so controls that read it see a normal key event.
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = key;
    msg.lParam = flags;
    msg.time = static_cast<DWORD>(::GetMessageTime());
    // The dialog manager sees the key first, as in the toolkit's loop, so Tab, Enter, Escape and
    // mnemonics behave as they would when typed.
    if (!FormWindow::IsDialogMessage(msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Shift or Ctrl held down while a key or click is delivered, as the controls read it from
// the thread's keyboard state.
class HeldModifier {
public:
    // Modifier::None leaves the keyboard state alone, and vk_ stays 0 so the destructor restores
    // nothing.
    explicit HeldModifier(Modifier modifier)
    {
        if (modifier == Modifier::None) {
            return;
        }
        // Controls read the keyboard state of the thread, so setting it here makes Shift or Ctrl
        // look held down to them without any real input.
        vk_ = modifier == Modifier::Shift ? VK_SHIFT : VK_CONTROL;
        ::GetKeyboardState(saved_);
        BYTE state[256];
        std::memcpy(state, saved_, sizeof state);
        // Both the generic key and its left-hand key are marked down (the 0x80 bit) so that either
        // kind of check sees it; the saved state is put back by the destructor.
        state[vk_] |= 0x80;
        state[vk_ == VK_SHIFT ? VK_LSHIFT : VK_LCONTROL] |= 0x80;
        ::SetKeyboardState(state);
    }
    ~HeldModifier()
    {
        if (vk_) {
            ::SetKeyboardState(saved_);
        }
    }
    HeldModifier(const HeldModifier&) = delete;
    HeldModifier& operator=(const HeldModifier&) = delete;

private:
    int vk_ = 0;
    BYTE saved_[256] = {};
};

// Runs every message already queued and then returns without waiting.
void PumpOnce()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A quit request is taken off the queue like any other message, so it is posted again and
        // pumping stops, leaving it for the loop that should end on it.
        if (msg.message == WM_QUIT) {
            // Left for the loop the test runs later.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!FormWindow::IsDialogMessage(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

}  // namespace

// Queues the expectation and returns the shared record, which the test reads after the code under
// test has shown its box.
std::shared_ptr<const MessageBoxSeen> AnswerNextMessageBox(int answer)
{
    Expectation e;
    e.kind = Expectation::Kind::MessageBox;
    e.answer = answer;
    e.box = std::make_shared<MessageBoxSeen>();
    Pending().push_back(e);
    return e.box;
}

std::shared_ptr<const FileDialogSeen> ChooseFileInNextDialog(const std::string& hostPath)
{
    Expectation e;
    e.kind = Expectation::Kind::FileDialog;
    e.file = hostPath;
    e.fileDialog = std::make_shared<FileDialogSeen>();
    Pending().push_back(e);
    return e.fileDialog;
}

// An empty path is the cancel request that AnswerFileDialog looks for.
std::shared_ptr<const FileDialogSeen> CancelNextFileDialog()
{
    return ChooseFileInNextDialog(std::string());
}

// The act receives the dialog's handle while the dialog's modal loop runs; CheckActedDialogs later
// reports the dialog if the act did not end it.
std::shared_ptr<const DialogSeen> ActOnNextDialog(std::function<void(Handle dialog)> act)
{
    Expectation e;
    e.kind = Expectation::Kind::Dialog;
    e.act = std::move(act);
    e.dialog = std::make_shared<DialogSeen>();
    Pending().push_back(e);
    return e.dialog;
}

Handle WindowOf(const WWindow& window)
{
    return HandleOf(ToolkitAccess::Handle(&window));
}

// Looks among the controls of the window's form and returns the first whose name matches; a window
// that is not a form, or a name not found, gives an empty handle.
Handle FindControl(Handle window, const char* name)
{
    const FormPrivate* d = ToolkitAccess::Form(FormWindow::FormOf(Hwnd(window)));
    if (!d) {
        return Handle();
    }
    for (const auto& [item, child] : d->controls.Items()) {
        const WControl* control = d->controls.ControlOf(child);
        if (control && control->GetName() == name) {
            return HandleOf(child);
        }
    }
    return Handle();
}

std::string NameOf(Handle control)
{
    const WControl* bound = ControlOf(Hwnd(control));
    return bound ? std::string(bound->GetName().GetText()) : std::string();
}

std::string ShownText(Handle windowOrControl)
{
    return Hwnd(windowOrControl) ? U8(TextOf(Hwnd(windowOrControl))) : std::string();
}

// Measures the text with the label's own font, wrapped to its client width, and compares that with
// the client area. A label 13 pixels high whose text needs two lines of 13 pixels needs 26 and
// returns false.
bool ShowsWholeText(Handle handle)
{
    HWND label = Hwnd(handle);
    RECT room{};
    ::GetClientRect(label, &room);
    const std::wstring text = TextOf(label);
    HDC dc = ::GetDC(label);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    // As a static control draws its text: wrapped at word breaks, any left over widening it.
    RECT needed{0, 0, room.right, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(dc, old);
    ::ReleaseDC(label, dc);
    return needed.right <= room.right && needed.bottom <= room.bottom;
}

bool IsVisible(Handle windowOrControl)
{
    return Hwnd(windowOrControl) && ::IsWindowVisible(Hwnd(windowOrControl));
}

// Enabled as the user meets it: the window and every window around it.
bool IsEnabled(Handle windowOrControl)
{
    // A null handle counts as disabled.
    HWND window = Hwnd(windowOrControl);
    if (!window) {
        return false;
    }
    // The walk climbs parents only while the window is a child, so it stops at the top-level
    // window and never goes on to an owner.
    for (HWND w = window; w; w = (::GetWindowLongW(w, GWL_STYLE) & WS_CHILD) ? ::GetParent(w) : nullptr) {
        if (!::IsWindowEnabled(w)) {
            return false;
        }
    }
    return true;
}

// A disabled or hidden button is passed over without a failure, just as a real click would have no
// effect.
void PressButton(Handle control)
{
    HWND button = Hwnd(control);
    if (!button) {
        ADD_FAILURE() << "PressButton: no button";
        return;
    }
    // The mouse reaches no disabled window.
    if (!IsEnabled(control) || !::IsWindowVisible(button)) {
        return;
    }
    Click(button);
}

void PressKey(Handle control, Key key, Modifier modifier)
{
    HWND window = Hwnd(control);
    static constexpr WPARAM kKeys[] = {VK_RETURN, VK_ESCAPE, VK_TAB, VK_DELETE, VK_UP, VK_DOWN, VK_HOME, VK_END};
    // The table is indexed by the Key value, so its entries must stay in the order of the Key
    // enumerators.
    const WPARAM vk = kKeys[static_cast<int>(key)];
    // Keys go to the window with the focus.
    if (::GetFocus() != window) {
        ::SetFocus(window);
    }
    const HeldModifier held(modifier);
    // Arrows, Home, End and Delete are extended keys.
    const LPARAM extended = key >= Key::Delete ? (1 << 24) : 0;
    // The lParam carries a repeat count of 1, plus the extended-key flag in bit 24 for the keys
    // that have it.
    DeliverKey(window, WM_KEYDOWN, vk, 1 | extended);
    // Bits 30 and 31 mark a key that was down and is now being released, together with the same
    // repeat count and extended flag.
    DeliverKey(window, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001) | extended);
}

// The keys go to the focused control if it lies in the same top-level window, otherwise to the
// window itself.
void PressAltKey(Handle window, char letter)
{
    HWND target = ::GetFocus();
    if (!target || RootOf(target) != RootOf(Hwnd(window))) {
        target = Hwnd(window);
    }
    // Virtual-key codes for letters are the uppercase ASCII codes, so 'a' and 'A' both give 0x41.
    const WPARAM vk = static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(letter)));
    constexpr LPARAM kAltDown = 1 << 29;
    // The dialog manager translates the key into the character that presses the button,
    // when the loop next runs.
    DeliverKey(target, WM_SYSKEYDOWN, vk, kAltDown | 1);
    // Bit 29 marks Alt as held in both messages, which makes them system keys for the dialog
    // manager.
    DeliverKey(target, WM_SYSKEYUP, vk, static_cast<LPARAM>(0xC0000001) | kAltDown);
}

// A read-only text box takes no typing, so nothing happens and no failure is reported.
void TypeText(Handle textBox, const std::string& text)
{
    HWND edit = Hwnd(textBox);
    // EM_REPLACESEL inserts at the caret, replacing any selection, and passing TRUE lets the
    // change be undone as typing could.
    if (::GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) {
        return;
    }
    const std::wstring wide = Wide(text);
    ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

// The end is start + length, so start 2 with length 3 selects characters 2 to 4.
void SelectText(Handle textBox, int start, int length)
{
    ::SendMessageW(Hwnd(textBox), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
}

void ReplaceText(Handle textBox, const std::string& text)
{
    HWND edit = Hwnd(textBox);
    if (!edit || ClassOf(edit) != L"Edit") {
        ADD_FAILURE() << "ReplaceText: not a text box";
        return;
    }
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, WM_CLEAR, 0, 0);
    // Selecting everything and clearing it first leaves the box empty, so the typed text replaces
    // all of it.
    TypeText(textBox, text);
}

// Combo boxes and list boxes answer the same questions through different messages, so the class
// decides which set is sent.
std::vector<std::string> ItemTexts(Handle comboOrList)
{
    HWND window = Hwnd(comboOrList);
    const bool combo = ClassOf(window) == L"ComboBox";
    std::vector<std::string> texts;
    const int count = static_cast<int>(::SendMessageW(window, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const LRESULT length = ::SendMessageW(window, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0);
        std::wstring item(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
        ::SendMessageW(window, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        item.resize(std::wcslen(item.c_str()));
        texts.push_back(U8(item));
    }
    return texts;
}

int TopItem(Handle list)
{
    return static_cast<int>(::SendMessageW(Hwnd(list), LB_GETTOPINDEX, 0, 0));
}

void ScrollToItem(Handle list, int index)
{
    ::SendMessageW(Hwnd(list), LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

// CB_SETCURSEL raises no CBN_SELCHANGE, so the notification a user's choice in the open list would
// cause is sent to the parent by hand, with the list opened and closed around it.
void PickItem(Handle control, int index)
{
    HWND window = Hwnd(control);
    const std::wstring kind = ClassOf(window);
    if (kind == L"ComboBox") {
        // From the open list, as the combo box tells its parent of a choice there.
        ::SendMessageW(window, CB_SHOWDROPDOWN, TRUE, 0);
        ::SendMessageW(window, CB_SETCURSEL, index, 0);
        ::SendMessageW(::GetParent(window), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(window));
        ::SendMessageW(window, CB_SHOWDROPDOWN, FALSE, 0);
        return;
    }
    // A list box item is scrolled to the top so that its rectangle is inside the client area, then
    // the rectangle is read again and the item is clicked at its centre.
    if (kind == L"ListBox") {
        RECT r{};
        // LB_ERR here means the index does not exist, and nothing is clicked.
        if (::SendMessageW(window, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)) == LB_ERR) {
            ADD_FAILURE() << "PickItem: no item " << index;
            return;
        }
        ::SendMessageW(window, LB_SETTOPINDEX, index, 0);
        ::SendMessageW(window, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageW(window, WM_LBUTTONUP, 0, point);
        return;
    }
    ADD_FAILURE() << "PickItem: neither a combo box nor a list box";
}

namespace {

// Reports a failure and returns null for a window of any other class, which the list view helpers
// below turn into an empty result.
HWND ListViewOf(Handle listView)
{
    HWND window = Hwnd(listView);
    if (ClassOf(window) != WC_LISTVIEWW) {
        ADD_FAILURE() << "not a list view";
        return nullptr;
    }
    return window;
}

}  // namespace

int RowCount(Handle listView)
{
    HWND window = ListViewOf(listView);
    return window ? static_cast<int>(::SendMessageW(window, LVM_GETITEMCOUNT, 0, 0)) : 0;
}

// The text is read into a 4096-character buffer; LVM_GETITEMTEXTW returns the number of characters
// copied, and the string is cut to that.
std::string CellText(Handle listView, int row, int column)
{
    HWND window = ListViewOf(listView);
    if (!window) {
        return {};
    }
    std::wstring text(4096, L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    const LRESULT length = ::SendMessageW(window, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    text.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
    return U8(text);
}

std::vector<std::string> ColumnTitles(Handle listView)
{
    std::vector<std::string> titles;
    HWND window = ListViewOf(listView);
    if (!window) {
        return titles;
    }
    // Column indices are tried from 0 until LVM_GETCOLUMNW fails, which marks the end of the
    // columns.
    for (int i = 0;; ++i) {
        wchar_t text[256] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = 256;
        if (!::SendMessageW(window, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column))) {
            return titles;
        }
        titles.push_back(U8(text));
    }
}

int ColumnWidth(Handle listView, int column)
{
    HWND window = ListViewOf(listView);
    return window ? static_cast<int>(::SendMessageW(window, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)) : 0;
}

std::vector<int> SelectedRows(Handle listView)
{
    std::vector<int> rows;
    HWND window = ListViewOf(listView);
    // LVM_GETNEXTITEM started at -1 searches from the first row and returns -1 when no further
    // selected row exists, which ends the loop.
    for (LRESULT row = -1;
         window && (row = ::SendMessageW(window, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)) >= 0;) {
        rows.push_back(static_cast<int>(row));
    }
    return rows;
}

void SelectRows(Handle listView, const std::vector<int>& rows)
{
    HWND window = ListViewOf(listView);
    if (!window) {
        return;
    }
    // Each row is first scrolled into view so its rectangle can be clicked.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ::SendMessageW(window, LVM_ENSUREVISIBLE, static_cast<WPARAM>(rows[i]), FALSE);
        RECT r{};
        // LVM_GETITEMRECT takes the wanted part of the row in the rectangle's left field, here the
        // label.
        r.left = LVIR_LABEL;
        if (!::SendMessageW(window, LVM_GETITEMRECT, static_cast<WPARAM>(rows[i]), reinterpret_cast<LPARAM>(&r))) {
            ADD_FAILURE() << "SelectRows: no row " << rows[i];
            return;
        }
        // The first row is clicked plainly, which clears any earlier selection, and each later row
        // is clicked with Ctrl held both in the keyboard state and in the mouse flags, which adds
        // it to the selection.
        const HeldModifier held(i == 0 ? Modifier::None : Modifier::Control);
        const WPARAM keys = i == 0 ? 0 : MK_CONTROL;
        const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, point);
        ::SendMessageW(window, WM_LBUTTONUP, keys, point);
    }
}

// The window rectangle is in screen coordinates; mapping its two corners into the parent's client
// coordinates gives the place the parent set.
Place PlaceOf(Handle control)
{
    HWND window = Hwnd(control);
    RECT r{};
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Width and height are added to the current outer size, as a drag of the border would; PumpOnce
// then runs the messages the resize queued.
void GrowWindow(Handle window, int width, int height)
{
    HWND hwnd = Hwnd(window);
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    // As the border's drag does: the size goes through WM_GETMINMAXINFO.
    ::SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left + width, r.bottom - r.top + height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpOnce();
}

Place ClientArea(Handle window)
{
    RECT r{};
    ::GetClientRect(Hwnd(window), &r);
    return {0, 0, r.right, r.bottom};
}

// PtInRect excludes the right and bottom edges, so in a 100 by 50 client area (99, 49) is inside
// and (100, 0) is not.
bool ContainsClientPoint(Handle control, int x, int y)
{
    RECT r{};
    ::GetClientRect(Hwnd(control), &r);
    const POINT point{x, y};
    return ::PtInRect(&r, point) != 0;
}

// The drop lands at the centre of the control, like a drop made with the mouse.
bool DropFiles(Handle control, const std::vector<std::string>& hostPaths)
{
    HWND target = Hwnd(control);
    RECT r{};
    ::GetClientRect(target, &r);
    POINT point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(target, &point);
    // The innermost shown window there, then up to the first that takes files.
    HWND root = RootOf(target);
    HWND receiver = root;
    // Descends from the root through the shown child at that point until no deeper child exists.
    for (;;) {
        POINT inner = point;
        ::ScreenToClient(receiver, &inner);
        HWND child = ::ChildWindowFromPointEx(receiver, inner, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == receiver) {
            break;
        }
        receiver = child;
    }
    // Then climbs back towards the root until a window that accepts files is found; failing that,
    // the loop stops at the root itself.
    while (receiver != root && !(::GetWindowLongW(receiver, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) {
        receiver = ::GetParent(receiver);
    }
    // If neither a window that accepts files nor the root takes them, or the receiver is disabled,
    // the drop is refused and false is returned.
    if (!(::GetWindowLongW(receiver, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) || !IsEnabled(HandleOf(receiver))) {
        return false;
    }
    // Builds the list of names the drop format expects: each name ends in a null and the list in a
    // second one, so "a/b" and "c" become L"a\\b\0c\0\0".
    std::wstring names;
    for (const std::string& path : hostPaths) {
        std::wstring name = Wide(path);
        std::replace(name.begin(), name.end(), L'/', L'\\');
        names += name;
        names += L'\0';
    }
    names += L'\0';
    const std::size_t size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    // pFiles is the offset from the start of the block to the names, which are copied directly
    // after the header; fWide marks them as wide characters.
    drop->pFiles = sizeof(DROPFILES);
    ::ScreenToClient(receiver, &point);
    drop->pt = point;
    drop->fNC = FALSE;
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    // The receiver frees the drop (DragFinish).
    ::SendMessageW(receiver, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    return true;
}

// WM_CLOSE is sent, so the window's close handling has run by the time this returns.
void Close(Handle window)
{
    ::SendMessageW(Hwnd(window), WM_CLOSE, 0, 0);
}

bool Activate(Handle handle)
{
    HWND window = Hwnd(handle);
    ::SetForegroundWindow(window);
    ::SetActiveWindow(window);
    // Activation is given up to two seconds, with messages pumped while waiting.
    return WaitFor([window] { return ::GetActiveWindow() == window; }, 2000);
}

bool IsActive(Handle window)
{
    return ::GetActiveWindow() == Hwnd(window);
}

// With lParam TRUE, WM_NEXTDLGCTL moves the focus to the given control the way the dialog manager
// does on Tab.
void FocusByTab(Handle control)
{
    HWND window = Hwnd(control);
    ::SendMessageW(RootOf(window), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window), TRUE);
}

// The focus sits in the edit inside an editable combo box, so the combo box itself is reported.
Handle FocusedControl()
{
    HWND focus = ::GetFocus();
    // The field of an editable combo box is part of the combo box.
    if (focus && ClassOf(::GetParent(focus)) == L"ComboBox") {
        focus = ::GetParent(focus);
    }
    return HandleOf(focus);
}

// Static controls are excluded even with WS_TABSTOP, since the dialog manager gives them no focus.
bool TakesTabFocus(Handle control)
{
    HWND window = Hwnd(control);
    return window && (::GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) && ClassOf(window) != L"Static";
}

// Returns true as soon as the condition holds and false once the time is up; the condition is
// always checked at least once.
bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (;;) {
        // Messages are pumped before each check, so the condition sees the effects of everything
        // already queued.
        PumpOnce();
        if (condition()) {
            return true;
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 10)),
                                    QS_ALLINPUT);
    }
}

namespace {

// What a running timer of Later calls, by the system's timer id.
struct TimerRecord {
    // Pointers into the Later's heap-held Timer, so RunLater can clear its id and call its action.
    UINT_PTR* id;
    std::function<void()>* act;
};

// Maps each system timer id to the Later that owns it, since a window-less timer callback receives
// nothing but the id.
std::map<UINT_PTR, TimerRecord>& Timers()
{
    static std::map<UINT_PTR, TimerRecord> timers;
    return timers;
}

// A timer here fires once: it is killed first, and ids no longer in the map are ignored.
void CALLBACK RunLater(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    const auto found = Timers().find(id);
    if (found == Timers().end()) {
        return;
    }
    // The record is copied and removed from the map and the id cleared before the action runs,
    // because the action may create or destroy Later objects and so change the map, and a cleared
    // id tells the destructor the timer is already gone.
    const TimerRecord record = found->second;
    Timers().erase(found);
    *record.id = 0;
    (*record.act)();
}

}  // namespace

// Kept on the heap through a unique_ptr, so the addresses stored in the map stay the same for the
// whole life of the Later.
struct Later::Timer {
    UINT_PTR id = 0;
    std::function<void()> act;
};

Later::Later(std::function<void()> act, int milliseconds) : timer_(std::make_unique<Timer>())
{
    timer_->act = std::move(act);
    timer_->id = ::SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), RunLater);
    // The map entry is made after SetTimer, keyed by the id the system chose.
    Timers()[timer_->id] = {&timer_->id, &timer_->act};
}

// A Later destroyed before its timer fired kills the timer and removes its entry, so its action
// never runs.
Later::~Later()
{
    if (timer_->id) {
        ::KillTimer(nullptr, timer_->id);
        Timers().erase(timer_->id);
    }
}

namespace {

// Collects every window of a form, visible or not, and every shown system dialog of the thread.
BOOL CALLBACK NoteOpenWindow(HWND window, LPARAM list)
{
    if (FormWindow::FormOf(window) || (IsSystemDialog(window) && ::IsWindowVisible(window))) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

}  // namespace

// Called after each test: expectations that no window met are reported and dropped, so they cannot
// be taken by the next test's windows.
void VerifyTestEnd()
{
    for (const Expectation& e : Pending()) {
        ADD_FAILURE() << "expected " << e.What() << ", but none appeared";
    }
    Pending().clear();
    // Messages already queued, such as closes posted during the test, run before the open windows
    // are counted.
    PumpOnce();
    std::vector<HWND> open;
    ::EnumThreadWindows(::GetCurrentThreadId(), NoteOpenWindow, reinterpret_cast<LPARAM>(&open));
    // Each leftover window is reported and removed, so the next test starts with none.
    for (HWND window : open) {
        ADD_FAILURE() << "window left open: " << Describe(window);
        // The form object, if any, is the test's; its window goes now, and the object
        // knows it has none.
        if (WForm* form = FormWindow::FormOf(window)) {
            ToolkitAccess::ReleaseForm(form);
        } else {
            ::DestroyWindow(window);
        }
    }
    // A quit request left over is reported, and the main loop is run once so that it is used up.
    if (MessageLoop::QuitPending()) {
        ADD_FAILURE() << "a quit request is still pending";
        MessageLoop::RunMain();
    }
}

// The timer is started only once; the listener is appended on each call, and gtest takes ownership
// of it.
void InstallModalWatcher()
{
    if (!watching) {
        watching = true;
        ::SetTimer(nullptr, 0, 10, LookForModalWindow);
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverCheck);
}

}  // namespace guitest
