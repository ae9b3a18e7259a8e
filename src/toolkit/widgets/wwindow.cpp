// Anything with a window: what all windows share whatever backs them; each backend shows
// the text (WindowBackend).
#include "toolkit/widgets/wwindow.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/widgets/itemlist_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"

WString WWindow::GetName() const
{
    return WindowBackend::State(this)->name;
}

// Reads what the backend shows and lets the remembered text turn it back into the program's bytes,
// so text the program set comes back unchanged.
WString WWindow::GetText() const
{
    if (!WindowBackend::HasWindow(this)) {
        return WString("");
    }
    const std::u16string shown = WindowBackend::ShownText(this);
    const WindowState* d = WindowBackend::State(this);
    // The item a combo box shows is its item's bytes.
    if (const ItemControlState* items = WindowBackend::Items(this);
        items && d->item && d->item->kind == WControlKind::ComboBox) {
        // The item's own text is used only while a real item is selected and the field still shows
        // exactly that item's display form; once the user has typed something else, the remembered
        // text decides.
        const int current = ItemList::Selected(items);
        if (current >= 0 && shown == DisplayText(items->records.At(current).bytes)) {
            return ItemList::Text(items, current);
        }
    }
    return d->text.Read(shown);
}

// The new text is remembered before it is shown, because Shown() gives the display form to hand to
// the backend.
bool WWindow::SetText(const WString& text)
{
    if (!WindowBackend::HasWindow(this)) {
        ToolkitWarning("WWindow::SetText", "the object has no window");
        return false;
    }
    WindowState* d = WindowBackend::State(this);
    const RememberedText previous = d->text;
    d->text.Remember(text);
    if (!WindowBackend::SetShownText(this, d->text.Shown())) {
        // On refusal the previous remembered text comes back, so GetText keeps matching what the
        // window really shows.
        d->text = previous;
        return false;
    }
    // Records what the backend reports after setting, not what was asked, so later reads compare
    // against the window's real text.
    d->text.SetShown(WindowBackend::ShownText(this));
    if (d->autoSize) {
        WindowBackend::FitToCaption(this);
    }
    return true;
}
