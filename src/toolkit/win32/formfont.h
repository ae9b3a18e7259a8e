// Inside the toolkit only: the fonts of forms and controls on Windows.
#pragma once

#include "toolkit/widgets/wfont.h"

#include "toolkit/win32/win32api.h"

#include <string>

class FormFont {
public:
    // The face to use for the description's face: itself when the system has it (a font
    // substitute counts), else an installed face that shows Japanese.
    static std::wstring InstalledFace(const WFont& font);
    // A font for the description, made once and kept for the life of the program.
    static HFONT Handle(const WFont& font);
};
