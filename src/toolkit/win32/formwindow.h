// Inside the toolkit only: the dialog procedure every form's window runs, which turns the
// dialog manager's messages into the form's and its controls' events.
#pragma once

#include "toolkit/win32/win32api.h"

class WForm;

class FormWindow {
public:
    // Posted by WForm::Close: the close request that CloseEvent answers.
    static constexpr UINT kCloseRequest = WM_APP + 0x50;
    // Posted when the focus moves: the default look is mended once the dialog manager has
    // drawn its own.
    static constexpr UINT kShowDefault = WM_APP + 0x52;

    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The form a window of the toolkit's belongs to, or null.
    static WForm* FormOf(HWND window);
    // Lets the dialog manager handle message when it is for a form (Enter, Escape, Tab);
    // true when it did.
    static bool IsDialogMessage(MSG& message);
    // Gives the default look to the focused push button, else to the form's default button,
    // and takes it from every other one.
    static void ShowDefaultButton(WForm* form);

private:
    static void OnControlNotification(WForm* form, HWND control, int code);
    static void OnEnterOrEscape(WForm* form, int command);

    // The form whose Enter or Escape the dialog manager is handling right now, if any.
    static inline HWND keyForm_ = nullptr;
};
