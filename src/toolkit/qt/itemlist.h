// Inside the toolkit only: the item behaviour that combo boxes and list boxes share.
#pragma once

#include "toolkit/text/wstring.h"

#include <cstdint>
#include <string_view>
#include <vector>

class QWidget;
struct ItemControlPrivate;

// Each operation works on the item view of a bound control; d carries the
// sorted style and the guard that keeps the program's own changes from raising SelectEvent.
namespace ItemList {

int Count(const ItemControlPrivate* d);
int Selected(const ItemControlPrivate* d);
bool SetSelected(ItemControlPrivate* d, int index);
WString Text(const ItemControlPrivate* d, int index);
std::intptr_t Data(const ItemControlPrivate* d, int index);
int Add(ItemControlPrivate* d, const WString& text, int index, std::intptr_t itemData, bool sortedFlag);
int AddAll(ItemControlPrivate* d, const std::vector<WString>& texts, bool sortedFlag);
int Delete(ItemControlPrivate* d, int index);
bool SetSorted(ItemControlPrivate* d, bool sorted, bool recreate);

// Connects the user's selection changes of the control's widget to SelectEvent, and
// watches its items for changes the program did not make.
void ConnectSelection(ItemControlPrivate* d);

}  // namespace ItemList
