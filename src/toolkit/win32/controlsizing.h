// Inside the toolkit only: sizes of controls made from templates.
#pragma once

#include "toolkit/win32/win32api.h"

// Pixels of a screen at 100 % (96 DPI) as pixels of the window's screen.
int ScaledToWindow(HWND window, int pixels);

// Resizes a label, check box or push button to fit its caption in its font, keeping its
// top-left corner.
void FitToCaption(HWND control);
