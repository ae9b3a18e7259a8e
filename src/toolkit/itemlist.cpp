// The item behaviour that combo boxes and list boxes share.
#include "toolkit/itemlist.h"

#include "toolkit/qtbridge.h"
#include "toolkit/toolkitaccess.h"
#include "toolkit/wcontrol.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The code page 932 bytes of each item, kept beside the shown text so that the program
// gets back exactly what it added, and its item data.
constexpr int kBytesRole = Qt::UserRole + 1;
// InsertAt stores both roles on every item and ItemAt reads them back; the shown text is only
// derived from the bytes.
constexpr int kDataRole = Qt::UserRole + 2;

// Counts program-made changes while in scope; ConnectSelection's handler dispatches no SelectEvent
// while the count is above zero, so only the user's changes reach the program, and nested changes
// still work because it is a counter.
class ProgramChange {
public:
    explicit ProgramChange(WWindowPrivate* d) : d_(d) { ++d_->programChanges; }
    ~ProgramChange() { --d_->programChanges; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    WWindowPrivate* d_;
};

QComboBox* ComboOf(const WWindowPrivate* d)
{
    return qobject_cast<QComboBox*>(d->widget.data());
}

QListWidget* ListOf(const WWindowPrivate* d)
{
    return qobject_cast<QListWidget*>(d->widget.data());
}

// Every changing entry point checks this first, since ItemAt and InsertAt take it for granted that
// the control is a combo box or a list widget.
bool Bound(const WWindowPrivate* d, const char* method)
{
    if (!ComboOf(d) && !ListOf(d)) {
        qWarning("%s: the control has no window", method);
        return false;
    }
    return true;
}

struct Item {
    QByteArray bytes;
    std::intptr_t data;
};

// Expects a valid index on a bound control: the list item is dereferenced without a check, so
// callers compare with Count first.
Item ItemAt(const WWindowPrivate* d, int index)
{
    if (QComboBox* combo = ComboOf(d)) {
        return {combo->itemData(index, kBytesRole).toByteArray(),
                static_cast<std::intptr_t>(combo->itemData(index, kDataRole).toLongLong())};
    }
    const QListWidgetItem* item = ListOf(d)->item(index);
    return {item->data(kBytesRole).toByteArray(), static_cast<std::intptr_t>(item->data(kDataRole).toLongLong())};
}

void InsertAt(WWindowPrivate* d, int index, const Item& item)
{
    const QString text = QtBridge::ToQString(WString::FromBytes(std::string_view(item.bytes.constData(), item.bytes.size())));
    if (QComboBox* combo = ComboOf(d)) {
        // The current index is read before inserting so that an empty combo box, at -1, stays
        // without a selection afterwards.
        const int selected = combo->currentIndex();
        combo->insertItem(index, text);
        combo->setItemData(index, item.bytes, kBytesRole);
        combo->setItemData(index, static_cast<qlonglong>(item.data), kDataRole);
        // Qt selects the first item put into an empty combo box; the platform does not.
        if (selected < 0) {
            combo->setCurrentIndex(-1);
        }
        return;
    }
    auto* listItem = new QListWidgetItem(text);
    listItem->setData(kBytesRole, item.bytes);
    listItem->setData(kDataRole, static_cast<qlonglong>(item.data));
    ListOf(d)->insertItem(index, listItem);
}

// Linear scan for the first item that sorts after bytes, so a new text goes after its equals: with
// "a" and "B" present, "b" compares equal to "B" and lands at 2, the end.
int SortedPosition(const WWindowPrivate* d, std::string_view bytes)
{
    const int count = ItemList::Count(d);
    for (int i = 0; i < count; ++i) {
        const QByteArray existing = ItemAt(d, i).bytes;
        if (ItemList::Compare(std::string_view(existing.constData(), existing.size()), bytes) > 0) {
            return i;
        }
    }
    return count;
}

// The row under the viewport's top-left corner, or -1 when no item is shown there.
int TopIndex(const QListWidget* list)
{
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : -1;
}

}  // namespace

