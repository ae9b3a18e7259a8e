// Inside the toolkit only: the one place that tells a combo box from a list box. The item
// behaviour above it is written once for both.
#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QObject;
class QWidget;

class ItemView {
public:
    // The view of a combo box or list widget; nullptr for any other widget.
    static std::unique_ptr<ItemView> For(QWidget* widget);

    virtual ~ItemView() = default;

    virtual int Count() const = 0;
    virtual int Selected() const = 0;
    // -1 selects nothing.
    virtual void Select(int index) = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual void InsertAll(int index, const QStringList& texts) = 0;
    // Taking out the selected item leaves no selection, not its neighbour.
    virtual void Remove(int index) = 0;
    virtual void Clear() = 0;
    virtual QAbstractItemModel* Model() const = 0;
    // Calls raise for selection changes the user makes, never for the program's own.
    virtual void OnUserSelection(QObject* context, std::function<void()> raise) = 0;

    // The row shown at the top, kept across a refill where the view scrolls; -1 for none.
    virtual int TopRow() const { return -1; }
    virtual void ScrollToTop(int /*row*/) {}
};
