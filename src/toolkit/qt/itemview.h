// Inside the toolkit only: the one place that tells a combo box from a list box. The item
// behaviour above it is written once for every backend (widgets/itemlist.cpp).
#pragma once

#include "toolkit/widgets/itemlist_p.h"

#include <QStringList>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QObject;
class QWidget;

class ItemView : public ItemPort {
public:
    // The view of a combo box or list widget; nullptr for any other widget.
    static std::unique_ptr<ItemView> For(QWidget* widget);

    void Insert(int index, std::string_view bytes) override;
    int InsertAll(int index, const ItemRecords::Batch& batch, std::size_t count) override;

    virtual QAbstractItemModel* Model() const = 0;
    // Calls raise for selection changes the user makes, never for the program's own.
    virtual void OnUserSelection(QObject* context, std::function<void()> raise) = 0;

protected:
    virtual void InsertText(int index, const QString& text) = 0;
    virtual void InsertTexts(int index, const QStringList& texts) = 0;
};
