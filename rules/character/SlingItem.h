#pragma once
// The sling: the user hurls the floor item it stands on in a high arc at an actor within its reach.
// A hostile slinger pelts the player's side (weapons may end up worn, items may fall into the
// player's gap containers, traps go off on the victim); a partner tosses ordinary items to the
// player's feet and traps at the foes. Prepare decides the whole throw; Execute shows it, or runs
// the same decisions at once when it is unseen.

#include <cstdint>

#include "actor/battle/DamageRecords.h"
#include "rules/attacks/SkillAttack.h"

class CSukimaImpl;
class IItemImpl;

class CSlingItem final : public CSkillAttack {
public:
    static constexpr int kKind = 50;
    static constexpr int kThrowClip = 25;

    // The reach of the user's rank: 0, 5, 10, 15, 20, 20.
    explicit CSlingItem(const CActor& user);
    static int ReachFor(int rank);

    // The content of the floor item on the actor's cell; null when none lies there.
    static IItemImpl* ItemUnder(const CActor& actor);
    // Whether the user may sling the floor item.
    static bool CanSling(const IItemImpl* item, const CActor& user);

    int GetKind() const override { return kKind; }
    bool CanUse(CActor* user) const override;
    bool CanTarget(CActor* user, IGameObj* target) const override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    bool Prepare() override;

    // What Prepare decided.
    IItemImpl* SlungItem() const { return plan_.item; }
    bool Landed() const { return plan_.result.landed != 0; }
    bool TooHeavy() const { return plan_.tooHeavy; }
    bool ForcesEquip() const { return plan_.forceEquip; }
    const CSukimaImpl* GapContainer() const { return plan_.container; }
    const IItemImpl* DisplacedItem() const { return plan_.displaced; }

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    // One throw's decisions, copied into the deferred calls so that a later Prepare cannot change
    // a throw still in flight.
    struct Plan {
        IItemImpl* item = nullptr;
        IGameObj* target = nullptr;
        DamageResult result;
        CSukimaImpl* container = nullptr;
        IItemImpl* displaced = nullptr;
        bool damaging = false;
        bool forceEquip = false;
        bool tooHeavy = false;
        // Shop goods taken while the player was outside the shop: for sale again if they fall back
        // inside it.
        bool resell = false;
    };

    void ResolveThrow();
    void HoldBackLanding();
    void ChooseGapContainer();
    void ChooseForcedEquipment();
    void ChooseEquipmentForPlayer(CActor& player);
    // The shop's claims on a ware that flies; a trap is revealed.
    void SettleShopGoods();
    // The throw's decisions in the list: deferred calls and lines, with the pictures when shown.
    void Present(CCommandController& list, bool shown);
    void PresentFlight(CCommandController& list, IGameObj& flying, float from, float to);
    void PresentLanding(CCommandController& list, IGameObj& flying, bool shown, float at);
    void PresentHit(CCommandController& list, IGameObj& flying, bool shown, float at);
    void PresentDamage(CCommandController& list, bool shown, float at);

    // Deferred steps, each given the throw's plan.
    static void InsertIntoContainer(Plan plan);
    static void EquipOnTarget(Plan plan);
    static void DropAtTarget(IItemImpl* item, IGameObj* target, bool resell);
    static void DeliverPower(Plan plan);
    static void LayTrap(Plan plan);
    static void RemoveSlungItem(IItemImpl* item);

    Plan plan_;
};
