#pragma once
// Vantine's gap: it opens over the actor beside her and swallows what it carries (the player's
// unequipped items, a partner's amulet seals as orbs, a foe's loot). The items fall out again on a
// deeper floor; on the route's last floor within reach they scatter over this floor's rooms.

#include <vector>

#include "actor/battle/AttackMethod.h"

class IItemImpl;

class StealItem final : public CAttackMethod {
public:
    static constexpr int kKind = 140;
    static constexpr int kOpeningClip = 25;
    static constexpr int kOpenClip = 26;

    StealItem();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    // A foe's gap opens on the player's side, anyone else's on foes.
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // How many items one gap takes: one for the player's side, else the rank number less one (at
    // least one).
    int SwallowCount() const;
    // The floor number the swallowed items fall out on: the rank number less one (at least one)
    // floors deeper, the route's last floor at most.
    int DestinationFloor() const;
    // Takes the target's items into the gap, with the lines of what happened.
    void SwallowItems(CActor* target);

private:
    void ExecuteShown(CActor& user, CActor& target);
    // The items the gap may take by the target's side; none, with the line of its refusal logged.
    std::vector<IItemImpl*> Gather(CActor& target, int count);
    std::vector<IItemImpl*> GatherSeals(CActor& partner, int count);
    std::vector<IItemImpl*> GatherLoot(CActor& target, int count);
    void ScatterOverRooms(const std::vector<IItemImpl*>& items, const CActor& target);
};
