/*
 * Blows the actors on one of eight lines away from the user and may shake carried items loose from
 * them. Prepare fixes the direction, the end cell and the list of landings; the later steps read
 * these fields and do not change them, so it has to run before Execute. Execute then takes one of
 * two routes. The shown one queues pictures, sounds and calls bound to this object at set times,
 * and the hidden one applies the same landing and item steps at once. Both go through LandActors
 * for the final cells and collision damage, and through ScatterItems for the belongings.
 */
#include "rules/character/WindStorm.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numbers>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/place/WarpAction.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

using Direction = eDirectionType::Value;

constexpr int kOpeningEffect = 71;
constexpr int kWindEffect = 318;
constexpr int kWindSound = 73;
constexpr int kBreakEffect = 90;
constexpr int kBreakSound = 50;
constexpr int kSkillVoice = 3;
constexpr int kAttackClip = 8;
constexpr int kBreakPercent = 10;
constexpr float kFrame = 0.0333333f;
constexpr float kFlightStart = 0.1333333f;
constexpr float kSecondsPerCell = 0.1f;
constexpr float kArcHeight = 80;
constexpr float kWindLift = 80;
constexpr std::uint32_t kCarriedCategories = 1023;

// The chance is held against a roll from 1 to 100; the other two bound how many items are drawn
// once the roll succeeds.
struct Scatter {
    int chance;
    int minimum;
    int maximum;
};

// By rank, Rank01 to Rank06.
constexpr int kRates[] = {0, 0, 20, 20, 20, 20};
// A zero chance cannot succeed, because the roll starts at 1, so the first two rows scatter
// nothing.
constexpr Scatter kScatter[] = {{0, 0, 0}, {0, 0, 0}, {25, 1, 3}, {50, 1, 4}, {75, 2, 5}, {75, 2, 5}};

// Ranks outside the tables take the nearest row: −1 reads row 0 and 9 reads row 5. Both tables
// need the same number of rows, as the bound comes from kRates alone.
int RankIndex(int rank) {
    return std::clamp(rank, 0, static_cast<int>(std::size(kRates)) - 1);
}

TaPoint Step(TaPoint cell, Direction direction) {
    return {cell.x + DirectionDx(direction), cell.y + DirectionDy(direction)};
}

// West points along the picture's own axis; the other directions turn it by quarter-π steps.
float RotationFor(Direction direction) {
    constexpr float kQuarter = std::numbers::pi_v<float> / 4;
    // The added 2 makes West's value wrap round to 0, so no turn is applied to it.
    return static_cast<float>((direction + 2) % eDirectionType::MaxDirection) * kQuarter;
}

// A missing cell counts as a stop, which is what ends a trace without a length limit. A landform
// stops the wind when the landform service says items cannot pass it; without that service
// landforms are ignored.
bool StopsWind(const CDungeonMap& map, TaPoint at) {
    const CCell* cell = map.GetCell(at.x, at.y);
    if (cell == nullptr || cell->IsWall()) {
        return true;
    }
    const IMapLandforms* landforms = map.GetServices().landforms;
    const IGameObj* feature = cell->GetOccupant(eGameObjType::Landform);
    return feature != nullptr && landforms != nullptr && !landforms->LetsItemsPass(*feature);
}

// These actors stay where they are, and the ones behind them pile up in front. From Rank05 the
// caller skips this test.
bool Resists(const CActor& actor) {
    return actor.HasOrb(SlotShield, eOrbType::Heavy) || actor.HasOrb(SlotAmulet, eOrbType::WeightUp);
}

// Wider than Resists: Heavy on the weapon, or on the amulet, does not hold the actor in place, yet
// it keeps the items from being shaken out.
bool KeepsItems(const CActor& actor) {
    return actor.HasOrb(SlotWeapon, eOrbType::Heavy) || actor.HasOrb(SlotShield, eOrbType::Heavy) ||
           actor.HasOrb(SlotAmulet, eOrbType::Heavy) || actor.HasOrb(SlotAmulet, eOrbType::WeightUp);
}

// Tells whether the actor can remain on the cell's terrain. A missing cell gives false, which
// sends a landing actor to the warp instead.
bool MayStand(const CActor& actor, const CCell* cell) {
    return cell != nullptr && actor.GetAttribute(cell->GetTerrainClass()) >= 1;
}

