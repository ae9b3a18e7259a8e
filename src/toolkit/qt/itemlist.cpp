// Combo boxes and list widgets as the item behaviour's port; the user's selections and items
// put in behind the program's back.
#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/itemview.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/witemcontrol_p.h"
#include "toolkit/widgets/wcontrol.h"

#include <QAbstractItemModel>

namespace ItemList {

void ConnectSelection(ItemControlPrivate* d)
{
    ControlBridge* bridge = d->bridge;
    ItemControlState* items = &d->items;
    const auto raise = [bridge, items] {
        if (bridge->control && items->programChanges == 0) {
            WEventData data;
            EventDispatch::Run(bridge->control, SelectEvent, bridge->control, &data);
        }
    };
    items->records.Clear();
    std::unique_ptr<ItemView> view = ItemView::For(d->widget.data());
    if (!view) {
        items->port.reset();
        return;
    }
    view->OnUserSelection(bridge, raise);
    QAbstractItemModel* model = view->Model();
    items->port = std::move(view);
    // Rows that come or go behind the program's back keep the records in step: such an item
    // has no bytes of its own, and the order the sorted prefix promised is gone.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, bridge, [bridge, items](const QModelIndex&, int first, int last) {
        if (bridge->control && items->programChanges == 0) {
            items->records.InsertForeign(first, last - first + 1);
        }
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, bridge, [bridge, items](const QModelIndex&, int first, int last) {
        if (bridge->control && items->programChanges == 0) {
            items->records.EraseForeign(first, last);
        }
    });
}

}  // namespace ItemList
