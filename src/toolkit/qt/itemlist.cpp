// The item behaviour that combo boxes and list boxes share.
#include "toolkit/widgets/itemlist_p.h"

#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/witemcontrol_p.h"
#include "toolkit/widgets/wcontrol.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <algorithm>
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

void InsertAt(ItemControlPrivate* d, int index, ItemRecords::Item item)
{
    ViewOf(d)->Insert(index, QtBridge::BytesToQString(item.bytes));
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
        qWarning("AddItem: null text");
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
        qWarning("AddItems: null text");
    }
    const bool inOrder = sortedFlag && d->sorted;
    if (inOrder) {
        // Each item goes before the first greater one, so the list that results does not depend
        // on the order the items come in, equal ones keeping theirs.
        batch.Sort();
    }
    const std::size_t n = batch.Size();
    const int count = Count(d);
    if (inOrder && n > 0 && d->records.SortedPosition(batch.At(0)) < count) {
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
    d->records.Append(batch, added, inOrder);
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
    d->records.Erase(index);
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
    const std::vector<int> order = d->records.RebuildOrder(sorted);
    std::vector<ItemRecords::Item> items;
    items.reserve(order.size());
    for (int i : order) {
        items.push_back(d->records.At(i));
    }
    const int selected = Selected(d);
    const int newSelected = selected < 0 ? -1 : static_cast<int>(std::find(order.begin(), order.end(), selected) - order.begin());
    ItemView* view = ViewOf(d);
    const int top = view->TopRow();
    view->Clear();
    d->records.Clear();
    for (ItemRecords::Item& item : items) {
        InsertAt(d, view->Count(), std::move(item));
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
    d->records.Clear();
    if (!d->view) {
        return;
    }
    d->view->OnUserSelection(bridge, raise);
    QAbstractItemModel* model = d->view->Model();
    // Rows that come or go behind the program's back keep the records in step: such an item
    // has no bytes of its own, and the order the sorted prefix promised is gone.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, bridge, [bridge, d](const QModelIndex&, int first, int last) {
        if (bridge->control && d->programChanges == 0) {
            d->records.InsertForeign(first, last - first + 1);
        }
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, bridge, [bridge, d](const QModelIndex&, int first, int last) {
        if (bridge->control && d->programChanges == 0) {
            d->records.EraseForeign(first, last);
        }
    });
}

}  // namespace ItemList
