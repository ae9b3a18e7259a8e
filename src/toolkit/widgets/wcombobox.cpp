#include "toolkit/windows/wcombobox.h"

WComboBox::WComboBox() : WItemControl(WControlKind::ComboBox) {}
