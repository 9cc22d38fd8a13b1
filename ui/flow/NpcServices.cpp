/*
 * Strengthens, blesses or strips an item on behalf of a character, taking the dice, wallet, log
 * and warehouse from the run it is given. Each service makes its refusing checks before its first
 * change, so a returned notice means that item and money are untouched. A null return also covers
 * an item that the forge does not handle.
 */
#include "ui/flow/NpcServices.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/flow/NpcRun.h"
#include "ui/flow/SealStorage.h"

namespace {

// The forge's rise by a roll of 1..100: 3 below 5, 2 below 20, else 1.
int ForgeRise(int roll) {
    if (roll < 5) {
        return 3;
    }
    return roll < 20 ? 2 : 1;
}

// A weapon or shield gains a level (at most 100); an amulet gains nothing.
void GainLevel(IItemImpl& item) {
    if (auto* equipment = dynamic_cast<CEquipmentImpl*>(&item)) {
        equipment->AddLevel(1);
        item.RefreshDisplayName();
    }
}

}  // namespace

const char* ForgeEquipment(IItemImpl& item, INpcRun& run) {
    auto* equipment = dynamic_cast<CEquipmentImpl*>(&item);
    if (equipment == nullptr ||
        (item.Category() != eItemCategory::Weapon && item.Category() != eItemCategory::Shield)) {
        return nullptr;
    }
    if (equipment->Correction() >= equipment->GetMaxCorrection()) {
        return kForgeAtMaximum;
    }
    const int rise = ForgeRise(run.Roll(100));
    const std::string name = item.BuildDisplayName();
    const char* format =
        item.Category() == eItemCategory::Weapon ? "%sは攻撃力が%dあがった！" : "%sは防御力が%dあがった！";
    char line[256];
    std::snprintf(line, sizeof line, format, name.c_str(), rise);
    run.AddLog(line);
    // The log line above was built first, so it names the item as it was before the rise.
    equipment->SetCorrection(equipment->Correction() + rise);
    return nullptr;
}

const char* RemoveSealsToStorage(IItemImpl& item, INpcRun& run) {
    if (item.IsForSale()) {
        return kUnpaidWare;
    }
    StorageItemManager& storage = run.GetStorage();
    // The item keeps its entry before any orb takes one.
    if (!StorageHasRoomFor(storage, 1)) {
        return kWarehouseFull;
    }
    constexpr std::size_t kItemEntry = 1;
    const auto silently = [](const IItemImpl&) {};
    item.Unequip();
    // The last entries go to orbs only down to kItemEntry, which keeps room for the AddItem at the
    // end.
    StoreSealsAsOrbs(item, storage, kItemEntry, silently);
    const ItemContents* contents = item.Contents();
    if (item.Category() == eItemCategory::Sukima && HasSukimaFlags(item.Kind(), eSukimaFlags::RETRIEVE) &&
        contents != nullptr) {
        for (IItemImpl* inside : contents->Items()) {
            StoreSealsAsOrbs(*inside, storage, kItemEntry, silently);
        }
    }
    storage.AddItem(&item);
    return nullptr;
}

int PrayerFee(const IItemImpl& item) {
    return item.HasFlag(ItemFlag::Cursed) ? kCursedPrayerFee : kPrayerFee;
}

const char* Pray(IItemImpl& item, INpcRun& run) {
    const std::uint32_t money = run.GetMoney();
    // True only when the curse can also be paid for: a cursed item with 99 in the wallet falls
    // through to the 500 check and is refused.
    const bool cursed = item.HasFlag(ItemFlag::Cursed) && money >= kCursedPrayerFee;
    if (!cursed && money < kPrayerFee) {
        return kNotEnoughMoney;
    }
    const int fee = cursed ? kCursedPrayerFee : kPrayerFee;
    // A catalogue without the surprise ball's price would give odds of nothing: 1 at least.
    if (run.Roll(std::max(run.SurpriseBallPrice(), 1)) <= fee) {
        GainLevel(item);
    }
    if (cursed) {
        item.ClearFlags(ItemFlag::Cursed);
    } else {
        item.SetFlags(ItemFlag::Protected);
    }
    item.RefreshDisplayName();
    // Cannot wrap below 0, since the checks above left at least the fee in the wallet.
    run.SetMoney(money - static_cast<std::uint32_t>(fee));
    return nullptr;
}
