/*
 * Hurls an actor standing beside the user at another actor or at a trap on the floor. CanTarget
 * asks whether any such throw exists; Prepare gathers the choices, draws one and records it in
 * throw_ with its landing cell. IsShown and Execute work from that record, so Prepare has to come
 * first. A shown throw queues flight, collision and landing as commands at fixed times, while a
 * hidden one applies the hits and the landing at once. With a landing cell both routes end in
 * Land; without one the thrown actor is moved by a random pick or a warp.
 */
#include "rules/character/LongCast.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/DimnessCommand.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "map/Room.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/place/WarpAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/DungeonCamera.h"
#include "world/TurnOrder.h"

namespace {

using Point2f = std::array<float, 2>;

constexpr std::array<int, 5> kReach = {5, 5, 10, 15, 20};
// The first ring (West, then clockwise), then the second (two West, then clockwise); −y is North.
constexpr std::array<TaPoint, 24> kRings = {{{-1, 0}, {-1, -1}, {0, -1}, {1, -1},  {1, 0},   {1, 1},
                                             {0, 1},  {-1, 1},  {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2},
                                             {0, -2}, {1, -2},  {2, -2}, {2, -1},  {2, 0},   {2, 1},
                                             {2, 2},  {1, 2},   {0, 2},  {-1, 2},  {-2, 2},  {-2, 1}}};
// Entries 0 to 7 of kRings are the eight neighbours, entries 8 to 23 the ring around them.
// GrabCells walks only the first part and FindLanding tries the parts in turn, so entries must not
// move across this border.
constexpr std::size_t kFirstRing = 8;
constexpr int kLitFloor = 0x08;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kCollisionPower = 10;
constexpr int kRoomPlaceWithoutFeature = 0x10;
constexpr int kPremonitionHold = 75;
// Seconds from the start of the presentation: grip 0.267, lift-off 0.667, impact 1.067, priority
// back 1.167, end of the bounce 1.267. They must stay in ascending order, as the flight runs from
// lift-off to impact and the bounce from impact to kBounced.
constexpr float kGrip = 16.0f / 60.0f;
constexpr float kLiftOff = 40.0f / 60.0f;
constexpr float kImpact = 64.0f / 60.0f;
constexpr float kPriorityBack = 70.0f / 60.0f;
constexpr float kBounced = 76.0f / 60.0f;
// This and kReappear are added to the time the flight ends: after an impact at 1.067 s the smoke
// comes at 1.167 s and the actor at 1.367 s.
constexpr float kSmokeAfter = 0.1f;
constexpr float kReappear = 0.3f;
constexpr float kRaise = 85;
constexpr float kActorRaise = 185;
constexpr float kFlightHeight = 275;
constexpr float kBounceHeight = 75;
constexpr float kTwoTurns = 12.566371f;
constexpr float kSmokeRaise = 42;

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

// The list must not be empty, since the remainder by a size of zero is undefined. A draw is spent
// even on a list of one.
template <typename T>
T Pick(const std::vector<T>& list) {
    return list[Random().Next() % list.size()];
}

TaPoint Offset(TaPoint at, TaPoint by) {
    return {at.x + by.x, at.y + by.y};
}

// A cell is 100 pixels wide and high: cell (3, 4) gives (300, 400) plus the object's own draw
// offset.
Point2f CellPixel(const IGameObj& object, TaPoint cell) {
    const std::array<float, 2>& offset = object.GetDrawOffset();
    return {static_cast<float>(cell.x * 100) + offset[0], static_cast<float>(cell.y * 100) + offset[1]};
}

// Pixel y grows downward, so raising subtracts: y 400 raised by 85 is 315.
Point2f Raised(Point2f point, float by) {
    return {point[0], point[1] - by};
}

bool IsPartyMember(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

// Gives null for a null object, for anything that is not a floor item and for items of other
// categories, so it also serves as the test for a trap destination.
const IItemImpl* TrapOf(const IGameObj* object) {
    const auto* floorItem = dynamic_cast<const CItem*>(object);
    const IItemImpl* item = floorItem != nullptr ? floorItem->Content() : nullptr;
    return item != nullptr && item->Category() == eItemCategory::Trap ? item : nullptr;
}

// The neighbour cells of the user a grab reaches: inside the map, both corners open.
std::vector<CCell*> GrabCells(const CDungeonMap& map, const CActor& user) {
    const TaPoint at = user.GetCellPosition();
    const CCell* origin = map.GetCell(at.x, at.y);
    std::vector<CCell*> cells;
    // A user whose own cell is not on the map has no origin to test against and gets an empty
    // list.
    for (std::size_t i = 0; i < kFirstRing; ++i) {
        const TaPoint next = Offset(at, kRings[i]);
        CCell* cell = const_cast<CDungeonMap&>(map).GetCell(next.x, next.y);
        if (cell != nullptr && origin != nullptr && CCell::IsNeighbourBothCornersOpen(cell, origin, map)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool IsGrabbable(const CDungeonMap& map, const CActor& user, const IGameObj& target) {
    const TaPoint at = target.GetCellPosition();
    const std::vector<CCell*> cells = GrabCells(map, user);
    return std::any_of(cells.begin(), cells.end(),
                       [at](const CCell* cell) { return cell->GetX() == at.x && cell->GetY() == at.y; });
}

// The actors that could be thrown at the target, which is why the target itself is left out.
std::vector<CActor*> GrabbableNeighbours(const CDungeonMap& map, const CActor& user, const IGameObj* target) {
    std::vector<CActor*> found;
    for (const CCell* cell : GrabCells(map, user)) {
        CActor* actor = AsActor(cell->GetOccupant(eGameObjType::Actor));
        if (actor != nullptr && actor != &user && actor != target &&
            LongCast::IsThrowCandidate(*actor, user)) {
            found.push_back(actor);
        }
    }
    return found;
}

std::vector<IGameObj*> FloorTraps(const CDungeonMap& map) {
    std::vector<IGameObj*> traps;
    const CGameObjManager* objects = map.GetServices().objects;
    if (objects == nullptr) {
        return traps;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
        const TaPoint at = object->GetCellPosition();
        const CCell* cell = map.GetCell(at.x, at.y);
        // A trap with an actor on it is left out, so it is not offered as a destination.
        if (TrapOf(object) != nullptr && cell != nullptr &&
            cell->GetOccupant(eGameObjType::Actor) == nullptr) {
            traps.push_back(object);
        }
    }
    return traps;
}

bool IsInUnenteredMonsterHouse(const CDungeonMap& map, const IGameObj& object) {
    const IRoomStage* rooms = GetBehaviorServices().rooms;
    if (rooms == nullptr || rooms->IsMonsterHouseEntered()) {
        return false;
    }
    const TaPoint at = object.GetCellPosition();
    const int index = map.GetRoomIndex(at.x, at.y);
    const std::vector<CRoom>& all = map.GetRooms();
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. A cell that has no valid room index counts as outside any monster house.
    return index >= 0 && static_cast<std::size_t>(index) < all.size() &&
           all[static_cast<std::size_t>(index)].kind == eRoomType::MonsterHouse;
}

// The format must contain %s: without it find returns npos and replace throws std::out_of_range.
// Only the first one is filled in.
std::string Named(const char* format, const IGameObj& a) {
    std::string line = format;
    return line.replace(line.find("%s"), 2, a.GetDisplayName());
}

std::string ThrowLine(const IGameObj& user, const IGameObj& thrown, const IGameObj& destination) {
    return std::string(user.GetDisplayName()) + "は" + thrown.GetDisplayName() + "を" +
           destination.GetDisplayName() + "に投げつけた！";
}

}  // namespace

struct LongCast::Choices {
    std::vector<CActor*> neighbours;
    std::vector<IGameObj*> monsterHouse;
    std::vector<IGameObj*> actors;
    std::vector<IGameObj*> traps;
};

LongCast::LongCast(int rank) {
    rangeType = RangeSquare;
    range = ReachOfRank(rank);
    reach = range;
    useRate = 30;
}

// The clamp works at both ends: rank -1 reads entry 0 and reaches 5, rank 3 reaches 15, and rank 6
// is brought down to entry 4 and reaches 20.
int LongCast::ReachOfRank(int rank) {
    // The table stops at Rank05; a Rank06 thrower keeps its reach.
    return kReach[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<int>(kReach.size()) - 1))];
}

// Serves both for actors to be thrown and for actors to be thrown at. A Friend may use only
// hostile ones, while a user of another category has no such limit. Stealth hides an actor except
// on a lit floor; StealthEx and Sheltered rule it out even there.
bool LongCast::IsThrowCandidate(const CActor& actor, const CActor& user) {
    if (actor.GetStatus().hitPoints <= 0 || actor.HasCondition(eConditionType::Sheltered) ||
        actor.HasCondition(eConditionType::StealthEx)) {
        return false;
    }
    if (user.GetStatus().category == eActorCategory::Friend && !actor.IsHostile()) {
        return false;
    }
    const bool lit = (GetActorWorld().GetFloorFlags() & kLitFloor) != 0;
    return lit || !actor.HasCondition(eConditionType::Stealth);
}

// Must agree with Collect, which applies the same tests: either a neighbour can be thrown at the
// target, or the target can be grabbed itself and some other actor or trap lies in range. If the
// two drift apart, Prepare may fail for a target accepted here. Nothing random is drawn, so asking
// has no effect on later rolls.
bool LongCast::CanTarget(CActor* user, IGameObj* target) const {
    const CDungeonMap* map = GetMap();
    if (user == nullptr || AsActor(target) == nullptr || map == nullptr) {
        return false;
    }
    if (!GrabbableNeighbours(*map, *user, target).empty()) {
        return true;
    }
    if (!IsGrabbable(*map, *user, *target)) {
        return false;
    }
    for (const CActor* other : GetActorWorld().GetActors()) {
        if (other != user && other != target && IsThrowCandidate(*other, *user) && IsInRange(other, user)) {
            return true;
        }
    }
    const std::vector<IGameObj*> traps = FloorTraps(*map);
    return std::any_of(traps.begin(), traps.end(),
                       [&](const IGameObj* trap) { return IsInRange(trap, user); });
}

LongCast::Choices LongCast::Collect(const CActor& user, const CActor& target) const {
    const CDungeonMap& map = *GetMap();
    Choices choices;
    choices.neighbours = GrabbableNeighbours(map, user, &target);
    // The remaining lists hold places to throw the target at, so they stay empty when the target
    // itself is out of grabbing reach. Neighbours can still be thrown at it from afar.
    if (!IsGrabbable(map, user, target)) {
        return choices;
    }
    // Whatever lies in a monster house not yet entered goes into one list, actor or trap alike,
    // because ChooseThrow prefers that room to everything else.
    const auto sort = [&](IGameObj* object, std::vector<IGameObj*>& otherwise) {
        (IsInUnenteredMonsterHouse(map, *object) ? choices.monsterHouse : otherwise).push_back(object);
    };
    for (CActor* other : GetActorWorld().GetActors()) {
        if (other != &user && other != &target && IsThrowCandidate(*other, user) && IsInRange(other, &user)) {
            sort(other, choices.actors);
        }
    }
    for (IGameObj* trap : FloorTraps(map)) {
        if (IsInRange(trap, &user)) {
            sort(trap, choices.traps);
        }
    }
    return choices;
}

bool LongCast::Prepare() {
    // Cleared before the checks, so a failed preparation leaves no earlier throw behind; Execute
    // returns at once on an empty record.
    throw_ = Throw{};
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    const CDungeonMap* map = GetMap();
    if (user == nullptr || target == nullptr || map == nullptr) {
        return false;
    }
    const TaPoint at = target->GetCellPosition();
    if (map->GetCell(at.x, at.y) == nullptr) {
        return false;
    }
    Choices choices = Collect(*user, *target);
    return ChooseThrow(choices, *target);
}

// Monster house first, then actors or neighbours, and traps only when none of the others exist.
// The coin is tossed only if both actors and neighbours are present. With one actor and two
// neighbours, the target flies at the actor half the time, and otherwise one of the neighbours, a
// quarter each, flies at the target.
bool LongCast::ChooseThrow(Choices& choices, CActor& target) {
    if (!choices.monsterHouse.empty()) {
        SetThrow(Pick(choices.monsterHouse), &target);
    } else if (!choices.actors.empty() && (choices.neighbours.empty() || Random().NextBool())) {
        SetThrow(Pick(choices.actors), &target);
    } else if (!choices.neighbours.empty()) {
        SetThrow(&target, Pick(choices.neighbours));
    } else if (!choices.traps.empty()) {
        SetThrow(Pick(choices.traps), &target);
    } else {
        return false;
    }
    return true;
}

void LongCast::SetThrow(IGameObj* destination, CActor* thrown) {
    // The base set-up runs again with the thrown actor as target, because that may be a neighbour
    // and not the target the skill was started with.
    CAttackMethod::Setup(GetUser(), thrown, GetCommands());
    throw_ = Throw{thrown, destination, std::nullopt};
    if (destination != nullptr && thrown != nullptr) {
        throw_.landing = FindLanding(*destination, *thrown);
    }
}

// Draws the cell where the thrown actor comes to rest, or nothing if none can be entered. It is
// settled during preparation, so IsShown can take it into account and both routes land in the same
// place.
std::optional<TaPoint> LongCast::FindLanding(const IGameObj& destination, const CActor& thrown) const {
    const CDungeonMap* map = GetMap();
    const TaPoint at = destination.GetCellPosition();
    if (map == nullptr) {
        return std::nullopt;
    }
    const auto enterable = [&](TaPoint cell) {
        return CCell::CanEnter(map->GetCell(cell.x, cell.y), thrown, *map, false);
    };
    // A trap is hit only by landing on it, so its own cell is the sole candidate and no neighbour
    // replaces it.
    if (TrapOf(&destination) != nullptr) {
        return enterable(at) ? std::optional<TaPoint>(at) : std::nullopt;
    }
    // The outer ring counts only if the inner one offers nothing: with three of the eight
    // neighbours open, one of those three is drawn and the sixteen cells beyond are not looked at.
    for (const auto& [first, last] :
         {std::pair<std::size_t, std::size_t>{0, kFirstRing}, {kFirstRing, kRings.size()}}) {
        std::vector<TaPoint> cells;
        for (std::size_t i = first; i < last; ++i) {
            if (enterable(Offset(at, kRings[i]))) {
                cells.push_back(Offset(at, kRings[i]));
            }
        }
        if (!cells.empty()) {
            return Pick(cells);
        }
    }
    return std::nullopt;
}

// One visible cell is enough, be it the user's, the thrown actor's, the destination's or the
// landing cell. Before Prepare only the user's cell is known.
bool LongCast::IsShown() const {
    const CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    if (map == nullptr || user == nullptr) {
        return false;
    }
    std::vector<TaPoint> cells = {user->GetCellPosition()};
    for (const IGameObj* object :
         {static_cast<const IGameObj*>(throw_.thrown), static_cast<const IGameObj*>(throw_.destination)}) {
        if (object != nullptr) {
            cells.push_back(object->GetCellPosition());
        }
    }
    if (throw_.landing) {
        cells.push_back(*throw_.landing);
    }
    return std::any_of(cells.begin(), cells.end(), [&](TaPoint cell) { return map->IsVisible(*user, cell); });
}

// Strength in the user outweighs either orb on the thrown actor. The user is not checked for null
// here; Execute has done so before either route calls this.
bool LongCast::IsTooHeavyToLift(const CActor& thrown) const {
    return !GetUser()->HasCondition(eConditionType::Strong) &&
           (thrown.HasOrb(SlotShield, eOrbType::Heavy) || thrown.HasOrb(SlotAmulet, eOrbType::WeightUp));
}

void LongCast::Execute() {
    CActor* user = GetUser();
    CActor* thrown = throw_.thrown;
    if (user == nullptr || thrown == nullptr || throw_.destination == nullptr) {
        return;
    }
    FaceTarget(user, thrown);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user, *thrown);
    } else {
        ExecuteHidden(*user, *thrown);
    }
}