// A Sukima item qualifies only with the Protected flag; items of other categories need just the
// Fragile seal, own or effective.
bool Breaks(const IItemImpl& item) {
    const bool container = item.Category() == eItemCategory::Sukima;
    return (!container || item.HasFlag(ItemFlag::Protected)) &&
           (item.HasSeal(eOrbType::Fragile) || item.HasEffectiveSeal(eOrbType::Fragile));
}

// Cells are 100 pixels wide and high, and the object's own draw offset is added: cell (3, 4) with
// offset (50, 20) gives (350, 420).
std::array<float, 2> LandingPixel(const IGameObj& object, TaPoint cell) {
    const std::array<float, 2>& offset = object.GetDrawOffset();
    return {static_cast<float>(cell.x * 100) + offset[0], static_cast<float>(cell.y * 100) + offset[1]};
}

// The format must hold exactly one %s. Text longer than 255 bytes is cut off.
std::string Line(const char* format, const char* name) {
    char line[256];
    std::snprintf(line, sizeof line, format, name);
    return line;
}

}  // namespace

int WindStorm::RateFor(int rank) {
    return kRates[RankIndex(rank)];
}

// The user must stand in a room and the target be at most five cells away: 5 < 6 passes, 6 < 6
// does not. This limits the choice of target, not how far the wind then blows.
bool WindStorm::CanTarget(CActor* user, IGameObj* target) const {
    const CDungeonMap* map = GetMap();
    if (user == nullptr || target == nullptr || map == nullptr) {
        return false;
    }
    const TaPoint at = user->GetCellPosition();
    const CCell* cell = map->GetCell(at.x, at.y);
    if (cell == nullptr || cell->GetRoomIndex() < 0) {
        return false;
    }
    return GetDistance(at, target->GetCellPosition()) < kRange + 1;
}

// The order matters: the trace needs direction_, and both the distance and the collecting need the
// end_ that the trace leaves. The early return comes before anything is changed.
bool WindStorm::Prepare() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || target == nullptr || map == nullptr) {
        return false;
    }
    FaceTarget(user, target);
    FaceTarget(target, user);
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    direction_ = VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    TraceWind(*map);
    distance_ = GetDistance(from, end_);
    CollectBlown(*map);
    return true;
}

void WindStorm::TraceWind(const CDungeonMap& map) {
    const bool limited = GetUser()->GetStatus().rank <= eActorRank::Rank03;
    TaPoint cell = GetUser()->GetCellPosition();
    // If the very first cell stops the wind, the end stays on the user's own cell, the distance is
    // 0 and nobody is blown.
    end_ = cell;
    // The trace ends at the map's edge as at a wall.
    for (int accepted = 1; !(limited && accepted >= kShortTrace); ++accepted) {
        cell = Step(cell, direction_);
        if (StopsWind(map, cell)) {
            break;
        }
        // Set after the test, so end_ is the last open cell and not the one that stopped the wind.
        end_ = cell;
    }
}

// Walks from the far end back to the user, handing out landing cells as it goes. With the user at
// 0, the end at 8 and actors at 6 and 3, the first lands on 8 and the second on 7. If an actor at
// 5 resists, the one at 3 lands on 4 instead.
void WindStorm::CollectBlown(const CDungeonMap& map) {
    blown_.clear();
    const bool strongest = GetUser()->GetStatus().rank >= eActorRank::Rank05;
    const Direction back = OppositeDirection(direction_);
    const TaPoint user = GetUser()->GetCellPosition();
    TaPoint landing = end_;
    // Stepping back is certain to meet the user's cell, because end_ was reached from it by whole
    // steps in direction_. The user is therefore left out of the list.
    for (TaPoint cell = end_; cell != user; cell = Step(cell, back)) {
        const CCell* place = map.GetCell(cell.x, cell.y);
        CActor* actor = place != nullptr ? AsActor(place->GetOccupant(eGameObjType::Actor)) : nullptr;
        if (actor == nullptr) {
            continue;
        }
        if (!strongest && Resists(*actor)) {
            // The resisting actor keeps its cell, so the next free landing is the one directly on
            // the user's side of it.
            landing = Step(cell, back);
            continue;
        }
        // The landing may equal the actor's present cell, when it already stands as far along as
        // it can get; it is still recorded and can still collide.
        blown_.push_back({actor, landing});
        landing = Step(landing, back);
    }
}

