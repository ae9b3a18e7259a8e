/*
 * Builds a combo box on the shared item control, as the combo box kind.
 */
#include "toolkit/widgets/wcombobox.h"

WComboBox::WComboBox() : WItemControl(WControlKind::ComboBox) {}
