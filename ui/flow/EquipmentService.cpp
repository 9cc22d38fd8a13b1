/*
 * Handles a paid service in stages: QualifyingItems filters the candidates, ServiceFee prices the
 * resulting list, PayServiceFee takes the money and ApplyService changes the items. The stages do
 * not call one another, so the caller has to pass the same service and list through and apply only
 * after payment succeeded. Wallet, counters, warehouse, random numbers and log are all reached
 * through IServiceRun.
 */
#include "ui/flow/EquipmentService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemImpl.h"
#include "persist/GameData.h"
#include "script/enums/ItemEnums.h"
#include "ui/flow/SealStorage.h"
#include "ui/flow/ServiceRun.h"

namespace {

constexpr int kFirstPartnerAccessory = 38;
constexpr double kFeeCap = 999999999;

bool IsWeaponOrShield(const IItemImpl& item) {
    return item.Category() == eItemCategory::Weapon || item.Category() == eItemCategory::Shield;
}

bool Qualifies(int service, const IItemImpl& item) {
    switch (service) {
        case EquipmentService::kRemoveSeals:
            return !item.Seals().empty();
        case EquipmentService::kStrengthen: {
            // The cast yields null for an item that is no CEquipmentImpl, and such an item does
            // not qualify whatever its category.
            const auto* equipment = dynamic_cast<const CEquipmentImpl*>(&item);
            return IsWeaponOrShield(item) && equipment != nullptr &&
                   equipment->Correction() < equipment->GetMaxCorrection();
        }
        case EquipmentService::kBless:
            return !item.HasFlag(ItemFlag::Protected);
        default:
            return false;
    }
}

// A partner accessory's entries are skills, taken off at half the price of seals.
std::int64_t SealRemovalFee(const IItemImpl& item) {
    // Three entries cost 3000 on ordinary items, but 1500 on an amulet of kind 38 or above.
    const bool partnerAccessory =
        item.Category() == eItemCategory::Amulet && item.Kind() >= kFirstPartnerAccessory;
    return static_cast<std::int64_t>(item.Seals().size()) * (partnerAccessory ? 500 : 1000);
}

// The fee per item for n items, rate^(n-1) x 1000 in single precision; compared with the cap before it
// becomes an integer, since it passes 32 bits long before n passes the bag.
float UnitFee(float rate, std::size_t n) {
    // n must be at least 1, because n - 1 is unsigned and would wrap; ServiceFee returns early for
    // an empty list. At rate 1.2, three items give 1.2^2 x 1000 = 1440 each.
    return std::pow(rate, static_cast<float>(n - 1)) * 1000.0f;
}

std::string Line(const char* format, const std::string& first, const std::string& second = {}) {
    char line[512];
    std::snprintf(line, sizeof line, format, first.c_str(), second.c_str());
    return line;
}

void RemoveSeals(const std::vector<IItemImpl*>& items, IServiceRun& run) {
    StorageItemManager& storage = run.GetStorage();
    for (std::size_t i = 0; i < items.size(); ++i) {
        IItemImpl& item = *items[i];
        // Logged before the seals come off, so the name is built from the item as it was handed
        // in.
        run.AddLog(Line("%sから印、スキルを外した！", item.BuildDisplayName()));
        // The items still to be stored keep their entries.
        StoreSealsAsOrbs(item, storage, items.size() - i, [&run](const IItemImpl& orb) {
            run.AddLog(Line("%sは倉庫に送られた", orb.GetDisplayName()));
        });
        // Built again now that the seals have been processed, and kept as a copy so the log line
        // does not need the item after it went to storage.
        const std::string name = item.BuildDisplayName();
        if (storage.AddItem(&item) != nullptr) {
            run.AddLog(Line("%sは倉庫に送られた", name));
        }
    }
}

void Strengthen(const std::vector<IItemImpl*>& items, IServiceRun& run) {
    for (IItemImpl* item : items) {
        auto* equipment = dynamic_cast<CEquipmentImpl*>(item);
        if (equipment == nullptr) {
            continue;
        }
        const std::uint32_t roll = run.NextRandom() % 100;
        // Rolls 0 to 59 give +1, 60 to 89 give +2 and 90 to 99 give +3.
        const int bonus = roll < 60 ? 1 : roll < 90 ? 2 : 3;
        const int maximum = equipment->GetMaxCorrection();
        // A bonus may be cut short: 9 with +3 and a maximum of 10 ends at 10. The maximum must not
        // be negative, or the clamp's bounds would cross.
        const int corrected = std::clamp(equipment->Correction() + bonus, -maximum, maximum);
        if (corrected == equipment->Correction()) {
            continue;
        }
        const std::string before = item->BuildDisplayName();
        equipment->SetCorrection(corrected);
        item->RefreshDisplayName();
        run.AddLog(Line("%sは強化されて%sになった", before, item->BuildDisplayName()));
    }
}

void Bless(const std::vector<IItemImpl*>& items, IServiceRun& run) {
    for (IItemImpl* item : items) {
        run.AddLog(Line("%sに加護があたえられた！", item->BuildDisplayName()));
        item->ClearFlags(ItemFlag::Cursed);
        // This is the flag Qualifies tests, so a blessed item drops out of the next selection for
        // this service.
        item->SetFlags(ItemFlag::Protected);
        item->RefreshDisplayName();
    }
}

}  // namespace

