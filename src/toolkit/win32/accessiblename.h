// Inside the toolkit only: what assistive technology says for a window that shows no
// caption of its own (a text box, combo box, list box or bare check box).
#pragma once

#include "toolkit/text/wstring.h"
#include "toolkit/win32/win32api.h"

namespace AccessibleName {

// Gives the window's accessible object this name, through the system's annotation service;
// nothing where the system has none. The service is a COM object, and starting COM costs
// more than showing the main form does under Wine: the first names wait until the windows
// waiting to be painted have been painted.
void Set(HWND window, const WString& name);

}  // namespace AccessibleName