void LongCast::ExecuteShown(CActor& user, CActor& thrown) {
    CCommandController& commands = *GetCommands();
    PushActorHitEffect(commands, &user, eEffectType::hatsudoY, 0);
    PushStopDashCall(&thrown, 0);
    Append(new CCmdPlayAnim(&user, kThrowClip, false, kGrip));
    Append(new CCmdIdleAnim(&user, ClipSeconds(user, kThrowClip) + kGrip, true));
    Append(new CCmdSystemVoice(&user, kSkillVoice, kGrip, false, false));
    Append(new CCmdPlaySE(eSEType::SE0319, kGrip));
    Append(new CCmdDamageAnim(&thrown, false, kLiftOff));
    Append(new CCmdSystemVoice(&thrown, kHurtVoice, kLiftOff, false, false));
    // The grip, the struggle and both voices are already queued, so a failed lift shows them too.
    // The thrown actor then returns to idling at the time of impact, with no flight, damage or
    // landing.
    if (IsTooHeavyToLift(thrown)) {
        PushLogMessage(Named("%sは重くて持ちあがらない！", thrown), false, 0);
        Append(new CCmdIdleAnim(&thrown, kImpact, true));
        return;
    }
    PushLogMessage(ThrowLine(user, thrown, *throw_.destination), false, 0);
    PresentFlight(thrown, AsActor(throw_.destination) != nullptr);
}

