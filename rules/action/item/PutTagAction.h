#pragma once
// The actor sticks a paper tag on the floor (type 11): one sheet of the pad becomes the terrain
// feature of the tag's kind on the actor's cell, with its pose and line. A remedy tag first
// offers itself to its holder and is spent on it when it acts. Stairs or a feature already on the
// cell refuse the tag; a frozen or cursed tag, or one in a locked container, stays in the bag.

#include "rules/action/Action.h"

class CActor;
class IItemImpl;

class CPutTagAction final : public CPresentedAction {
public:
    static constexpr int kFirstTagFeature = 22;
    static constexpr int kBlankTagFeature = 43;
    static constexpr float kStickPause = 0.5f;

    // `source` is the gap container the tag is taken from, or null.
    CPutTagAction(CActor* user, IItemImpl* tag, IItemImpl* source);

    int GetType() const override { return ActionPutTag; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Deferred: the feature of the tag's kind appears when the tag was stuck; then one sheet is
    // spent, the source container loses a place and the shop is paid for what was unpaid.
    void FinishPut(bool stuck);

private:
    bool Refused();
    bool CellRefuses() const;
    void AppendFinish(bool stuck);
    void StickFeature();

    CActor& user_;
    IItemImpl* tag_;
    IItemImpl* source_;
};
