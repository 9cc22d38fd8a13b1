#pragma once
// Putting items into a gap container (type 15) and taking them out (type 16). Both decide in
// Execute and move the items by deferred calls, so the bag and the container change when the
// picture reaches them. Every item taken out of a spare container costs it one place for good.

#include <vector>

#include "rules/action/Action.h"

class CActor;
class CSukimaImpl;
class IItemImpl;

class CSukimaInsertAction final : public CPresentedAction {
public:
    CSukimaInsertAction(CActor* user, IItemImpl* item, IItemImpl* target, IItemImpl* source);
    // Takes as many of the items as the source holds places for, when there is a source.
    CSukimaInsertAction(CActor* user, const std::vector<IItemImpl*>& items, IItemImpl* target,
                        IItemImpl* source);

    int GetType() const override { return ActionSukimaInsert; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Deferred: charges the shop what the unpaid target and source lost in value.
    void ChargeShop();

private:
    // Whether the item may go in; a refusal is logged when `speak`.
    bool Accepts(IItemImpl& item, bool speak);
    void Summarise(int inserted, IItemImpl* last);

    CActor& user_;
    std::vector<IItemImpl*> items_;
    CSukimaImpl* target_;
    CSukimaImpl* source_;
    int targetPrice_ = 0;
    int sourcePrice_ = 0;
};

class CSukimaRetrieveAction final : public CPresentedAction {
public:
    CSukimaRetrieveAction(CActor* user, IItemImpl* item, IItemImpl* container);
    // Takes at most the kept container's capacity of the items.
    CSukimaRetrieveAction(CActor* user, const std::vector<IItemImpl*>& items, IItemImpl* container);

    int GetType() const override { return ActionSukimaRetrieve; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Deferred: the item leaves its container for the user's bag, when the bag still has room.
    void MoveToBag(IItemImpl* item, IItemImpl* container);

private:
    int TakeOne(IItemImpl& item, CSukimaImpl& owner, bool backlogOnly);
    void Present(int taken);

    CActor& user_;
    std::vector<IItemImpl*> items_;
    CSukimaImpl* container_;
};
