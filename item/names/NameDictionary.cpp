/*
 * Stores item names in a prefix tree whose nodes carry whole label pieces, so keys with a common
 * beginning share nodes. FindNamePrefix walks as far as a key agrees with the tree; inserting and
 * collecting both build on where it stopped. Values are byte strings with category and kind in
 * front of the text, which lets SearchNames filter by category after the prefix search.
 */
#include "item/names/NameDictionary.h"

#include <algorithm>
#include <utility>

#include "item/names/NameDictionaryTable.h"

namespace {

using Node = CItemNameDictionary::DictionaryNode;

// The child whose label starts with the byte; null when none.
Node* ChildStartingWith(const Node& node, char byte) {
    // Siblings never share a first byte, because InsertName splits a label instead of adding a
    // rival, so the first hit is the only one.
    for (Node* child = node.child.get(); child != nullptr; child = child->next.get()) {
        if (!child->label.empty() && child->label[0] == byte) {
            return child;
        }
    }
    return nullptr;
}

std::unique_ptr<Node> LeafOf(std::string_view label, std::string value) {
    auto leaf = std::make_unique<Node>();
    leaf->label = std::string(label);
    leaf->value = std::move(value);
    leaf->hasValue = true;
    return leaf;
}

// Puts the node first among the parent's children.
void AdoptFirst(Node& parent, std::unique_ptr<Node> node) {
    // The old first child must move into next before child is overwritten, or the existing row
    // would be destroyed.
    node->next = std::move(parent.child);
    parent.child = std::move(node);
}

// Gathers the values below the node: its children's subtrees, then the later siblings', then its own.
void Gather(const Node* node, std::vector<std::string>& out) {
    // Siblings are walked in a loop so that a long row of them does not deepen the recursion.
    for (; node != nullptr; node = node->next.get()) {
        Gather(node->child.get(), out);
        if (node->hasValue) {
            out.push_back(node->value);
        }
    }
}

// Takes the nodes apart without recursing along their sibling rows.
void Dismantle(std::unique_ptr<Node> node) {
    while (node != nullptr) {
        Dismantle(std::move(node->child));
        // The node released here has already given up its child and its next, so its destructor
        // has nothing to recurse into.
        node = std::move(node->next);
    }
}

}  // namespace

CItemNameDictionary::~CItemNameDictionary() {
    Dismantle(std::move(root_.child));
}

// Reports how many key bytes matched, how far into the node's label the walk stopped (0 at a
// node's end), and the node. With the single label "abc", key "abd" gives 2, 2 and that node;
// "abcx" gives 3, 0 and the same node.
CItemNameDictionary::PrefixMatch CItemNameDictionary::FindNamePrefix(std::string_view key) const {
    std::size_t pos = 0;
    Node* node = &root_;
    while (pos < key.size()) {
        Node* child = ChildStartingWith(*node, key[pos]);
        if (child == nullptr) {
            break;
        }
        for (std::size_t i = 1; i < child->label.size(); ++i) {
            if (pos + i >= key.size() || child->label[i] != key[pos + i]) {
                return {pos + i, i, child};
            }
        }
        node = child;
        pos += child->label.size();
    }
    return {pos, 0, node};
}

bool CItemNameDictionary::InsertName(std::string_view key, std::string value) {
    const PrefixMatch match = FindNamePrefix(key);
    Node& node = *match.node;
    // The walk ended inside a label, so the node is split. Adding "abx" to "abcd" leaves "ab" in
    // place, moves "cd" with the old value and children below it, and adds a leaf "x". Adding "ab"
    // itself puts the value on the shortened node.
    if (match.insideLabel > 0) {
        auto rest = std::make_unique<Node>();
        rest->label = node.label.substr(match.insideLabel);
        rest->value = std::move(node.value);
        rest->hasValue = node.hasValue;
        rest->child = std::move(node.child);
        node.label.resize(match.insideLabel);
        node.value.clear();
        node.hasValue = false;
        node.child = std::move(rest);
        if (match.matched < key.size()) {
            AdoptFirst(node, LeafOf(key.substr(match.matched), std::move(value)));
        } else {
            node.value = std::move(value);
            node.hasValue = true;
        }
    } else if (match.matched == key.size()) {
        // A key that already has a value keeps it, and the count is unchanged.
        if (node.hasValue) {
            return false;
        }
        node.value = std::move(value);
        node.hasValue = true;
    } else {
        AdoptFirst(node, LeafOf(key.substr(match.matched), std::move(value)));
    }
    ++count_;
    return true;
}

// A key that ends inside a label still matches, since everything at and below that node begins
// with it. An empty key collects every value.
std::vector<std::string> CItemNameDictionary::CollectNames(std::string_view key) const {
    const PrefixMatch match = FindNamePrefix(key);
    std::vector<std::string> values;
    if (match.matched != key.size()) {
        return values;
    }
    // Gather also walks siblings, so it starts at the child; starting at the node would bring in
    // names without the prefix.
    Gather(match.node->child.get(), values);
    if (match.node->hasValue) {
        values.push_back(match.node->value);
    }
    // Tree order depends on insertion order; sorting orders the values by category byte, then kind
    // byte, then text.
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<std::string> CItemNameDictionary::SearchNames(std::string_view key, int category) const {
    std::vector<std::string> texts;
    for (const std::string& value : CollectNames(key)) {
        // The two leading bytes are cut off the returned text. Comparing as unsigned char keeps
        // categories above 127 equal even where char is signed.
        if (value.size() >= 2 &&
            static_cast<unsigned char>(value[0]) == static_cast<unsigned char>(category)) {
            texts.push_back(value.substr(2));
        }
    }
    return texts;
}

// Category and kind are each reduced to one byte. Either may be zero, so the value must be handled
// by length, not as a C string.
std::string CItemNameDictionary::MakeValue(int category, int kind, std::string_view text) {
    std::string value;
    value.push_back(static_cast<char>(category));
    value.push_back(static_cast<char>(kind));
    value.append(text);
    return value;
}

void BuildNameDictionary(CItemNameDictionary& dictionary) {
    for (std::size_t i = 0; i < kItemNameDictionarySize; ++i) {
        const ItemNameEntry& entry = kItemNameDictionary[i];
        // The result is ignored: where the table repeats a key, the first entry stays.
        dictionary.InsertName(entry.key,
                              CItemNameDictionary::MakeValue(entry.category, entry.kind, entry.text));
    }
}
