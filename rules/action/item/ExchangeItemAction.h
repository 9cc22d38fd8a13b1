#pragma once
// The actor puts down a carried item and picks up the one it stands on, in one step (type 13).
// The two items change places when the presentation reaches the exchange.

#include "rules/action/Action.h"

class CActor;
class IItemImpl;

class CExchangeItemAction final : public CPresentedAction {
public:
    // `container` is the gap container holding the carried item, or null.
    CExchangeItemAction(CActor* actor, IItemImpl* carried, IItemImpl* floorItem, IItemImpl* container);

    int GetType() const override { return ActionExchangeItem; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Deferred: the two items change places; a container giving up the carried item spends a place.
    void Swap();

private:
    // Appends the refusal and answers true when the exchange may not happen.
    bool Refused();

    CActor& actor_;
    IItemImpl* carried_;
    IItemImpl* floorItem_;
    IItemImpl* container_;
};
