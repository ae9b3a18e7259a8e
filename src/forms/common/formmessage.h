// The forms' messages as data: caption, buttons and icon of a box, shown through the form's
// one message box.
#pragma once

#include "toolkit/files/hostpath.h"
#include "toolkit/text/wstring.h"
#include "toolkit/widgets/wmessagebox.h"
#include "toolkit/widgets/wtextbox.h"

#include <cstdint>

struct FormMessage {
    const char8_t* caption;
    std::uint32_t buttons;
    std::uint32_t icon;
    const char8_t* text;  // null: the caller gives the whole text
};

// A refusal: "実行不可能", OK, stop icon.
constexpr FormMessage Refusal(const char8_t* text)
{
    return {u8"実行不可能", WMessageBox::ButtonsOK, WMessageBox::IconStop, text};
}

// A question: "確認" (or the given caption), Yes and No, exclamation icon.
constexpr FormMessage Question(const char8_t* caption = u8"確認")
{
    return {caption, WMessageBox::ButtonsYesNo, WMessageBox::IconExclamation, nullptr};
}

// Sets up box for message and shows it; text replaces the message's own text when given.
// Returns the answer (WMessageBox::AnswerYes …).
int ShowFormMessage(WMessageBox* box, const FormMessage& message, const WString& text = WString());

// A character as a message names it: "U+000A".
WString CharacterCode(char32_t codePoint);

// The refusal of a character code page 932 has no form for, in the field a user sees named.
WString UnmappableText(const char8_t* field, char32_t codePoint);

// Text that cannot be saved is refused before anything is written: when box holds a
// character code page 932 has no form for, says so (naming field and the character's code)
// and returns true.
bool RefuseUnmappableText(WMessageBox* messageBox, const WTextBox* box, const char8_t* field);

// A file whose name the program cannot take (a character code page 932 cannot hold, or a
// backslash inside a name): says so, naming the character and the file.
void ShowRefusedHostName(WMessageBox* messageBox, const RefusedHostName& refused);

// The first control character of text other than TAB (a rule line is one line); -1 when
// there is none.
int FindControlCharacter(const WString& text);

// The refusal of a control character that would split a rule line, in the field named.
WString ControlCharacterText(const char8_t* field, char32_t codePoint);
