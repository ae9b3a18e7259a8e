// Check box.
#include "toolkit/widgets/wcheckbox.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/qt/checkboxwidget.h"
#include "toolkit/qt/toolkitaccess_p.h"

// acceptedKinds is a bit mask indexed by WControlKind; a check box sets only the CheckBox bit.
WCheckBox::WCheckBox()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::CheckBox);
}

WCheckBox::~WCheckBox() = default;

// A missing widget reads as unchecked, and so does a partially checked box, since only Qt::Checked
// counts.
bool WCheckBox::IsChecked() const
{
    const auto* box = qobject_cast<const QCheckBox*>(ToolkitAccess::Widget(this));
    return box && box->checkState() == Qt::Checked;
}

// Returns whether the widget ended up in the requested state, not merely that the request was
// made.
bool WCheckBox::SetChecked(bool checked)
{
    auto* box = dynamic_cast<CheckBoxWidget*>(ToolkitAccess::Widget(this));
    if (!box) {
        ToolkitWarning("WCheckBox::SetChecked", "the check box has no window");
        return false;
    }
    box->SetCheckedByProgram(checked);
    return box->isChecked() == checked;
}
