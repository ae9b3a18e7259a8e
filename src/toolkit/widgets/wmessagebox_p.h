// Inside the toolkit only: the buttons of a message box, the same on every backend; each
// backend shows the box (MessageBoxBackend::Show).
#pragma once

#include "toolkit/widgets/wmessagebox.h"

#include <vector>

namespace MessageBoxButtons {

struct Button {
    int answer;             // the platform's id, which Show returns
    const char8_t* text;    // Japanese, whatever the system's language
};

// The buttons of a button set (the low 4 bits of the style) in the platform's order; none
// for a set the platform does not know.
std::vector<Button> Of(std::uint32_t set);
// The text of the button that gives answer; null for none.
const char8_t* TextOf(int answer);

}  // namespace MessageBoxButtons

namespace MessageBoxBackend {

// Shows the box with these buttons (at least one) and waits: the answer's id, or anything
// else when the box could not be shown. Activation and focus go back where they were.
int Show(const WMessageBox& box, const std::vector<MessageBoxButtons::Button>& buttons);

}  // namespace MessageBoxBackend
