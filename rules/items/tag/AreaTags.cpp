/*
 * Carries out two tags that change cells instead of actors: one sets cells alight, the other puts
 * up a barrier. Use and OnThrownHit pick cells, strength and times straight away, then queue the
 * change with AppendLater so that it happens when the sheet is released or hits. The map may
 * differ by then, so BurnCell and PlaceBarrier look up the map and cell again when they run, and
 * do nothing if a landform already stands there. Both Use methods need an actor as user and a
 * presentation controller, and otherwise leave without any effect.
 */
#include "rules/items/tag/AreaTags.h"

#include <algorithm>
#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemUse.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/landforms/FireImpl.h"
#include "rules/landforms/LandTagImpls.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kBurnSound = 23;
constexpr int kUseRange = 5;
constexpr float kBurnStep = 0.05f;
constexpr float kUseBurnSoundTime = 0.3f;
constexpr const char* kCannotStick = "ここには貼ることができない！";

CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

CCell* CellAt(TaPoint at) {
    CDungeonMap* map = Map();
    return map == nullptr ? nullptr : map->GetCell(at.x, at.y);
}

// The mask wraps the direction into 0 to 7, so callers may add offsets freely: 7 + 2 is 9 and
// becomes 1, and -1 becomes 7.
TaPoint Step(TaPoint from, int direction) {
    direction &= 7;
    return {from.x + kDirectionDx[direction], from.y + kDirectionDy[direction]};
}

// A cell bearing this mark refuses a new barrier in both ways of using the sanctuary tag.
// PlaceBarrier itself does not test it, so its callers must.
bool IsBarrierCell(const CCell& cell) {
    return (cell.GetBorderFlags() & CellWindMark) != 0;
}

}  // namespace

// Reads the item slot of the cell. An empty slot makes the cast give null and the answer false, as
// does an ordinary item.
bool LiesTrapOrStairs(const CCell& cell) {
    const auto* object = dynamic_cast<const CItem*>(cell.GetOccupant(eGameObjType::Item));
    const IItemImpl* item = object == nullptr ? nullptr : object->Content();
    return item != nullptr &&
           (item->Category() == eItemCategory::Trap || item->Category() == eItemCategory::Stair);
}

// Accepts null, so callers can pass the result of CellAt directly and dereference the cell once
// this has returned true.
bool IsOpenGround(const CCell* cell) {
    if (cell == nullptr) {
        return false;
    }
    switch (cell->GetKind()) {
        case eCellType::Floor:
        case eCellType::Corridor:
        case eCellType::Entrance:
        case eCellType::Door:
            return true;
        default:
            return false;
    }
}

// The result says whether the cell is open ground, not whether a new fire will start: a cell with
// a trap or another landform still gives true. Use relies on this to go on past such cells and to
// stop at walls.
bool CBurnOutTag::PushBurnCell(CTagImpl&, CCommandController& commands, CActor* user, TaPoint at,
                               int strength, float delay) {
    CCell* cell = CellAt(at);
    if (!IsOpenGround(cell)) {
        return false;
    }
    if (CLandform* feature = AsLandform(cell->GetOccupant(eGameObjType::Landform))) {
        if (feature->GetKind() == eLandformType::Fire) {
            // A burning cell only has its fire strengthened. The BurnCell queued further down then
            // finds the landform and leaves it alone.
            AppendLater(
                commands,
                [feature, strength] {
                    if (auto* fire = dynamic_cast<CFireImpl*>(feature->GetImpl())) {
                        fire->RaiseStrength(strength);
                    }
                },
                delay);
        } else if (feature->GetKind() == eLandformType::Puddle) {
            // The puddle's removal is queued ahead of BurnCell with the same delay, because
            // BurnCell refuses a cell that still holds a landform.
            AppendLater(
                commands,
                [feature] {
                    if (CDungeonMap* map = Map()) {
                        map->DestroyLandformObject(*feature);
                    }
                },
                delay);
        }
    }
    if (LiesTrapOrStairs(*cell)) {
        return true;
    }
    AppendLater(
        commands, [user, at, strength] { BurnCell(user, at, strength); }, delay);
    return true;
}

