/*
 * Takes thrown items on three kinds of landform, each time from OnItemLanded. The decision, and
 * the mark or count that goes with it, is made at once, while most of the work on the item and the
 * removal of the landform are queued with the flight's delay. The mark therefore has to be set on
 * landing: it is what turns away a second item that arrives before the removal runs.
 */
#include "rules/landforms/ItemCatcherImpls.h"

#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "landform/Landform.h"
#include "persist/Serializer.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/Random/RandomGenerator.h"

using namespace LandformReactions;

namespace {

constexpr int kMetalBonus = 3;

// Null counts as stairs too, so callers may use the item without a null test once this has said
// no.
bool IsStairs(const IItemImpl* item) {
    return item == nullptr || item->Category() == eItemCategory::Stair;
}

void SizeStanding(CLandform& feature) {
    feature.StandingTrack().drawWidth = 110;
    feature.StandingTrack().drawHeight = 110;
}

void StoreItem(IItemImpl* item) {
    // A full warehouse deletes the item and says so in the log.
    if (StorageItemManager* storage = GetStorageItemManager()) {
        storage->AddItem(item);
    }
}

// The price is passed in, so the debt does not depend on the item's state when the command runs.
// The debt hook is optional; without it the item is still deleted.
void ChargeAndDelete(IItemImpl* item, int price) {
    if (GetItemServices().addShopDebt) {
        GetItemServices().addShopDebt(price);
    }
    if (CDungeonItemManager* items = GetDungeonItemManager()) {
        items->RemoveItem(item, false);
    }
}

}  // namespace

void CBlacksmithImpl::SetupAppearance() {
    SizeStanding(GetOwner());
    used_ = false;
}

bool CBlacksmithImpl::OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj*, int,
                                   float delay) {
    if (used_ || IsStairs(item)) {
        return false;
    }
    used_ = true;
    // Queued before the removal because Forge still needs the owner, both for its kind and for the
    // cell the item is dropped on.
    commands.Append(new CCmdCallFunction(
        RunnableMethod<CBlacksmithImpl, IItemImpl*>::Create(this, &CBlacksmithImpl::Forge, item), delay));
    RemoveLater(commands, GetOwner(), delay);
    return true;
}

int CBlacksmithImpl::Bonus(std::uint32_t draw) const {
    // A draw of 10 leaves 3 and gives 1, 11 leaves 4 and gives 2, 12 leaves 5 and gives 3, or 6 at
    // a metal smith.
    const std::uint32_t roll = draw % 7;
    const int bonus = roll <= 3 ? 1 : (roll == 4 ? 2 : 3);
    return GetOwner().GetKind() == eLandformType::MetalBlacksmith ? bonus + kMetalBonus : bonus;
}

void CBlacksmithImpl::Forge(IItemImpl* item) {
    if (item == nullptr) {
        return;
    }
    const bool equipment =
        item->Category() == eItemCategory::Weapon || item->Category() == eItemCategory::Shield;
    auto* piece = equipment ? dynamic_cast<CEquipmentImpl*>(item) : nullptr;
    // The random number is drawn just for equipment, so other items do not advance the generator.
    // They fall through and are dropped back unchanged.
    if (piece != nullptr &&
        piece->SetCorrection(piece->Correction() + Bonus(GetActorWorld().GetRandom().Next()))) {
        piece->BuildDisplayName();
    }
    Drop(GetOwner(), *item);
}

void CFountainOfWonderImpl::SetupAppearance() {
    GetOwner().GroundTrack().drawWidth = 110;
    GetOwner().GroundTrack().drawHeight = 110;
    used_ = false;
}

bool CFountainOfWonderImpl::OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj*, int,
                                         float delay) {
    if (used_ || IsStairs(item) || item->Location() != ItemLocation::Floor) {
        return false;
    }
    auto* itemObject = dynamic_cast<CItem*>(item->Owner());
    if (itemObject == nullptr) {
        return false;
    }
    // Set before the drop, so AcceptsItems already says yes when the surprise is laid down. If no
    // surprise could be made, the thrown item and the fountain are used up all the same.
    used_ = true;
    if (IItemImpl* surprise = NewItem(eItemCategory::Other, eOtherType::SurpriseBall)) {
        Drop(GetOwner(), *surprise);
    }
    DestroyItemLater(commands, *itemObject, delay);
    RemoveLater(commands, GetOwner(), delay);
    return true;
}

void CBoundingSukimaImpl::SetupAppearance() {
    SizeStanding(GetOwner());
    // Resets the count, so a saved one has to be read after this call.
    swallowed_ = 0;
}

void CBoundingSukimaImpl::Serialize(Serializer& out) const {
    out.WriteU32(swallowed_);
}

bool CBoundingSukimaImpl::Deserialize(Deserializer& in) {
    if (in.Remaining() < 4) {
        return false;
    }
    swallowed_ = in.ReadU32();
    return true;
}

bool CBoundingSukimaImpl::OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj*, int,
                                       float delay) {
    if (IsStairs(item)) {
        return false;
    }
    if (item->IsForSale()) {
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<IItemImpl*, int>::Create(&ChargeAndDelete, item, item->GetBuyPrice()), delay));
    } else {
        commands.Append(new CCmdCallFunction(RunnableFunctoin<IItemImpl*>::Create(&StoreItem, item), delay));
    }
    ++swallowed_;
    // Rolls 30 to 99 let it stay, 70 in 100. The third item ends it without a roll, because the
    // count is tested first.
    if (swallowed_ < kMaxItems && GetActorWorld().GetRandom().Next() % 100 >= 100 - kStayChance) {
        return true;
    }
    RemoveLater(commands, GetOwner(), delay);
    return true;
}
