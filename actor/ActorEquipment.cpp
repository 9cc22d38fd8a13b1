// An actor's equipment slots and the seal counts of what it wears.

#include "actor/Actor.h"
#include "script/enums/OrbType.h"

namespace {

int AttachedCount(const IActorItem& item, int orb) {
    return item.CountSeal(orb);
}

int InnateCount(const IActorItem& item, int orb) {
    return item.CountInnateSeal(orb);
}

int BothCounts(const IActorItem& item, int orb) {
    return item.CountSeal(orb) + item.CountInnateSeal(orb);
}

}  // namespace

int CActor::SumOverSlots(int slot, int (*count)(const IActorItem&, int), int orb) const {
    // Nothing the actor wears counts while it has Mochel.
    if (orb < 0 || orb >= eOrbType::MaxOrb || slot < SlotAll || slot > SlotAmulet ||
        HasCondition(eConditionType::Mochel)) {
        return 0;
    }
    if (slot != SlotAll) {
        const IActorItem* item = equipment_[static_cast<std::size_t>(slot)];
        return item != nullptr ? count(*item, orb) : 0;
    }
    int total = 0;
    for (const IActorItem* item : equipment_) {
        if (item != nullptr) {
            total += count(*item, orb);
        }
    }
    return total;
}

int CActor::CountOrb(int slot, int orb) const {
    return SumOverSlots(slot, BothCounts, orb);
}

int CActor::CountEquipmentOrb(int orb, int slot) const {
    return SumOverSlots(slot, AttachedCount, orb);
}

int CActor::CountInnateOrb(int slot, int orb) const {
    return SumOverSlots(slot, InnateCount, orb);
}

float CActor::GetOrbFactor(int orb, float base, float step, int slot) const {
    const int count = CountOrb(slot, orb);
    return count == 0 ? 0.0f : base + step * static_cast<float>(count - 1);
}

void CActor::Unequip(int slot, bool recalculate) {
    IActorItem*& worn = equipment_[static_cast<std::size_t>(slot)];
    if (worn != nullptr) {
        worn->SetEquipped(false);
        worn = nullptr;
    }
    if (recalculate) {
        RecalcStats();
    }
}

void CActor::Equip(int slot, int category, IActorItem* item, bool recalculate) {
    if (item != nullptr && item == equipment_[static_cast<std::size_t>(slot)]) {
        return;
    }
    Unequip(slot, false);
    if (item != nullptr && item->IsInBagOf(*this) && item->GetCategory() == category) {
        equipment_[static_cast<std::size_t>(slot)] = item;
        item->SetEquipped(true);
    }
    if (recalculate) {
        RecalcStats();
    }
}

void CActor::EquipWeapon(IActorItem* item, bool recalculate) {
    Equip(SlotWeapon, 0, item, recalculate);
}

void CActor::EquipShield(IActorItem* item, bool recalculate) {
    Equip(SlotShield, 1, item, recalculate);
}

void CActor::EquipAmulet(IActorItem* item, bool recalculate) {
    Equip(SlotAmulet, 2, item, recalculate);
}

void CActor::UnequipAll() {
    for (int slot = SlotWeapon; slot <= SlotAmulet; ++slot) {
        Unequip(slot, false);
    }
    RecalcStats();
}
