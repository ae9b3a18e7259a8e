// Inside the toolkit only: the top-level widget behind a form.
#pragma once

#include "toolkit/qt/dialogunits.h"

#include <QPointer>
#include <QWidget>

class WForm;
struct WDialogTemplate;

// The top-level widget of a form. Enter, Escape and the close box go to the form; it also
// watches its push buttons so that Enter on a focused one is routed, not clicked by Qt.
class FormWidget : public QWidget {
public:
    explicit FormWidget(WForm* form);
    ~FormWidget() override;

    // Null once the form has let go of its window.
    WForm* form;
    // What places the form when it is first shown: its template and its owner (may be null).
    const WDialogTemplate* placement = nullptr;
    QPointer<QWidget> owner;
    // The font's dialog base units, by which the template's places become pixels.
    DialogBaseUnits base{};

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Becoming the active window raises the form's ActivateEvent.
    void changeEvent(QEvent* event) override;
    // Places the form at its first showing, when its owner stands where it will be seen
    // and the window system's frame around it is known.
    void showEvent(QShowEvent* event) override;
    // A form with a stretching control gives it the room it gains.
    void resizeEvent(QResizeEvent* event) override;

private:
    bool placed_ = false;
};
