// List views over a QTableView and a model that asks the control for the rows shown.
#include "toolkit/widgets/wlistview.h"

#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/dialogunits.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/widgets/listview_p.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QTableView>

#include <memory>

namespace {

// The list-view state rides in the control's private data, where ListViewOf finds it by
// dynamic_cast.
struct ListViewPrivate : WWindowPrivate {
    ListViewState list;
};

// Holds no rows of its own: every count and cell is read from ListViewState when the view asks, so
// any change to the state needs a Reset or a repaint to show.
class RowModel : public QAbstractTableModel {
public:
    explicit RowModel(const ListViewState* state, QObject* parent) : QAbstractTableModel(parent), state(state) {}

    // Null once the control let go of the view.
    const ListViewState* state;

    // A flat table: a valid parent has no children, and a null state gives an empty model.
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !state ? 0 : state->rowCount;
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !state ? 0 : static_cast<int>(state->columns.size());
    }
    // Only the display role is answered; the cell text comes from ListView::ShownCell as UTF-16.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!state || role != Qt::DisplayRole) {
            return {};
        }
        const std::u16string shown = ListView::ShownCell(*state, index.row(), index.column());
        return QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size()));
    }
    // Titles are converted from the column's bytes on each request; a section outside the columns
    // gets no header text.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!state || orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= static_cast<int>(state->columns.size())) {
            return {};
        }
        const std::u16string title = DisplayText(state->columns[section].title.Bytes());
        return QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size()));
    }
    // An empty begin/end pair is enough, because the data lives in the state; the view drops its
    // cached counts and asks again.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
};

// Delete is the form's: the view itself has no use for it.
class DeleteKeyFilter : public QObject {
public:
    // Parented to the bridge, so it is deleted along with it.
    explicit DeleteKeyFilter(ControlBridge* bridge) : QObject(bridge), bridge_(bridge) {}

    // Consumes Delete and reports it as kDelete; every other event passes on to the view.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) {
            return false;
        }
        ListView::KeyPressed(bridge_->control, WKeyEventData::kDelete);
        return true;
    }

private:
    QPointer<ControlBridge> bridge_;
};

// Both pointers are QPointers, so calls made after the view or model is deleted do nothing.
class TablePort : public ListViewPort {
public:
    TablePort(QTableView* view, RowModel* model) : view_(view), model_(model) {}
    // The model belongs to the view and may outlive the port. Nulling its state keeps it from
    // reading the control's state afterwards, and the reset shows it empty.
    ~TablePort() override
    {
        if (model_) {
            model_->state = nullptr;
            model_->Reset();
        }
    }

    // Titles are not used here because headerData reads them from the state. The reset comes
    // first, so the column count is current before sections are sized. Widths are in dialog units:
    // width 40 with averageCharWidth 6 gives MulDiv(40, 6, 4) = 60 px.
    void SetColumns(const std::vector<std::u16string>&, const std::vector<int>& widths) override
    {
        if (!view_ || !model_) {
            return;
        }
        model_->Reset();
        const DialogBaseUnits base = MeasureDialogBaseUnits(view_->font());
        for (std::size_t i = 0; i < widths.size(); ++i) {
            view_->horizontalHeader()->resizeSection(static_cast<int>(i), MulDiv(widths[i], base.averageCharWidth, 4));
        }
    }
    // rowCount reads the count from the state, so a reset is all it takes.
    void SetRowCount(int) override
    {
        if (model_) {
            model_->Reset();
        }
    }
    void Redraw() override
    {
        if (view_) {
            view_->viewport()->update();
        }
    }
    // Each selected range contributes all of its rows. A row that appears in several ranges is
    // kept once, and the result is in ascending order.
    std::vector<int> SelectedRows() const override
    {
        std::vector<int> rows;
        if (!view_ || !view_->selectionModel()) {
            return rows;
        }
        for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                rows.push_back(row);
            }
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    }
    // Runs of consecutive rows become one range each, so rows 2, 3, 4, 7 give ranges 2–4 and 7–7.
    // Each range covers every column, with the last column clamped to 0 when there are none. The
    // current index moves to the first row without changing the selection, and then the selection
    // is replaced; an empty list clears it.
    void SelectRows(const std::vector<int>& rows) override
    {
        if (!view_ || !model_) {
            return;
        }
        QItemSelection selection;
        const int last = model_->columnCount({}) - 1;
        for (std::size_t i = 0; i < rows.size();) {
            std::size_t end = i + 1;
            while (end < rows.size() && rows[end] == rows[end - 1] + 1) {
                ++end;
            }
            selection.select(model_->index(rows[i], 0), model_->index(rows[end - 1], std::max(last, 0)));
            i = end;
        }
        QItemSelectionModel* model = view_->selectionModel();
        if (!rows.empty()) {
            model->setCurrentIndex(model_->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
            view_->scrollTo(model_->index(rows.front(), 0));
        }
        model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

private:
    QPointer<QTableView> view_;
    QPointer<RowModel> model_;
};

}  // namespace

// Only the ListView bit is set in the kind mask.
WListView::WListView() : WControl(std::make_unique<ListViewPrivate>())
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::ListView);
}

WListView::~WListView() = default;

// Null for any window that is not a list view.
ListViewState* WindowBackend::ListViewOf(const WWindow* window)
{
    auto* d = dynamic_cast<ListViewPrivate*>(ToolkitAccess::Private(window));
    return d ? &d->list : nullptr;
}

// A widget that is not a QTableView gets no port and nothing else. setModel does not delete the
// previous selection model, so it is deleted here. The old model is deleted only if the view owned
// it. The selection connection uses the bridge as its context, so it ends when the bridge is
// destroyed. The Delete filter goes on the view itself, which receives the key presses.
void WindowBackend::AttachListView(WControl* control)
{
    auto* d = static_cast<ListViewPrivate*>(ToolkitAccess::Private(control));
    auto* view = qobject_cast<QTableView*>(d->widget.data());
    if (!view) {
        d->list.port.reset();
        return;
    }
    auto* model = new RowModel(&d->list, view);
    QItemSelectionModel* oldSelection = view->selectionModel();
    QAbstractItemModel* oldModel = view->model();
    view->setModel(model);
    delete oldSelection;
    if (oldModel && oldModel->parent() == view) {
        oldModel->deleteLater();
    }
    ControlBridge* bridge = d->bridge;
    const ListViewState* state = &d->list;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, bridge,
                     [bridge, state] { ListView::UserSelected(bridge->control, *state); });
    view->installEventFilter(new DeleteKeyFilter(bridge));
    d->list.port = std::make_unique<TablePort>(view, model);
}
