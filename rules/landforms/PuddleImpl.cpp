/*
 * Spoils food lying in the puddle, counts the rounds until it dries up and tells the water-loving
 * character when it comes and goes. Populate handles what is already on the cell when the puddle
 * appears, OnSteppedOn what arrives later, and both lead to a deferred Spoil for food. wet_
 * decides whether an item is affected: it is on during Populate, off for the rest of that round
 * and on again once OnTurnPassed has run. Fire eater, age limit and outside removal all end in
 * Remove, so the water lover hears of each.
 */
#include "rules/landforms/PuddleImpl.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "landform/Landform.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Room.h"
#include "persist/Serializer.h"
#include "rules/landforms/LandformOutside.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/Random/RandomGenerator.h"

using namespace LandformReactions;

namespace {

constexpr float kMaxTilt = 0.43633232f;  // 25 degrees either way
const char* const kSpoiledLine = "%sはいたんでしまった！";

bool IsWaterLover(const CActor* actor) {
    return actor != nullptr && actor->GetStatus().type == CPuddleImpl::kWaterLoverType;
}

void TellWaterLover(CActor* actor, PuddleMoment moment) {
    if (IsWaterLover(actor)) {
        GetLandformOutside().ReactToPuddle(*actor, moment);
    }
}

// False when there is no map, no player or no room at the player's cell.
bool PlayerIsInShop() {
    CDungeonMap* map = GetActorWorld().GetMap();
    CActor* player = GetActorWorld().GetPlayer();
    if (map == nullptr || player == nullptr) {
        return false;
    }
    const TaPoint cell = player->GetCellPosition();
    const CRoom* room = map->GetRoom(map->GetRoomIndex(cell.x, cell.y));
    return room != nullptr && room->kind == eRoomType::Shop;
}

}  // namespace

void CPuddleImpl::SetupAppearance() {
    GetOwner().GroundTrack().drawWidth = 110;
    GetOwner().GroundTrack().drawHeight = 110;
    GetOwner().SetRotation(GetActorWorld().GetRandom().NextFloat(-kMaxTilt, kMaxTilt));
    age_ = 0;
    wet_ = true;
}

void CPuddleImpl::Populate() {
    const TaPoint cell = GetOwner().GetCellPosition();
    CActor* standing = ActorOn(cell);
    // The fire eater dries the puddle up at once, so the item on the cell is left alone and no
    // appearance is announced.
    if (standing != nullptr && standing->GetStatus().type == kFireEaterType) {
        GetOwner().OnSteppedOn(standing);
        return;
    }
    TellWaterLover(standing, PuddleMoment::Appeared);
    const CDungeonMap* map = GetOwner().GetMap();
    const CCell* at = map == nullptr ? nullptr : map->GetCell(cell.x, cell.y);
    if (IGameObj* item = at == nullptr ? nullptr : at->GetOccupant(eGameObjType::Item)) {
        GetOwner().OnSteppedOnBy(item);
    }
    ForEachNeighbour(cell, [](TaPoint near) { TellWaterLover(ActorOn(near), PuddleMoment::AppearedNextTo); });
    // Must come after the item above was handled, since OnSteppedOn ignores items while this is
    // false.
    wet_ = false;
}

void CPuddleImpl::Serialize(Serializer& out) const {
    // Only the age is saved; wet_ is not.
    out.WriteU16(static_cast<std::uint16_t>(age_));
}

bool CPuddleImpl::Deserialize(Deserializer& in) {
    if (in.Remaining() < 2) {
        return false;
    }
    // A negative age from a damaged save counts as 0.
    age_ = std::max<std::int16_t>(0, static_cast<std::int16_t>(in.ReadU16()));
    return true;
}

bool CPuddleImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    if (CActor* actor = AsActor(who)) {
        if (actor->GetStatus().type == kFireEaterType) {
            Remove();
        }
        return false;
    }
    CItem* itemObject = AsItemObject(who);
    // A dry puddle reports nothing done. A wet one returns true for any item, even one that cannot
    // spoil.
    if (itemObject == nullptr || !wet_) {
        return false;
    }
    const IItemImpl* item = itemObject->Content();
    if (item != nullptr && item->Category() == eItemCategory::Food && item->CanRot()) {
        commands.Append(
            new CCmdCallFunction(RunnableFunctoin<CItem*>::Create(&CPuddleImpl::Spoil, itemObject), 0));
    }
    return true;
}

bool CPuddleImpl::OnTurnPassed(CCommandController&, IGameObj*) {
    ++age_;
    wet_ = true;
    // The age starts at 0, so the ninth round leaves the puddle and the tenth removes it.
    if (age_ >= kLifetime) {
        Remove();
    }
    return false;
}

void CPuddleImpl::Remove() {
    // Read before the removal; the characters are told afterwards, when the puddle is already off
    // the map.
    const TaPoint cell = GetOwner().GetCellPosition();
    if (CDungeonMap* map = GetOwner().GetMap()) {
        map->RemoveObject(GetOwner());
    }
    TellWaterLover(ActorOn(cell), PuddleMoment::DriedUp);
    ForEachNeighbour(cell, [](TaPoint near) { TellWaterLover(ActorOn(near), PuddleMoment::DriedUp); });
}

void CPuddleImpl::Spoil(CItem* itemObject) {
    IItemImpl* old = itemObject == nullptr ? nullptr : itemObject->Content();
    if (old == nullptr) {
        return;
    }
    // Food spoils in two steps: any other kind becomes a MockWaffle, and a MockWaffle becomes a
    // JunkWaffle.
    const int spoiled = old->Kind() == eFoodType::MockWaffle ? eFoodType::JunkWaffle : eFoodType::MockWaffle;
    IItemImpl* food = NewItem(eItemCategory::Food, spoiled);
    if (food == nullptr) {
        return;
    }
    Log(Line(kSpoiledLine, old->BuildDisplayName()));
    // Name and price come from the old item, so both are used before AttachImpl puts the new one
    // in its place. Without a debt handler nothing is charged.
    if (old->IsForSale() && PlayerIsInShop() && GetItemServices().addShopDebt) {
        GetItemServices().addShopDebt(old->GetBuyPrice());
    }
    itemObject->AttachImpl(food);
}