// Runs when the delay is over. Caster and strength are set before the item and the actor meet the
// fire, so that its reaction to them already works with the right values.
void CBurnOutTag::BurnCell(CActor* user, TaPoint at, int strength) {
    CDungeonMap* map = Map();
    CCell* cell = CellAt(at);
    if (map == nullptr || cell == nullptr || cell->GetOccupant(eGameObjType::Landform) != nullptr) {
        return;
    }
    CLandform* feature = AsLandform(map->CreateLandform(eLandformType::Fire, at, RPForce));
    auto* fire = feature == nullptr ? nullptr : dynamic_cast<CFireImpl*>(feature->GetImpl());
    if (fire == nullptr) {
        return;
    }
    fire->SetCaster(user);
    fire->RaiseStrength(strength);
    if (IGameObj* item = cell->GetOccupant(eGameObjType::Item); item != nullptr && !LiesTrapOrStairs(*cell)) {
        feature->OnSteppedOnBy(item);
    }
    if (CActor* actor = AsActor(cell->GetOccupant(eGameObjType::Actor))) {
        feature->OnSteppedOn(actor);
    }
}

// Burns a line of cells from the one in front of the thrower, at strength 0, until five cells are
// done, a cell is not open ground, or an actor is met.
void CBurnOutTag::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float) {
    CActor* thrower = dynamic_cast<CActor*>(user);
    CCommandController* presentation = commands.Presentation();
    if (thrower == nullptr || presentation == nullptr) {
        return;
    }
    PushThrowPose(*presentation, *thrower);
    const int direction = thrower->GetStatus().facing & 7;
    const TaPoint first = Step(thrower->GetCellPosition(), direction);
    if (CellAt(first) == nullptr) {
        return;
    }
    TaPoint landing = first;
    float t = kReleaseTime;
    bool passed = false;
    TaPoint at = first;
    // Only seen cells advance the time. With five seen cells in a row the fires start at
    // kReleaseTime plus 0, 0.05, 0.10, 0.15 and 0.20; unseen ones take no extra time. The sheet
    // flies to the last seen cell, or to the first cell if none is seen.
    for (int walked = 0; walked < kUseRange; ++walked, at = Step(at, direction)) {
        if (!PushBurnCell(*this, *presentation, thrower, at, 0, t)) {
            break;
        }
        if (IsCellSeen(*thrower, at)) {
            landing = at;
            t += kBurnStep;
        }
        if (CellAt(at)->GetOccupant(eGameObjType::Actor) != nullptr) {
            // The fire spreads from the actor's cell to the one behind it and to those two
            // direction steps to either side. For direction 1 these are 1, 7 and 3.
            for (const int side : {direction, direction + 6, direction + 2}) {
                PushBurnCell(*this, *presentation, thrower, Step(at, side), 0, t);
            }
            break;
        }
        passed = true;
    }
    // Set only once a cell without an actor has been burnt, so a target directly in front gets no
    // burn sound from here.
    if (passed) {
        presentation->Append(new CCmdPlaySE(kBurnSound, kUseBurnSoundTime));
    }
    PushFlyingSheet(*presentation, *thrower, landing);
}

