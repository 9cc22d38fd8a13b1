#pragma once
// The factory of the item classes: a table of the class that implements each category and range
// of kinds. Each family registers its classes; a later registration for a range takes precedence
// over the earlier ones, so that a family built later replaces the plain class of its category.

#include <memory>

class IItemImpl;

using ItemConstructor = std::unique_ptr<IItemImpl> (*)();

// Registers the class for the kinds first..last of the category.
void RegisterItemClass(int category, int firstKind, int lastKind, ItemConstructor construct);

// A new object of the class of the category and kind, in its fresh state (no kind set yet); null
// for Newspaper, a category outside 0..13, or a kind outside the range of a category whose class
// depends on the kind.
std::unique_ptr<IItemImpl> CreateItemImpl(int category, int kind);

template <typename T>
std::unique_ptr<IItemImpl> ConstructItem() {
    return std::make_unique<T>();
}
