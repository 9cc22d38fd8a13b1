/*
 * Gives an actor the power of an item and then takes the item out of the game. Execute raises the
 * counters at once, so the flight is only for show. If the flight can be seen, a temporary object
 * is moved by Update and Collect follows on arrival; otherwise Execute calls Collect itself.
 * Clearing item_ marks the work as done.
 */
#include "rules/action/item/CollectPowerAction.h"

#include "rules/action/item/FloorLanding.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/DamagePopup.h"
#include "command/CommandServices.h"
#include "item/equipment/PowerAndStair.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kCounterLimits[4] = {5, 15, 25, 50};

}  // namespace

CCollectPowerAction::CCollectPowerAction(const TaPoint& from, CActor* actor, IItemImpl* item)
    : CAction(actor), actor_(*actor), item_(item), from_(from) {}

void CCollectPowerAction::AddPower(CActor& actor, int amount) {
    for (int level = 0; level < 4; ++level) {
        // Each counter takes the full amount and is capped by itself: 3 power turns 4, 14, 10, 50
        // into 5, 15, 13, 50. A negative amount stops at 0.
        const int filled = std::min(actor.BarrageStock(level) + amount, kCounterLimits[level]);
        actor.SetBarrageStock(level, std::max(filled, 0));
    }
}

bool CCollectPowerAction::Execute() {
    auto* power = dynamic_cast<CPowerImpl*>(item_);
    if (power == nullptr || item_->Category() != eItemCategory::Power) {
        // With item_ cleared, Update reports the action as finished.
        item_ = nullptr;
        return false;
    }
    item_->Detach();
    amount_ = power->Amount();
    AddPower(actor_, amount_);
    CDungeonMap* map = GetMap() != nullptr ? GetMap() : GetActorWorld().GetMap();
    const TaPoint to = actor_.GetCellPosition();
    // Seeing either end of the flight is enough to show it.
    const bool seen = map != nullptr && (map->IsVisible(actor_, from_) || map->IsVisible(actor_, to));
    CGameObjManager* objects = map == nullptr ? nullptr : map->GetServices().objects;
    if (!(from_ == to) && seen && objects != nullptr) {
        object_ = objects->CreateItem(item_);
        if (object_ != nullptr) {
            object_->SetFlags(kItemInFlight);
            object_->SetPriority(eGameObjPriority::Top);
            const auto start = CellPixel(from_, *object_);
            object_->SetPixelPosition(start[0], start[1]);
            return true;
        }
    }
    Collect();
    return false;
}

bool CCollectPowerAction::Update(float dt) {
    if (item_ == nullptr) {
        return true;
    }
    elapsed_ += dt;
    // The target is read again on each update, so the item follows an actor that moves. If the
    // actor reaches the starting cell, the item is collected early.
    const TaPoint to = actor_.GetCellPosition();
    if (elapsed_ < kFlightTime && !(from_ == to) && object_ != nullptr) {
        const auto p0 = CellPixel(from_, *object_);
        const auto p1 = CellPixel(to, *object_);
        // Squaring the elapsed share makes the item speed up: halfway through the time it has
        // covered a quarter of the way.
        const float s = (elapsed_ / kFlightTime) * (elapsed_ / kFlightTime);
        object_->SetPixelPosition(p0[0] + (p1[0] - p0[0]) * s, p0[1] + (p1[1] - p0[1]) * s);
        return false;
    }
    Collect();
    return true;
}

void CCollectPowerAction::Collect() {
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlaySe(kCollectSound);
    }
    // Shows the item's whole amount, including what the limits cut off.
    actor_.AddPopup(PopupPower, amount_, 0);
    if (object_ != nullptr) {
        CDungeonMap* map = GetMap() != nullptr ? GetMap() : GetActorWorld().GetMap();
        if (map != nullptr && map->GetServices().objects != nullptr) {
            map->GetServices().objects->RemoveObject(object_);
        }
        object_ = nullptr;
    }
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item_, false);
    }
    item_ = nullptr;
}
