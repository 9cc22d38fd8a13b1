#pragma once
// The carry-over's view of a real actor: its base values, its three worn pieces and its bag, so that
// the party's snapshots and restores across the base and the dungeons reach the actors on the map.
//
// Game thread only.

#include <vector>

#include "dungeon/run/PartyCarry.h"

class CActor;
class CDungeonMap;

class CarriedActor final : public ICarriedMember {
public:
    // The actor outlives this.
    explicit CarriedActor(CActor& actor) : actor_(actor) {}

    // Level, base power and its maximum, base maximum hit points, maximum fullness, experience, base
    // attack and defence and the two base extras.
    MemberValues GetValues() const override;
    void SetValues(const MemberValues& values) override;
    IItemImpl* GetEquipped(eCarriedSlot slot) const override;
    // The bag emptied into the list, each item unequipped and held by the carry-over.
    std::vector<IItemImpl*> TakeBag() override;
    void PutInBag(IItemImpl& item) override;
    bool BagHolds(const IItemImpl& item) const override;
    void Equip(eCarriedSlot slot, IItemImpl& item, bool recompute) override;
    void Unequip(eCarriedSlot slot) override;
    void RecomputeStats() override;

private:
    CActor& actor_;
};

// The map's player and the partners of its party list as carried members.
class CarriedParty {
public:
    explicit CarriedParty(const CDungeonMap& map);

    // Null when the map has no player.
    CarriedActor* Player() { return player_.empty() ? nullptr : &player_.front(); }
    std::vector<ICarriedMember*> Partners();

private:
    std::vector<CarriedActor> player_;
    std::vector<CarriedActor> partners_;
};
