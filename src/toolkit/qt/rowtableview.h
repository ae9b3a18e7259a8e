// Inside the toolkit only: the table behind a list view, whose rows are what the keys move
// over: Home and End go to the first and last row, as in every list of rows.
#pragma once

#include <QTableView>

class RowTableView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
