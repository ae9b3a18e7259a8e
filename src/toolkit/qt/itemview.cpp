// Combo boxes and list widgets behind one item view.
#include "toolkit/qt/itemview.h"

#include "toolkit/qt/qtbridge.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QStandardItemModel>

namespace {

// Adapts a QComboBox to the item port. Alive reports through the QPointer whether the combo box
// still exists.
class ComboView final : public ItemView {
public:
    explicit ComboView(QComboBox* combo) : combo_(combo)
    {
        // Typed text stays typed text, as in the platform's combo box: never a new item.
        combo_->setInsertPolicy(QComboBox::NoInsert);
    }

    int Count() const override { return combo_->count(); }
    int Selected() const override { return combo_->currentIndex(); }
    void Select(int index) override { combo_->setCurrentIndex(index); }

    void InsertText(int index, const QString& text) override
    {
        KeepingNoSelection([&] {
            auto* model = qobject_cast<QStandardItemModel*>(combo_->model());
            // Inserting straight into the standard model skips insertItem's step of setting item
            // data. A full combo box, or one with another kind of model, goes through insertItem,
            // which adds nothing past maxCount.
            if (model && combo_->count() < combo_->maxCount()) {
                // What insertItem does, without the item data it would set afterwards.
                model->insertRow(index, new QStandardItem(text));
            } else {
                combo_->insertItem(index, text);
            }
        });
    }

    void InsertTexts(int index, const QStringList& texts) override
    {
        KeepingNoSelection([&] { combo_->insertItems(index, texts); });
    }

    void Remove(int index) override
    {
        // Taken before the removal, since afterwards that index names another item or none. Qt
        // makes a neighbour current when the current item goes, and setting -1 leaves nothing
        // selected instead.
        const bool wasSelected = Selected() == index;
        combo_->removeItem(index);
        if (wasSelected) {
            combo_->setCurrentIndex(-1);
        }
    }

    bool Alive() const override { return !combo_.isNull(); }
    void Clear() override { combo_->clear(); }
    QAbstractItemModel* Model() const override { return combo_->model(); }

    void OnUserSelection(QObject* context, std::function<void()> raise) override
    {
        // activated comes only from the user (mouse, keys, wheel), never from the program.
        QObject::connect(combo_, &QComboBox::activated, context, [raise](int) { raise(); });
    }

private:
    // Qt selects the first item put into an empty combo box; the platform does not.
    template <typename Insertion>
    void KeepingNoSelection(Insertion insert)
    {
        // Recorded before the insertion, so only a box that had no selection is put back to none
        // and a selection the program made stays.
        const bool none = combo_->currentIndex() < 0;
        insert();
        if (none) {
            combo_->setCurrentIndex(-1);
        }
    }

    QPointer<QComboBox> combo_;
};

class ListView final : public ItemView {
public:
    explicit ListView(QListWidget* list) : list_(list) {}

    int Count() const override { return list_->count(); }

    int Selected() const override
    {
        // The first selected row stands for the selection, and -1 means none is selected.
        const QModelIndexList rows = list_->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    void Select(int index) override
    {
        if (index < 0) {
            list_->clearSelection();
        } else {
            // ClearAndSelect makes the row current and the only selected one, as in a
            // single-selection list.
            list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
    }

    void InsertText(int index, const QString& text) override { list_->insertItem(index, new QListWidgetItem(text)); }
    void InsertTexts(int index, const QStringList& texts) override { list_->insertItems(index, texts); }

    void Remove(int index) override
    {
        const bool wasSelected = Selected() == index;
        // takeItem only detaches the item from the list; deleting it frees it.
        delete list_->takeItem(index);
        if (wasSelected) {
            list_->clearSelection();
        }
    }

    bool Alive() const override { return !list_.isNull(); }
    void Clear() override { list_->clear(); }
    QAbstractItemModel* Model() const override { return list_->model(); }

    void OnUserSelection(QObject* context, std::function<void()> raise) override
    {
        // Every selection change reaches raise here, and the raise that ItemList passes drops the
        // ones made while programChanges is above 0.
        QObject::connect(list_, &QListWidget::itemSelectionChanged, context, raise);
    }

    int TopRow() const override
    {
        // The item under viewport point (1,1) is the first row shown; an empty list gives -1.
        const QModelIndex top = list_->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : -1;
    }

    void ScrollToTop(int row) override
    {
        // A row out of range is ignored, so no null item from item() reaches scrollToItem.
        if (row >= 0 && row < list_->count()) {
            list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtTop);
        }
    }

private:
    QPointer<QListWidget> list_;
};

}  // namespace

void ItemView::Insert(int index, std::string_view bytes)
{
    // The code page 932 bytes become display text before the insertion that is particular to each
    // view.
    InsertText(index, QtBridge::BytesToQString(bytes));
}

int ItemView::InsertAll(int index, const ItemRecords::Batch& batch, std::size_t count)
{
    // The whole batch is converted first so that one InsertTexts call puts it in.
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        labels.append(QtBridge::BytesToQString(batch.At(i)));
    }
    // Counting before and after gives how many went in: a combo box with maxCount 10 that holds 8
    // items takes 2 of a batch of 5, and 2 is returned.
    const int before = Count();
    InsertTexts(index, labels);
    // A combo box with a maximum takes only what fits.
    return Count() - before;
}

// The combo box is tried first, then the list widget; any other widget, or null, gives nullptr.
std::unique_ptr<ItemView> ItemView::For(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return std::make_unique<ComboView>(combo);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        return std::make_unique<ListView>(list);
    }
    return nullptr;
}