void LongCast::PresentFlight(CActor& thrown, bool toActor) {
    const IGameObj& destination = *throw_.destination;
    // The anchor goes to the middle of the figure so that the two turns spin it about its centre.
    // The start of the flight is raised by 85 pixels to match the moved anchor, and the anchor
    // returns to the feet when the flight is done.
    Append(new CCmdCallFunction(
        RunnableMethod<IGameObj, float, float>::Create(&thrown, &IGameObj::SetAnchor, 0.5f, 0.5f), kLiftOff));
    CDungeonCamera* camera = GetCommandServices().camera;
    // The camera lift is changed only when the view follows the thrown actor, and by the same 85
    // as the actor's start point.
    const bool liftCamera = camera != nullptr && camera->GetFollowed() == &thrown;
    if (liftCamera) {
        Append(new CCmdCallFunction(RunnableMethod<CDungeonCamera, float>::Create(
                                        camera, &CDungeonCamera::SetLift, camera->GetLift() + kRaise),
                                    kLiftOff));
    }
    // Read while the lift call is still waiting in the queue, so this is the untouched value to
    // restore at the end.
    const float cameraLift = liftCamera ? camera->GetLift() : 0;
    const Point2f start = Raised(thrown.GetPixelPosition(), kRaise);
    // An actor is hit higher up than a trap. For a destination whose cell pixel is y 400 the
    // flight ends at 215 against an actor and at 315 on a trap.
    const Point2f end =
        Raised(CellPixel(thrown, destination.GetCellPosition()), toActor ? kActorRaise : kRaise);
    Append(new CCmdParabolicMove(&thrown, start, end, kFlightHeight, kLiftOff, kImpact));
    Append(new CCmdDimnessUpdate(&thrown, thrown.GetCellPosition(), destination.GetCellPosition(), kLiftOff,
                                 kImpact, false));
    Append(new CCmdRotation(&thrown, 0, kTwoTurns, kLiftOff, kImpact, 0));
    Append(new CCmdCallFunction(
        RunnableMethod<IGameObj, float>::Create(&thrown, &IGameObj::SetRotation, 0.0f), kImpact));
    bool dies = false;
    float done = kImpact;
    if (CActor* struck = AsActor(throw_.destination); struck != nullptr) {
        dies = PresentCollision(thrown, *struck, end);
        // Only a collision with a landing cell adds the bounce, so the flight is done at 1.267 s;
        // a trap, or an actor with no free cell around it, ends it at 1.067 s.
        done = throw_.landing ? kBounced : kImpact;
    }
    Append(new CCmdCallFunction(
        RunnableMethod<IGameObj, float, float>::Create(&thrown, &IGameObj::SetAnchor, 0.5f, 1.0f), done));
    if (liftCamera) {
        Append(new CCmdCallFunction(
            RunnableMethod<CDungeonCamera, float>::Create(camera, &CDungeonCamera::SetLift, cameraLift),
            done));
    }
    if (throw_.landing) {
        // Land gets a copy of the record, because it runs later from the queue and Prepare resets
        // throw_.
        Append(new CCmdCallFunction(RunnableMethod<LongCast, Throw>::Create(this, &LongCast::Land, throw_),
                                    done));
    } else {
        PresentRandomLanding(thrown, end, done);
    }
    // A thrown actor killed by the collision must not be put back into its idle pose.
    if (!dies) {
        Append(new CCmdIdleAnim(&thrown, done, true));
    }
}