// Without a command queue there is nothing to play into, so the hidden route is taken even if the
// target is in view.
void WindStorm::Execute() {
    IGameObj* target = GetTarget();
    if (GetCommands() != nullptr && (IsShownFlag() || (target != nullptr && IsSeen(*target)))) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

void WindStorm::ExecuteShown() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    PushHitEffect(user, GetCommands(), kOpeningEffect, 0);
    PushLogMessage(Line("%sは天狗のうちわで暴風を吹き荒らした！", user->GetDisplayName()), false, 0);
    Append(new CCmdIdleAnim(target, 0, true));
    PushStopDashCall(target, 0);
    user->GetStatus().facing = direction_;
    Append(new CCmdAttackAnim(user, false, 0, kAttackClip));
    Append(new CCmdSystemVoice(user, kSkillVoice, 0, false, false));
    Append(new CCmdPlaySE(kWindSound, kFrame));
    PushWindEffect(kFrame);
    Append(new CCmdIdleAnim(user, 0.4333334f, true));
    // The landing waits for the longest flight. With flights ending at 0.33 and 0.53 seconds,
    // everyone is settled at 0.73 and the items follow at 0.93.
    float latest = 0;
    for (const Blown& record : blown_) {
        latest = std::max(latest, PushFlight(record));
    }
    const float landing = latest + 0.2f;
    Append(new CCmdCallFunction(RunnableMethod<WindStorm>::Create(this, &WindStorm::LandActors), landing));
    // The item rolls are made now, while queueing, before any queued step has moved an actor; just
    // the drops and breakages wait for the delay.
    ScatterItems(landing + 0.2f, false);
}

void WindStorm::PushWindEffect(float at) {
    CDungeonMap* map = GetMap();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* wind = objects != nullptr ? objects->CreateEffect(kWindEffect) : nullptr;
    if (wind == nullptr) {
        return;
    }
    const std::array<float, 2> origin = GetUser()->GetPixelPosition();
    wind->SetPixelPosition(origin[0], origin[1]);
    wind->SetAnchor(0.5f, 0.5f);
    wind->SetScale(3, 3);
    wind->SetRotation(RotationFor(direction_));
    wind->SetPriority(static_cast<eGameObjPriority>(3));
    // A short wind plays faster: a distance of 2 gives 1 + 0.4 × 3 = 2.2, while 5 cells or more
    // give 1.
    wind->SetMotionSpeed(distance_ <= kRange ? 1 + 0.4f * static_cast<float>(kRange - distance_) : 1);
    Append(new CCmdPlayOneShotEffect(wind, at));
    const float stepX = static_cast<float>(DirectionDx(direction_) * 100);
    const float stepY = static_cast<float>(DirectionDy(direction_) * 100);
    // The picture travels at most six cells, however long the trace was: a distance of 2 gives 3,
    // a distance of 9 gives 6.
    const float reach = static_cast<float>(std::min(distance_, kRange) + 1);
    Append(new CCmdMoveLocation(wind, {origin[0] + 0.5f * stepX, origin[1] + 0.5f * stepY - kWindLift},
                                {origin[0] + reach * stepX, origin[1] + reach * stepY - kWindLift}, at,
                                0.8000001f, 0));
}

