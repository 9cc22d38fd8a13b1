/*
 * Works out every flight on the map first, then plays it back or applies it at once. The
 * constructors fill targets_ through AddTarget, and Execute takes that list through ComputePaths,
 * ComputeDamage and, when some part can be seen, Schedule and Present, each stage reading the
 * fields that earlier ones left in BlowOutTarget. Present queues commands whose deferred calls to
 * StepObject, ApplyResults and MoveToWarpCell change the map and the actors later; ApplyAtOnce
 * makes the same calls directly when nothing is visible. Both ways end in Conclude, which has to
 * run after the last result is applied.
 */
#include "rules/action/knockback/BlowOutAction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/place/WarpAction.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

using F = BlowOutTarget;

constexpr const char* kAirLine = "%sは乱気流にふきとばされた！";
// Takes the source's name, the blown actor's name and the hit points the blown actor lost. Log
// passes them by position, so a reworded line must keep this order.
constexpr const char* kBlownByLine =
    "%sはふきとばしで、%sに<color = 255, 130, 140>%d</color>のダメージをあたえた！";
constexpr const char* kTakenLine = "%sは<color = 255, 130, 140>%d</color>のダメージをうけた";
// Takes the blown actor's name, the name of the actor it struck and the hit points the struck
// actor lost.
constexpr const char* kBlownIntoLine =
    "%sはふきとばされて、%sに<color = 255, 130, 140>%d</color>のダメージをあたえた！";
constexpr int kNoTreasureRooms = 8;
constexpr int kHitEffect = 81;
constexpr int kHitSound = 5;
constexpr int kAirEffect = 18;
constexpr int kAirSound = 22;
constexpr float kAirFade = 0.2f;

TaPoint PointOf(const CCell& cell) {
    return {cell.GetX(), cell.GetY()};
}

// True when at least one of the bits is set, so combined masks such as Collisions or SeenAtStart |
// SeenAtEnd read as "any of these".
bool Has(const BlowOutTarget& target, int bits) {
    return (target.flags & bits) != 0;
}

bool PieceHolds(const IItemImpl* piece, int seal) {
    return piece != nullptr && (piece->HasSeal(seal) || piece->HasEffectiveSeal(seal));
}

// Only Heavy on the shield or WeightUp on the amulet counts, and an actor whose seals are
// suppressed has no hold at all. AddTarget asks this just for targets that are not forced.
bool StandsFirm(const CActor& actor) {
    return !actor.SealsSuppressed() &&
           (PieceHolds(actor.Shield(), eOrbType::Heavy) || PieceHolds(actor.Amulet(), eOrbType::WeightUp));
}

// A cell measures 100 pixels each way and the object's draw offset is added on top: cell (3, 4)
// with an offset of (50, 80) gives (350, 480).
std::array<float, 2> CellPixel(const IGameObj& object, const CCell& cell) {
    const std::array<float, 2>& offset = object.GetDrawOffset();
    return {static_cast<float>(cell.GetX() * 100) + offset[0],
            static_cast<float>(cell.GetY() * 100) + offset[1]};
}

void AppendHitEffect(CCommandController& commands, TaPoint cell, float at) {
    if (IGameObj* effect = CreateEffectAt(cell, kHitEffect, 1.5f, 50, 30)) {
        commands.Append(new CCmdPlayOneShotEffect(effect, at));
    }
    // The sound is queued even when no effect object could be created.
    commands.Append(new CCmdPlaySE(kHitSound, at));
}

void MarkAround(CDungeonMap& map, CActor& actor, TaPoint to, TaPoint from) {
    const CCell* cell = map.GetCell(to.x, to.y);
    // An actor whose attribute for this terrain is below 1 marks nothing while it flies across.
    if (actor.IsPlayerSide() && cell != nullptr && actor.GetAttribute(cell->GetTerrainClass()) >= 1) {
        map.MarkSeen(to, from);
    }
}

}  // namespace

