#pragma once
// An actor uses one item (type 10): eats a food, drinks a drug, declares a card, throws a tag at
// use, opens a gap container or uses an orb or another item, optionally on a second item and out
// of a gap container. Execute checks that the item can be used, presents the category's voice,
// line, sound and pose, and lets the item append its own effect (IItemImpl::Use) at the time the
// pose gives. Using the item up, the shop's charges, the container's lost place and naming the
// kind follow as deferred calls, when the picture reaches them.

#include "rules/action/Action.h"

class CActor;
class IItemImpl;

class CUseItemAction final : public CPresentedAction {
public:
    // The lines of a category: the use (user, item), and the refusals of a cursed and of a frozen
    // item (item).
    struct UseLines {
        const char* use;
        const char* cursed;
        const char* frozen;
    };

    // `target` is the item the used one is applied to and `source` the gap container it is taken
    // from; either may be null.
    CUseItemAction(CActor* user, IItemImpl* item, IItemImpl* target, IItemImpl* source);

    int GetType() const override { return ActionUseItem; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Deferred: the item is used up (or a charm crumbles in its place), the shop charged and the
    // source container loses a place.
    void FinishUse();
    // Deferred: a used item whose kind was unknown names it, in the log and on every item of it.
    void IdentifyUsedItem(IItemImpl* item);

    // The category's presentation; each answers the time at which the item's effect starts.
    float PresentFood(const UseLines& lines);
    float PresentDrug(const UseLines& lines);
    float PresentCard(const UseLines& lines);
    float PresentTag(const UseLines& lines);
    float PresentSukima(const UseLines& lines);
    float PresentOrb(const UseLines& lines);
    float PresentOther(const UseLines& lines);

private:
    // The refusals, each with its line; true when the item cannot be used now.
    bool Refused();
    bool RefusedContainer(IItemImpl* container, bool checkCapacity);
    // The presentation of the item's category; −1 for a category nothing can use.
    float Present();
    void AppendUseLine(const UseLines& lines);
    void AppendVoice(int situation);
    void AppendIdentify();
    void SetFloorObjectShown(bool shown);
    // The charm that keeps a consumable from being used up crumbles; false without one.
    bool CrumbleMiracleCharm();
    void FireUseEvent();

    CActor& user_;
    IItemImpl* item_;
    IItemImpl* target_;
    IItemImpl* source_;
    IGameObj* floorObject_ = nullptr;
    bool usable_ = true;
};
