#pragma once
// One of the object manager's lists: an intrusive doubly linked chain through the objects' own links,
// with head, tail and count. An object is in at most one list at a time.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "map/GameObj.h"

class GameObjList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = IGameObj*;
        using difference_type = std::ptrdiff_t;
        using pointer = IGameObj* const*;
        using reference = IGameObj*;

        explicit Iterator(IGameObj* object) : object_(object) {}
        IGameObj* operator*() const { return object_; }
        Iterator& operator++() {
            object_ = Next(object_);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        IGameObj* object_;
    };

    GameObjList();
    GameObjList(const GameObjList&) = delete;
    GameObjList& operator=(const GameObjList&) = delete;

    // Appends an object that is in no list at the tail.
    void Append(IGameObj* object);
    // Takes an object of this list out of it.
    void Unlink(IGameObj* object);
    bool Contains(const IGameObj* object) const { return object->list_ == this; }
    // The object after this one in its list, or null.
    static IGameObj* Next(const IGameObj* object) { return object->next_; }

    IGameObj* Head() const { return head_; }
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    Iterator begin() const { return Iterator(head_); }
    Iterator end() const { return Iterator(nullptr); }
    // Moves with every object appended or taken out; no two lists share a stamp, nor one list at two
    // different contents, so an index kept over a list is current while the stamp it was built at is.
    std::uint64_t Stamp() const { return stamp_; }

private:
    IGameObj* head_ = nullptr;
    IGameObj* tail_ = nullptr;
    int count_ = 0;
    std::uint64_t stamp_;
};
