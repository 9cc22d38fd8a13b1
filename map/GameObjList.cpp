#include "map/GameObjList.h"

void GameObjList::Append(IGameObj* object) {
    object->list_ = this;
    object->previous_ = tail_;
    object->next_ = nullptr;
    (tail_ != nullptr ? tail_->next_ : head_) = object;
    tail_ = object;
    ++count_;
}

void GameObjList::Unlink(IGameObj* object) {
    (object->previous_ != nullptr ? object->previous_->next_ : head_) = object->next_;
    (object->next_ != nullptr ? object->next_->previous_ : tail_) = object->previous_;
    object->list_ = nullptr;
    object->previous_ = nullptr;
    object->next_ = nullptr;
    --count_;
}
