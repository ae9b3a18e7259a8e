// The item behaviour that combo boxes and list boxes share.
#include "toolkit/qt/itemlist.h"

#include "toolkit/text/asciicase.h"

#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess.h"
#include "toolkit/qt/witemcontrolprivate.h"
#include "toolkit/windows/wcontrol.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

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

// The view of the control's widget while the control is bound to it; nullptr otherwise.
ItemView* ViewOf(const ItemControlPrivate* d)
{
    return d->widget ? d->view.get() : nullptr;
}

bool Bound(const ItemControlPrivate* d, const char* method)
{
    if (!ViewOf(d)) {
        qWarning("%s: the control has no window", method);
        return false;
    }
    return true;
}

using Item = ItemControlPrivate::ItemRecord;

std::string_view View(const Item& item)
{
    return item.bytes;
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
    if (index > 0 && ItemList::Compare(View(items[index - 1]), bytes) > 0) {
        d->sortedPrefix = index;
    } else if (index < prefix && ItemList::Compare(bytes, View(items[index + 1])) > 0) {
        d->sortedPrefix = index + 1;
    } else {
        d->sortedPrefix = prefix + 1;
    }
}

void InsertAt(ItemControlPrivate* d, int index, const Item& item)
{
    ViewOf(d)->Insert(index, QtBridge::BytesToQString(View(item)));
    d->itemRecords.insert(d->itemRecords.begin() + index, item);
    NoteInsertion(d, index, View(item));
}

// Before the first item greater than bytes, also in a list that is not in order. The sorted
// prefix is searched by halves; only the items after it are walked one by one.
int SortedPosition(const ItemControlPrivate* d, std::string_view bytes)
{
    const int count = ItemList::Count(d);
    const int prefix = std::min(d->sortedPrefix, count);
    const std::vector<Item>& items = d->itemRecords;
    // Items mostly come in order (a list file the program wrote, AddAll): the end first.
    if (prefix == count && (count == 0 || ItemList::Compare(View(items[count - 1]), bytes) <= 0)) {
        return count;
    }
    int low = 0;
    int high = prefix;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (ItemList::Compare(View(items[middle]), bytes) > 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    if (low < prefix) {
        return low;
    }
    for (int i = prefix; i < count; ++i) {
        if (ItemList::Compare(View(items[i]), bytes) > 0) {
            return i;
        }
    }
    return count;
}

// Texts to add, side by side in one buffer: sorting and converting many of them then walks
// one block of memory, not one allocation per text.
struct Batch {
    struct Span {
        std::size_t offset, size;
    };
    std::string bytes;
    std::vector<Span> spans;

    std::string_view At(std::size_t i) const { return std::string_view(bytes).substr(spans[i].offset, spans[i].size); }
};

Batch Gather(const std::vector<WString>& texts)
{
    Batch batch;
    std::size_t total = 0;
    for (const WString& text : texts) {
        total += text.Bytes().size();
    }
    batch.bytes.reserve(total);
    batch.spans.reserve(texts.size());
    for (const WString& text : texts) {
        if (text.IsNull()) {
            qWarning("AddItems: null text");
            continue;
        }
        batch.spans.push_back({batch.bytes.size(), text.Bytes().size()});
        batch.bytes += text.Bytes();
    }
    return batch;
}

// Puts the batch in sort order, equal texts keeping theirs. The sort keys have the texts'
// lengths, so one span serves a text and its key.
void Sort(Batch& batch)
{
    std::string keys;
    keys.reserve(batch.bytes.size());
    for (std::size_t i = 0; i < batch.spans.size(); ++i) {
        AsciiCase::AppendSortKey(batch.At(i), keys);
    }
    const std::string_view all = keys;
    const auto key = [&](std::uint32_t i) { return all.substr(batch.spans[i].offset, batch.spans[i].size); };
    // The first eight bytes of a key as one number decide most comparisons without reaching
    // into the keys; equal heads compare the whole keys, and equal keys their places.
    struct Place {
        std::uint64_t head;
        std::uint32_t index;
    };
    const auto less = [&](const Place& a, const Place& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        const int sign = key(a.index).compare(key(b.index));
        return sign < 0 || (sign == 0 && a.index < b.index);
    };
    std::vector<Place> places(batch.spans.size());
    for (std::uint32_t i = 0; i < places.size(); ++i) {
        const std::string_view k = key(i);
        std::uint64_t head = 0;
        for (std::size_t b = 0; b < 8; ++b) {
            // Shorter keys end in zeros: they come first among equal heads, as compare has it.
            head = (head << 8) | (b < k.size() ? static_cast<unsigned char>(k[b]) : 0U);
        }
        places[i] = {head, i};
    }
    // A list file the program wrote is in order already; one pass tells.
    if (std::is_sorted(places.begin(), places.end(), less)) {
        return;
    }
    std::sort(places.begin(), places.end(), less);
    std::vector<Batch::Span> sorted;
    sorted.reserve(places.size());
    for (const Place& place : places) {
        sorted.push_back(batch.spans[place.index]);
    }
    batch.spans = std::move(sorted);
}

}  // namespace

