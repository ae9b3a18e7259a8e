// Base of the system dialogs.
#include "toolkit/widgets/wcommondialog.h"

WCommonDialog::WCommonDialog() = default;

WCommonDialog::~WCommonDialog() = default;

bool WCommonDialog::SetParent(WWindow* parent)
{
    parent_ = parent;
    return true;
}