CBlowOutAction::CBlowOutAction(IGameObj* source, IGameObj* object, int direction, bool forced)
    : CPresentedAction(source), source_(source) {
    BlowOutTarget target;
    target.object = object;
    // Wraps the direction into the eight values 0 to 7: 8 becomes 0, 9 becomes 1 and -1 becomes 7.
    target.direction = direction & 7;
    AddTarget(target, forced);
}

CBlowOutAction::CBlowOutAction(IGameObj* source, const TaPoint& centre, const std::vector<IGameObj*>& objects,
                               bool forced)
    : CPresentedAction(source), source_(source) {
    // The direction runs from the centre to each object's own cell, so objects on different sides
    // fly apart. The pointers must not be null, as the cell is read before AddTarget is reached.
    for (IGameObj* object : objects) {
        const TaPoint cell = object->GetCellPosition();
        BlowOutTarget target;
        target.object = object;
        target.direction =
            VectorToDirection(static_cast<float>(cell.x - centre.x), static_cast<float>(cell.y - centre.y));
        AddTarget(target, forced);
    }
}

// Adds the target or drops it silently: a null object, no map, an actor that stands firm or a cell
// the map does not have leaves targets_ as it was. Execute therefore has to cope with an empty
// list.
void CBlowOutAction::AddTarget(BlowOutTarget target, bool forced) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (target.object == nullptr || map == nullptr) {
        return;
    }
    if (const CActor* actor = AsActor(target.object); actor != nullptr && !forced && StandsFirm(*actor)) {
        return;
    }
    const TaPoint cell = target.object->GetCellPosition();
    target.startCell = map->GetCell(cell.x, cell.y);
    if (target.startCell == nullptr) {
        return;
    }
    // Straight-line distance to the source, cut to whole cells, by which Schedule sorts: source
    // (2, 2) and object (5, 4) give the root of 13, about 3.6, stored as 3. Without a source every
    // distance stays 0.
    if (source_ != nullptr) {
        const TaPoint from = source_->GetCellPosition();
        target.distance = static_cast<int>(std::sqrt(static_cast<double>(
            (cell.x - from.x) * (cell.x - from.x) + (cell.y - from.y) * (cell.y - from.y))));
    }
    targets_.push_back(target);
}

// Decides whether the flight ends on `current`, recording the reason in the flags and the struck
// object in `collided`. The first reason found wins, so a flight caught by the air carries no
// collision flag. The map is used unchecked, which Execute's test beforehand allows.
bool CBlowOutAction::StopsAt(BlowOutTarget& target, CCell* current, CCell* next) {
    CDungeonMap& map = *GetActorWorld().GetMap();
    const IMapLandforms* landforms = map.GetServices().landforms;
    CActor* actor = AsActor(target.object);
    const IGameObj* underfoot = current->GetOccupant(eGameObjType::Landform);
    // The air is tested under the object before looking ahead, so a floating actor beside a wall
    // is caught rather than stopped, and one that starts on such a cell is caught at step 0.
    if (turbulentAir && actor != nullptr && actor->HasCondition(eConditionType::Float) &&
        underfoot != nullptr && landforms != nullptr &&
        landforms->KindOf(*underfoot) == eLandformType::TurbulentAir) {
        target.flags |= F::CaughtByAir;
        TaPoint place;
        // When no place is found warpCell stays null: the flight still ends here, and Present and
        // ApplyAtOnce then leave the actor on this cell.
        if (map.PickRandomRoomPlace(place, actor, kNoTreasureRooms)) {
            target.warpCell = map.GetCell(place.x, place.y);
        }
        return true;
    }
    const auto passes = [&](const CCell* cell) {
        return cell == nullptr || target.object->HasAttributeFlag(cell->GetTerrainClass());
    };
    // A missing next cell and a hard wall stop the flight even with ignoreTerrain.
    bool blocked = next == nullptr || next->GetKind() == eCellType::HardWall;
    if (!blocked && !ignoreTerrain) {
        const int d = target.direction;
        // Odd directions are the diagonals, and both cells beside the step must let the object
        // pass, so it cannot cut a corner. Direction 7 checks (7 + 7) & 7 = 6 and (7 + 1) & 7 = 0.
        if ((d & 1) != 0) {
            blocked = !passes(current->GetNeighbour(static_cast<eDirectionType::Value>((d + 7) & 7))) ||
                      !passes(current->GetNeighbour(static_cast<eDirectionType::Value>((d + 1) & 7)));
        }
        blocked = blocked || !passes(next);
    }
    if (blocked) {
        target.flags |= F::StoppedByWall;
        return true;
    }
    if (IGameObj* other = next->GetOccupant(eGameObjType::Actor)) {
        target.flags |= F::HitActor;
        target.collided = other;
        return true;
    }
    // The landform itself becomes `collided`, so ComputeDamage resolves an attack on it just as on
    // a struck actor.
    if (IGameObj* feature = next->GetOccupant(eGameObjType::Landform);
        feature != nullptr && landforms != nullptr && !landforms->LetsItemsPass(*feature)) {
        target.flags |= F::HitLandform;
        target.collided = feature;
        return true;
    }
    return false;
}

