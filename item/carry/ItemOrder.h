#pragma once
// The two orders of the item lists: kind order (the category tabs, the merchandise and storage
// lists) and name order (the bag's tidy command). Both put the equipped items first, then order by
// category, identified before unidentified, and last by kind number or by the shown name.
//
// Both are strict weak orders over every pointer: a null item or an item of a negative category
// compares equal to every other such item and goes after every ordinary item, so a stable sort
// keeps them together at the end in their order.

#include <vector>

class IItemImpl;

// Whether a goes before b in kind order.
bool CompareItemsByKind(const IItemImpl* a, const IItemImpl* b);
// Whether a goes before b in name order: the display texts (their icon mark-up included) byte by
// byte as unsigned bytes, a prefix before the longer text.
bool CompareItemsByName(const IItemImpl* a, const IItemImpl* b);

using ItemIterator = std::vector<IItemImpl*>::iterator;
// Stable sort of the range in kind order.
void SortItemsByKind(ItemIterator first, ItemIterator last);
