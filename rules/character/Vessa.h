#pragma once
// The ice fairy: her blows fall as snow, and her skill freezes items the player carries (more of
// them at higher ranks, far more beside a Gwenna). Her path keeps off the cells beside a fire, and
// a move onto a fire or beside one melts her.

#include <vector>

#include "rules/attacks/SkillAttack.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class IItemImpl;

class IceAttack final : public CStrikeAttack {
public:
    // The strike with the snow impact and sound.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

class Freezing final : public CSkillAttack {
public:
    static constexpr int kKind = 14;
    static constexpr int kUseRate = 15;

    int GetKind() const override { return kKind; }
    bool Prepare() override;
    // Only the player, and only while it carries an item neither worn nor frozen.
    bool CanTarget(CActor* user, IGameObj* candidate) const override;
    // The items to freeze: the target's loose unfrozen items shuffled, as many as the rank allows.
    void CollectFreezableItems(CActor* user, IGameObj* target);
    // How many items a user of the rank freezes, beside a Gwenna or not.
    static int FreezeCount(int rank, bool besideGwenna);

    const std::vector<IItemImpl*>& GetChosenItems() const { return chosen_; }

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    bool IsGwennaNear(const CActor& user) const;
    void Freeze(IItemImpl* item);
    std::string FreezeLine(IItemImpl& item) const;

    std::vector<IItemImpl*> chosen_;
};

class Vessa final : public IActorImpl {
public:
    static constexpr int kHeatedTerrainClass = 8;
    static constexpr int kHeatedStepCost = 50;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    void AfterMove() override { CheckHeat(); }

private:
    // Melts on a fire or beside a burning one.
    void CheckHeat();
};
