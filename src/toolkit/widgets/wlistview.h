// List view: rows of cells under titled columns, any number of rows selected. The control
// keeps no rows: it asks the program for the cells of the rows it shows, so a list of many
// thousand rows costs what its window shows.
#pragma once

#include "toolkit/widgets/wcontrol.h"

#include <functional>
#include <vector>

class WListView : public WControl {
public:
    struct Column {
        WString title;
        int width = 0;  // dialog units, like every size of a form
    };
    // The code page 932 bytes of a cell; asked again whenever the row is shown.
    using CellSource = std::function<WString(int row, int column)>;

    WListView();
    ~WListView() override;

    // Binds as every control does; from then on the user's changes of the selection raise
    // SelectEvent and the Delete key raises KeyDownEvent.
    bool LoadWindow(WWindow* parent, const WResourceID& id) override;

    // Replaces the columns; the user may drag their borders afterwards.
    bool SetColumns(const std::vector<Column>& columns);
    int GetColumnCount() const;
    void SetCellSource(CellSource source);

    // The rows are now count rows, all asked for again; none is selected.
    bool SetRowCount(int count);
    int GetRowCount() const;
    // The rows' cells may have changed: those shown are asked for again.
    bool Refresh();

    // The selected rows in ascending order.
    std::vector<int> GetSelectedRows() const;
    // Selects exactly these rows as the program, so no SelectEvent follows; the first becomes
    // the current row and is scrolled into view. Rows out of range are left out.
    bool SetSelectedRows(const std::vector<int>& rows);

    // A cell's bytes, whole, as the source gives them; null outside the rows and columns.
    WString GetCellText(int row, int column) const;
};