// Follows each line cell by cell without moving the objects: StepObject has not run yet, so a path
// is judged against where the others stand before the flights.
void CBlowOutAction::ComputePaths() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    for (BlowOutTarget& target : targets_) {
        const auto d = static_cast<eDirectionType::Value>(target.direction);
        CCell* current = target.startCell;
        CCell* next = current->GetNeighbour(d);
        for (int step = 0;; ++step) {
            // The reach is tested first, so an object that has used it up ends without a
            // collision, whatever lies ahead. With a reach of 2 and a free line, StopsAt runs at
            // steps 0 and 1 and the object ends with cells = 2. StopsAt also returns true for a
            // null `next`, which keeps the advance below from stepping onto one.
            if (step >= reach || StopsAt(target, current, next)) {
                target.endCell = current;
                target.cells = step;
                break;
            }
            // Marks the cells the object leaves, not the one it ends on; Conclude clears the
            // marks.
            current->SetTransientFlags(current->GetTransientFlags() | CellTransitMark);
            current = next;
            next = current->GetNeighbour(d);
        }
        IGameObj& object = *target.object;
        if (map.IsVisible(object, PointOf(*target.startCell))) {
            target.flags |= F::SeenAtStart;
        }
        if (map.IsVisible(object, PointOf(*target.endCell))) {
            target.flags |= F::SeenAtEnd;
        }
        if (Has(target, F::HitActor) && map.IsVisible(*target.collided, target.collided->GetCellPosition())) {
            target.flags |= F::CollidedSeen;
        }
        if (Has(target, F::CaughtByAir) && target.warpCell != nullptr &&
            map.IsVisible(object, PointOf(*target.warpCell))) {
            target.flags |= F::SeenAtWarp;
        }
        // Cleared only after the path is fixed: without wallDamage the object still halts at the
        // wall, but ComputeDamage, the pause and the messages no longer see a collision.
        if (!wallDamage) {
            target.flags &= ~F::StoppedByWall;
        }
        CActor* actor = AsActor(&object);
        if (actor == nullptr) {
            continue;
        }
        // An actor that did not move and has no attribute for the terrain under it is warped
        // instead of being left there.
        if (target.cells == 0 && actor->GetAttribute(target.endCell->GetTerrainClass()) <= 0) {
            PushItemActionParallel(new CWarpAction(actor));
        } else if (target.cells > 0) {
            if (ITurnOrder* turns = CurrentTurnOrder()) {
                turns->QueueSteppedActor(*actor);
            }
        }
    }
}