// Works out one hit and hands it back; the callers queue or apply it. The strike figure is taken
// with the thrown actor as the context's target for both hits, while the resolution runs on the
// actor that is actually hit.
DamageResult LongCast::ResolveCollisionHit(CActor& target, CActor& thrown, float at) {
    AttackInfo info;
    info.attacker = GetUser();
    info.target = &target;
    info.hitKind = AttackFixed;
    info.damageKind = DamageStrike;
    info.effectKind = EffectHitPoints;
    DamageContext context;
    context.attacker = GetUser();
    context.target = &thrown;
    info.damage = CalcStrikeDamage(context, static_cast<float>(kCollisionPower));
    DamageResult result;
    result.attacker = GetUser();
    result.target = &target;
    result.landed = 1;
    result.attackId = static_cast<std::int16_t>(kKind);
    result.time = at;
    target.ResolveAttack(info, result);
    return result;
}

// Queues both hits, the deaths they cause and the bounce, and returns whether the thrown actor
// dies, which the caller needs for its closing pose.
bool LongCast::PresentCollision(CActor& thrown, CActor& struck, const std::array<float, 2>& end) {
    CCommandController& commands = *GetCommands();
    const auto deathAt = [&](CActor& victim, float at) {
        Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, IGameObj*, long, short>::Create(
                                        &ReportDeath, &victim, GetUser(), AttackFixed, kKind),
                                    at));
    };
    Append(new CCmdCallFunction(RunnableMethod<IGameObj, eGameObjPriority>::Create(
                                    &thrown, &IGameObj::SetPriority, eGameObjPriority::Top),
                                kLiftOff));
    // Both hits are measured before either lands, so the second still sees the thrown actor whole.
    const DamageResult first = ResolveCollisionHit(thrown, thrown, kImpact);
    const DamageResult second = ResolveCollisionHit(struck, thrown, kImpact);
    PushDamageCall(&thrown, first, kImpact);
    bool thrownDies = false;
    if (first.hitPointsLost > 0) {
        PushDamageMessage(commands, first, kImpact, false);
        if (IGameObj* hit = CreateEffectOn(struck, eEffectType::hit_strike, 1.5f, 50, 0)) {
            hit->SetAnchor(0.5f, 0.75f);
            hit->SetPriority(eGameObjPriority::Top);
            Append(new CCmdPlayOneShotEffect(hit, kImpact));
        }
        // The damage is only queued, so the hit points still show the old value and the loss is
        // subtracted here: 12 points less 12 leave 0 and mean death, 13 less 12 leave 1 and life.
        thrownDies = thrown.GetStatus().hitPoints - first.hitPointsLost < 1;
        if (thrownDies) {
            deathAt(thrown, kImpact);
        }
    }
    PushStopDashCall(&struck, kImpact);
    PushDamageCall(&struck, second, kImpact);
    if (second.hitPointsLost > 0) {
        PushDamageMessage(commands, second, kImpact, false);
        if (IGameObj* hit = CreateEffectOn(struck, eEffectType::hit_strike, 1.5f, 50, 30)) {
            Append(new CCmdPlayOneShotEffect(hit, kImpact));
        }
        Append(new CCmdDamageAnim(&struck, false, kImpact));
        Append(new CCmdSystemVoice(&struck, kHurtVoice, kImpact, false, false));
        // Same forecast for the struck actor: it gets either a death report or the return to
        // idling, not both.
        if (struck.GetStatus().hitPoints - second.hitPointsLost < 1) {
            deathAt(struck, kImpact);
        } else {
            Append(new CCmdIdleAnim(&struck, kBounced, true));
        }
    }
    Append(new CCmdPlaySE(eSEType::SE0100, kImpact));
    // The bounce starts exactly where the flight ended and comes down 85 pixels above the landing
    // cell, which fits the centred anchor still in force. The priority drops back at 1.167 s,
    // halfway through it.
    if (throw_.landing) {
        Append(new CCmdParabolicMove(&thrown, end, Raised(CellPixel(thrown, *throw_.landing), kRaise),
                                     kBounceHeight, kImpact, kBounced));
        Append(new CCmdCallFunction(RunnableMethod<IGameObj, eGameObjPriority>::Create(
                                        &thrown, &IGameObj::SetPriority, eGameObjPriority::DepthSorted),
                                    kPriorityBack));
    }
    return thrownDies;
}

