#pragma once
// The actor puts an item down (type 12). The put happens when the queue starts presenting the
// action: the item is placed on the nearest free cell around the actor and, when that is not the
// actor's own cell, slides there.

#include "rules/action/Action.h"

class CActor;
class IItemImpl;

class CPutItemAction final : public CPresentedAction {
public:
    static constexpr float kSlideTime = 0.1f;

    // `source` is the gap container the item is taken from, or null.
    CPutItemAction(CActor* user, IItemImpl* item, IItemImpl* source);

    int GetType() const override { return ActionPutItem; }
    bool Execute() override;
    void Begin() override;
    bool CanRunWithNext() const override { return false; }

private:
    // Places the item and fills the presentation, or fills only the refusal.
    void Put();
    void Settle();

    CActor& user_;
    IItemImpl* item_;
    IItemImpl* source_;
    IGameObj* object_ = nullptr;
};
