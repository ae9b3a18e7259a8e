// Inside the toolkit only: the one way a modal window runs, for message boxes, file dialogs
// and modal forms.
#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;
class QEventLoop;
class WWindow;

// Made before the modal window: it finds the window that can own it and remembers which
// window was active and where the focus was; gone after it: both are given back.
class ModalRunner {
public:
    explicit ModalRunner(const WWindow* owner);
    ~ModalRunner();
    ModalRunner(const ModalRunner&) = delete;
    ModalRunner& operator=(const ModalRunner&) = delete;

    // The owner's top-level window, or null: a hidden or disabled window owns nothing, as a
    // window inherits its owner's disabled state.
    QWidget* Owner() const { return owner_; }

    // Runs the loop until the modal window quits it or a quit request ends it; false for the
    // quit request, which stays pending for the main loop.
    bool Run(QEventLoop& loop) const;
    // Shows the dialog and runs until it finishes (or a quit request comes).
    bool Run(QDialog* dialog) const;

private:
    QPointer<QWidget> owner_;
    QPointer<QWidget> active_;
    QPointer<QWidget> focus_;
};