// The shown ending for a throw without a landing cell. It places the actor directly and does not
// go through Land, which would queue a warp instead.
void LongCast::PresentRandomLanding(CActor& thrown, const std::array<float, 2>& end, float at) {
    TaPoint place = thrown.GetCellPosition();
    if (CDungeonMap* map = GetMap();
        map != nullptr && !map->PickRandomRoomPlace(place, &thrown, kRoomPlaceWithoutFeature)) {
        // If no place is found, the actor is put back on the cell it was thrown from.
        place = thrown.GetCellPosition();
    }
    // Undoes the raise of the flight's end so the figure stands on the ground again: 215 + 185
    // against an actor and 315 + 85 on a trap both give 400.
    const Point2f setDown = {end[0],
                             end[1] + (AsActor(throw_.destination) != nullptr ? kActorRaise : kRaise)};
    Append(new CCmdCallFunction(RunnableMethod<IGameObj, float, float>::Create(
                                    &thrown, &IGameObj::SetPixelPosition, setDown[0], setDown[1]),
                                at));
    PushSmokeEffect(setDown, at + kSmokeAfter);
    Append(new CCmdCallFunction(RunnableMethod<IGameObj, eGameObjPriority>::Create(
                                    &thrown, &IGameObj::SetPriority, eGameObjPriority::DepthSorted),
                                at + kReappear));
    Append(new CCmdCallFunction(RunnableMethod<CAttackMethod, CActor*, TaPoint>::Create(
                                    this, &CAttackMethod::PlaceActor, &thrown, place),
                                at + kReappear));
    PushSmokeEffect(CellPixel(thrown, place), at + kReappear);
}

