/*
 * Ages and fells obstacles, and sends a felled pillar flying. Every passed turn raises the age,
 * and a cut lowers the durability. When the player fells a great pillar, its path is traced cell
 * by cell first, then the flight is queued as picture commands, and an actor at the end of the
 * path is struck at the moment the pillar arrives. Flight time therefore runs through the whole
 * chain: movement, sound, damage and death are all timed from it. Icicles use only the ageing part
 * and leave a puddle behind.
 */
#include "rules/landforms/PillarImpls.h"

#include <algorithm>
#include <cmath>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "world/DeadInfo.h"

using namespace LandformReactions;

namespace {

constexpr int kFlightSound = 8;
constexpr int kImpactSound = 5;
constexpr int kHurtVoice = 1;
// A cell is 100 pixels wide, so crossing one straight takes 0.05 seconds.
constexpr float kSecondsPerPixel = 0.0005f;
// Pi / 4 in radians, that is 45 degrees: the turn from one direction number to the next.
constexpr float kQuarterTurn = 0.785398163f;

// Cell (3, 2) has its centre at pixel (350, 250).
Point2f CellCentre(TaPoint cell) {
    return {static_cast<float>(cell.x * 100 + 50), static_cast<float>(cell.y * 100 + 50)};
}

}  // namespace

// Starts the obstacle afresh: drawn as a square of the given size, age 0, and a durability of 1,
// so that the first cut fells it.
void CObstacleImpl::Reset(int size) {
    GetOwner().StandingTrack().drawWidth = static_cast<std::int16_t>(size);
    GetOwner().StandingTrack().drawHeight = static_cast<std::int16_t>(size);
    age_ = 0;
    durability_ = 1;
}

// Four bytes, age before durability; Deserialize reads them in the same order.
void CObstacleImpl::Serialize(Serializer& out) const {
    out.WriteU16(static_cast<std::uint16_t>(age_));
    out.WriteU16(static_cast<std::uint16_t>(durability_));
}

bool CObstacleImpl::Deserialize(Deserializer& in) {
    // Checked before anything is read, so a short record leaves both fields as they were.
    if (in.Remaining() < 4) {
        return false;
    }
    // A negative age from a damaged save counts as 0.
    age_ = std::max<std::int16_t>(0, static_cast<std::int16_t>(in.ReadU16()));
    durability_ = static_cast<std::int16_t>(in.ReadU16());
    return true;
}