// Resolves the attacks early and stores the outcomes, which ApplyResults hands on when the flight
// has ended. Only blown actors are handled: an item that flies into somebody resolves no attack.
void CBlowOutAction::ComputeDamage() {
    CActor* attacker = AsActor(source_);
    for (BlowOutTarget& target : targets_) {
        CActor* actor = AsActor(target.object);
        if (actor == nullptr || !Has(target, F::Collisions)) {
            continue;
        }
        DamageContext context;
        context.attacker = attacker;
        context.target = actor;
        AttackInfo attack;
        attack.attacker = source_;
        attack.target = actor;
        attack.hitKind = hitKind;
        attack.damageKind = DamageStrike;
        attack.effectKind = EffectHitPoints;
        attack.finalStrike = 1;
        // Worked out once, against the blown actor. The struck object below receives the same
        // damage figure, and its own ResolveAttack settles what becomes of it.
        attack.damage = CalcStrikeDamage(context, static_cast<float>(power));
        target.result.landed = 1;
        target.result.attackId = static_cast<std::int16_t>(attackId);
        actor->ResolveAttack(attack, target.result);
        if (target.collided != nullptr) {
            attack.target = target.collided;
            target.collidedResult.landed = 1;
            target.collidedResult.attackId = static_cast<std::int16_t>(attackId);
            target.collided->ResolveAttack(attack, target.collidedResult);
        }
    }
}

// Gives the objects of one direction successive start times. Each direction begins again at 0, and
// a single target simply keeps its default delay of 0.
void CBlowOutAction::Schedule() {
    if (targets_.size() < 2) {
        return;
    }
    for (int direction = 0; direction < 8; ++direction) {
        std::vector<BlowOutTarget*> line;
        for (BlowOutTarget& target : targets_) {
            if (target.direction == direction) {
                line.push_back(&target);
            }
        }
        // Being stable, the sort keeps objects at the same whole distance in the order they were
        // added.
        std::stable_sort(line.begin(), line.end(), [](const BlowOutTarget* a, const BlowOutTarget* b) {
            return a->distance < b->distance;
        });
        float t = 0;
        for (BlowOutTarget* target : line) {
            target->delay = t;
            // A flight seen at neither end does not hold up the next one. A seen flight of 4 cells
            // takes 4 * 0.05 = 0.2 seconds and a collision adds 0.5, so the next object starts at
            // 0.7.
            if (Has(*target, F::SeenAtStart | F::SeenAtEnd)) {
                t += static_cast<float>(target->cells) * kSecondsPerCell;
                if (Has(*target, F::Collisions)) {
                    t += kCollisionPause;
                }
            }
            if (Has(*target, F::SeenAtWarp) && Has(*target, F::CaughtByAir)) {
                t += kAirLength;
            }
        }
    }
}

// The cells entered, in order, from the one after the start up to the end cell; empty when the
// object did not move.
std::vector<CCell*> CBlowOutAction::Line(const BlowOutTarget& target) const {
    std::vector<CCell*> line;
    CCell* cell = target.startCell;
    for (int k = 0; k < target.cells && cell != nullptr; ++k) {
        cell = cell->GetNeighbour(static_cast<eDirectionType::Value>(target.direction));
        line.push_back(cell);
    }
    return line;
}

// Returns true only when commands were queued. On false, either there was nothing to do or
// everything has already been applied.
bool CBlowOutAction::Execute() {
    ClearCommands();
    if (targets_.empty() || GetActorWorld().GetMap() == nullptr) {
        return false;
    }
    // Paths come first because the damage depends on the collision flags. SetVisible in turn has
    // to precede Conclude, which copies the visibility into the death records.
    ComputePaths();
    ComputeDamage();
    const bool seen =
        std::ranges::any_of(targets_, [](const BlowOutTarget& target) { return Has(target, F::Seen); });
    SetVisible(seen);
    if (!seen) {
        for (std::size_t n = 0; n < targets_.size(); ++n) {
            ApplyAtOnce(static_cast<int>(n));
        }
        Conclude();
        return false;
    }
    Schedule();
    float latest = 0;
    for (std::size_t n = 0; n < targets_.size(); ++n) {
        latest = std::max(latest, Present(static_cast<int>(n)));
    }
    // Conclude waits for the target that ends last, since it reads hit points that ApplyResults
    // may still change. The command keeps a pointer to this action, which must live until then.
    Append(new CCmdCallFunction(RunnableMethod<CBlowOutAction>::Create(this, &CBlowOutAction::Conclude),
                                latest));
    return true;
}

