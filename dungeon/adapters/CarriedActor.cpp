/*
 * Lets the carry-over read and rebuild an actor through its member interface. GetValues and
 * SetValues copy the lasting stats, while the bag and equipment calls move the items themselves.
 * CarriedParty wraps the map's player and partners for this. The wrappers refer to the live actors
 * and own nothing, so they must not be used once those are gone.
 */
#include "dungeon/adapters/CarriedActor.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"

MemberValues CarriedActor::GetValues() const {
    const ActorStatus& status = actor_.GetStatus();
    // Base values are taken rather than the current totals, so that effects on top of them are not
    // carried along and counted again when SetValues recomputes.
    MemberValues values;
    values.category = status.category;
    values.level = status.level;
    values.power = status.basePower;
    values.maxPower = status.baseMaxPower;
    values.maxHitPoints = status.baseMaxHitPoints;
    values.maxSatiety = status.maxFullness;
    values.experience = status.experience;
    values.attack = status.baseAttack;
    values.defense = status.baseDefence;
    values.further = {status.baseExtraAttack, status.baseExtraDefence};
    return values;
}

// Restores what GetValues read, except the category, which stays the actor's own.
void CarriedActor::SetValues(const MemberValues& values) {
    ActorStatus& status = actor_.GetStatus();
    status.level = values.level;
    actor_.SetBasePower(values.maxPower);
    actor_.SetPower(values.power);
    actor_.SetBaseMaxHitpoint(values.maxHitPoints);
    actor_.SetMaxFullness(values.maxSatiety);
    status.experience = values.experience;
    status.baseAttack = values.attack;
    status.baseDefence = values.defense;
    status.baseExtraAttack = values.further[0];
    status.baseExtraDefence = values.further[1];
    // Must come last: level, attack and defence are written straight into the status, and the
    // derived stats would otherwise still reflect the old values.
    actor_.RecalcStats();
}

IItemImpl* CarriedActor::GetEquipped(eCarriedSlot slot) const {
    // The slot's number is used directly as the equipment index, so eCarriedSlot has to keep the
    // actor's order.
    return actor_.GetEquipment(static_cast<int>(slot));
}

std::vector<IItemImpl*> CarriedActor::TakeBag() {
    std::vector<IItemImpl*> items;
    actor_.Inventory().TakeAllOut(items);
    // The bag goes away with its actor: the items are held by the carry-over, which outlives it.
    for (IItemImpl* item : items) {
        // Done for each item before the caller sees it, as a place still naming the old bag would
        // dangle once the actor is deleted.
        item->SetPlace(ItemLocation::Held, &GetPartyCarry());
    }
    return items;
}

void CarriedActor::PutInBag(IItemImpl& item) {
    // The bag takes items as a list, so a single one is wrapped in a list of one.
    std::vector<IItemImpl*> one{&item};
    actor_.Inventory().AddAll(one);
}

bool CarriedActor::BagHolds(const IItemImpl& item) const {
    const std::vector<IItemImpl*>& items = actor_.Inventory().Items();
    // Compares addresses, so an equal item that is a different object does not count.
    return std::find(items.begin(), items.end(), &item) != items.end();
}

// With recompute false the stats are left as they were, so several pieces can be put on and
// RecomputeStats called once at the end.
void CarriedActor::Equip(eCarriedSlot slot, IItemImpl& item, bool recompute) {
    switch (slot) {
        case eCarriedSlot::Weapon:
            actor_.EquipWeapon(&item, recompute);
            break;
        case eCarriedSlot::Shield:
            actor_.EquipShield(&item, recompute);
            break;
        case eCarriedSlot::Amulet:
            actor_.EquipAmulet(&item, recompute);
            break;
    }
}

void CarriedActor::Unequip(eCarriedSlot slot) {
    switch (slot) {
        case eCarriedSlot::Weapon:
            // Like the other two slots, passes false; the caller follows up with RecomputeStats
            // when it needs current stats.
            actor_.UnequipWeapon(false);
            break;
        case eCarriedSlot::Shield:
            actor_.UnequipShield(false);
            break;
        case eCarriedSlot::Amulet:
            actor_.UnequipAmulet(false);
            break;
    }
}

void CarriedActor::RecomputeStats() {
    actor_.RecalcStats();
}

CarriedParty::CarriedParty(const CDungeonMap& map) {
    // A map without a player leaves player_ empty, and party objects that are not actors are
    // skipped below.
    if (CActor* player = AsActor(map.GetPlayer())) {
        player_.emplace_back(*player);
    }
    for (IGameObj* member : map.GetParty()) {
        if (CActor* partner = AsActor(member)) {
            partners_.emplace_back(*partner);
        }
    }
}

std::vector<ICarriedMember*> CarriedParty::Partners() {
    std::vector<ICarriedMember*> partners;
    for (CarriedActor& partner : partners_) {
        // Points at the wrappers inside this object, so the list is valid only as long as the
        // CarriedParty it came from.
        partners.push_back(&partner);
    }
    return partners;
}
