#include "toolkit/windows/wlistbox.h"

WListBox::WListBox() : WItemControl(WControlKind::ListBox) {}