// Queues one target's whole timeline and returns the moment it ends; t moves on past each part
// that is shown.
float CBlowOutAction::Present(int index) {
    BlowOutTarget& target = targets_[static_cast<std::size_t>(index)];
    IGameObj* object = target.object;
    const bool seen = Has(target, F::SeenAtStart | F::SeenAtEnd);
    float t = target.delay;
    if (AsActor(object) != nullptr) {
        Append(new CCmdDamageAnim(object, false, t));
    }
    const std::array<float, 2> from = object->GetPixelPosition();
    const std::array<float, 2> to = CellPixel(*object, *target.endCell);
    const float flight = seen ? static_cast<float>(target.cells) * kSecondsPerCell : 0;
    Append(new CCmdMoveLocation(object, {from[0], from[1]}, {to[0], to[1]}, t, t + flight, 0));
    t += flight;
    const std::vector<CCell*> line = Line(target);
    for (std::size_t k = 0; k < line.size(); ++k) {
        // The object enters a cell on the map as its picture sets out towards it: 3 cells without
        // delay are entered at 0, 0.05 and 0.1, while the picture arrives at 0.15. An unseen
        // flight makes all its steps at the delay.
        const float at = seen ? target.delay + static_cast<float>(k) * kSecondsPerCell : target.delay;
        Append(new CCmdCallFunction(RunnableMethod<CBlowOutAction, IGameObj*, CCell*>::Create(
                                        this, &CBlowOutAction::StepObject, object, line[k]),
                                    at));
    }
    if (Has(target, F::Collisions)) {
        if (Has(target, F::SeenAtEnd)) {
            AppendHitEffect(Commands(), PointOf(*target.endCell), t);
        }
        // The index stays good until the call runs, because targets_ grows only in the
        // constructors.
        Append(new CCmdCallFunction(
            RunnableMethod<CBlowOutAction, int>::Create(this, &CBlowOutAction::ApplyResults, index), t));
        // The struck actor reacts only when it can be seen and loses at least 1 hit point.
        if (Has(target, F::HitActor) && Has(target, F::CollidedSeen) && target.collidedResult.landed != 0 &&
            target.collidedResult.hitPointsLost >= 1) {
            Append(new CCmdDamageAnim(target.collided, false, t));
            AppendHitEffect(Commands(), target.collided->GetCellPosition(), t);
        }
        if (Has(target, F::SeenAtEnd | F::CollidedSeen)) {
            t += kCollisionPause;
        }
    }
    if (Has(target, F::CaughtByAir) && target.warpCell != nullptr) {
        using Move = RunnableMethod<CBlowOutAction, IGameObj*, CCell*>;
        if (Has(target, F::SeenAtEnd)) {
            if (IGameObj* air = CreateEffectAt(PointOf(*target.endCell), kAirEffect, 2, 50, 0)) {
                Append(new CCmdPlayEffect(air, nullptr, false, t, t + kAirLength));
            }
            Append(new CCmdPlaySE(kAirSound, t));
            Append(new CCmdSetAlpha(object, 255, 0, t, t + kAirFade));
            t += kAirFade;
        }
        // Comes after the fade, so a visible object has vanished before it jumps.
        Append(new CCmdCallFunction(
            Move::Create(this, &CBlowOutAction::MoveToWarpCell, object, target.warpCell), t));
        // The arrival is unseen, but the alpha still has to return to 255, or an object faded out
        // above would stay invisible.
        if (!Has(target, F::SeenAtWarp)) {
            Append(new CCmdSetAlpha(object, 0, 255, t, t));
        } else {
            if (IGameObj* air = CreateEffectAt(PointOf(*target.warpCell), kAirEffect, 2, 50, 0)) {
                Append(new CCmdPlayEffect(air, nullptr, false, t, t + kAirLength));
            }
            Append(new CCmdPlaySE(kAirSound, t));
            Append(new CCmdSetAlpha(object, 0, 255, t, t + kAirLength));
            t += kAirLength;
        }
    }
    Log(target, t, false);
    return t;
}

