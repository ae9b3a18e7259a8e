// Inside the toolkit only: a form's controls as its template made them, and the control
// objects bound to them. Window is a backend's handle of a control's window; Key what it is
// looked up by.
#pragma once

#include "toolkit/core/wdialogtemplate.h"

#include <map>
#include <utility>
#include <vector>

class WControl;

template <typename Window, typename Key = Window>
class FormControls {
public:
    using Entry = std::pair<const WDialogItemTemplate*, Window>;

    void Add(const WDialogItemTemplate* item, Window window) { items_.emplace_back(item, window); }
    const std::vector<Entry>& Items() const { return items_; }

    // The window of template id, or a null one.
    Window WindowOf(int id) const
    {
        for (const auto& [item, window] : items_) {
            if (item->id == id) {
                return window;
            }
        }
        return Window{};
    }
    // The entry of template id whose window is still there (alive(window)), or null.
    template <class Alive>
    const Entry* Live(int id, Alive alive) const
    {
        const Entry* found = nullptr;
        for (const Entry& entry : items_) {
            if (entry.first->id == id && alive(entry.second)) {
                found = &entry;
            }
        }
        return found;
    }

    WControl* ControlOf(Key window) const
    {
        const auto found = bound_.find(window);
        return found == bound_.end() ? nullptr : found->second;
    }
    WControl* ControlOf(int id) const { return ControlOf(Key(WindowOf(id))); }
    void Bind(Key window, WControl* control) { bound_[window] = control; }
    void Unbind(Key window) { bound_.erase(window); }

    // Forgets every control; the objects that were bound, to be released.
    std::vector<WControl*> Clear()
    {
        std::vector<WControl*> released;
        for (const auto& [window, control] : bound_) {
            released.push_back(control);
        }
        bound_.clear();
        items_.clear();
        return released;
    }

private:
    std::vector<Entry> items_;
    std::map<Key, WControl*> bound_;
};