// Queues one actor's flight from its present cell and pixel position, so it must run before the
// queued steps begin to move the actor. Four cells end at 4 × 0.1 + 0.1333 = 0.5333 seconds. A
// landing on the present cell queues no steps but still gets the arc, the pose and the message.
float WindStorm::PushFlight(const Blown& record) {
    CActor* actor = record.actor;
    const TaPoint from = actor->GetCellPosition();
    const int cells = GetDistance(from, record.landing);
    const float end = kSecondsPerCell * static_cast<float>(cells) + kFlightStart;
    const std::array<float, 2> start = actor->GetPixelPosition();
    const std::array<float, 2> land = LandingPixel(*actor, record.landing);
    Append(new CCmdParabolicMove(actor, {start[0], start[1]}, {land[0], land[1]}, kArcHeight, kFlightStart,
                                 end));
    // The actor's map cell follows its picture, so room and sight change during the flight. For
    // four cells the steps fall at about 0.13, 0.23, 0.33 and 0.43 seconds, the last one before
    // the arc ends.
    TaPoint cell = from;
    for (int k = 0; k < cells; ++k) {
        cell = Step(cell, direction_);
        Append(new CCmdCallFunction(
            RunnableMethod<WindStorm, CActor*, TaPoint>::Create(this, &WindStorm::StepActor, actor, cell),
            kSecondsPerCell * static_cast<float>(k) + kFlightStart));
    }
    FaceTarget(actor, GetUser());
    Append(new CCmdDamageAnim(actor, false, kFlightStart));
    Append(new CCmdIdleAnim(actor, end + kFlightStart, true));
    PushLogMessage(Line("%sは暴風で吹き飛ばされた！", actor->GetDisplayName()), false, end);
    return end;
}

// Landing comes first, so the item step already sees the actors on their new cells.
void WindStorm::ExecuteHidden() {
    LandActors();
    ScatterItems(0, true);
}

// Runs from the queue, once for each cell of the flight. Cells are marked as seen only for the
// player's side, and only where the actor could stand, so flying over other terrain reveals
// nothing here.
void WindStorm::StepActor(CActor* actor, TaPoint cell) {
    CDungeonMap* map = GetMap();
    const CCell* place = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
    if (place == nullptr) {
        return;
    }
    const TaPoint previous = actor->GetCellPosition();
    map->PutObject(*actor, cell.x, cell.y);
    actor->UpdateCurrentRoom();
    if (actor->GetStatus().category == eActorCategory::Player) {
        map->RefreshSight();
    }
    if (actor->IsPlayerSide() && MayStand(*actor, place)) {
        map->MarkSeen(cell, previous);
    }
}

// Settles everyone in list order, farthest first, so that when an actor is checked for a collision
// the one ahead of it has already been dealt with.
void WindStorm::LandActors() {
    CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return;
    }
    for (const Blown& record : blown_) {
        CActor& actor = *record.actor;
        if (actor.GetStatus().category == eActorCategory::Player) {
            map->RefreshSight();
        }
        actor.UpdateCurrentRoom();
        if (actor.IsPlayerSide()) {
            map->MarkSeen(actor.GetCellPosition(), std::nullopt);
        }
        // An actor that cannot stay on the landing's terrain is warped away rather than placed
        // there.
        if (!MayStand(actor, map->GetCell(record.landing.x, record.landing.y))) {
            PushItemActionParallel(new CWarpAction(&actor));
        } else {
            map->PutObject(actor, record.landing.x, record.landing.y);
            const std::array<float, 2> land = LandingPixel(actor, record.landing);
            actor.SetPixelPosition(land[0], land[1]);
        }
        ApplyCollision(record);
    }
}

// Looks one cell past the recorded landing, so a warped actor is judged by it too. A wall or an
// actor there costs 10 points; the map's edge or a landform that merely stopped the wind costs
// nothing. LandActors has already checked the map.
void WindStorm::ApplyCollision(const Blown& record) {
    const CDungeonMap* map = GetMap();
    const TaPoint beyond = Step(record.landing, direction_);
    const CCell* cell = map->GetCell(beyond.x, beyond.y);
    if (cell == nullptr || (!cell->IsWall() && cell->GetOccupant(eGameObjType::Actor) == nullptr)) {
        return;
    }
    CActor& actor = *record.actor;
    AttackInfo attack;
    attack.attacker = GetUser();
    attack.target = &actor;
    attack.hitKind = AttackFixed;
    attack.damageKind = DamageStrike;
    attack.effectKind = EffectHitPoints;
    attack.damage = kCollisionDamage;
    DamageResult result;
    result.landed = 1;
    result.attackId = kKind;
    actor.ResolveAttack(attack, result);
    actor.ApplyResult(result);
    // A survivor gets the damage line; a death is instead handed to the turn order, with the user
    // as killer.
    if (actor.GetStatus().hitPoints > 0) {
        char line[256];
        std::snprintf(line, sizeof line, "%sは<color = 255, 130, 140>%d</color>のダメージをうけた",
                      actor.GetDisplayName(), result.hitPointsLost);
        PostMessage(line, false);
        return;
    }
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        DeadInfo death;
        death.victim = &actor;
        death.killer = GetUser();
        death.visible = 1;
        death.attackKind = AttackFixed;
        death.attackId = kKind;
        death.flags = 1;
        turns->AddDeadInfo(death);
    }
}