// Keeps Present's order of cells, results, warp and message. The pixel position is set by hand
// because no move command will carry the picture to the end cell.
void CBlowOutAction::ApplyAtOnce(int index) {
    BlowOutTarget& target = targets_[static_cast<std::size_t>(index)];
    const std::array<float, 2> to = CellPixel(*target.object, *target.endCell);
    target.object->SetPixelPosition(to[0], to[1]);
    for (CCell* cell : Line(target)) {
        StepObject(target.object, cell);
    }
    if (Has(target, F::Collisions)) {
        ApplyResults(index);
    }
    if (Has(target, F::CaughtByAir) && target.warpCell != nullptr) {
        MoveToWarpCell(target.object, target.warpCell);
    }
    Log(target, 0, true);
}

// Posts the line now when `immediate`, otherwise queues it for `at`. Events that could not be seen
// go to the backlog only.
void CBlowOutAction::Log(const BlowOutTarget& target, float at, bool immediate) {
    const CActor* actor = AsActor(target.object);
    if (actor == nullptr || !Has(target, F::Collisions | F::CaughtByAir)) {
        return;
    }
    const auto write = [&](const char* line, bool backlogOnly) {
        if (immediate) {
            PostMessage(line, backlogOnly);
        } else {
            Append(new CCmdLogMessage(line, at, backlogOnly));
        }
    };
    char line[512];
    if (Has(target, F::CaughtByAir)) {
        std::snprintf(line, sizeof line, kAirLine, actor->GetDisplayName());
        write(line, !Has(target, F::SeenAtEnd | F::SeenAtWarp));
        return;
    }
    const CActor* source = AsActor(source_);
    // An actor blown by its own action, or by a source that is no actor, gets the plain line that
    // names no other party.
    if (source != nullptr && source != actor) {
        const std::string sourceName = source->GetDisplayName();
        std::snprintf(line, sizeof line, kBlownByLine, sourceName.c_str(), actor->GetDisplayName(),
                      target.result.hitPointsLost);
    } else {
        std::snprintf(line, sizeof line, kTakenLine, actor->GetDisplayName(), target.result.hitPointsLost);
    }
    write(line, !Has(target, F::SeenAtStart | F::SeenAtEnd));
    const CActor* collided = AsActor(target.collided);
    if (!Has(target, F::HitActor) || collided == nullptr) {
        return;
    }
    if (source_ != collided) {
        const std::string blownName = actor->GetDisplayName();
        std::snprintf(line, sizeof line, kBlownIntoLine, blownName.c_str(), collided->GetDisplayName(),
                      target.collidedResult.hitPointsLost);
    } else {
        std::snprintf(line, sizeof line, kTakenLine, collided->GetDisplayName(),
                      target.collidedResult.hitPointsLost);
    }
    write(line, !Has(target, F::CollidedSeen));
}

// Reached for any flight with a collision flag left, and the seal then falls whatever the damage
// came to.
void CBlowOutAction::ApplyResults(int index) {
    const BlowOutTarget& target = targets_[static_cast<std::size_t>(index)];
    CAttackMethod::ApplyResultToTarget(target.object, target.result);
    CActor* blown = AsActor(target.object);
    if (knockOffSeal && blown != nullptr && blown->GetStatus().category == eActorCategory::Player) {
        KnockOffSeal(*blown);
    }
    if (target.collided != nullptr) {
        CAttackMethod::ApplyResultToTarget(target.collided, target.collidedResult);
    }
}

