// Inside the toolkit only: code page 932 text and fonts to and from their Qt forms.
#pragma once

#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"

#include <QFont>
#include <QString>

class WFont;

namespace QtBridge {

// Every byte survives the way there and back: a byte that is no character shows as a
// placeholder that FromQString turns into that byte again.
QString ToQString(const WString& text);
QString BytesToQString(std::string_view bytes);
QString ToQString(const char8_t* utf8);
// A character that code page 932 cannot hold is left out, never replaced by other bytes;
// forms that save text ask the text box first (WTextBox::FindUnmappable).
WString FromQString(const QString& text);
// True, with the first character code page 932 cannot hold, when text holds one.
bool FindUnmappable(const QString& text, UnmappableCharacter& bad);

// The face when it is installed, else a Japanese-capable family.
QFont ToQFont(const WFont& font);
// A family that can show Japanese text, preferring sans-serif faces.
QString JapaneseFallbackFamily();

}  // namespace QtBridge