void WindStorm::ScatterItems(float delay, bool atOnce) {
    for (const Blown& record : blown_) {
        ScatterFrom(*record.actor, delay, atOnce);
    }
}

// Passes several gates before drawing items: the orbs that keep them, the LostRes roll, the rank's
// chance and a non-empty inventory. Leaving at an early gate also skips the later random draws.
void WindStorm::ScatterFrom(CActor& actor, float delay, bool atOnce) {
    auto& random = GetActorWorld().GetRandom();
    const bool strongest = GetUser()->GetStatus().rank >= eActorRank::Rank05;
    if (!strongest && KeepsItems(actor)) {
        return;
    }
    const int guards = actor.CountOrb(SlotAll, eOrbType::LostRes);
    // One LostRes orb blocks remainders 0 to 49, which is half of them; two give 100, which
    // exceeds every remainder, so nothing is lost.
    if (guards > 0 && 50 * guards > static_cast<int>(random.Next() % 100)) {
        return;
    }
    const Scatter& row = kScatter[RankIndex(GetUser()->GetStatus().rank)];
    if (random.NextInt(1, 100) >= row.chance) {
        return;
    }
    std::vector<IItemImpl*> items;
    if (!actor.CollectInventoryByCategory(items, kCarriedCategories) || items.empty()) {
        return;
    }
    // Taking from the back of a shuffled list gives a random choice without repeats. If 5 are to
    // fall and 3 are carried, the loop stops after 3.
    ShuffleForward(std::span<IItemImpl*>(items), random);
    const int count = random.NextInt(row.minimum, row.maximum);
    const CDungeonMap* map = GetMap();
    const TaPoint at = actor.GetCellPosition();
    const bool onMap = map != nullptr && map->GetCell(at.x, at.y) != nullptr;
    for (int n = 0; n < count && !items.empty(); ++n) {
        IItemImpl* item = items.back();
        items.pop_back();
        // A broken item is gone: it is not dropped as well.
        const bool broken = onMap && Breaks(*item) && static_cast<int>(random.Next() % 100) < kBreakPercent;
        // The same handler serves both routes, called directly when atOnce is set and through the
        // queue otherwise.
        const auto handle = broken ? &WindStorm::BreakItem : &WindStorm::DropAtEnd;
        if (atOnce) {
            (this->*handle)(&actor, item);
            continue;
        }
        if (broken) {
            // The map is known to exist here, since broken can be true only when onMap is.
            // Visibility is asked for the actor's cell, while the burst appears on the end cell.
            if (map->IsVisible(actor, at)) {
                if (IGameObj* burst = CreateEffectAt(end_, kBreakEffect, 1, 50, 30)) {
                    burst->SetPriority(eGameObjPriority::Top);
                    Append(new CCmdPlayEffect(burst, nullptr, false, delay, CCmdPlayEffect::kUntilClipEnds));
                }
            }
            Append(new CCmdPlaySE(kBreakSound, delay));
        }
        // The item stays in the inventory until this call runs, as the handlers do the removing.
        Append(new CCmdCallFunction(
            RunnableMethod<WindStorm, CActor*, IItemImpl*>::Create(this, handle, &actor, item), delay));
    }
}

// Takes the item from its owner before the drop is queued, so it is not carried and on the floor
// together. Items from all blown actors aim for the same end cell.
void WindStorm::DropAtEnd(CActor* owner, IItemImpl* item) {
    owner->Inventory().Remove(item);
    PushItemActionParallel(new CDropItemAction(end_, item, 0));
}

void WindStorm::BreakItem(CActor* owner, IItemImpl* item) {
    owner->Inventory().Remove(item);
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item, false);
    }
}
