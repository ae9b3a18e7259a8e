// List views over the system's report-style list view with owner data: it keeps no rows and
// asks for the text of each cell it draws.
#include "toolkit/widgets/wlistview.h"

#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/wlistview_p.h"
#include "toolkit/widgets/listview_p.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Keeps the list view's state beside its window. PrivateOf finds it by dynamic_cast, so any other
// kind of window gives null.
struct ListViewPrivate : WWindowPrivate {
    ListViewState list;
};

// The port that the shared list view code drives. It keeps only the window handle; the rows live
// in ListViewState, which ShownCell reads when the control asks for a cell.
class SystemListView final : public ListViewPort {
public:
    // Full-row selection is set once, at creation, so a click anywhere in a row selects that row.
    explicit SystemListView(HWND window) : window_(window)
    {
        ::SendMessageW(window_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    }

    void SetColumns(const std::vector<std::u16string>& titles, const std::vector<int>& widths) override
    {
        // Deleting column 0 until the message fails empties the header, whatever number of columns
        // it had.
        while (::SendMessageW(window_, LVM_DELETECOLUMN, 0, 0)) {
        }
        // widths must have at least as many entries as titles.
        for (std::size_t i = 0; i < titles.size(); ++i) {
            // Dialog units of the form's font, as every other size of the form.
            RECT r{0, 0, widths[i], 0};
            ::MapDialogRect(::GetParent(window_), &r);
            // Widens each char16_t to a wchar_t of the same width, unit by unit.
            std::wstring title(titles[i].begin(), titles[i].end());
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            // After MapDialogRect, r.right is the width in pixels.
            column.cx = r.right;
            column.pszText = title.data();
            column.iSubItem = static_cast<int>(i);
            ::SendMessageW(window_, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        }
    }

    void SetRowCount(int count) override
    {
        // The selection is cleared before the count changes, so no selected index is left past the
        // new last row.
        ClearSelection();
        ::SendMessageW(window_, LVM_SETITEMCOUNT, static_cast<WPARAM>(count), 0);
        ::InvalidateRect(window_, nullptr, TRUE);
    }

    void Redraw() override { ::InvalidateRect(window_, nullptr, TRUE); }

    std::vector<int> SelectedRows() const override
    {
        std::vector<int> rows;
        // Starting at -1 makes the search begin at row 0. Each call goes on after the last row
        // found, and -1 ends the loop.
        for (LRESULT row = -1; (row = ::SendMessageW(window_, LVM_GETNEXTITEM, static_cast<WPARAM>(row),
                                                     LVNI_SELECTED)) >= 0;) {
            rows.push_back(static_cast<int>(row));
        }
        return rows;
    }

    void SelectRows(const std::vector<int>& rows) override
    {
        ClearSelection();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Only the first row takes the focus, because it also becomes the selection mark and
            // is scrolled into view.
            const UINT state = LVIS_SELECTED | (i == 0 ? LVIS_FOCUSED : 0);
            SetState(rows[i], state, state);
        }
        if (!rows.empty()) {
            ::SendMessageW(window_, LVM_SETSELECTIONMARK, 0, rows.front());
            ::SendMessageW(window_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(rows.front()), FALSE);
        }
    }

private:
    void SetState(int row, UINT state, UINT mask)
    {
        LVITEMW item{};
        item.stateMask = mask;
        item.state = state;
        ::SendMessageW(window_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    // Row -1 applies the state to every row, so one message clears both selection and focus.
    void ClearSelection() { SetState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED); }

    HWND window_;
};

ListViewPrivate* PrivateOf(const WWindow* window)
{
    return dynamic_cast<ListViewPrivate*>(ToolkitAccess::Private(window));
}

}  // namespace

WListView::WListView() : WControl(std::make_unique<ListViewPrivate>())
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::ListView);
}

WListView::~WListView() = default;

ListViewState* WindowBackend::ListViewOf(const WWindow* window)
{
    ListViewPrivate* d = PrivateOf(window);
    return d ? &d->list : nullptr;
}

void WindowBackend::AttachListView(WControl* control)
{
    ListViewPrivate* d = PrivateOf(control);
    // The control must have been made as a WListView and must already have its window.
    d->list.port = std::make_unique<SystemListView>(d->hwnd);
}

bool ListView::Notify(WControl* control, const NMHDR* header)
{
    ListViewPrivate* d = PrivateOf(control);
    // False lets the caller pass the notification on when the control is not a list view or has no
    // port yet.
    if (!d || !d->list.port) {
        return false;
    }
    switch (header->code) {
    case LVN_GETDISPINFOW: {
        auto* info = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(header));
        // Text is written only when it is asked for and the buffer has room for at least the
        // terminator.
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
            const std::u16string shown = ShownCell(d->list, info->item.iItem, info->item.iSubItem);
            // Cut to fit with its zero. For example, a 10-unit cell and a cchTextMax of 8 copy 7
            // units, with the zero at index 7.
            const std::size_t length = std::min<std::size_t>(shown.size(), info->item.cchTextMax - 1);
            std::copy_n(shown.begin(), length, info->item.pszText);
            info->item.pszText[length] = L'\0';
        }
        return true;
    }
    case LVN_ITEMCHANGED: {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        // Only a change of the selected bit counts; a change of focus or other state alone raises
        // nothing.
        if ((change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED)) {
            UserSelected(control, d->list);
        }
        return true;
    }
    // With owner data, a range of rows that changes at once arrives as this single notification
    // rather than one LVN_ITEMCHANGED per row.
    case LVN_ODSTATECHANGED: {
        const auto* change = reinterpret_cast<const NMLVODSTATECHANGE*>(header);
        if ((change->uNewState ^ change->uOldState) & LVIS_SELECTED) {
            UserSelected(control, d->list);
        }
        return true;
    }
    case LVN_KEYDOWN:
        // The virtual-key code is passed on as it came.
        KeyPressed(control, reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey);
        return true;
    default:
        return false;
    }
}
