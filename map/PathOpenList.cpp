/*
 * Keeps the heap in a vector of fixed size where slot s has its parent at s / 2 and its children
 * at 2s and 2s + 1; Push sifts up from the end and Pop sifts down from the root.
 */
#include "map/PathOpenList.h"

#include <utility>

#include "map/Cell.h"

PathOpenList::PathOpenList(std::size_t capacity) : heap_(capacity + 1, nullptr) {}

// Read from the cell at every comparison: its costs must not change while it is listed, since
// changing them does not move it in the heap.
float PathOpenList::Key(const CCell* cell) {
    return cell->pathCost + cell->pathEstimate;
}

bool PathOpenList::Push(CCell* cell) {
    if (count_ >= GetCapacity()) {
        return false;
    }
    heap_[++count_] = cell;
    SiftUp(count_);
    return true;
}

CCell* PathOpenList::Pop() {
    if (count_ == 0) {
        return nullptr;
    }
    std::swap(heap_[1], heap_[count_]);
    // The lowest cell now sits in the last slot, so the sift ends one before it; the return reads
    // that slot and then drops it from the count.
    SiftDown(1, count_ - 1);
    return heap_[count_--];
}

void PathOpenList::SiftUp(std::size_t slot) {
    while (slot > 1 && Key(heap_[slot / 2]) > Key(heap_[slot])) {
        std::swap(heap_[slot / 2], heap_[slot]);
        slot /= 2;
    }
}

void PathOpenList::SiftDown(std::size_t slot, std::size_t end) {
    while (slot * 2 <= end) {
        std::size_t child = slot * 2;
        if (child + 1 <= end && Key(heap_[child + 1]) < Key(heap_[child])) {
            ++child;
        }
        if (!(Key(heap_[slot]) > Key(heap_[child]))) {
            return;
        }
        std::swap(heap_[slot], heap_[child]);
        slot = child;
    }
}
