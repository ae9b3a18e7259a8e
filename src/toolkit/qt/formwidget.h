// Inside the toolkit only: the top-level widget behind a form.
#pragma once

#include <QWidget>

class WForm;

// The top-level widget of a form. Enter, Escape and the close box go to the form; it also
// watches its push buttons so that Enter on a focused one is routed, not clicked by Qt.
class FormWidget : public QWidget {
public:
    explicit FormWidget(WForm* form);
    ~FormWidget() override;

    // Null once the form has let go of its window.
    WForm* form;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