void CBurnOutTag::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) {
    CActor* target = AsActor(hit);
    CCommandController* presentation = commands.Presentation();
    if (target == nullptr || presentation == nullptr) {
        return;
    }
    CActor* user = dynamic_cast<CActor*>(thrower);
    // The charges give both reach and strength: one charge burns 5 cells at strength 32, two burn
    // 13 cells at strength 39.
    const int radius = Charges();
    const int strength = 7 * radius + 25;
    const TaPoint centre = target->GetCellPosition();
    bool anySeen = false;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Keeps the cells whose steps across and down add up to at most the radius, which
            // turns the square into a diamond.
            if (std::abs(dx) + std::abs(dy) > radius) {
                continue;
            }
            const TaPoint at{centre.x + dx, centre.y + dy};
            const bool seen = CellAt(at) != nullptr && IsCellSeen(*target, at);
            anySeen = anySeen || seen;
            // Seen cells catch fire ring by ring, counted by the larger offset: (1, 1) starts 0.05
            // after the hit and (2, 0) starts 0.10 after it. Unseen cells burn at the moment of
            // the hit.
            const float t =
                seen ? delay + static_cast<float>(std::max(std::abs(dx), std::abs(dy))) * kBurnStep : delay;
            // The result is ignored, so a wall inside the diamond does not shield the cells behind
            // it.
            PushBurnCell(*this, *presentation, user, at, strength, t);
        }
    }
    if (anySeen) {
        presentation->Append(new CCmdPlaySE(kBurnSound, delay));
    }
}

void CSanctuaryTag::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float) {
    CActor* holder = dynamic_cast<CActor*>(user);
    CCommandController* presentation = commands.Presentation();
    if (holder == nullptr || presentation == nullptr) {
        return;
    }
    PushThrowPose(*presentation, *holder);
    const TaPoint ahead = Step(holder->GetCellPosition(), holder->GetStatus().facing);
    const CCell* cell = CellAt(ahead);
    // An ordinary item does not prevent the narrow barrier; only a trap or the stairs do. The null
    // test inside IsOpenGround has to come first, since the later conditions dereference the cell.
    if (IsOpenGround(cell) && !IsBarrierCell(*cell) && !LiesTrapOrStairs(*cell) &&
        cell->GetOccupant(eGameObjType::Landform) == nullptr) {
        AppendLater(
            *presentation, [ahead, holder] { PlaceBarrier(ahead, holder, false); }, kReleaseTime);
        presentation->Append(new CCmdLogMessage("目の前に結界をはった！", kReleaseTime, false));
        return;
    }
    presentation->Append(new CCmdLogMessage(kCannotStick, 0, false));
}

void CSanctuaryTag::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) {
    CCommandController* presentation = commands.Presentation();
    if (hit == nullptr || presentation == nullptr) {
        return;
    }
    CActor* user = dynamic_cast<CActor*>(thrower);
    const TaPoint at = hit->GetCellPosition();
    const CCell* cell = CellAt(at);
    // Stricter than Use: an item of whatever kind on the cell prevents the wide barrier. The
    // object hit need not be an actor, as only its position is read.
    if (IsOpenGround(cell) && !IsBarrierCell(*cell) && cell->GetOccupant(eGameObjType::Item) == nullptr &&
        cell->GetOccupant(eGameObjType::Landform) == nullptr) {
        AppendLater(
            *presentation, [at, user] { PlaceBarrier(at, user, true); }, delay);
        presentation->Append(new CCmdLogMessage("周囲を結界で囲んだ！", delay, false));
        return;
    }
    presentation->Append(new CCmdLogMessage(kCannotStick, 0, false));
}

// The actor may be null when the thrower is not an actor, and is handed on to SetActive as it is.
void CSanctuaryTag::PlaceBarrier(TaPoint cell, CActor* actor, bool wide) {
    CDungeonMap* map = Map();
    CCell* place = CellAt(cell);
    if (map == nullptr || place == nullptr || place->GetOccupant(eGameObjType::Landform) != nullptr) {
        return;
    }
    CLandform* feature = AsLandform(map->CreateLandform(eLandformType::SanctuaryTag, cell, RPForce));
    if (auto* sanctuary =
            feature == nullptr ? nullptr : dynamic_cast<CSanctuaryTagImpl*>(feature->GetImpl())) {
        sanctuary->SetActive(actor, wide);
    }
}
