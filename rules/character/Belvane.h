#pragma once
// The waffle maker: her touch turns an item of the player's bag, a seal of a partner's amulet or a
// whole enemy into food, and a partner Belvane turns the item under her feet into a harvest food.

#include <string>

#include "actor/battle/AttackMethod.h"
#include "rules/behavior/ActorImpl.h"

class IItemImpl;

// The foods of the harvest, a rank making the leading ones.
namespace waffle_harvest {

// How many leading foods of the table the rank index makes (Rank06 makes Rank05's).
int FoodCountForRank(int rank);
// A new food drawn from the leading foods of the rank; null when none could be made.
IItemImpl* DrawFood(int rank);

}  // namespace waffle_harvest

class Fertility final : public CAttackMethod {
public:
    static constexpr int kKind = 65;
    static constexpr int kPoseClip = 25;

    Fertility();
    int GetKind() const override { return kKind; }
    // A hostile Belvane touches the player (with an item to change) or a partner (Rank04 on, with a
    // seal to change and no food in her bag); a player-side one touches an enemy.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;

    // The bag items of the player she may change into a waffle.
    static std::vector<IItemImpl*> ChangeableItems(const CActor& player, int userRank);
    // The change itself on the target, its lines straight into the log.
    static void Change(CActor* user, CActor* target);

private:
    void Present(CActor& user, CActor& target);
};

class Harvest final : public CAttackMethod {
public:
    static constexpr int kKind = 66;

    Harvest();
    int GetKind() const override { return kKind; }
    // An item she may change lies under her.
    bool CanUse(CActor* user) const override;
    bool NeedsNoTarget() const override { return true; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    void Execute() override;

    // The item lying under the actor that the harvest may change; null when none.
    static IItemImpl* HarvestableUnder(const CActor& user);
    // The change of the item under the user, when it still qualifies.
    static void Change(CActor* user);
};

class Belvane final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
