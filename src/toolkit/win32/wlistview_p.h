// Inside the toolkit only: the list view's notifications, which reach the form's dialog
// procedure.
#pragma once

#include "toolkit/win32/win32api.h"

class WControl;

namespace ListView {

// Handles a list view's WM_NOTIFY: cells asked for, selection changes, keys. True when it
// was the list view's.
bool Notify(WControl* control, const NMHDR* header);

}  // namespace ListView
