// Inside the toolkit only: the one way a modal window runs, for message boxes, file dialogs
// and modal forms. Each backend defines it over its own windows and keeps what it
// remembers in ModalRunner::Saved.
#pragma once

#include <memory>

class WForm;
class WWindow;

// Made before the modal window: it finds the window that may own it (a visible, enabled
// one) and remembers which window was active, which was in the foreground and where the
// focus was; gone after it: all three are given back.
class ModalRunner {
public:
    struct Saved;

    explicit ModalRunner(const WWindow* owner);
    ~ModalRunner();
    ModalRunner(const ModalRunner&) = delete;
    ModalRunner& operator=(const ModalRunner&) = delete;

    // While a modal form runs, the program's other top-level windows take no input.
    void DisableOthers(const WForm* modal);
    // Gives them their input back; done before the modal form is hidden, so that the system
    // activates its owner rather than another program's window.
    void EnableOthers();
    // Shows the form and runs until it has ended or a quit request comes, which stays
    // pending for the main loop; false for the quit request.
    bool RunForm(WForm* form);

    Saved& Native() const { return *saved_; }

private:
    std::unique_ptr<Saved> saved_;
};