void CBlowOutAction::KnockOffSeal(CActor& player) {
    // One entry per seal, not per piece, so each has an equal share in the draw: with 3 on the
    // weapon and 1 on the shield, the weapon loses one in 3 of 4 cases.
    std::vector<std::pair<IItemImpl*, int>> seals;
    for (const int slot : {SlotWeapon, SlotShield, SlotAmulet}) {
        if (IItemImpl* piece = player.GetEquipment(slot)) {
            for (int index = 0; index < static_cast<int>(piece->Seals().size()); ++index) {
                seals.emplace_back(piece, index);
            }
        }
    }
    CDungeonItemManager* items = GetDungeonItemManager();
    // Has to come before the draw, which would otherwise take a remainder by zero, and before the
    // removal, so that no seal is taken without a manager to make its orb.
    if (seals.empty() || items == nullptr) {
        return;
    }
    const auto [piece, index] = seals[GetActorWorld().GetRandom().Next() % seals.size()];
    // Read before RemoveSealAt, after which the index no longer refers to this seal.
    const int seal = piece->Seals()[static_cast<std::size_t>(index)];
    piece->RemoveSealAt(index);
    player.RecalcStats();
    if (IItemImpl* orb = items->CreateItem(eItemCategory::Orb, seal)) {
        PushItemActionParallel(new CDropItemAction(player.GetCellPosition(), orb, 0));
    }
}

void CBlowOutAction::StepObject(IGameObj* object, CCell* cell) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr || cell == nullptr) {
        return;
    }
    // Read before PutObject moves the object, since MarkAround needs the cell it came from.
    const TaPoint from = object->GetCellPosition();
    map->PutObject(*object, cell->GetX(), cell->GetY());
    if (CActor* actor = AsActor(object)) {
        actor->UpdateCurrentRoom();
        if (actor->GetStatus().category == eActorCategory::Player) {
            map->RefreshSight();
        }
        MarkAround(*map, *actor, PointOf(*cell), from);
    }
}

// Unlike StepObject, this also places the picture, turns an actor south and marks the cell for the
// player's side whatever its terrain.
void CBlowOutAction::MoveToWarpCell(IGameObj* object, CCell* cell) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr || cell == nullptr) {
        return;
    }
    const TaPoint from = object->GetCellPosition();
    map->PutObject(*object, cell->GetX(), cell->GetY());
    const std::array<float, 2> to = CellPixel(*object, *cell);
    object->SetPixelPosition(to[0], to[1]);
    if (CActor* actor = AsActor(object)) {
        actor->GetStatus().facing = eDirectionType::South;
        actor->ChangeMotion(eDirectionType::South);
        actor->UpdateCurrentRoom();
        if (actor->GetStatus().category == eActorCategory::Player) {
            map->RefreshSight();
        }
        if (actor->IsPlayerSide()) {
            map->MarkSeen(PointOf(*cell), from);
        }
    }
}

void CBlowOutAction::Conclude() {
    // An actor can be blown itself and also be struck by others; the set handles it once, so its
    // death is registered once.
    std::set<CActor*> looked;
    for (const BlowOutTarget& target : targets_) {
        for (IGameObj* object : {target.object, target.collided}) {
            CActor* actor = AsActor(object);
            if (actor == nullptr || !looked.insert(actor).second) {
                continue;
            }
            if (actor->GetStatus().hitPoints > 0) {
                actor->ChangeMotion(actor->GetStatus().facing);
                continue;
            }
            DeadInfo death;
            death.victim = actor;
            death.killer = source_;
            death.visible = IsVisible() ? 1 : 0;
            death.attackKind = hitKind;
            death.attackId = static_cast<std::int16_t>(attackId);
            // SumVictimExperience skips records whose flags are 0.
            death.flags = 1;
            RegisterDeath(death);
        }
    }
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        map->ClearTransitMarks();
    }
}
