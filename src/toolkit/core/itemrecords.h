// Inside the toolkit only: what a combo box or list box knows of its items, whatever shows
// them. Both backends keep one beside their control, so items sort the same way on every
// platform and the header lists Mok writes do not depend on it.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ItemRecords {
public:
    struct Item {
        std::string bytes;  // code page 932
        std::intptr_t data = 0;
    };

    // Texts to add, side by side in one buffer: sorting and converting many of them then
    // walks one block of memory, not one allocation per text.
    class Batch {
    public:
        // Null texts are left out; NullTexts() tells how many.
        explicit Batch(const std::vector<WString>& texts);

        std::size_t Size() const { return spans_.size(); }
        std::string_view At(std::size_t i) const { return std::string_view(bytes_).substr(spans_[i].offset, spans_[i].size); }
        int NullTexts() const { return nullTexts_; }

        // Puts the texts in sort order, equal ones keeping theirs: the order that adding them
        // one by one with the sorted style leaves.
        void Sort();

    private:
        struct Span {
            std::size_t offset, size;
        };
        std::string bytes_;
        std::vector<Span> spans_;
        int nullTexts_ = 0;
    };

    // The sort order of items: the code page 932 bytes compared one by one, ASCII letters
    // without regard to case; negative, 0 or positive.
    static int Compare(std::string_view a, std::string_view b);

    int Count() const { return static_cast<int>(items_.size()); }
    const Item& At(int index) const { return items_[static_cast<std::size_t>(index)]; }

    // Before the first item greater than bytes, also in a list that is not in order.
    int SortedPosition(std::string_view bytes) const;
    // Where a control puts a text it is given: at index (-1: after the last item), or, with
    // a negative index and sortedFlag, at its sort place when the control has the sorted
    // style; -1 for an index out of range.
    int PlaceOf(std::string_view bytes, int index, bool sortedFlag, bool sortedStyle) const;

    void Insert(int index, Item item);
    // The first count texts of the batch after the last item; continuesOrder when the caller
    // knows they do (a sorted batch whose first text goes after the last item).
    void Append(const Batch& batch, int count, bool continuesOrder);
    void Erase(int index);
    // Items the program did not add (put in through the widget): no bytes of their own, and
    // the order the records promised is gone.
    void InsertForeign(int index, int count);
    void EraseForeign(int first, int last);
    void Clear();

    // The items' indexes in the order a rebuild puts them back: sort order, equal texts
    // keeping theirs, when sorted; as they stand otherwise.
    std::vector<int> RebuildOrder(bool sorted) const;

private:
    // Keeps sortedPrefix_ true after an insertion at index.
    void NoteInsertion(int index);

    std::vector<Item> items_;
    // The first sortedPrefix_ items are in sort order, so sorted insertion can search them by
    // halves.
    int sortedPrefix_ = 0;
};
