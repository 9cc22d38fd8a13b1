#pragma once
// The compiled-in search keys of the item-name dictionary (data/text/items/name_dictionary.tsv):
// one row per key, grouped by category and kind, the reading first.

#include <cstddef>

struct ItemNameEntry {
    int category;
    int kind;
    const char* key;
    const char* text;
};

extern const ItemNameEntry kItemNameDictionary[];
extern const std::size_t kItemNameDictionarySize;