namespace ItemList {

int Compare(std::string_view a, std::string_view b)
{
    return AsciiCase::Compare(a, b);
}

int Count(const ItemControlPrivate* d)
{
    const ItemView* view = ViewOf(d);
    return view ? view->Count() : 0;
}

int Selected(const ItemControlPrivate* d)
{
    const ItemView* view = ViewOf(d);
    return view ? view->Selected() : -1;
}

bool SetSelected(ItemControlPrivate* d, int index)
{
    if (!Bound(d, "SetSelected")) {
        return false;
    }
    if (index < -1 || index >= Count(d)) {
        qWarning("SetSelected: no item %d", index);
        return false;
    }
    ProgramChange change(d);
    ViewOf(d)->Select(index);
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
        qWarning("AddItem: null text");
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
    Batch batch = Gather(texts);
    const bool inOrder = sortedFlag && d->sorted;
    if (inOrder) {
        // Each item goes before the first greater one, so the list that results does not depend
        // on the order the items come in, equal ones keeping theirs.
        Sort(batch);
    }
    const std::size_t n = batch.spans.size();
    const int count = Count(d);
    if (inOrder && n > 0 && SortedPosition(d, batch.At(0)) < count) {
        // Some go between the items already there.
        int added = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (Add(d, WString::FromBytes(batch.At(i)), -1, 0, sortedFlag) >= 0) {
                ++added;
            }
        }
        return added;
    }
    // All of them after the last item: one insertion for the widget, not one per item.
    ProgramChange change(d);
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        labels.append(QtBridge::BytesToQString(batch.At(i)));
    }
    ViewOf(d)->InsertAll(count, labels);
    // A combo box with a maximum takes only what fits.
    const int added = Count(d) - count;
    const bool stillSorted = inOrder && d->sortedPrefix == count;
    d->itemRecords.reserve(d->itemRecords.size() + static_cast<std::size_t>(added));
    for (int i = 0; i < added; ++i) {
        d->itemRecords.push_back({std::string(batch.At(static_cast<std::size_t>(i))), 0});
        if (!stillSorted) {
            NoteInsertion(d, count + i, d->itemRecords.back().bytes);
        }
    }
    if (stillSorted) {
        // In order after a list in order: the list stays in order.
        d->sortedPrefix = count + added;
    }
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
    d->itemRecords.erase(d->itemRecords.begin() + index);
    ViewOf(d)->Remove(index);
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
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return Compare(items[a].bytes, items[b].bytes) < 0;
        });
    }
    const int selected = Selected(d);
    const int newSelected = selected < 0 ? -1 : static_cast<int>(std::find(order.begin(), order.end(), selected) - order.begin());
    d->sortedPrefix = 0;
    ItemView* view = ViewOf(d);
    const int top = view->TopRow();
    view->Clear();
    for (int i : order) {
        InsertAt(d, view->Count(), items[i]);
    }
    view->Select(newSelected);
    view->ScrollToTop(top);
    return true;
}

void ConnectSelection(ItemControlPrivate* d)
{
    ControlBridge* bridge = d->bridge;
    const auto raise = [bridge, d] {
        if (bridge->control && d->programChanges == 0) {
            WEventData data;
            ToolkitAccess::Dispatch(bridge->control, SelectEvent, bridge->control, &data);
        }
    };
    d->view = ItemView::For(d->widget.data());
    d->sortedPrefix = 0;
    d->itemRecords.clear();
    if (!d->view) {
        return;
    }
    d->view->OnUserSelection(bridge, raise);
    QAbstractItemModel* model = d->view->Model();
    // Rows that come or go behind the program's back keep the records in step: such an item
    // has no bytes of its own, and the order the sorted prefix promised is gone.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, bridge, [bridge, d](const QModelIndex&, int first, int last) {
        if (bridge->control && d->programChanges == 0) {
            d->itemRecords.insert(d->itemRecords.begin() + first, static_cast<std::size_t>(last - first + 1), Item{});
            d->sortedPrefix = 0;
        }
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, bridge, [bridge, d](const QModelIndex&, int first, int last) {
        if (bridge->control && d->programChanges == 0) {
            d->itemRecords.erase(d->itemRecords.begin() + first, d->itemRecords.begin() + last + 1);
            d->sortedPrefix = 0;
        }
    });
}

}  // namespace ItemList
