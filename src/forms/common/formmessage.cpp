// Showing a form message.
#include "forms/common/formmessage.h"

#include <cstdio>

int ShowFormMessage(WMessageBox* box, const FormMessage& message, const WString& text)
{
    box->SetButtons(message.buttons);
    box->SetIcon(message.icon);
    box->SetCaption(message.caption);
    box->SetMessage(text.IsNull() ? WString(message.text) : text);
    return box->Show();
}

namespace {

// A character as a message names it: "U+000A".
WString CodeOf(char32_t codePoint)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    return WString(code);
}

}  // namespace

bool RefuseUnmappableText(WMessageBox* messageBox, const WTextBox* box, const char8_t* field)
{
    UnmappableCharacter bad;
    if (!box->FindUnmappable(bad)) {
        return false;
    }
    const WString text = WString(u8"「") + field + u8"」に、シフトJISで書けない文字 (" + CodeOf(bad.codePoint) +
                         u8") があります。\r\n別の文字に直して下さい。";
    ShowFormMessage(messageBox, Refusal(nullptr), text);
    return true;
}

void ShowRefusedHostName(WMessageBox* messageBox, const RefusedHostName& refused)
{
    const WString text = WString(refused.separator ? u8"ファイル名に、パスでは区切りになる文字 (" : u8"ファイル名に、シフトJISで書けない文字 (") +
                         CodeOf(refused.bad.codePoint) + u8") があります。\r\n" + refused.shownName +
                         u8"\r\nこのファイルは使えません。";
    ShowFormMessage(messageBox, Refusal(nullptr), text);
}

int FindControlCharacter(const WString& text)
{
    for (const char byte : text.Bytes()) {
        const auto c = static_cast<unsigned char>(byte);
        // Below 0x20 no byte is a trail byte, so the bytes need no walk.
        if (c < 0x20 && c != '\t') {
            return c;
        }
    }
    return -1;
}

bool RefuseControlCharacter(WMessageBox* messageBox, const WString& text, const char8_t* field)
{
    const int c = FindControlCharacter(text);
    if (c < 0) {
        return false;
    }
    const WString message = WString(u8"「") + field + u8"」に、定義ファイルに書けない制御文字 (" +
                            CodeOf(static_cast<char32_t>(c)) + u8") があります。\r\n別の文字に直して下さい。";
    ShowFormMessage(messageBox, Refusal(nullptr), message);
    return true;
}
