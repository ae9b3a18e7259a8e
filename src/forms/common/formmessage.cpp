// Showing a form message.
#include "forms/common/formmessage.h"

#include <cstdio>

// Shows the forms' messages through a given message box and builds refusal texts that name an
// offending character by its code. Each refusal text names the field or file and gives the
// character as U+XXXX through CharacterCode. It is then shown with a Refusal message whose own
// text is null. FindControlCharacter scans raw bytes for a control character other than TAB, and
// its result feeds ControlCharacterText.
int ShowFormMessage(WMessageBox* box, const FormMessage& message, const WString& text)
{
    box->SetButtons(message.buttons);
    box->SetIcon(message.icon);
    box->SetCaption(message.caption);
    // A null text argument falls back to the message's own text, so Refusal(nullptr) messages need
    // a non-null text passed in.
    box->SetMessage(text.IsNull() ? WString(message.text) : text);
    return box->Show();
}

WString CharacterCode(char32_t codePoint)
{
    char code[16];
    // At least four hex digits: 0x0A gives "U+000A" and 0x1F600 gives "U+1F600"; 16 bytes hold any
    // 32-bit value with its prefix.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    return WString(code);
}

WString UnmappableText(const char8_t* field, char32_t codePoint)
{
    return WString(u8"「") + field + u8"」に、シフトJISで書けない文字 (" + CharacterCode(codePoint) +
           u8") があります。\r\n別の文字に直して下さい。";
}

bool RefuseUnmappableText(WMessageBox* messageBox, const WTextBox* box, const char8_t* field)
{
    UnmappableCharacter bad;
    // When every character can be mapped, nothing is shown and the caller goes on.
    if (!box->FindUnmappable(bad)) {
        return false;
    }
    ShowFormMessage(messageBox, Refusal(nullptr), UnmappableText(field, bad.codePoint));
    return true;
}

void ShowRefusedHostName(WMessageBox* messageBox, const RefusedHostName& refused)
{
    // separator picks between the path-separator wording and the unmappable-character wording; the
    // file's shown name goes on a line of its own.
    const WString text = WString(refused.separator ? u8"ファイル名に、パスでは区切りになる文字 (" : u8"ファイル名に、シフトJISで書けない文字 (") +
                         CharacterCode(refused.bad.codePoint) + u8") があります。\r\n" + refused.shownName +
                         u8"\r\nこのファイルは使えません。";
    ShowFormMessage(messageBox, Refusal(nullptr), text);
}

int FindControlCharacter(const WString& text)
{
    for (const char byte : text.Bytes()) {
        const auto c = static_cast<unsigned char>(byte);
        // Below 0x20 no byte is a trail byte, so the bytes need no walk.
        if (c < 0x20 && c != '\t') {
            // The byte value is returned as it is, and below 0x20 it is also the code point: a
            // line feed gives 10.
            return c;
        }
    }
    return -1;
}

WString ControlCharacterText(const char8_t* field, char32_t codePoint)
{
    return WString(u8"「") + field + u8"」に、定義ファイルに書けない制御文字 (" + CharacterCode(codePoint) +
           u8") があります。\r\n別の文字に直して下さい。";
}
