// Floors of the Windows start-up figure: a dialog from an in-memory template in the forms'
// font with one line of Japanese, shown, painted, then ended. With the argument "controls"
// the dialog holds as many controls of each kind as the main form, with Japanese captions,
// so that what the system itself spends on that many controls shows on its own.
#include "firstpaint_win32.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <span>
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

struct Control {
    WORD classAtom;
    DWORD style;
    DWORD exStyle;
    const wchar_t* caption;
    int count;
};

// The main form's kinds and numbers of controls: labels, check boxes, text boxes, combo
// boxes and buttons.
constexpr wchar_t kLine[] = L"\x30D8\x30C3\x30C0\x3000\x542B\x3080\x6587\x5B57\x5217\x3000\x6C7A\x5B9A\x3000"
                            L"\x30AD\x30E3\x30F3\x30BB\x30EB";  // ヘッダ　含む文字列　決定　キャンセル
constexpr wchar_t kSearch[] = L"\x691C\x7D22";                     // 検索
constexpr Control kOneLine[] = {{0x0082, SS_LEFT, 0, kLine, 1}};
constexpr Control kMainFormKinds[] = {
    {0x0082, SS_LEFT, 0, kLine, 7},
    {0x0080, BS_AUTOCHECKBOX | WS_TABSTOP, 0, L"", 5},
    {0x0081, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, L"", 6},
    {0x0085, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, L"", 2},
    {0x0080, BS_PUSHBUTTON | WS_TABSTOP, 0, kSearch, 12},
};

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
    const std::span<const Control> controls =
        std::wcscmp(arguments, L"controls") == 0 ? std::span<const Control>(kMainFormKinds) : std::span<const Control>(kOneLine);
    int total = 0;
    for (const Control& control : controls) {
        total += control.count;
    }
    // An extended dialog template: the dialog, then its controls.
    TemplateBytes t;
    t.Word(1);
    t.Word(0xFFFF);
    t.Dword(0);  // help id
    t.Dword(0);  // extended style
    t.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_VISIBLE);
    t.Word(static_cast<WORD>(total));
    t.Word(0);
    t.Word(0);
    t.Word(220);
    t.Word(static_cast<WORD>(20 + 10 * total));
    t.Word(0);  // no menu
    t.Word(0);  // the dialog class
    t.Text(L"Mok");
    t.Word(9);  // points
    t.Word(FW_NORMAL);
    t.Word(0);  // italic, charset
    t.Text(L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF");  // ＭＳ Ｐゴシック
    int id = 101;
    for (const Control& control : controls) {
        for (int k = 0; k < control.count; ++k, ++id) {
            t.AlignDword();
            t.Dword(0);  // help id
            t.Dword(control.exStyle);
            t.Dword(WS_CHILD | WS_VISIBLE | control.style);
            t.Word(10);
            t.Word(static_cast<WORD>(10 * (id - 100)));
            t.Word(200);
            t.Word(control.classAtom == 0x0085 ? 60 : 10);
            t.Dword(static_cast<DWORD>(id));
            t.Word(0xFFFF);
            t.Word(control.classAtom);
            t.Text(control.caption);
            t.Word(0);  // no creation data
        }
    }

    FirstPaintWatcher watcher([] { ::PostQuitMessage(0); });
    if (!::CreateDialogIndirectParamW(instance, t.Template(), nullptr, &DialogProcedure, 0)) {
        return 2;
    }
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
