#pragma once
// The engine's sorted associative array: nodes of (key, value) allocated one by one and kept in
// ascending key order by an array of pointers, searched by halving. Spare nodes beyond the count
// are kept for later insertions, so a map reserved for n keys allocates nothing while it fills.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Talos::System {

template <typename Key, typename Value>
class binary_search_map {
public:
    binary_search_map() = default;
    binary_search_map(const binary_search_map&) = delete;
    binary_search_map& operator=(const binary_search_map&) = delete;
    virtual ~binary_search_map() = default;

    // Raises the capacity to n (never lowers it), creating the missing nodes at once.
    void Reserve(std::size_t n) {
        while (nodes_.size() < n) {
            nodes_.push_back(std::make_unique<Node>());
        }
    }

    // Maps the key to the value, replacing the value of a key that is present; returns the
    // value's slot, valid until the next insertion or clear. A full array doubles first (from 1).
    Value* Insert(const Key& key, const Value& value) {
        const std::size_t at = LowerBound(key);
        if (at < count_ && nodes_[at]->key == key) {
            nodes_[at]->value = value;
            return &nodes_[at]->value;
        }
        if (count_ == nodes_.size()) {
            Reserve(std::max<std::size_t>(1, nodes_.size() * 2));
        }
        // The spare node behind the last one moves down to the insertion point.
        std::rotate(nodes_.begin() + at, nodes_.begin() + count_, nodes_.begin() + count_ + 1);
        ++count_;
        nodes_[at]->key = key;
        nodes_[at]->value = value;
        return &nodes_[at]->value;
    }

    // The value mapped to the key, or null.
    Value* Find(const Key& key) const {
        const std::size_t at = LowerBound(key);
        return at < count_ && nodes_[at]->key == key ? &nodes_[at]->value : nullptr;
    }

    // Frees every node and the array.
    void Clear() {
        nodes_.clear();
        nodes_.shrink_to_fit();
        count_ = 0;
    }

    std::size_t Count() const { return count_; }
    std::size_t Capacity() const { return nodes_.size(); }

private:
    struct Node {
        Key key{};
        Value value{};
    };

    // The index of the first node whose key is not below the given one.
    std::size_t LowerBound(const Key& key) const {
        std::size_t low = 0;
        std::size_t high = count_;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (nodes_[middle]->key < key) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    std::vector<std::unique_ptr<Node>> nodes_;  // the first count_ are in use, in key order
    std::size_t count_ = 0;
};

}  // namespace Talos::System
