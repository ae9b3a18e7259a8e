// Inside the toolkit only: the item behaviour that combo boxes and list boxes share, which
// each backend gives its own controls. Items go where the program's own sort rule puts
// them (ItemRecords), never where a system's sort would: the files Mok writes from a list
// must not depend on the platform.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstdint>
#include <vector>

class WWindow;
struct ItemControlPrivate;

namespace ItemList {

// The item part of a combo box or list box object; nullptr for any other window.
ItemControlPrivate* Of(const WWindow* control);

int Count(const ItemControlPrivate* d);
int Selected(const ItemControlPrivate* d);
bool SetSelected(ItemControlPrivate* d, int index);
WString Text(const ItemControlPrivate* d, int index);
std::intptr_t Data(const ItemControlPrivate* d, int index);
int Add(ItemControlPrivate* d, const WString& text, int index, std::intptr_t itemData, bool sortedFlag);
int AddAll(ItemControlPrivate* d, const std::vector<WString>& texts, bool sortedFlag);
int Delete(ItemControlPrivate* d, int index);
bool SetSorted(ItemControlPrivate* d, bool sorted, bool recreate);
bool IsSorted(const ItemControlPrivate* d);

}  // namespace ItemList
