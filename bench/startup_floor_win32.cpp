// Floors of the Windows start-up figure: a dialog from an in-memory template in the forms'
// font with one line of Japanese, shown, painted, then ended. With the argument "controls"
// the dialog holds the main form's controls, read from its template (kinds, captions, places),
// as the system's plain controls: what the system itself spends on them shows on its own,
// and the floor follows the form when controls are added. MOK_PROBE_STOP=form ends it before
// the first paint, and MOK_PROBE_TIMES names a file for the times of its phases.
#include "firstpaint_win32.h"
#include "forms/main/form1_template.h"
#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/wresourceid.h"

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

class TemplateBytes {
public:
    void Word(WORD value) { Append(&value, sizeof value); }
    void Dword(DWORD value) { Append(&value, sizeof value); }
    void Text(const wchar_t* text) { Append(text, (std::wcslen(text) + 1) * sizeof(wchar_t)); }
    void AlignDword() { bytes_.resize((bytes_.size() + 3) & ~std::size_t{3}); }
    const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

private:
    void Append(const void* data, std::size_t size)
    {
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), begin, begin + size);
    }
    std::vector<std::uint8_t> bytes_;
};

// One control of the floor's dialog, in dialog units.
struct Control {
    WORD classAtom;
    DWORD style;
    DWORD exStyle;
    std::wstring caption;
    short x, y, width, height;
};

constexpr wchar_t kLine[] = L"\x30D8\x30C3\x30C0\x3000\x542B\x3080\x6587\x5B57\x5217\x3000\x6C7A\x5B9A\x3000"
                            L"\x30AD\x30E3\x30F3\x30BB\x30EB";  // ヘッダ　含む文字列　決定　キャンセル

std::wstring Wide(const char8_t* utf8)
{
    if (utf8 == nullptr || *utf8 == 0) {
        return {};
    }
    const char* bytes = reinterpret_cast<const char*>(utf8);
    std::wstring text(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, bytes, -1, nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes, -1, text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

// Each kind of control as its system class and style.
struct SystemKind {
    WORD classAtom;
    DWORD style;
    DWORD exStyle;
};

SystemKind SystemKindOf(WControlKind kind)
{
    switch (kind) {
    case WControlKind::PushButton:
        return {0x0080, BS_PUSHBUTTON | WS_TABSTOP, 0};
    case WControlKind::CheckBox:
        return {0x0080, BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case WControlKind::TextBox:
        return {0x0081, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case WControlKind::ComboBox:
        return {0x0085, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case WControlKind::ListBox:
        return {0x0083, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0};
    default:  // labels, and any other kind as a text
        return {0x0082, SS_LEFT, 0};
    }
}

// The main form's own controls as the system's plain ones, with the form's captions, places
// and hidden state, so that the floor follows the form.
std::vector<Control> MainFormControls(const WDialogTemplate& form)
{
    std::vector<Control> controls;
    for (const WDialogItemTemplate& item : form.items) {
        const SystemKind kind = SystemKindOf(item.kind);
        const bool visible = !(item.style & WStyle::Hidden);
        controls.push_back({kind.classAtom, kind.style | (visible ? WS_VISIBLE : 0), kind.exStyle, Wide(item.caption),
                            static_cast<short>(item.x), static_cast<short>(item.y), static_cast<short>(item.width),
                            static_cast<short>(item.height)});
    }
    return controls;
}

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE) {
        ::DestroyWindow(window);
        ::PostQuitMessage(0);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    const auto start = std::chrono::steady_clock::now();
    const auto sinceStart = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<Control> controls;
    std::wstring caption = L"Mok";
    short width = 220, height = 30;
    if (std::wcscmp(arguments, L"controls") == 0) {
        RegisterForm1Template();
        const WDialogTemplate* form = WDialogTemplate::Find(WResourceID("ID_Form1"));
        if (form == nullptr) {
            return 2;
        }
        controls = MainFormControls(*form);
        caption = Wide(form->caption);
        width = static_cast<short>(form->width);
        height = static_cast<short>(form->height);
    } else {
        controls.push_back({0x0082, SS_LEFT | WS_VISIBLE, 0, kLine, 10, 10, 200, 10});
    }
    // An extended dialog template: the dialog, then its controls.
    TemplateBytes t;
    t.Word(1);
    t.Word(0xFFFF);
    t.Dword(0);  // help id
    t.Dword(0);  // extended style
    t.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_VISIBLE);
    t.Word(static_cast<WORD>(controls.size()));
    t.Word(0);
    t.Word(0);
    t.Word(width);
    t.Word(height);
    t.Word(0);  // no menu
    t.Word(0);  // the dialog class
    t.Text(caption.c_str());
    t.Word(9);  // points
    t.Word(FW_NORMAL);
    t.Word(0);  // italic, charset
    t.Text(L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF");  // ＭＳ Ｐゴシック
    int id = 101;
    for (const Control& control : controls) {
        t.AlignDword();
        t.Dword(0);  // help id
        t.Dword(control.exStyle);
        t.Dword(WS_CHILD | control.style);
        t.Word(control.x);
        t.Word(control.y);
        t.Word(control.width);
        t.Word(control.height);
        t.Dword(static_cast<DWORD>(id++));
        t.Word(0xFFFF);
        t.Word(control.classAtom);
        t.Text(control.caption.c_str());
        t.Word(0);  // no creation data
    }

    double painted = 0;
    FirstPaintWatcher watcher([&] {
        painted = sinceStart();
        ::PostQuitMessage(0);
    });
    HWND dialog = ::CreateDialogIndirectParamW(instance, t.Template(), nullptr, &DialogProcedure, 0);
    if (!dialog) {
        return 2;
    }
    // For the breakdown by phase: the dialog made and shown, not yet painted.
    if (const wchar_t* stop = ::_wgetenv(L"MOK_PROBE_STOP"); stop != nullptr && std::wcscmp(stop, L"form") == 0) {
        ::DestroyWindow(dialog);
        return 0;
    }
    const double created = sinceStart();
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // For the breakdown by phase: the milliseconds since wWinMain at which the dialog was
    // made and painted.
    if (const wchar_t* timesFile = ::_wgetenv(L"MOK_PROBE_TIMES")) {
        if (std::FILE* out = ::_wfopen(timesFile, L"w")) {
            std::fprintf(out, "%.3f %.3f\n", created, painted);
            std::fclose(out);
        }
    }
    return 0;
}
