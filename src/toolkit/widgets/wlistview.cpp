// List view: the columns, rows and selection kept and checked once; each backend shows them.
#include "toolkit/widgets/wlistview.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/text/cp932walk.h"
#include "toolkit/widgets/listview_p.h"
#include "toolkit/widgets/programchange_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"

#include <algorithm>

namespace {

// Enough for any cell a window can show; a line of 100 KiB would only slow the drawing.
constexpr std::size_t kShownBytes = 512;

// Returns the state only once a backend port is attached, that is after LoadWindow bound the
// window. Otherwise it warns under the caller's method name and returns null.
ListViewState* Bound(const WListView* view, const char* method)
{
    ListViewState* state = WindowBackend::ListViewOf(view);
    if (!state || !state->port) {
        ToolkitWarning(method, "the list view has no window");
        return nullptr;
    }
    return state;
}

}  // namespace

std::u16string ListView::ShownCell(const ListViewState& state, int row, int column)
{
    // No source, or a row or column out of range, shows as empty text without calling the source.
    if (!state.source || row < 0 || row >= state.rowCount || column < 0 ||
        column >= static_cast<int>(state.columns.size())) {
        return {};
    }
    const WString cell = state.source(row, column);
    std::string_view bytes = cell.Bytes();
    if (bytes.size() <= kShownBytes) {
        return DisplayText(bytes);
    }
    std::size_t cut = 0;
    // Cuts only at character boundaries, because Width gives the byte width of the character at
    // cut. With 511 bytes walked and a double-byte character next, cut becomes 513, so that
    // character is kept whole.
    while (cut < kShownBytes) {
        cut += Cp932Walk::Width(bytes, cut);
    }
    // An ellipsis marks that the cell was cut.
    return DisplayText(bytes.substr(0, cut)) + u"\u2026";
}

void ListView::UserSelected(WControl* control, const ListViewState& state)
{
    // SelectEvent is raised only while programChanges is zero. The setters below make their port
    // calls inside a ProgramChange scope, so their own selection changes are not taken for the
    // user's.
    if (control && state.programChanges == 0) {
        WEventData data;
        EventDispatch::Run(control, SelectEvent, control, &data);
    }
}

void ListView::KeyPressed(WControl* control, int key)
{
    // Only the Delete key is passed on, as KeyDownEvent; other keys are dropped here.
    if (control && key == WKeyEventData::kDelete) {
        WKeyEventData data;
        data.key = key;
        EventDispatch::Run(control, KeyDownEvent, control, &data);
    }
}

bool WListView::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    ListViewState* state = WindowBackend::ListViewOf(this);
    // The new window starts with no rows.
    state->rowCount = 0;
    WindowBackend::AttachListView(this);
    // Columns set before the window existed were only stored; they are sent to the window now.
    if (!state->columns.empty()) {
        SetColumns(std::vector<Column>(state->columns));
    }
    return true;
}

bool WListView::SetColumns(const std::vector<Column>& columns)
{
    ListViewState* state = WindowBackend::ListViewOf(this);
    state->columns = columns;
    if (!state->port) {
        return true;  // shown once bound
    }
    std::vector<std::u16string> titles;
    std::vector<int> widths;
    for (const Column& column : columns) {
        titles.push_back(DisplayText(column.title.Bytes()));
        // Negative widths are clamped to 0 before they reach the port.
        widths.push_back(std::max(column.width, 0));
    }
    ProgramChange change(state);
    state->port->SetColumns(titles, widths);
    return true;
}

int WListView::GetColumnCount() const
{
    return static_cast<int>(WindowBackend::ListViewOf(this)->columns.size());
}

void WListView::SetCellSource(CellSource source)
{
    WindowBackend::ListViewOf(this)->source = std::move(source);
}

bool WListView::SetRowCount(int count)
{
    ListViewState* state = Bound(this, "WListView::SetRowCount");
    if (!state) {
        return false;
    }
    if (count < 0) {
        ToolkitWarning("WListView::SetRowCount", "a negative count");
        return false;
    }
    ProgramChange change(state);
    state->rowCount = count;
    // The count is kept in the state as well, since ShownCell and the selection filter check rows
    // against it.
    state->port->SetRowCount(count);
    return true;
}

int WListView::GetRowCount() const
{
    return WindowBackend::ListViewOf(this)->rowCount;
}

bool WListView::Refresh()
{
    ListViewState* state = Bound(this, "WListView::Refresh");
    if (!state) {
        return false;
    }
    state->port->Redraw();
    return true;
}

std::vector<int> WListView::GetSelectedRows() const
{
    const ListViewState* state = Bound(this, "WListView::GetSelectedRows");
    return state ? state->port->SelectedRows() : std::vector<int>{};
}

bool WListView::SetSelectedRows(const std::vector<int>& rows)
{
    ListViewState* state = Bound(this, "WListView::SetSelectedRows");
    if (!state) {
        return false;
    }
    std::vector<int> inRange;
    for (int row : rows) {
        // Rows outside 0 to rowCount-1 are dropped, then sorted and deduplicated: {3, 1, 3, 7}
        // with 4 rows gives {1, 3}, so row 1 is passed first.
        if (row >= 0 && row < state->rowCount) {
            inRange.push_back(row);
        }
    }
    std::sort(inRange.begin(), inRange.end());
    inRange.erase(std::unique(inRange.begin(), inRange.end()), inRange.end());
    ProgramChange change(state);
    state->port->SelectRows(inRange);
    return true;
}

WString WListView::GetCellText(int row, int column) const
{
    // Unlike ShownCell, this returns the source's bytes uncut. It does not go through Bound, so it
    // warns about nothing when there is no window.
    const ListViewState* state = WindowBackend::ListViewOf(this);
    if (!state->source || row < 0 || row >= state->rowCount || column < 0 ||
        column >= static_cast<int>(state->columns.size())) {
        return WString();
    }
    return state->source(row, column);
}
