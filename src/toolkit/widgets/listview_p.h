// Inside the toolkit only: the list view's behaviour, written once over the few calls each
// backend's view gives (ListViewPort).
#pragma once

#include "toolkit/widgets/wlistview.h"

#include <memory>
#include <string>
#include <vector>

// What a backend's list view does.
class ListViewPort {
public:
    virtual ~ListViewPort() = default;

    // widths in dialog units of the form's font.
    virtual void SetColumns(const std::vector<std::u16string>& titles, const std::vector<int>& widths) = 0;
    // The view forgets its rows and its selection and asks for count rows.
    virtual void SetRowCount(int count) = 0;
    virtual void Redraw() = 0;
    // Ascending.
    virtual std::vector<int> SelectedRows() const = 0;
    // rows ascending, in range; the first becomes current and is scrolled to.
    virtual void SelectRows(const std::vector<int>& rows) = 0;
};

// What a list view keeps beside its control, whatever backs it.
struct ListViewState {
    // The bound control's view; null while unbound.
    std::unique_ptr<ListViewPort> port;
    WListView::CellSource source;
    std::vector<WListView::Column> columns;
    int rowCount = 0;
    // Above 0 while the program itself changes the rows or the selection: no SelectEvent.
    int programChanges = 0;
};

namespace ListView {

// A cell as the view shows it: the bytes as display text, a long cell cut after a few
// hundred characters (its bytes stay whole in GetCellText).
std::u16string ShownCell(const ListViewState& state, int row, int column);
// The user changed the selection: SelectEvent, unless the program is changing it.
void UserSelected(WControl* control, const ListViewState& state);
// A key the view does not use itself; only Delete is reported.
void KeyPressed(WControl* control, int key);

}  // namespace ListView

namespace WindowBackend {

// The list view part of a window; null for any other window.
ListViewState* ListViewOf(const WWindow* window);
// Binds the state's port to the control's window.
void AttachListView(WControl* control);

}  // namespace WindowBackend
