#pragma once
// The factory of the item classes: a table of the class that implements each category and range
// of kinds. The item model's own classes (equipment, the small kinds, power, stairs and the plain
// trap) stand in the table from the start; the families above the model register theirs at
// start-up. A later registration for a range takes precedence over the earlier ones.

#include <memory>

class IItemImpl;

using ItemConstructor = std::unique_ptr<IItemImpl> (*)();

// The last kind of a registration that covers every kind of its category.
inline constexpr int kAnyItemKind = 0x7FFFFFFF;

// Registers the class for the kinds first..last of the category.
void RegisterItemClass(int category, int firstKind, int lastKind, ItemConstructor construct);

// A new object of the class of the category and kind, in its fresh state (no kind set yet); null
// for Newspaper, a category outside 0..13, or a kind outside the range of a category whose class
// depends on the kind. Throws std::logic_error when no class is registered for the kind (its family
// was not registered before the first item was made).
std::unique_ptr<IItemImpl> CreateItemImpl(int category, int kind);

template <typename T>
std::unique_ptr<IItemImpl> ConstructItem() {
    return std::make_unique<T>();
}
