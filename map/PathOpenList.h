#pragma once
// The open list of the path search: a binary min-heap of cells ordered by cost so far plus estimate,
// sized once to the cells of the floor so that a search allocates nothing. A cell and its parent swap
// only when the parent's key is strictly greater, so cells of equal keys leave in the order they came.

#include <cstddef>
#include <vector>

class CCell;

class PathOpenList {
public:
    // Room for `capacity` cells.
    explicit PathOpenList(std::size_t capacity);

    void Clear() { count_ = 0; }
    bool IsEmpty() const { return count_ == 0; }
    std::size_t GetCount() const { return count_; }
    std::size_t GetCapacity() const { return heap_.size() - 1; }
    // Adds the cell in its place by its key; false (nothing added) when the list is full.
    bool Push(CCell* cell);
    // Takes the cell of the lowest key; null when the list is empty.
    CCell* Pop();

private:
    static float Key(const CCell* cell);
    void SiftUp(std::size_t slot);
    void SiftDown(std::size_t slot, std::size_t end);

    // Slot 0 is unused: the heap is 1-based.
    std::vector<CCell*> heap_;
    std::size_t count_ = 0;
};
