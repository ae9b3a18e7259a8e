// Inside the toolkit only: the widget of a check box. A change of state that neither the
// program nor a click made (an assistive tool's Toggle action calls toggle()) is a user's
// tick all the same, so it reports a click as the mouse would.
#pragma once

#include <QCheckBox>

class CheckBoxWidget : public QCheckBox {
public:
    CheckBoxWidget(const QString& caption, QWidget* parent);

    // The program's own change of state: raises nothing.
    void SetCheckedByProgram(bool checked);

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    bool programChange_ = false;
    bool clicking_ = false;
    bool clickPending_ = false;
};
