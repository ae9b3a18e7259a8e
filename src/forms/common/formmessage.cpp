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

bool RefuseUnmappableText(WMessageBox* messageBox, const WTextBox* box, const char8_t* field)
{
    UnmappableCharacter bad;
    if (!box->FindUnmappable(bad)) {
        return false;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(bad.codePoint));
    const WString text = WString(u8"「") + field + u8"」に、シフトJISで書けない文字 (" + code +
                         u8") があります。\r\n別の文字に直して下さい。";
    ShowFormMessage(messageBox, Refusal(nullptr), text);
    return true;
}
