#pragma once
// The lady of the old house: she pushes an old banknote on the player (into the bag, or from Rank03
// into a gap container) and summons her two retainers beside her.

#include <string>

#include "rules/attacks/ShootAttack.h"
#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class CSukimaImpl;
class IItemImpl;

class OldBanknote final : public CShootAttack {
public:
    static constexpr int kKind = 63;

    OldBanknote();
    int GetKind() const override { return kKind; }
    // The player, first on the straight line within reach, with room for the bill.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    // Where the bill will go: the bag, or a gap container; no hit or damage roll.
    bool Prepare() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void ExecuteShown() override;
    void ExecuteHidden() override;

    const CSukimaImpl* ChosenContainer() const { return container_; }

private:
    // A new old banknote of one sheet; null when none can be made.
    static IItemImpl* MakeBill();
    std::string ThrowLine(IItemImpl& bill) const;
    // The bill's end decided (caught, a gap container, the bag): the call that puts it there at the
    // time, and the closing line.
    std::string Deliver(IItemImpl* bill, CCommandController& commands, float at);

    CSukimaImpl* container_ = nullptr;
};

class SummonNobles final : public CSkillAttack {
public:
    static constexpr int kKind = 64;

    SummonNobles();
    int GetKind() const override { return kKind; }
    // A free floor cell beside her.
    bool CanUse(CActor* user) const override;
    bool Prepare() override { return true; }
    bool IsShown() const override;
    void Execute() override;
};

class Solenne final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
