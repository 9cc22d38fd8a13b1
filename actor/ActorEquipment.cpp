// An actor's equipment slots, the seal counts of what it wears and its side of the items' equip
// and unequip calls.

#include <algorithm>
#include <utility>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

int AttachedCount(const IItemImpl& item, int orb) {
    return item.CountSeal(orb);
}

// What the item's kind grants by itself (a weapon's or shield's stage and level seals).
int InnateCount(const IItemImpl& item, int orb) {
    return item.CountEffectiveSeal(orb);
}

int BothCounts(const IItemImpl& item, int orb) {
    return item.CountSeal(orb) + item.CountEffectiveSeal(orb);
}

// The barrage-power stocks of the status block's power counters.
constexpr int kStockLevels = 4;

}  // namespace

// The count function passed in decides which seals are added up. A single slot gives its item's
// count, SlotAll the sum over the slots, and an empty slot adds 0. An orb or slot out of range
// gives 0; the slot check also keeps the index below valid.
int CActor::SumOverSlots(int slot, int (*count)(const IItemImpl&, int), int orb) const {
    // Nothing the actor wears counts while it has Mochel.
    if (orb < 0 || orb >= eOrbType::MaxOrb || slot < SlotAll || slot > SlotAmulet || SealsSuppressed()) {
        return 0;
    }
    if (slot != SlotAll) {
        const IItemImpl* item = equipment_[static_cast<std::size_t>(slot)];
        return item != nullptr ? count(*item, orb) : 0;
    }
    int total = 0;
    for (const IItemImpl* item : equipment_) {
        if (item != nullptr) {
            total += count(*item, orb);
        }
    }
    return total;
}

int CActor::CountOrb(int slot, int orb) const {
    return SumOverSlots(slot, BothCounts, orb);
}

// The two int parameters come in the reverse order of CountOrb's, and the compiler cannot notice a
// swap.
int CActor::CountEquipmentOrb(int orb, int slot) const {
    return SumOverSlots(slot, AttachedCount, orb);
}

int CActor::CountInnateOrb(int slot, int orb) const {
    return SumOverSlots(slot, InnateCount, orb);
}

// The first copy gives base and each further one adds step: base 0.5 and step 0.25 with 3 copies
// give 1.0. Without a copy the result is 0, whatever base is.
float CActor::GetOrbFactor(int orb, float base, float step, int slot) const {
    const int count = CountOrb(slot, orb);
    return count == 0 ? 0.0f : base + step * static_cast<float>(count - 1);
}

bool CActor::SealsSuppressed() const {
    return HasCondition(eConditionType::Mochel);
}

// The slot must be a real one, not SlotAll, since it indexes equipment_ unchecked. An empty slot
// skips the item's part but still recalculates when asked.
void CActor::Unequip(int slot, bool recalculate) {
    IItemImpl*& worn = equipment_[static_cast<std::size_t>(slot)];
    if (IItemImpl* item = worn) {
        // The slot is empty before the item hears of it, so its call back here changes nothing.
        worn = nullptr;
        item->Unequip();
        RefreshWornPictures();
    }
    if (recalculate) {
        RecalcStats();
    }
}

void CActor::Equip(int slot, int category, IItemImpl* item, bool recalculate) {
    // An item already worn in the slot ends the call here, without a recalculation even when one
    // was asked for.
    if (item != nullptr && item == equipment_[static_cast<std::size_t>(slot)]) {
        return;
    }
    // The old item comes off without a recalculation, so a swap computes the stats once, at the
    // end. If the new item is null, of another category or not owned by this actor, the slot stays
    // empty.
    Unequip(slot, false);
    if (item != nullptr && item->OwnerActor() == this && item->Category() == category) {
        // The slot is filled before item->Equip(), so a call back here with the same item would
        // end at the early return above.
        equipment_[static_cast<std::size_t>(slot)] = item;
        item->Equip();
        RefreshWornPictures();
    }
    if (recalculate) {
        RecalcStats();
    }
}

void CActor::EquipWeapon(IItemImpl* item, bool recalculate) {
    Equip(SlotWeapon, eItemCategory::Weapon, item, recalculate);
}

void CActor::EquipShield(IItemImpl* item, bool recalculate) {
    Equip(SlotShield, eItemCategory::Shield, item, recalculate);
}

void CActor::EquipAmulet(IItemImpl* item, bool recalculate) {
    Equip(SlotAmulet, eItemCategory::Amulet, item, recalculate);
}

void CActor::UnequipAll() {
    for (int slot = SlotWeapon; slot <= SlotAmulet; ++slot) {
        Unequip(slot, false);
    }
    // One recalculation covers all the slots emptied above.
    RecalcStats();
}

void CActor::EquipWeapon(IItemImpl& weapon) {
    EquipWeapon(&weapon, true);
}

void CActor::EquipShield(IItemImpl& shield) {
    EquipShield(&shield, true);
}

void CActor::EquipAmulet(IItemImpl& amulet) {
    EquipAmulet(&amulet, true);
}

void CActor::UnequipWeapon() {
    if (equipment_[SlotWeapon] != nullptr) {
        Unequip(SlotWeapon, true);
    }
}

void CActor::UnequipShield() {
    if (equipment_[SlotShield] != nullptr) {
        Unequip(SlotShield, true);
    }
}

// Only the slot is emptied: the item's Unequip(), the worn pictures and the stats are not touched.
// Returns null when no amulet is worn.
IItemImpl* CActor::TakeAmulet() {
    return std::exchange(equipment_[SlotAmulet], nullptr);
}

IItemImpl* CActor::GetItemAt(int n) const {
    const std::vector<IItemImpl*>& items = bag_.Items();
    return n >= 0 && n < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(n)] : nullptr;
}

int CActor::BarrageStock(int level) const {
    return level >= 0 && level < kStockLevels ? status_.powerCounters[static_cast<std::size_t>(level)] : 0;
}

void CActor::SetBarrageStock(int level, int value) {
    if (level >= 0 && level < kStockLevels) {
        // The value is clamped to 16 bits before the cast, so 70000 is stored as 65535 and -5 as 0
        // instead of wrapping.
        status_.powerCounters[static_cast<std::size_t>(level)] =
            static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF));
    }
}
