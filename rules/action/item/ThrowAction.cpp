/*
 * Plans a whole throw in one pass and queues its picture along a shared time line. Execute traces
 * the line over the map, then gives each target a hit time and the landing an end cell. The order
 * matters: PresentPose sets `launch_`, Launch supplies `object_`, and PresentFlight needs both to
 * work out `from_` and `arrival_`, by which the hits are timed.
 */
#include "rules/action/item/ThrowAction.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/draw/WornPieceCalls.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemGuards.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/item/ItemUpkeep.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kThrowSound = 8;
constexpr int kMissSound = 6;
// The flying item is drawn this far above its cell's point.
constexpr float kFlightLift = 25;

int Clamped(int range) {
    // A range of -3 becomes 0 and one of 500 becomes 127.
    return std::clamp(range, 0, CThrowAction::kMaxRange);
}

float Distance(const std::array<float, 2>& a, const std::array<float, 2>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

}  // namespace

CThrowAction::CThrowAction(CActor* thrower, IItemImpl* item, int direction, int motion, IItemImpl* source)
    : CPresentedAction(thrower),
      thrower_(thrower),
      item_(item),
      source_(source),
      direction_(direction),
      motion_(motion),
      start_(thrower != nullptr ? thrower->GetCellPosition() : TaPoint{}) {}

CThrowAction::CThrowAction(CActor* thrower, IItemImpl* item, const TaPoint& start, int direction, int range)
    : CPresentedAction(thrower),
      thrower_(thrower),
      item_(item),
      direction_(direction),
      range_(Clamped(range)),
      start_(start) {}

// LongCast orbs make a throw pierce only while the thrower has no ThrowingWeapons orb; a throw
// without a thrower does not pierce.
bool CThrowAction::IsPiercing() const {
    return thrower_ != nullptr && thrower_->CountOrb(SlotAll, eOrbType::ThrowingWeapons) == 0 &&
           thrower_->CountOrb(SlotAll, eOrbType::LongCast) > 0;
}

bool CThrowAction::Execute() {
    ClearCommands();
    CDungeonMap* map = GetActorWorld().GetMap();
    // The direction is checked before it indexes the step tables in PresentFlight. Refused stands
    // last because it changes things: it takes the item off and logs the throw.
    if (item_ == nullptr || map == nullptr || direction_ < 0 || direction_ >= eDirectionType::MaxDirection ||
        Refused()) {
        return true;
    }
    PresentPose();
    const bool piercing = IsPiercing();
    std::vector<IGameObj*> met;
    const CCell* end = map->TraceLine(met, start_, direction_, piercing ? -1 : range_, piercing, false);
    object_ = Launch();
    if (object_ == nullptr) {
        return true;
    }
    PresentFlight(end);
    Append(new CCmdPlaySE(kThrowSound, launch_));
    if (!piercing && !met.empty()) {
        const TaPoint at = met.front()->GetCellPosition();
        // A diagonal step counts as one cell: from (2,2) to a target at (5,5) is 3, leaving 7 of a
        // range of 10.
        const int left = range_ - std::max(std::abs(start_.x - at.x), std::abs(start_.y - at.y));
        // Only the first target of a throw that does not pierce may deflect it. The hits and the
        // landing are then skipped, but the source container is still charged.
        if (OfferDeflection(*met.front(), left, arrival_)) {
            Append(new CCmdCallFunction(
                RunnableMethod<CThrowAction>::Create(this, &CThrowAction::ChargeSourceContainer), arrival_));
            return true;
        }
    }
    const bool several = met.size() > 1;
    int damageTotal = 0;
    int hits = 0;
    for (IGameObj* target : met) {
        // A target 400 pixels from the start is hit 0.2 seconds after launch; no hit is timed
        // later than the arrival.
        const float time =
            std::min(arrival_, launch_ + Distance(from_, target->GetPixelPosition()) * kFlightRate);
        if (HitTarget(*target, time, several, damageTotal)) {
            ++hits;
        } else {
            Append(new CCmdPlaySE(kMissSound, time));
        }
    }
    // The average is a whole number, 75 over 2 hits giving 37, and the test on `hits` keeps the
    // division from meeting zero.
    if (several && damageTotal != 0 && hits > 0) {
        Append(new CCmdLogMessage(
            FormatLine("平均<color = 255, 130, 140>%d</color>のダメージをあたえた", damageTotal / hits),
            arrival_, false));
    }
    Land(end, hits > 0, !met.empty());
    return true;
}

bool CThrowAction::Refused() {
    IItemImpl* holder = source_ != nullptr ? source_ : HoldingContainer(*item_);
    if (RefuseLockedContainer(Commands(), holder)) {
        return true;
    }
    // A motion of 0 or more marks a throw with a pose. Only a player's throw of that kind is held
    // back by a cursed worn item; in other throws it is taken off and flies.
    const bool throwsFromBag =
        motion_ >= 0 && thrower_ != nullptr && thrower_->GetStatus().category == eActorCategory::Player;
    if (throwsFromBag && RefuseCursedEquipped(Commands(), *item_)) {
        return true;
    }
    // Whoever throws a worn piece takes it off first: nothing flies while it is still worn.
    item_->Unequip();
    if (motion_ >= 0 && thrower_ != nullptr) {
        Append(new CCmdLogMessage(
            FormatItemLine("%sは%sをなげた！", thrower_->GetDisplayName(), item_->BuildDisplayName()), 0,
            false));
    }
    return false;
}

