// The item behaviour that combo boxes and list boxes share, on the system's controls.
#include "toolkit/widgets/itemlist_p.h"

#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widgettext.h"
#include "toolkit/win32/witemcontrol_p.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

class ProgramChange {
public:
    explicit ProgramChange(ItemControlPrivate* d) : d_(d) { ++d_->programChanges; }
    ~ProgramChange() { --d_->programChanges; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    ItemControlPrivate* d_;
};

// The one place that tells a combo box from a list box: their messages.
struct Messages {
    UINT count, getSelection, setSelection, insert, remove, reset;
};

const Messages& MessagesOf(const ItemControlPrivate* d)
{
    static constexpr Messages kCombo{CB_GETCOUNT, CB_GETCURSEL, CB_SETCURSEL, CB_INSERTSTRING, CB_DELETESTRING,
                                     CB_RESETCONTENT};
    static constexpr Messages kList{LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL, LB_INSERTSTRING, LB_DELETESTRING,
                                    LB_RESETCONTENT};
    return d->item && d->item->kind == WControlKind::ComboBox ? kCombo : kList;
}

bool IsList(const ItemControlPrivate* d)
{
    return d->item && d->item->kind == WControlKind::ListBox;
}

bool Bound(const ItemControlPrivate* d, const char* method)
{
    if (!d || !d->hwnd) {
        std::fprintf(stderr, "%s: the control has no window\n", method);
        return false;
    }
    return true;
}

LRESULT Send(const ItemControlPrivate* d, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessageW(d->hwnd, message, wParam, lParam);
}

void InsertAt(ItemControlPrivate* d, int index, ItemRecords::Item item)
{
    const std::wstring text = WidgetText::ToWide(item.bytes);
    Send(d, MessagesOf(d).insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    d->records.Insert(index, std::move(item));
}

}  // namespace

namespace ItemList {

ItemControlPrivate* Of(const WWindow* control)
{
    return ToolkitAccess::Items(control);
}

bool IsSorted(const ItemControlPrivate* d)
{
    return d && d->sorted;
}

int Count(const ItemControlPrivate* d)
{
    return d && d->hwnd ? d->records.Count() : 0;
}

int Selected(const ItemControlPrivate* d)
{
    if (!d || !d->hwnd) {
        return -1;
    }
    const LRESULT selected = Send(d, MessagesOf(d).getSelection);
    return selected < 0 ? -1 : static_cast<int>(selected);
}

bool SetSelected(ItemControlPrivate* d, int index)
{
    if (!Bound(d, "SetSelected")) {
        return false;
    }
    if (index < -1 || index >= Count(d)) {
        std::fprintf(stderr, "SetSelected: no item %d\n", index);
        return false;
    }
    ProgramChange change(d);
    Send(d, MessagesOf(d).setSelection, static_cast<WPARAM>(index));
    return true;
}

WString Text(const ItemControlPrivate* d, int index)
{
    if (index < 0 || index >= Count(d)) {
        return WString();
    }
    return WString::FromBytes(d->records.At(index).bytes);
}

std::intptr_t Data(const ItemControlPrivate* d, int index)
{
    if (index < 0 || index >= Count(d)) {
        return 0;
    }
    return d->records.At(index).data;
}

int Add(ItemControlPrivate* d, const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
{
    if (!Bound(d, "AddItem")) {
        return -1;
    }
    if (text.IsNull()) {
        std::fputs("AddItem: null text\n", stderr);
        return -1;
    }
    const int position = d->records.PlaceOf(text.Bytes(), index, sortedFlag, d->sorted);
    if (position < 0) {
        return -1;
    }
    ProgramChange change(d);
    InsertAt(d, position, {std::string(text.Bytes()), itemData});
    return position;
}

int AddAll(ItemControlPrivate* d, const std::vector<WString>& texts, bool sortedFlag)
{
    if (!Bound(d, "AddItems")) {
        return 0;
    }
    ItemRecords::Batch batch(texts);
    for (int i = 0; i < batch.NullTexts(); ++i) {
        std::fputs("AddItems: null text\n", stderr);
    }
    const bool inOrder = sortedFlag && d->sorted;
    if (inOrder) {
        // Each item goes before the first greater one, so the list that results does not
        // depend on the order the items come in, equal ones keeping theirs.
        batch.Sort();
    }
    const std::size_t n = batch.Size();
    const int count = Count(d);
    ProgramChange change(d);
    // One redraw for the lot, not one per item.
    Send(d, WM_SETREDRAW, FALSE);
    int added = 0;
    if (inOrder && n > 0 && d->records.SortedPosition(batch.At(0)) < count) {
        // Some go between the items already there.
        for (std::size_t i = 0; i < n; ++i) {
            if (Add(d, WString::FromBytes(batch.At(i)), -1, 0, sortedFlag) >= 0) {
                ++added;
            }
        }
    } else {
        // All of them after the last item, until the control takes no more.
        for (; static_cast<std::size_t>(added) < n; ++added) {
            const std::wstring text = WidgetText::ToWide(batch.At(static_cast<std::size_t>(added)));
            if (Send(d, MessagesOf(d).insert, static_cast<WPARAM>(count + added), reinterpret_cast<LPARAM>(text.c_str())) < 0) {
                break;
            }
        }
        d->records.Append(batch, added, inOrder);
    }
    Send(d, WM_SETREDRAW, TRUE);
    ::InvalidateRect(d->hwnd, nullptr, TRUE);
    return added;
}

int Delete(ItemControlPrivate* d, int index)
{
    if (!Bound(d, "DeleteItem")) {
        return -1;
    }
    if (index < 0 || index >= Count(d)) {
        return -1;
    }
    ProgramChange change(d);
    const bool wasSelected = Selected(d) == index;
    d->records.Erase(index);
    Send(d, MessagesOf(d).remove, static_cast<WPARAM>(index));
    // Taking out the selected item leaves no selection, not its neighbour.
    if (wasSelected) {
        Send(d, MessagesOf(d).setSelection, static_cast<WPARAM>(-1));
    }
    return Count(d);
}

bool SetSorted(ItemControlPrivate* d, bool sorted, bool recreate)
{
    if (!Bound(d, "SetSorted")) {
        return false;
    }
    d->sorted = sorted;
    if (!recreate) {
        return true;
    }
    ProgramChange change(d);
    // Rebuilding puts the items back one by one in their order; with the sorted style each
    // goes to its sort place, equal texts keeping their order.
    const std::vector<int> order = d->records.RebuildOrder(sorted);
    std::vector<ItemRecords::Item> items;
    items.reserve(order.size());
    for (int i : order) {
        items.push_back(d->records.At(i));
    }
    const LRESULT selectedNow = Send(d, MessagesOf(d).getSelection);
    const int selected = selectedNow < 0 ? -1 : static_cast<int>(selectedNow);
    const int newSelected =
        selected < 0 ? -1 : static_cast<int>(std::find(order.begin(), order.end(), selected) - order.begin());
    const LRESULT top = IsList(d) ? Send(d, LB_GETTOPINDEX) : 0;
    Send(d, WM_SETREDRAW, FALSE);
    Send(d, MessagesOf(d).reset);
    d->records.Clear();
    for (ItemRecords::Item& item : items) {
        InsertAt(d, d->records.Count(), std::move(item));
    }
    Send(d, MessagesOf(d).setSelection, static_cast<WPARAM>(newSelected));
    if (IsList(d)) {
        Send(d, LB_SETTOPINDEX, static_cast<WPARAM>(top));
    }
    Send(d, WM_SETREDRAW, TRUE);
    ::InvalidateRect(d->hwnd, nullptr, TRUE);
    return true;
}

}  // namespace ItemList
