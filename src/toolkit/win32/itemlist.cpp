// The system's combo boxes and list boxes as the item behaviour's port.
#include "toolkit/win32/witemcontrol_p.h"

#include "toolkit/win32/widgettext.h"

#include <string>

namespace {

// The one place that tells a combo box from a list box: their messages.
struct Messages {
    // Message numbers for each operation, filled from either the combo box or the list box set, so
    // the methods below never branch on the control kind.
    UINT count, getSelection, setSelection, insert, remove, reset;
};

constexpr Messages kCombo{CB_GETCOUNT, CB_GETCURSEL, CB_SETCURSEL, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT};
constexpr Messages kList{LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT};

class SystemItems final : public ItemPort {
public:
    SystemItems(HWND window, bool list) : window_(window), list_(list), m_(list ? kList : kCombo)
    {
        // The template's control starts empty; items come only from the program.
        Send(m_.reset);
    }

    bool Alive() const override { return ::IsWindow(window_); }

    int Count() const override
    {
        const LRESULT count = Send(m_.count);
        // A negative reply (the control's error value) counts as an empty control.
        return count < 0 ? 0 : static_cast<int>(count);
    }

    int Selected() const override
    {
        const LRESULT selected = Send(m_.getSelection);
        // A negative reply means nothing is selected, reported as -1.
        return selected < 0 ? -1 : static_cast<int>(selected);
    }

    void Select(int index) override { Send(m_.setSelection, static_cast<WPARAM>(index)); }

    void Insert(int index, std::string_view bytes) override { InsertOne(index, bytes); }

    int InsertAll(int index, const ItemRecords::Batch& batch, std::size_t count) override
    {
        // Until the control takes no more.
        int added = 0;
        // Inserts in order and stops at the first refusal, so with count 5 and a refusal on the
        // third item it returns 2.
        while (static_cast<std::size_t>(added) < count && InsertOne(index + added, batch.At(static_cast<std::size_t>(added)))) {
            ++added;
        }
        return added;
    }

    void Remove(int index) override
    {
        // The selection is read before the delete, and cleared afterwards only when the removed
        // item held it.
        const bool wasSelected = Selected() == index;
        Send(m_.remove, static_cast<WPARAM>(index));
        if (wasSelected) {
            Select(-1);
        }
    }

    void Clear() override { Send(m_.reset); }

    // Only list boxes scroll by rows; a combo box answers -1.
    int TopRow() const override { return list_ ? static_cast<int>(Send(LB_GETTOPINDEX)) : -1; }

    void ScrollToTop(int row) override
    {
        if (list_ && row >= 0) {
            Send(LB_SETTOPINDEX, static_cast<WPARAM>(row));
        }
    }

    void HoldRedraw(bool hold) override
    {
        // WM_SETREDRAW FALSE suspends painting; on release the whole window is invalidated so that
        // changes made meanwhile get drawn.
        Send(WM_SETREDRAW, hold ? FALSE : TRUE);
        if (!hold) {
            ::InvalidateRect(window_, nullptr, TRUE);
        }
    }

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(window_, message, wParam, lParam);
    }

    bool InsertOne(int index, std::string_view bytes)
    {
        const std::wstring text = WidgetText::ToWide(bytes);
        // SendMessageW returns only after the control has copied the text, so the temporary wide
        // string lives long enough; a negative reply is a refusal.
        return Send(m_.insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())) >= 0;
    }

    HWND window_;
    bool list_;
    Messages m_;
};

}  // namespace

namespace ItemList {

std::unique_ptr<ItemPort> PortOf(HWND window, WControlKind kind)
{
    // Only ListBox gets the list box messages; every other kind is driven as a combo box.
    return std::make_unique<SystemItems>(window, kind == WControlKind::ListBox);
}

}  // namespace ItemList
