#pragma once
// The item-name dictionary: kana search keys for the kinds that can be unidentified, kept in a
// compressed prefix tree. Each key leads to a value of [category byte][kind byte][text to show];
// the name input looks up what a typed name may mean. Keys and values are Shift-JIS bytes,
// compared byte by byte; a value is counted by its length, so kind 0 is a zero byte.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CItemNameDictionary {
public:
    struct DictionaryNode {
        // The bytes of the key this edge adds.
        std::string label;
        std::string value;
        bool hasValue = false;
        std::unique_ptr<DictionaryNode> child;
        std::unique_ptr<DictionaryNode> next;
    };

    // How far a key walks down the tree: the key bytes matched, the bytes matched inside the last
    // label entered (0 when the walk ended on a node), and that node.
    struct PrefixMatch {
        std::size_t matched = 0;
        std::size_t insideLabel = 0;
        DictionaryNode* node = nullptr;
    };

    CItemNameDictionary() = default;
    CItemNameDictionary(const CItemNameDictionary&) = delete;
    CItemNameDictionary& operator=(const CItemNameDictionary&) = delete;
    ~CItemNameDictionary();

    // Stores the value under the key; false, keeping the first value, when the key is present.
    bool InsertName(std::string_view key, std::string value);
    PrefixMatch FindNamePrefix(std::string_view key) const;
    // Every value stored under a key that begins with `key`, sorted as byte strings.
    std::vector<std::string> CollectNames(std::string_view key) const;
    // The texts of the collected values of the category, in the same order.
    std::vector<std::string> SearchNames(std::string_view key, int category) const;
    std::size_t Count() const { return count_; }

    // The value of a text for a kind of a category.
    static std::string MakeValue(int category, int kind, std::string_view text);

private:
    mutable DictionaryNode root_;
    std::size_t count_ = 0;
};

// Fills the dictionary from the compiled-in table, every pair of every kind in table order.
void BuildNameDictionary(CItemNameDictionary& dictionary);