// Without a map, an object list or an effect only the sound is queued.
void LongCast::PushSmokeEffect(const std::array<float, 2>& position, float at) {
    CGameObjManager* objects = GetMap() != nullptr ? GetMap()->GetServices().objects : nullptr;
    if (IGameObj* smoke =
            objects != nullptr ? objects->CreateEffect(eEffectType::Effect_LvUpSmoke) : nullptr) {
        smoke->SetPixelPosition(position[0], position[1] - kSmokeRaise);
        smoke->SetScale(2, 2);
        smoke->SetPriority(eGameObjPriority::Top);
        smoke->SetMotionSpeed(1.5f);
        Append(new CCmdPlayOneShotEffect(smoke, at));
    }
    Append(new CCmdPlaySE(eSEType::SE0116, at));
}

void LongCast::ExecuteHidden(CActor& user, CActor& thrown) {
    if (IsTooHeavyToLift(thrown)) {
        PostMessage(Named("%sは重くて持ちあがらない！", thrown), false);
        return;
    }
    PostMessage(ThrowLine(user, thrown, *throw_.destination), false);
    if (CActor* struck = AsActor(throw_.destination); struck != nullptr) {
        // Both results are worked out before either is applied, as in the shown route, so the
        // thrown actor's loss cannot alter the second hit.
        const DamageResult first = ResolveCollisionHit(thrown, thrown, 0);
        const DamageResult second = ResolveCollisionHit(*struck, thrown, 0);
        for (const auto& [victim, result] :
             {std::pair<CActor*, const DamageResult*>{&thrown, &first}, {struck, &second}}) {
            ApplyResultToTarget(victim, *result);
            if (result->hitPointsLost > 0) {
                LogDamageMessage(*result, false);
            }
            ReportDeath(victim, &user, AttackFixed, kKind);
        }
    }
    Land(throw_);
}

