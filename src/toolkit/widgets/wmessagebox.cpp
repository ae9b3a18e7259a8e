// Message box settings, button texts and answers; each backend shows the box.
#include "toolkit/widgets/wmessagebox.h"

#include "toolkit/widgets/wmessagebox_p.h"

namespace {

// Each button pairs the answer id that Show returns with its Japanese caption. The letter after &
// is the button's access key.
constexpr MessageBoxButtons::Button kOK{WMessageBox::AnswerOK, u8"OK"};
constexpr MessageBoxButtons::Button kCancel{WMessageBox::AnswerCancel, u8"キャンセル"};
constexpr MessageBoxButtons::Button kAbort{WMessageBox::AnswerAbort, u8"中止(&A)"};
constexpr MessageBoxButtons::Button kRetry{WMessageBox::AnswerRetry, u8"再試行(&R)"};
constexpr MessageBoxButtons::Button kIgnore{WMessageBox::AnswerIgnore, u8"無視(&I)"};
constexpr MessageBoxButtons::Button kYes{WMessageBox::AnswerYes, u8"はい(&Y)"};
constexpr MessageBoxButtons::Button kNo{WMessageBox::AnswerNo, u8"いいえ(&N)"};

}  // namespace

namespace MessageBoxButtons {

// Show passes only the low 4 bits of the style. Values 6 to 15 fall to the default case and give
// no buttons.
std::vector<Button> Of(std::uint32_t set)
{
    switch (set) {
    case WMessageBox::ButtonsOK:
        return {kOK};
    case WMessageBox::ButtonsOKCancel:
        return {kOK, kCancel};
    case WMessageBox::ButtonsAbortRetryIgnore:
        return {kAbort, kRetry, kIgnore};
    case WMessageBox::ButtonsYesNoCancel:
        return {kYes, kNo, kCancel};
    case WMessageBox::ButtonsYesNo:
        return {kYes, kNo};
    case WMessageBox::ButtonsRetryCancel:
        return {kRetry, kCancel};
    default:
        return {};
    }
}

const char8_t* TextOf(int answer)
{
    // The seven answer ids are distinct, so the first match is the only one.
    for (const Button& button : {kOK, kCancel, kAbort, kRetry, kIgnore, kYes, kNo}) {
        if (button.answer == answer) {
            return button.text;
        }
    }
    return nullptr;
}

}  // namespace MessageBoxButtons

WMessageBox::WMessageBox() = default;

WMessageBox::~WMessageBox() = default;

void WMessageBox::SetButtons(std::uint32_t buttons)
{
    // Only the low 4 bits of buttons are kept, and the rest of the style is untouched: 0x12040
    // with ButtonsYesNo (4) becomes 0x12044.
    style_ = (style_ & ~0xFu) | (buttons & 0xFu);
}

void WMessageBox::SetIcon(std::uint32_t icon)
{
    // The same for bits 4-7: 0x12040 with IconStop becomes 0x12010.
    style_ = (style_ & ~0xF0u) | (icon & 0xF0u);
}

int WMessageBox::Show()
{
    const std::vector<MessageBoxButtons::Button> buttons = MessageBoxButtons::Of(style_ & 0xFu);
    // An unknown set fails here, before the backend, which needs at least one button.
    if (buttons.empty()) {
        return AnswerFailed;
    }
    const int answer = MessageBoxBackend::Show(*this, buttons);
    // Any backend result outside 1 to 9 becomes AnswerFailed.
    return answer >= 1 && answer <= 9 ? answer : AnswerFailed;
}
