// The items of a combo box or list box, and their sort order.
#include "toolkit/core/itemrecords.h"

#include "toolkit/text/asciicase.h"

#include <algorithm>
#include <numeric>

ItemRecords::Batch::Batch(const std::vector<WString>& texts)
{
    std::size_t total = 0;
    for (const WString& text : texts) {
        total += text.Bytes().size();
    }
    bytes_.reserve(total);
    spans_.reserve(texts.size());
    for (const WString& text : texts) {
        if (text.IsNull()) {
            ++nullTexts_;
            continue;
        }
        spans_.push_back({bytes_.size(), text.Bytes().size()});
        bytes_ += text.Bytes();
    }
}

void ItemRecords::Batch::Sort()
{
    // The sort keys have the texts' lengths, so one span serves a text and its key.
    std::string keys;
    keys.reserve(bytes_.size());
    for (std::size_t i = 0; i < Size(); ++i) {
        AsciiCase::AppendSortKey(At(i), keys);
    }
    const std::string_view all = keys;
    const auto key = [&](std::uint32_t i) { return all.substr(spans_[i].offset, spans_[i].size); };
    // The first eight bytes of a key as one number decide most comparisons without reaching
    // into the keys; equal heads compare the whole keys, and equal keys their places.
    struct Place {
        std::uint64_t head;
        std::uint32_t index;
    };
    const auto less = [&](const Place& a, const Place& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        const int sign = key(a.index).compare(key(b.index));
        return sign < 0 || (sign == 0 && a.index < b.index);
    };
    std::vector<Place> places(Size());
    for (std::uint32_t i = 0; i < places.size(); ++i) {
        const std::string_view k = key(i);
        std::uint64_t head = 0;
        for (std::size_t b = 0; b < 8; ++b) {
            // Shorter keys end in zeros: they come first among equal heads, as compare has it.
            head = (head << 8) | (b < k.size() ? static_cast<unsigned char>(k[b]) : 0U);
        }
        places[i] = {head, i};
    }
    // A list file the program wrote is in order already; one pass tells.
    if (std::is_sorted(places.begin(), places.end(), less)) {
        return;
    }
    std::sort(places.begin(), places.end(), less);
    std::vector<Span> sorted;
    sorted.reserve(places.size());
    for (const Place& place : places) {
        sorted.push_back(spans_[place.index]);
    }
    spans_ = std::move(sorted);
}

int ItemRecords::Compare(std::string_view a, std::string_view b)
{
    return AsciiCase::Compare(a, b);
}

int ItemRecords::SortedPosition(std::string_view bytes) const
{
    const int count = Count();
    const int prefix = std::min(sortedPrefix_, count);
    // Items mostly come in order (a list file the program wrote, a batch): the end first.
    if (prefix == count && (count == 0 || Compare(At(count - 1).bytes, bytes) <= 0)) {
        return count;
    }
    // The sorted prefix by halves; only the items after it one by one.
    const auto first = std::upper_bound(items_.begin(), items_.begin() + prefix, bytes,
                                        [](std::string_view b, const Item& item) { return Compare(item.bytes, b) > 0; });
    const int low = static_cast<int>(first - items_.begin());
    if (low < prefix) {
        return low;
    }
    for (int i = prefix; i < count; ++i) {
        if (Compare(At(i).bytes, bytes) > 0) {
            return i;
        }
    }
    return count;
}

int ItemRecords::PlaceOf(std::string_view bytes, int index, bool sortedFlag, bool sortedStyle) const
{
    const int count = Count();
    if (index < 0 && sortedFlag) {
        return sortedStyle ? SortedPosition(bytes) : count;
    }
    if (index == -1) {
        return count;
    }
    return index >= 0 && index <= count ? index : -1;
}

void ItemRecords::Insert(int index, Item item)
{
    items_.insert(items_.begin() + index, std::move(item));
    NoteInsertion(index);
}

void ItemRecords::Append(const Batch& batch, int count, bool continuesOrder)
{
    const int before = Count();
    // In order after a list in order: the list stays in order without a look at each item.
    const bool extendsPrefix = continuesOrder && sortedPrefix_ == before;
    items_.reserve(items_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        items_.push_back({std::string(batch.At(static_cast<std::size_t>(i))), 0});
        if (!extendsPrefix) {
            NoteInsertion(before + i);
        }
    }
    if (extendsPrefix) {
        sortedPrefix_ = before + count;
    }
}

void ItemRecords::Erase(int index)
{
    // Taking an item out of an ordered run leaves it in order.
    if (index < sortedPrefix_) {
        --sortedPrefix_;
    }
    items_.erase(items_.begin() + index);
}

void ItemRecords::InsertForeign(int index, int count)
{
    items_.insert(items_.begin() + index, static_cast<std::size_t>(count), Item{});
    sortedPrefix_ = 0;
}

void ItemRecords::EraseForeign(int first, int last)
{
    items_.erase(items_.begin() + first, items_.begin() + last + 1);
    sortedPrefix_ = 0;
}

void ItemRecords::Clear()
{
    items_.clear();
    sortedPrefix_ = 0;
}

std::vector<int> ItemRecords::RebuildOrder(bool sorted) const
{
    std::vector<int> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    if (sorted) {
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return Compare(At(a).bytes, At(b).bytes) < 0; });
    }
    return order;
}

void ItemRecords::NoteInsertion(int index)
{
    const int prefix = sortedPrefix_;
    if (index > prefix) {
        return;
    }
    const std::string_view bytes = At(index).bytes;
    if (index > 0 && Compare(At(index - 1).bytes, bytes) > 0) {
        sortedPrefix_ = index;
    } else if (index < prefix && Compare(bytes, At(index + 1).bytes) > 0) {
        sortedPrefix_ = index + 1;
    } else {
        sortedPrefix_ = prefix + 1;
    }
}
