#pragma once
// The equipment stripper: her blow sends a piece of the player's or a partner's equipment flying (or
// makes a heavy one drop at their feet), and knocks an item out of a monster once.

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class IItemImpl;

class StripWeapon final : public CSkillAttack {
public:
    static constexpr int kKind = 95;
    // How far a knocked-off item flies.
    static constexpr int kThrowRange = 10;

    explicit StripWeapon(int category);
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    // The party is always a target; a monster only until it has lost an item to her.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    void Execute() override;

    // The item the blow knocks loose of the target, or null when none: a worn piece of the party's
    // equipment by her rank, or a new item made out of a monster's drops or the floor's.
    IItemImpl* ChooseItem(CActor& target);
    // The item leaves the target: it drops at its feet when heavy, else flies off.
    void KnockOff(IItemImpl* item);

private:
    int RankIndex() const;
    IItemImpl* ChooseWornPiece(CActor& target);
    IItemImpl* MakeMonsterItem(CActor& target);
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(CActor& target, IItemImpl* item);
    // The direction the item flies: her facing, or any from Rank05 on.
    int ThrowDirection() const;
};

class Eswin final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
