// Message box settings and display, with the platform's style word and answer ids.
#pragma once

#include "toolkit/core/wobject.h"
#include "toolkit/text/wstring.h"

#include <cstdint>

class WWindow;

class WMessageBox : public WObject {
public:
    // Low 4 bits of the style: the button set.
    enum Buttons : std::uint32_t {
        ButtonsOK = 0,
        ButtonsOKCancel = 1,
        ButtonsAbortRetryIgnore = 2,
        ButtonsYesNoCancel = 3,
        ButtonsYesNo = 4,
        ButtonsRetryCancel = 5,
    };
    // Bits 4-7: the icon.
    enum Icon : std::uint32_t {
        NoIcon = 0x00,
        IconStop = 0x10,
        IconQuestion = 0x20,
        IconExclamation = 0x30,
        IconInformation = 0x40,
    };
    // Bits 8-11: which button is the default (Enter).
    enum DefaultButton : std::uint32_t {
        DefaultButton1 = 0x000,
        DefaultButton2 = 0x100,
        DefaultButton3 = 0x200,
    };
    // Results of Show.
    enum Answer : int {
        AnswerOK = 1,
        AnswerCancel = 2,
        AnswerAbort = 3,
        AnswerRetry = 4,
        AnswerIgnore = 5,
        AnswerYes = 6,
        AnswerNo = 7,
        AnswerFailed = 10,  // the box could not be shown or was not answered
    };
    // Information icon, OK button, task-modal, brought to the foreground.
    static constexpr std::uint32_t DefaultStyle = 0x12040;

    WMessageBox();
    ~WMessageBox() override;

    void SetCaption(const WString& caption) { caption_ = caption; }
    WString GetCaption() const { return caption_; }
    void SetMessage(const WString& message) { message_ = message; }
    WString GetMessage() const { return message_; }
    // Replaces the low 4 bits of the style.
    void SetButtons(std::uint32_t buttons);
    // Replaces bits 4-7 of the style.
    void SetIcon(std::uint32_t icon);
    void SetStyle(std::uint32_t style) { style_ = style; }
    std::uint32_t GetStyle() const { return style_; }
    // Used only while it is visible and enabled; otherwise the box has no owner.
    void SetOwner(WWindow* owner) { owner_ = owner; }
    WWindow* GetOwner() const { return owner_; }

    // Shows the box and waits for the answer: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore,
    // 6 Yes, 7 No; 10 when it could not be shown. Activation and keyboard focus go back to
    // where they were.
    int Show();

private:
    WString caption_;
    WString message_;
    std::uint32_t style_ = DefaultStyle;
    WWindow* owner_ = nullptr;
};
