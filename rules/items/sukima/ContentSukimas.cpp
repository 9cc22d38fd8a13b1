/*
 * Changes, merges, identifies or replaces the items inside a gap container. ProcessContents works
 * directly on the contents, insertion hooks queue their work for the delay, and the break hooks
 * act at once, ignoring the delay. Wares still for sale are charged before a merge or a digestion
 * consumes them. An item is taken out of the container or swapped out of its place before it is
 * deleted, so the container keeps no pointer to it.
 */
#include "rules/items/sukima/ContentSukimas.h"

#include <algorithm>
#include <vector>

#include "actor/ActorWorld.h"
#include "item/equipment/Equipment.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ItemEnums.h"
#include "world/DungeonPackage.h"

namespace {

constexpr int kLowestMoney = 100;
constexpr int kHighestMoney = 300;

// Moves every weapon and shield inside by the step within its kind's limits; answers the tags.
std::vector<CTagImpl*> ShiftEquipment(CSukimaImpl& container, int step) {
    // Tags are gathered rather than changed in the loop, because WeakenSukima may take them out,
    // which would shift the positions still to be visited.
    std::vector<CTagImpl*> tags;
    for (int n = 0; n < container.Count(); ++n) {
        IItemImpl* item = container.GetItemAt(n);
        if (auto* equipment = dynamic_cast<CEquipmentImpl*>(item)) {
            const int max = equipment->GetMaxCorrection();
            // With a limit of 8, a correction of 8 moved by 1 stays 8, and one of -8 moved by -1
            // stays -8; the name is then left alone.
            const int value = std::clamp(equipment->Correction() + step, -max, max);
            if (value != equipment->Correction()) {
                equipment->SetCorrection(value);
                equipment->RefreshDisplayName();
            }
        } else if (CTagImpl* tag = AsTag(item)) {
            tags.push_back(tag);
        }
    }
    return tags;
}

void Delete(IItemImpl* item) {
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item, false);
    }
}

// An unpaid ware is charged; then it is no longer the shop's.
void Settle(IItemImpl& item) {
    // Clearing the mark after the charge keeps the same ware from being charged again.
    if (item.IsForSale()) {
        ChargeShop(item.GetBuyPrice());
        item.ClearForSale();
    }
}

}  // namespace

void ChargeUseFeeLater(ItemCommandList& commands, const CSukimaImpl& container, float delay) {
    if (container.IsForSale()) {
        // The fee is read now and captured as a number, so the call does not need the container to
        // exist later.
        const int fee = container.GetUseFee();
        commands.AddCall([fee] { ChargeShop(fee); }, delay);
    }
}

void StrengthenSukima::ProcessContents() {
    for (CTagImpl* tag : ShiftEquipment(*this, 1)) {
        tag->AddCharges(1);
    }
}

void WeakenSukima::ProcessContents() {
    for (CTagImpl* tag : ShiftEquipment(*this, -1)) {
        // A tag with charges left stays. One that has run out is removed, and the container loses
        // capacity along with it.
        if (tag->UseCharges(1) > 0) {
            continue;
        }
        TakeItem(tag);
        Delete(tag);
        ShrinkCapacity();
    }
    RefreshDisplayName();
}

void CombineSukima::OnItemInserted(ItemCommandList& commands, IItemOwner*, IItemImpl& item, float delay) {
    IItemImpl* inserted = &item;
    commands.AddCall([this, inserted] { CombineStep(inserted); }, delay);
}

