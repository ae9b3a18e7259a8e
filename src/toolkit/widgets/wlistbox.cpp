/*
 * List box construction: the item control limited to ListBox template items.
 */
#include "toolkit/widgets/wlistbox.h"

WListBox::WListBox() : WItemControl(WControlKind::ListBox) {}