std::vector<IItemImpl*> QualifyingItems(int service, const std::vector<IItemImpl*>& candidates) {
    std::vector<IItemImpl*> items;
    for (IItemImpl* item : candidates) {
        if (item != nullptr && Qualifies(service, *item)) {
            items.push_back(item);
        }
    }
    return items;
}

std::int64_t ServiceFee(int service, const std::vector<IItemImpl*>& items) {
    const std::size_t n = items.size();
    if (n == 0) {
        return 0;
    }
    // Comes after the test for an empty list, which would otherwise divide by zero.
    const double perItemCap = std::ceil(kFeeCap / static_cast<double>(n));
    switch (service) {
        case EquipmentService::kRemoveSeals: {
            std::int64_t fee = 0;
            for (const IItemImpl* item : items) {
                fee += SealRemovalFee(*item);
            }
            return std::min<std::int64_t>(fee, kUnpayableFee);
        }
        case EquipmentService::kStrengthen: {
            const float unit = UnitFee(1.2f, n);
            // Checked before rounding, as llround has no defined result for a float beyond its
            // range. For 55 items the unit is about 18.87 million against a cap of 18,181,819, so
            // the fee is unpayable.
            if (unit > perItemCap) {
                return kUnpayableFee;
            }
            return std::llround(unit) * static_cast<std::int64_t>(n);
        }
        case EquipmentService::kBless: {
            const float unit = UnitFee(1.1f, n);
            if (static_cast<double>(unit) * static_cast<double>(n) > perItemCap) {
                return kUnpayableFee;
            }
            // The price per item itself grows with the count, hence n twice: three items have a
            // unit of 1210 and cost 1210 x 9 = 10890.
            return std::llround(unit) * static_cast<std::int64_t>(n * n);
        }
        default:
            return kUnpayableFee;
    }
}

bool PayServiceFee(int service, std::int64_t fee, IServiceRun& run) {
    GameData::Head& head = run.GetProgress().head;
    // Refused before anything is changed. Passing this test also guarantees that the fee fits 32
    // bits and the subtraction below cannot wrap.
    if (fee < 0 || fee > static_cast<std::int64_t>(head.money)) {
        return false;
    }
    head.money -= static_cast<std::uint32_t>(fee);
    const auto countDown = [](std::uint32_t& counter) { counter = counter > 0 ? counter - 1 : 0; };
    switch (service) {
        case EquipmentService::kRemoveSeals:
            GameData::AddToCounter(head.remove_orb_payment, static_cast<std::uint64_t>(fee));
            break;
        case EquipmentService::kStrengthen:
            GameData::AddToCounter(head.levelup_item_payment, static_cast<std::uint64_t>(fee));
            countDown(head.levelup_service_count);
            break;
        default:
            GameData::AddToCounter(head.bless_item_payment, static_cast<std::uint64_t>(fee));
            countDown(head.bless_service_count);
            break;
    }
    return true;
}

void ApplyService(int service, const std::vector<IItemImpl*>& items, IServiceRun& run) {
    switch (service) {
        case EquipmentService::kRemoveSeals:
            RemoveSeals(items, run);
            break;
        case EquipmentService::kStrengthen:
            Strengthen(items, run);
            break;
        case EquipmentService::kBless:
            Bless(items, run);
            break;
        default:
            break;
    }
}
