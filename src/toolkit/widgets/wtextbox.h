// Single-line edit field.
#pragma once

#include "toolkit/text/cp932.h"
#include "toolkit/widgets/wcontrol.h"

class WTextBox : public WControl {
public:
    WTextBox();
    ~WTextBox() override;

    // Binds as every control does; from then on each change of the text raises ChangeEvent.
    bool LoadWindow(WWindow* parent, const WResourceID& id) override;

    // Removes the selected part of the text, if any.
    bool DeleteSelection();

    // The user may type any character, but only code page 932 text can be saved: true, with
    // the first character that has no code page 932 form, when the text holds one. GetText
    // leaves such characters out.
    bool FindUnmappable(UnmappableCharacter& bad) const;
};
