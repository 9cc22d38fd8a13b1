/*
 * Keeps each frame's children in a doubly linked list, which is searched from its end and released
 * from its start.
 */
#include "talos/Graphics/Scene3D/Frame.h"

namespace Talos::Graphics {

ITalosFrame* TaFrame::CreateChild() {
    auto* child = new TaFrame(geometry_, this);
    child->previous_ = lastChild_;
    if (lastChild_ != nullptr) {
        lastChild_->next_ = child;
    } else {
        firstChild_ = child;
    }
    lastChild_ = child;
    return child;
}

// The recursion shares one counter. With children A and B, and C under B, the numbers are B 1, C
// 2, A 3.
TaFrame* TaFrame::FindInPreOrder(int& index) {
    if (index == 0) {
        return this;
    }
    for (TaFrame* child = lastChild_; child != nullptr; child = child->previous_) {
        --index;
        if (TaFrame* found = child->FindInPreOrder(index)) {
            return found;
        }
    }
    return nullptr;
}

TaFrame::~TaFrame() {
    TaFrame* child = firstChild_;
    while (child != nullptr) {
        // Read before Release, which may destroy the child and its link.
        TaFrame* next = child->next_;
        child->Release();
        child = next;
    }
}

}  // namespace Talos::Graphics