// Settles the throw on the map: directly in the hidden route, from the queue in the shown one. The
// record comes by value, so it is the throw as it was decided, whatever throw_ holds by then.
void LongCast::Land(Throw flight) {
    CActor* thrown = flight.thrown;
    CDungeonMap* map = GetMap();
    if (thrown == nullptr || map == nullptr || flight.destination == nullptr) {
        return;
    }
    // Happens before the landing test, so a party member reveals the destination even when it is
    // then warped away.
    if (IsPartyMember(*thrown)) {
        map->MarkSeen(flight.destination->GetCellPosition(), std::nullopt);
    }
    // Reached only from the hidden route, as a shown throw queues Land only with a landing cell.
    if (!flight.landing) {
        QueueBehaviorAction(new CWarpAction(thrown));
        return;
    }
    PlaceActor(thrown, *flight.landing);
    // A fallen actor sets off nothing where it lies.
    if (thrown->GetStatus().hitPoints <= 0) {
        return;
    }
    // After hitting an actor the landing cell may hold something of its own, so the step is left
    // to the turn order. A trap as destination is set off below at once.
    if (AsActor(flight.destination) != nullptr) {
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            turns->QueueSteppedActor(*thrown);
        }
        return;
    }
    // The content is looked up afresh, since the destination was chosen earlier; if it no longer
    // holds a trap, nothing further happens.
    auto* floorItem = dynamic_cast<CItem*>(flight.destination);
    IItemImpl* trap = floorItem != nullptr ? floorItem->Content() : nullptr;
    if (trap == nullptr || trap->Category() != eItemCategory::Trap) {
        return;
    }
    // The roll is made only for a Friend with this orb: of the values 0 to 99, 0 to 74 keep the
    // trap quiet and 75 to 99 let it go off.
    if (thrown->GetStatus().category == eActorCategory::Friend &&
        thrown->HasOrb(SlotAll, eOrbType::Premonition) &&
        static_cast<int>(Random().Next() % 100) < kPremonitionHold) {
        PostMessage("しかし何も起きなかった", false);
        return;
    }
    trap->OnStepped(*thrown, true);
}
