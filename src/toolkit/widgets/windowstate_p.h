// Inside the toolkit only: what every window keeps whatever backs it. Each backend's private
// part of a window derives from WindowState and adds its handle.
#pragma once

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/text/wstring.h"

#include <string>
#include <string_view>

class WForm;
class WWindow;

// The bytes the program last set as a window's text, and the text the window then showed:
// while it still shows that text, the text is those bytes. Several byte pairs show as one
// character (the NEC and IBM rows), so the shown text alone cannot tell them apart.
class RememberedText {
public:
    // Before the window hears of the text: a window tells of its change at once, and a
    // handler may read the text back.
    void Remember(const WString& bytes);
    // What the window shows once the text was set (it may have cut it).
    void SetShown(std::u16string shown) { shown_ = std::move(shown); }
    const std::u16string& Shown() const { return shown_; }
    // True while the window shows what the program set.
    bool Holds(std::u16string_view shown) const { return !bytes_.IsNull() && shown == shown_; }
    // The bytes of a shown text: those the program set while it shows them, else the shown
    // text's own, without what code page 932 cannot hold.
    WString Read(std::u16string_view shown) const;

private:
    WString bytes_;
    std::u16string shown_;
};

struct WindowState {
    virtual ~WindowState() = default;

    WString name;
    WString accessibleName;
    bool autoSize = false;
    RememberedText text;

    // Controls: the form they are bound to and their template entry.
    WForm* form = nullptr;
    const WDialogItemTemplate* item = nullptr;
    // Bit (1 << WControlKind) for each template kind the class can stand for.
    unsigned acceptedKinds = ~0u;
};

// SetAutoSize of a label or button: remembered, and the caption fitted now when on; false,
// warned as method, without a window.
bool SetAutoSizeOf(WWindow* window, bool autoSize, const char* method);

// Code page 932 bytes as a widget shows them, every byte kept (placeholders), and back.
std::u16string DisplayText(std::string_view bytes);