void CThrowAction::PresentPose() {
    if (motion_ < 0 || thrower_ == nullptr) {
        return;
    }
    const float played = thrower_->GetMotionDuration(motion_);
    Append(HideWornPieces(*thrower_));
    Append(new CCmdAttackAnim(thrower_, false, 0, motion_));
    Append(new CCmdIdleAnim(thrower_, played, true));
    Append(ShowWornPiecesAt(*thrower_, played));
    // Without a pose this stays 0 and the flight begins at once.
    launch_ = kLaunchTime;
}

IGameObj* CThrowAction::Launch() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    // An item already on the floor flies as its own object, taken off the map; any other is
    // detached from its owner before a new object is made for it.
    IGameObj* object = FloorObjectOf(*item_);
    if (object != nullptr) {
        map.InactivateObject(*object);
    } else {
        item_->Detach();
        CGameObjManager* objects = map.GetServices().objects;
        object = objects != nullptr ? objects->CreateItem(item_) : nullptr;
        if (object == nullptr) {
            // No object can carry it: the item is gone rather than left lying nowhere.
            RemoveItemFromPlay(*item_);
            return nullptr;
        }
    }
    object->SetPriority(eGameObjPriority::Top);
    // Stays hidden until the call queued in PresentFlight shows it, which happens only if there is
    // a flight to see.
    object->SetVisible(false);
    object->SetFlags(kItemInFlight);
    return object;
}

void CThrowAction::PresentFlight(const CCell* end) {
    const CDungeonMap& map = *GetActorWorld().GetMap();
    const int dx = kDirectionDx[direction_];
    const int dy = kDirectionDy[direction_];
    // With no end cell, (-1,-1) stands in, so the walk below stops when GetCell finds no further
    // cell.
    const TaPoint last = end != nullptr ? TaPoint{end->GetX(), end->GetY()} : TaPoint{-1, -1};
    const CCell* first = nullptr;
    const CCell* lastSeen = nullptr;
    for (TaPoint at = start_; const CCell* cell = map.GetCell(at.x, at.y); at = {at.x + dx, at.y + dy}) {
        // Only the stretch between the first and the last visible cell is shown as flight.
        if (map.IsVisible(*object_, at)) {
            first = first != nullptr ? first : cell;
            lastSeen = cell;
        }
        if (at == last) {
            break;
        }
    }
    const auto lifted = [](Pixel p) { return Pixel{p[0], p[1] - kFlightLift}; };
    if (first != nullptr) {
        const Pixel point = CellPixel({first->GetX(), first->GetY()}, *object_);
        // Starts 25 pixels ahead of the cell's point and lifted by 25: flying right from (300,200)
        // gives (325,175).
        from_ = lifted({point[0] + static_cast<float>(dx * 25), point[1] + static_cast<float>(dy * 25)});
    } else {
        const Pixel offset = thrower_ != nullptr ? thrower_->GetDrawOffset() : object_->GetDrawOffset();
        from_ = lifted(
            {static_cast<float>(start_.x * 100) + offset[0], static_cast<float>(start_.y * 100) + offset[1]});
    }
    if (end != nullptr) {
        to_ = lifted(CellPixel(last, *object_));
    } else {
        const Pixel point = CellPixel(start_, *object_);
        to_ = lifted({point[0] + static_cast<float>(dx * 800), point[1] + static_cast<float>(dy * 800)});
    }
    arrival_ = launch_;
    // With no visible cell, or just one, there is no flight to show and `arrival_` stays at the
    // launch time, so nothing waits for it.
    if (first == nullptr || first == lastSeen) {
        return;
    }
    Pixel stop = lifted(CellPixel({lastSeen->GetX(), lastSeen->GetY()}, *object_));
    // When the item flies on out of sight, the picture runs 50 pixels past the last visible cell.
    if (lastSeen != end) {
        stop = {stop[0] + static_cast<float>(dx * 50), stop[1] + static_cast<float>(dy * 50)};
    }
    // A stretch of 600 pixels takes 0.3 seconds, so a launch at 0.26 arrives at 0.56.
    arrival_ = launch_ + Distance(from_, stop) * kFlightRate;
    IGameObj* object = object_;
    ControllerItemCommands(Commands()).AddCall([object] { object->SetVisible(true); }, launch_);
    Append(new CCmdMoveLocation(object_, {from_[0], from_[1]}, {stop[0], stop[1]}, launch_, arrival_, 0));
}

void CThrowAction::RemoveThrownItem(IGameObj* object) {
    auto* floorItem = dynamic_cast<CItem*>(object);
    // The content is read through the floor object, so it must be dealt with before that object is
    // removed; an empty object is still taken away.
    if (IItemImpl* content = floorItem != nullptr ? floorItem->Content() : nullptr) {
        RemoveItemFromPlay(*content);
    }
    RemoveFloorObject(object);
}

void CThrowAction::ChargeSourceContainer() {
    SpendContainerPlace(source_);
}
