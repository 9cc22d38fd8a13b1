#pragma once
// A binary heap over slots 1..count that keeps on top the element none is "greater" than: push sifts
// up while the parent is greater than the child; pop swaps the top with the last element, sifts down
// over the rest and takes the last. It grows as needed.

#include <cstddef>
#include <utility>
#include <vector>

template <typename T, typename Greater>
class DrawHeap {
public:
    explicit DrawHeap(Greater greater, std::size_t capacity = 1024) : greater_(greater) {
        slots_.reserve(capacity);
        slots_.emplace_back();
    }

    void Clear() { slots_.resize(1); }
    bool IsEmpty() const { return slots_.size() == 1; }
    std::size_t Count() const { return slots_.size() - 1; }

    void Push(T value) {
        slots_.push_back(std::move(value));
        for (std::size_t i = Count(); i > 1 && greater_(slots_[i / 2], slots_[i]); i /= 2) {
            std::swap(slots_[i / 2], slots_[i]);
        }
    }

    // The top element; the heap must not be empty.
    T Pop() {
        const std::size_t last = Count();
        std::swap(slots_[1], slots_[last]);
        SiftDown(last - 1);
        T top = std::move(slots_.back());
        slots_.pop_back();
        return top;
    }

private:
    void SiftDown(std::size_t count) {
        std::size_t i = 1;
        for (std::size_t child = 2; child <= count; child = 2 * i) {
            if (child + 1 <= count && greater_(slots_[child], slots_[child + 1])) {
                ++child;
            }
            if (!greater_(slots_[i], slots_[child])) {
                return;
            }
            std::swap(slots_[i], slots_[child]);
            i = child;
        }
    }

    Greater greater_;
    std::vector<T> slots_;  // slot 0 is not used
};