namespace ItemList {

// Only ASCII A to Z fold to lower case and every other byte compares by its unsigned value: "abc"
// against "ABD" gives 'c' - 'd' = -1, and a prefix sorts first, so "ab" against "abc" gives -1.
int Compare(std::string_view a, std::string_view b)
{
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = fold(static_cast<unsigned char>(a[i])) - fold(static_cast<unsigned char>(b[i]));
        if (difference != 0) {
            return difference;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int Count(const WWindowPrivate* d)
{
    if (const QComboBox* combo = ComboOf(d)) {
        return combo->count();
    }
    if (const QListWidget* list = ListOf(d)) {
        return list->count();
    }
    return 0;
}

// A list reports its first selected row; -1 means no selection or an unbound control.
int Selected(const WWindowPrivate* d)
{
    if (const QComboBox* combo = ComboOf(d)) {
        return combo->currentIndex();
    }
    if (const QListWidget* list = ListOf(d)) {
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    return -1;
}

bool SetSelected(WWindowPrivate* d, int index)
{
    if (!Bound(d, "SetSelected")) {
        return false;
    }
    // -1 is accepted and clears the selection; any other index outside the items warns and fails.
    if (index < -1 || index >= Count(d)) {
        qWarning("SetSelected: no item %d", index);
        return false;
    }
    ProgramChange change(d);
    if (QComboBox* combo = ComboOf(d)) {
        combo->setCurrentIndex(index);
    } else if (index < 0) {
        ListOf(d)->clearSelection();
    } else {
        ListOf(d)->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    return true;
}

// An index out of range gives a default WString instead of failing.
WString Text(const WWindowPrivate* d, int index)
{
    if (index < 0 || index >= Count(d)) {
        return WString();
    }
    const QByteArray bytes = ItemAt(d, index).bytes;
    return WString::FromBytes(std::string_view(bytes.constData(), bytes.size()));
}

// An index out of range gives 0, which looks the same as an item whose data is 0.
std::intptr_t Data(const WWindowPrivate* d, int index)
{
    if (index < 0 || index >= Count(d)) {
        return 0;
    }
    return ItemAt(d, index).data;
}

int Add(WWindowPrivate* d, const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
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
    // A negative index with sortedFlag lets the control choose, -1 without it appends, and any
    // other negative index or one past count fails: with 3 items, index 3 appends and index 4
    // returns -1.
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
    InsertAt(d, position, {QByteArray(text.Bytes().data(), static_cast<qsizetype>(text.Bytes().size())), itemData});
    return position;
}

int Delete(WWindowPrivate* d, int index)
{
    if (!Bound(d, "DeleteItem")) {
        return -1;
    }
    if (index < 0 || index >= Count(d)) {
        return -1;
    }
    ProgramChange change(d);
    // Taken before the removal, since afterwards the index names a different item or none.
    const bool wasSelected = Selected(d) == index;
    if (QComboBox* combo = ComboOf(d)) {
        combo->removeItem(index);
        // Qt moves the current index to a neighbour when the current item goes; -1 puts back no
        // selection.
        if (wasSelected) {
            combo->setCurrentIndex(-1);
        }
    } else {
        QListWidget* list = ListOf(d);
        delete list->takeItem(index);
        // Deleting the selected item leaves no selection, not its neighbour.
        if (wasSelected) {
            list->clearSelection();
        }
    }
    // Returns the number of items left, not an index.
    return Count(d);
}

bool SetSorted(WWindowPrivate* d, bool sorted, bool recreate)
{
    if (!Bound(d, "SetSorted")) {
        return false;
    }
    // The flag is kept even without recreate, so later insertions with sortedFlag follow it.
    d->sorted = sorted;
    if (!recreate) {
        return true;
    }
    ProgramChange change(d);
    // Rebuilding puts the items back one by one in their order; with the sorted style each
    // goes to its sort place, equal texts keeping their order.
    const int count = Count(d);
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(ItemAt(d, i));
    }
    // order[i] is the old index of the item that goes to position i.
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (sorted) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return Compare(std::string_view(items[a].bytes.constData(), items[a].bytes.size()),
                           std::string_view(items[b].bytes.constData(), items[b].bytes.size()))
                   < 0;
        });
    }
    const int selected = Selected(d);
    // The old selection's new place is its position in order: for "b", "a", "c" with "b" selected,
    // order is 1, 0, 2 and the selection moves to 1.
    const int newSelected = selected < 0 ? -1 : static_cast<int>(std::find(order.begin(), order.end(), selected) - order.begin());
    if (QComboBox* combo = ComboOf(d)) {
        combo->clear();
        for (int i : order) {
            InsertAt(d, combo->count(), items[i]);
        }
        combo->setCurrentIndex(newSelected);
        return true;
    }
    QListWidget* list = ListOf(d);
    // The top row is read before clearing and scrolled back to afterwards, so the same row number,
    // not necessarily the same item, is on top.
    const int top = TopIndex(list);
    list->clear();
    for (int i : order) {
        InsertAt(d, list->count(), items[i]);
    }
    if (newSelected >= 0) {
        list->setCurrentRow(newSelected, QItemSelectionModel::ClearAndSelect);
    }
    if (top >= 0 && top < list->count()) {
        list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
    }
    return true;
}

void ConnectSelection(WWindowPrivate* d)
{
    ControlBridge* bridge = d->bridge;
    // The handler checks bridge->control on every signal, so nothing is dispatched once the
    // control is gone; with bridge as the context, Qt ends the connection when bridge is
    // destroyed.
    const auto raise = [bridge, d] {
        if (bridge->control && d->programChanges == 0) {
            WEventData data;
            ToolkitAccess::Dispatch(bridge->control, SelectEvent, bridge->control, &data);
        }
    };
    if (QComboBox* combo = ComboOf(d)) {
        // activated comes only from the user (mouse, keys, wheel), never from the program.
        QObject::connect(combo, &QComboBox::activated, bridge, raise);
    } else if (QListWidget* list = ListOf(d)) {
        // itemSelectionChanged also fires for changes the program makes, which the programChanges
        // count filters out.
        QObject::connect(list, &QListWidget::itemSelectionChanged, bridge, raise);
    }
}

}  // namespace ItemList