void CombineSukima::CombineStep(IItemImpl* item) {
    const int position = IndexOf(item);
    // Position 0 has no content before it to merge into, and a negative position is turned away as
    // well.
    if (position <= 0) {
        return;
    }
    IItemImpl* base = GetItemAt(position - 1);
    // A refused merge returns before any charge, so neither ware nor the use fee is paid.
    if (!base->CanCombine(*item)) {
        if (item->HasHiddenEnemy()) {
            MimicItem::Wrap(item);
        }
        return;
    }
    // Both prices are read before CombineWith changes the base. The item's own sale mark needs no
    // clearing, as the item is deleted below.
    Settle(*base);
    if (item->IsForSale()) {
        ChargeShop(item->GetBuyPrice());
    }
    base->CombineWith(*item);
    base->RefreshDisplayName();
    TakeItemAt(position);
    Delete(item);
    // The merge frees a slot, and the container gives up capacity for it, but only while it has
    // room to spare.
    if (Count() < Capacity()) {
        ShrinkCapacity();
    }
    if (IsForSale()) {
        ChargeShop(GetUseFee());
    }
    RefreshDisplayName();
}

void SeekerSukima::OnItemInserted(ItemCommandList& commands, IItemOwner*, IItemImpl& item, float delay) {
    IItemImpl* inserted = &item;
    // Which call is queued is decided at insertion, not when the delay is reached.
    if (item.HasHiddenEnemy()) {
        commands.AddCall([inserted] { MimicItem::Wrap(inserted); }, delay);
    } else {
        commands.AddCall([inserted] { inserted->Identify(); }, delay);
    }
}

void ExchangeSukima::OnBreak(ItemCommandList&, IItemOwner*, TaPoint, float) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    const ItemRowRefs* rows = GetActorWorld().GetFloorDropTable(SpawnMoney);
    // The row is picked once, outside the loop, so all the contents are replaced from the same
    // row.
    const ItemSpawnRow* row = rows == nullptr ? nullptr : PickWeighted(*rows, GetActorWorld().GetRandom());
    for (int n = 0; manager != nullptr && n < Count(); ++n) {
        IItemImpl* content = GetItemAt(n);
        IItemImpl* replacement = row != nullptr ? manager->CreateItemFromRecord(*row) : nullptr;
        // Money stands in when there is no row or the row yields no item. If that cannot be
        // created either, the content stays as it was.
        if (replacement == nullptr) {
            auto* money = dynamic_cast<Money*>(manager->CreateItem(eItemCategory::Other, eOtherType::Money));
            if (money == nullptr) {
                continue;
            }
            money->SetAmount(GetActorWorld().GetRandom().NextInt(kLowestMoney, kHighestMoney));
            money->RefreshDisplayName();
            replacement = money;
        }
        // The replacement takes over the content's place, so the count and the loop's positions
        // stay valid when the old item is deleted.
        replacement->SwapPlaces(*content);
        Delete(content);
    }
}

void DigestionSukima::OnBreak(ItemCommandList&, IItemOwner*, TaPoint, float) {
    // Seals are copied and items listed first, since taking items out during the walk would shift
    // positions and deleting them would lose their seals. Contents with a hidden enemy are wrapped
    // and stay inside.
    std::vector<int> seals;
    std::vector<IItemImpl*> digested;
    for (int n = 0; n < Count(); ++n) {
        IItemImpl* content = GetItemAt(n);
        if (content->HasHiddenEnemy()) {
            MimicItem::Wrap(content);
            continue;
        }
        digested.push_back(content);
        seals.insert(seals.end(), content->Seals().begin(), content->Seals().end());
    }
    for (IItemImpl* content : digested) {
        if (content->IsForSale()) {
            ChargeShop(content->GetBuyPrice());
        }
        TakeItem(content);
        Delete(content);
    }
    CDungeonItemManager* manager = GetDungeonItemManager();
    // Each seal becomes one orb, repeats included. With capacity 3 and 3 items inside, the next
    // orb lifts the capacity to max(3, 4) = 4. The first orb that cannot be created ends the loop,
    // and the remaining seals are dropped.
    for (int seal : seals) {
        IItemImpl* orb = manager == nullptr ? nullptr : manager->CreateItem(eItemCategory::Orb, seal);
        if (orb == nullptr) {
            break;
        }
        // The orbs join without a capacity test: the container is breaking and lets them out.
        Contents()->SetCapacity(std::max(Contents()->Capacity(), Count() + 1));
        Contents()->Insert(*orb);
    }
}
