// Sizes of controls made from templates.
#include "toolkit/win32/controlsizing.h"

#include "toolkit/win32/systemfunction.h"
#include "toolkit/win32/widgettext.h"

#include <string>

int ScaledToWindow(HWND window, int pixels)
{
    // Windows 10 and later know the DPI of each window; user32 is loaded anyway. Before that
    // the program's windows all have the system's DPI, the DC's.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = SystemFunction<DpiForWindow>(L"user32.dll", "GetDpiForWindow");
    int dpi = dpiForWindow && window ? static_cast<int>(dpiForWindow(window)) : 0;
    if (dpi == 0) {
        HDC dc = ::GetDC(window);
        dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
        ::ReleaseDC(window, dc);
    }
    return ::MulDiv(pixels, dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI, USER_DEFAULT_SCREEN_DPI);
}

void FitToCaption(HWND control)
{
    if (!control) {
        return;
    }
    std::wstring text = WidgetText::WindowText(control);
    // A mnemonic's '&' takes no room.
    for (std::size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at + 1)) {
        text.erase(at, 1);
    }
    HDC dc = ::GetDC(control);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    if (old) {
        ::SelectObject(dc, old);
    }
    ::ReleaseDC(control, dc);

    wchar_t className[16] = {};
    ::GetClassNameW(control, className, 16);
    int width = size.cx;
    int height = metrics.tmHeight;
    if (::lstrcmpiW(className, L"Button") == 0) {
        const LONG type = ::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            // Room for the frame and the focus rectangle.
            width += 2 * metrics.tmAveCharWidth + ScaledToWindow(control, 8);
            height += ScaledToWindow(control, 8);
        } else {
            // The box and the gap before the caption.
            width += ::GetSystemMetrics(SM_CXMENUCHECK) + metrics.tmAveCharWidth;
        }
    }
    ::SetWindowPos(control, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
