/*
 * Links objects into and out of a chain in constant time and restamps the list after either
 * change.
 */
#include "map/GameObjList.h"

#include <atomic>

namespace {

std::uint64_t NextStamp() {
    // Relaxed order is enough, since only distinct numbers are needed; the first is 1.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

GameObjList::GameObjList() : stamp_(NextStamp()) {}

void GameObjList::Append(IGameObj* object) {
    object->list_ = this;
    object->previous_ = tail_;
    object->next_ = nullptr;
    (tail_ != nullptr ? tail_->next_ : head_) = object;
    tail_ = object;
    ++count_;
    stamp_ = NextStamp();
}

// An object without a neighbour on one side moves head_ or tail_ instead.
void GameObjList::Unlink(IGameObj* object) {
    (object->previous_ != nullptr ? object->previous_->next_ : head_) = object->next_;
    (object->next_ != nullptr ? object->next_->previous_ : tail_) = object->previous_;
    object->list_ = nullptr;
    object->previous_ = nullptr;
    object->next_ = nullptr;
    --count_;
    stamp_ = NextStamp();
}
