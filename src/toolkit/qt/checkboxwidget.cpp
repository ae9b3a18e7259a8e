// A check box that counts every change from outside the program as a click.
#include "toolkit/qt/checkboxwidget.h"

#include <QScopedValueRollback>

CheckBoxWidget::CheckBoxWidget(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    // toggled comes after the new state is in place, so a handler of the click reads it.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (clickPending_) {
            clickPending_ = false;
            emit clicked(checked);
        }
    });
}

void CheckBoxWidget::SetCheckedByProgram(bool checked)
{
    const QScopedValueRollback guard(programChange_, true);
    setChecked(checked);
}

void CheckBoxWidget::nextCheckState()
{
    // A click (mouse, Space, mnemonic, click()) reports itself once it is done.
    const QScopedValueRollback guard(clicking_, true);
    clickPending_ = false;
    QCheckBox::nextCheckState();
}

void CheckBoxWidget::checkStateSet()
{
    QCheckBox::checkStateSet();
    // Also called when nothing changed; then no toggled follows, and the next click or
    // change of state clears the flag again.
    clickPending_ = !programChange_ && !clicking_;
}