// Returns true once the durability is used up. The removal is only queued here, so the owner is
// still on the map when the caller goes on, and Launch can still ask it for its cell and map.
bool CObstacleImpl::Cut(CCommandController& commands) {
    if (--durability_ > 0) {
        return false;
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

bool CGreatPillarImpl::OnTurnPassed(CCommandController& commands, IGameObj*) {
    // The age is raised before the comparison, so after a Reset the pillar is removed on turn
    // number kLifetime.
    if (++age_ < kLifetime) {
        return false;
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

bool CGreatPillarImpl::OnCut(CCommandController& commands, IGameObj* cutter) {
    if (!Cut(commands)) {
        return false;
    }
    CActor* actor = AsActor(cutter);
    // Only the player's cut sends the pillar flying; for another cutter it just disappears.
    if (actor != nullptr && actor->GetStatus().category == eActorCategory::Player) {
        Launch(commands, *actor);
    }
    return true;
}

// Follows the direction from the pillar's own cell until something stops it. A blocked step leaves
// endCell on the last cell reached, while an actor or obstacle moves endCell onto its own cell
// without counting it as flown. From (5, 5) along +x with an actor on (8, 5), endCell is (8, 5)
// and cellsFlown is 2.
CGreatPillarImpl::Flight CGreatPillarImpl::TraceFlight(int direction) const {
    Flight flight;
    const CDungeonMap* map = GetOwner().GetMap();
    flight.endCell = GetOwner().GetCellPosition();
    const CCell* current = map == nullptr ? nullptr : map->GetCell(flight.endCell.x, flight.endCell.y);
    while (current != nullptr) {
        const CCell* next = current->GetNeighbour(static_cast<eDirectionType::Value>(direction));
        if (next == nullptr || !CCell::CanStepTo(next, current, *map)) {
            flight.end = FlightEnd::Blocked;
            return flight;
        }
        const TaPoint nextCell{flight.endCell.x + kDirectionDx[direction],
                               flight.endCell.y + kDirectionDy[direction]};
        // Asked before the feature, so an actor standing on an obstacle's cell is what gets hit.
        if (next->GetOccupant(eGameObjType::Actor) != nullptr) {
            flight.end = FlightEnd::Actor;
            flight.endCell = nextCell;
            return flight;
        }
        const CLandform* feature = AsLandform(next->GetOccupant(eGameObjType::Landform));
        // Features that let lines pass, and those without a behaviour, are flown over.
        if (feature != nullptr && feature->GetImpl() != nullptr && !feature->GetImpl()->LetsLinesPass()) {
            flight.end = FlightEnd::Obstacle;
            flight.endCell = nextCell;
            return flight;
        }
        current = next;
        flight.endCell = nextCell;
        ++flight.cellsFlown;
    }
    return flight;
}

void CGreatPillarImpl::Launch(CCommandController& commands, CActor& cutter) {
    const TaPoint at = GetOwner().GetCellPosition();
    const TaPoint from = cutter.GetCellPosition();
    // The vector runs from the cutter to the pillar, so the pillar flies away from whoever cut it.
    const int direction =
        VectorToDirection(static_cast<float>(at.x - from.x), static_cast<float>(at.y - from.y));
    const Flight flight = TraceFlight(direction);
    // The picture starts on the edge of the pillar's cell facing the flight, half a cell from the
    // centre. For x = 3 and dx = 1 that is (6 + 1) * 50 + 50 = 400, against a centre of 350.
    // Ending at the centre of x = 6, pixel 650, it flies 250 pixels in 0.125 seconds.
    const Point2f start{static_cast<float>((2 * at.x + kDirectionDx[direction]) * 50 + 50),
                        static_cast<float>((2 * at.y + kDirectionDy[direction]) * 50 + 50)};
    const Point2f end = CellCentre(flight.endCell);
    const float flightTime = std::hypot(end[0] - start[0], end[1] - start[1]) * kSecondsPerPixel;

    const CDungeonMap* map = GetOwner().GetMap();
    CGameObjManager* objects = map == nullptr ? nullptr : map->GetServices().objects;
    // Only the picture and its sound depend on the effect; the strike below happens without it
    // too.
    if (IGameObj* pillar =
            objects == nullptr ? nullptr : objects->CreateEffect(eEffectType::Vendra_pillarfall)) {
        pillar->SetAnchor(0.625f, 0.5f);
        pillar->SetScale(0.5f, 1.0f);
        pillar->SetPriority(eGameObjPriority::Top);
        pillar->SetRotation(static_cast<float>(direction) * kQuarterTurn);
        pillar->SetPixelPosition(start[0], start[1]);
        PlaySound(commands, kFlightSound);
        commands.Append(new CCmdPlayEffect(pillar, nullptr, false, 0, flightTime));
        commands.Append(new CCmdMoveLocation(pillar, start, end, 0, flightTime, 0));
    }
    if (CActor* victim = flight.end == FlightEnd::Actor ? ActorOn(flight.endCell) : nullptr) {
        Strike(commands, cutter, *victim, flightTime);
    }
}

// Resolves the hit at once but applies it in one of two ways: immediately when the victim is out
// of sight, otherwise through commands timed to the pillar's arrival.
void CGreatPillarImpl::Strike(CCommandController& commands, CActor& cutter, CActor& victim,
                              float flightTime) {
    AttackInfo info;
    info.attacker = &cutter;
    info.target = &victim;
    info.hitKind = 0;
    info.damageKind = DamageStrike;
    info.effectKind = EffectHitPoints;
    info.damage = kHitDamage;
    DamageResult result;
    result.attackId = 2;
    result.time = flightTime;
    result.landed = 1;  // a pillar never misses; the target may still turn it aside
    victim.ResolveAttack(info, result);
    // Has to be worked out before the result is applied, while hitPoints still holds the value
    // from before the hit. Losing exactly the remaining points is fatal: 10 lost out of 10 counts.
    const bool fatal = result.hitPointsLost >= victim.GetStatus().hitPoints;
    if (!IsSeen(victim)) {
        LogDamageMessage(result, false);
        victim.ApplyResult(result);
        if (fatal) {
            ReportDeath(&victim, &cutter, 0, 2);
        } else {
            victim.ChangeMotion(victim.GetCurrentClip());
        }
        return;
    }
    IGameObj* hit = CreateEffectOn(victim, eEffectType::hit_strike, 1.5f, 50, -20);
    commands.Append(new CCmdDamageAnim(&victim, false, flightTime));
    commands.Append(new CCmdSystemVoice(&victim, kHurtVoice, flightTime, false, false));
    if (hit != nullptr) {
        commands.Append(new CCmdPlayOneShotEffect(hit, flightTime));
    }
    commands.Append(new CCmdPlaySE(kImpactSound, flightTime));
    PushDamageMessage(commands, result, flightTime, false);
    // The victim keeps its old hit points until this command runs, so code following Strike must
    // not expect the damage to have been taken yet.
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, DamageResult>::Create(
                                             &CAttackMethod::ApplyResultToTarget, &victim, result),
                                         flightTime));
    if (!fatal) {
        commands.Append(new CCmdIdleAnim(&victim, 0.5f + flightTime, true));
        return;
    }
    // Half a second after the result is applied, so the hurt animation shows before the death is
    // reported.
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, IGameObj*, long, short>::Create(
                                             &ReportDeath, &victim, &cutter, 0L, static_cast<short>(2)),
                                         0.5f + flightTime));
}

bool CIcicleImpl::OnTurnPassed(CCommandController&, IGameObj*) {
    if (++age_ < kLifetime) {
        return false;
    }
    // Cell and map are fetched before the removal, because the owner may no longer give them
    // afterwards. The icicle goes first so that the puddle does not have to share the cell with
    // it.
    const TaPoint cell = GetOwner().GetCellPosition();
    CDungeonMap* map = GetOwner().GetMap();
    RemoveNow(GetOwner());
    if (map != nullptr) {
        map->CreateLandform(eLandformType::Puddle, cell, 0);
    }
    return false;
}
