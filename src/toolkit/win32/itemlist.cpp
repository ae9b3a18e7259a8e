// The item behaviour that combo boxes and list boxes share, on the system's controls.
#include "toolkit/win32/itemlist.h"

#include "toolkit/text/asciicase.h"
#include "toolkit/win32/widgettext.h"
#include "toolkit/win32/witemcontrolprivate.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

namespace {

using Item = ItemControlPrivate::ItemRecord;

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

int Compare(std::string_view a, std::string_view b)
{
    return AsciiCase::Compare(a, b);
}

// Keeps sortedPrefix true after the program put bytes at index: the items before index are
// untouched, so the prefix ends at the new item unless the new item continues it.
void NoteInsertion(ItemControlPrivate* d, int index, std::string_view bytes)
{
    const int prefix = d->sortedPrefix;
    if (index > prefix) {
        return;
    }
    const std::vector<Item>& items = d->itemRecords;
    if (index > 0 && Compare(items[index - 1].bytes, bytes) > 0) {
        d->sortedPrefix = index;
    } else if (index < prefix && Compare(bytes, items[index + 1].bytes) > 0) {
        d->sortedPrefix = index + 1;
    } else {
        d->sortedPrefix = prefix + 1;
    }
}

void InsertAt(ItemControlPrivate* d, int index, const Item& item)
{
    const std::wstring text = WidgetText::ToWide(item.bytes);
    Send(d, MessagesOf(d).insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    d->itemRecords.insert(d->itemRecords.begin() + index, item);
    NoteInsertion(d, index, item.bytes);
}

// Before the first item greater than bytes, also in a list that is not in order. The sorted
// prefix is searched by halves; only the items after it are walked one by one.
int SortedPosition(const ItemControlPrivate* d, std::string_view bytes)
{
    const std::vector<Item>& items = d->itemRecords;
    const int count = static_cast<int>(items.size());
    const int prefix = std::min(d->sortedPrefix, count);
    const auto first = std::upper_bound(items.begin(), items.begin() + prefix, bytes,
                                        [](std::string_view b, const Item& item) { return Compare(item.bytes, b) > 0; });
    const int low = static_cast<int>(first - items.begin());
    if (low < prefix) {
        return low;
    }
    for (int i = prefix; i < count; ++i) {
        if (Compare(items[i].bytes, bytes) > 0) {
            return i;
        }
    }
    return count;
}

}  // namespace

namespace ItemList {

int Count(const ItemControlPrivate* d)
{
    return d && d->hwnd ? static_cast<int>(d->itemRecords.size()) : 0;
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
    return WString::FromBytes(d->itemRecords[static_cast<std::size_t>(index)].bytes);
}

std::intptr_t Data(const ItemControlPrivate* d, int index)
{
    if (index < 0 || index >= Count(d)) {
        return 0;
    }
    return d->itemRecords[static_cast<std::size_t>(index)].data;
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
    const int count = Count(d);
    int position;
    if (index < 0 && sortedFlag) {
        // The control places the item itself: in sort order only with the sorted style.
        position = d->sorted ? SortedPosition(d, text.Bytes()) : count;
    } else if (index == -1) {
        position = count;
    } else if (index >= 0 && index <= count) {
        position = index;
    } else {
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
    std::vector<const WString*> order;
    order.reserve(texts.size());
    for (const WString& text : texts) {
        if (text.IsNull()) {
            std::fputs("AddItems: null text\n", stderr);
            continue;
        }
        order.push_back(&text);
    }
    if (sortedFlag && d->sorted) {
        // Each item goes before the first greater one, so the list that results does not
        // depend on the order the items come in, equal ones keeping theirs.
        std::stable_sort(order.begin(), order.end(),
                         [](const WString* a, const WString* b) { return Compare(a->Bytes(), b->Bytes()) < 0; });
    }
    // One redraw for the lot, not one per item.
    Send(d, WM_SETREDRAW, FALSE);
    int added = 0;
    for (const WString* text : order) {
        if (Add(d, *text, -1, 0, sortedFlag) >= 0) {
            ++added;
        }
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
    // Taking an item out of an ordered run leaves it in order.
    if (index < d->sortedPrefix) {
        --d->sortedPrefix;
    }
    const bool wasSelected = Selected(d) == index;
    d->itemRecords.erase(d->itemRecords.begin() + index);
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
    const int count = Count(d);
    const std::vector<Item> items = std::move(d->itemRecords);
    d->itemRecords.clear();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (sorted) {
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return Compare(items[a].bytes, items[b].bytes) < 0; });
    }
    const LRESULT selectedNow = Send(d, MessagesOf(d).getSelection);
    const int selected = selectedNow < 0 ? -1 : static_cast<int>(selectedNow);
    const int newSelected =
        selected < 0 ? -1 : static_cast<int>(std::find(order.begin(), order.end(), selected) - order.begin());
    const LRESULT top = IsList(d) ? Send(d, LB_GETTOPINDEX) : 0;
    d->sortedPrefix = 0;
    Send(d, WM_SETREDRAW, FALSE);
    Send(d, MessagesOf(d).reset);
    for (int i : order) {
        InsertAt(d, static_cast<int>(d->itemRecords.size()), items[i]);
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
