/*
 * Shared base of the attack methods: range tests, visibility tests and helpers that queue the
 * steps of an attack. Setup binds the user, the target and the command list. The Push helpers then
 * append commands stamped with a start time, and effects such as turning, damage and stopping a
 * dash are wrapped as calls that run when their command does, not when it is queued. The range and
 * visibility tests read the map at once.
 */
#include "actor/battle/AttackMethod.h"

#include <cstdlib>
#include <optional>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/LungeCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "text/LogWindow.h"
#include "world/DelayedMessageQueue.h"
#include "world/DungeonCamera.h"
#include "world/InstantMessage.h"
#include "world/TurnOrder.h"

namespace {

// The voice situations of an attack pose and a hurt actor.
constexpr int kBasicAttackVoice = 0;
constexpr int kHurtVoice = 1;
constexpr int kSkillVoice = 3;
constexpr int kMissSound = 6;
// Floor flag of the dungeon run under which stealthy actors are perceived.
constexpr int kLitFloor = 0x08;

bool IsStraightLine(int dx, int dy) {
    return dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy);
}

}  // namespace

// The type tag is checked before the static cast, so null and objects of other types both give
// null.
CActor* AsActor(IGameObj* object) {
    return object != nullptr && object->GetObjType() == static_cast<int>(eGameObjType::Actor)
               ? static_cast<CActor*>(object)
               : nullptr;
}

const CActor* AsActor(const IGameObj* object) {
    return AsActor(const_cast<IGameObj*>(object));
}

// Without a log window the message is dropped.
void PostMessage(std::string_view text, bool backlogOnly) {
    if (LogWindow* log = GetCommandServices().log) {
        log->AddMessage(text, backlogOnly);
    }
}

// The map may not exist yet when a method is built; GetMap then asks the world at each call.
CAttackMethod::CAttackMethod() : map_(GetActorWorld().GetMap()) {}

CDungeonMap* CAttackMethod::GetMap() const {
    return map_ != nullptr ? map_ : GetActorWorld().GetMap();
}

void CAttackMethod::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    user_ = user;
    target_ = target;
    commands_ = commands;
}

// With no map everything counts as seen, unlike IsUserVisible, which answers false in that case.
bool CAttackMethod::IsSeen(const IGameObj& object) const {
    return GetMap() == nullptr || GetMap()->IsVisible(object, object.GetCellPosition());
}

bool CAttackMethod::IsUserOrTargetVisible() const {
    return (user_ != nullptr && IsSeen(*user_)) || (target_ != nullptr && IsSeen(*target_));
}

bool CAttackMethod::IsUserVisible() const {
    const CDungeonMap* map = GetMap();
    return user_ != nullptr && map != nullptr && map->IsVisible(*user_, user_->GetCellPosition());
}

// Looks at the user and the affected objects but not at the target; IsShown covers all three and
// also counts the player as shown wherever it stands.
bool CAttackMethod::IsAreaShown() const {
    if (user_ != nullptr && IsSeen(*user_)) {
        return true;
    }
    for (const IGameObj* object : affected_) {
        if (IsSeen(*object)) {
            return true;
        }
    }
    return false;
}

bool CAttackMethod::IsShown() const {
    if (user_ != nullptr && (user_->GetStatus().category == eActorCategory::Player || IsSeen(*user_))) {
        return true;
    }
    if (target_ != nullptr && IsSeen(*target_)) {
        return true;
    }
    for (const IGameObj* object : affected_) {
        const CActor* actor = AsActor(object);
        if ((actor != nullptr && actor->GetStatus().category == eActorCategory::Player) || IsSeen(*object)) {
            return true;
        }
    }
    return false;
}

// Without a map only an unlimited reach passes.
bool CAttackMethod::WithinReach(const IGameObj& target, const IGameObj& user) const {
    return reach == kUnlimitedReach ||
           (GetMap() != nullptr && GetMap()->IsNear(user.GetCellPosition(), target.GetCellPosition(), reach));
}

bool CAttackMethod::IsInRange(const IGameObj* target, const IGameObj* user) const {
    const CDungeonMap* map = GetMap();
    if (target == nullptr || user == nullptr || map == nullptr) {
        return false;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    switch (rangeType) {
        case RangeAdjacent:
            if (std::abs(dx) > 1 || std::abs(dy) > 1) {
                return false;
            }
            // Unless the method ignores corners, a blocked corner between two diagonal cells stops
            // the attack.
            return (flags & MethodIgnoresCorners) != 0 ||
                   CCell::IsNeighbourBothCornersOpen(map->GetCell(to.x, to.y), map->GetCell(from.x, from.y),
                                                     *map);
        case RangeLine:
            return IsInLineRange(*target, *user);
        case RangeSquare:
            // With range 2 the square takes in the offset (2, 2). The diamond does not, as 2 + 2
            // exceeds 2, but it takes in (1, 1) and (2, 0).
            return WithinReach(*target, *user) && std::abs(dx) <= range && std::abs(dy) <= range;
        case RangeDiamond:
            return WithinReach(*target, *user) && std::abs(dx) + std::abs(dy) <= range;
        case RangeInSight:
            // Neither range nor reach plays a part here; only the map's nearness test with 1
            // decides.
            return map->IsNear(from, to, 1);
        case RangeAnywhere:
            return true;
        default:
            return false;
    }
}

// Needs a map, which IsInRange has checked before calling: with an unlimited reach WithinReach
// passes without one.
bool CAttackMethod::IsInLineRange(const IGameObj& target, const IGameObj& user) const {
    if (!WithinReach(target, user)) {
        return false;
    }
    const TaPoint from = user.GetCellPosition();
    const TaPoint to = target.GetCellPosition();
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // The user's own cell is refused here because IsStraightLine would accept it. With range 3,
    // (3, 3) and (0, 2) pass, while (3, 2) lies on no straight line.
    if (std::abs(dx) > range || std::abs(dy) > range || (dx == 0 && dy == 0) || !IsStraightLine(dx, dy)) {
        return false;
    }
    if ((flags & MethodIgnoresCorners) != 0) {
        return true;
    }
    const CDungeonMap& map = *GetMap();
    const auto direction = static_cast<eDirectionType::Value>(PointToDirection(dx, dy));
    const CCell* cell = map.GetCell(from.x, from.y);
    // Walks from the user one cell at a time and fails at the first step that cannot be taken. The
    // offset is straight, so the direction leads exactly onto the target: (3, 3) takes three
    // diagonal steps.
    while (cell != nullptr) {
        const CCell* next = cell->GetNeighbour(direction);
        if (!CCell::CanStepTo(next, cell, map)) {
            return false;
        }
        if (next->GetX() == to.x && next->GetY() == to.y) {
            return true;
        }
        cell = next;
    }
    return false;
}

void CAttackMethod::FaceTarget(IGameObj* a, IGameObj* b) const {
    CActor* turning = AsActor(a);
    if (turning == nullptr || b == nullptr) {
        return;
    }
    // The user always turns to its target. Any other actor turns only towards someone it can
    // perceive: not when blind, not towards StealthEx, and towards Stealth only on a lit floor.
    if (turning != user_) {
        if (const CActor* seen = AsActor(b)) {
            const bool lit = (GetActorWorld().GetFloorFlags() & kLitFloor) != 0;
            if (turning->HasCondition(eConditionType::Blind) ||
                (seen->HasCondition(eConditionType::Stealth) && !lit) ||
                seen->HasCondition(eConditionType::StealthEx)) {
                return;
            }
        }
    }
    const TaPoint from = a->GetCellPosition();
    const TaPoint to = b->GetCellPosition();
    turning->GetStatus().facing = static_cast<std::uint8_t>(
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y)));
}

void CAttackMethod::StopPlayerDash(IGameObj* hit) const {
    const CActor* actor = AsActor(hit);
    if (actor == nullptr) {
        return;
    }
    if (actor->GetStatus().category == eActorCategory::Player) {
        SendMessageNow(hit, MessageInterrupt);
    } else if (actor->GetStatus().category == eActorCategory::Friend && IsSeen(*actor)) {
        // A friend's hit interrupts the player, not the friend, and only if the friend is in
        // sight.
        SendMessageNow(GetMap() != nullptr ? GetMap()->GetPlayer() : GetActorWorld().GetPlayer(),
                       MessageInterrupt);
    }
}

void CAttackMethod::ApplyResultToTarget(IGameObj* target, const DamageResult& result) {
    if (CActor* actor = AsActor(target)) {
        actor->ApplyResult(result);
    }
}

// Takes ownership: with no command list the command is deleted at once, so callers must not touch
// it afterwards.
void CAttackMethod::Append(ICommand* command) {
    if (commands_ == nullptr) {
        delete command;
        return;
    }
    commands_->Append(command);
}

// Queues the whole pose with everything starting at the same time; a negative sound number means
// no sound.
void CAttackMethod::PushAttackPose(CActor* actor, bool rush, int clip, int sound, float at) {
    if (rush) {
        Append(new CCmdRushMove(actor, at));
    }
    if (sound >= 0) {
        Append(new CCmdPlaySE(sound, at));
    }
    Append(new CCmdSystemVoice(actor, GetKind() != 0 ? kSkillVoice : kBasicAttackVoice, at, false, false));
    Append(new CCmdAttackAnim(actor, false, at, clip));
    // The clips lie one per direction from the base clip, so the facing selects which is measured.
    // It is read now, at queueing time, not when the pose plays.
    const float played = actor != nullptr ? actor->GetMotionDuration(clip + actor->GetStatus().facing) : 0;
    // Idle follows when the clip ends: a pose at 0.5 lasting 0.8 seconds goes idle at 1.3.
    Append(new CCmdIdleAnim(actor, at + played, false));
}

void CAttackMethod::PushDamageAnim(float at, CActor* actor) {
    Append(new CCmdSystemVoice(actor, kHurtVoice, at, false, false));
    Append(new CCmdDamageAnim(actor, false, at));
}

void CAttackMethod::PushMissSound(float at) {
    Append(new CCmdPlaySE(kMissSound, at));
}

// The turn is worked out when the command runs, from the cells both stand on by then. The call is
// bound to this method, which must still exist at that moment.
void CAttackMethod::PushFaceCall(IGameObj* a, IGameObj* b, float at) {
    Append(new CCmdCallFunction(RunnableMethod<const CAttackMethod, IGameObj*, IGameObj*>::Create(
                                    this, &CAttackMethod::FaceTarget, a, b),
                                at));
}

void CAttackMethod::PushStopDashCall(IGameObj* hit, float at) {
    const CActor* actor = AsActor(hit);
    // Only hits on the player or a friend can stop a dash, so others queue nothing. Whether the
    // friend is in sight is decided later, in StopPlayerDash.
    if (actor == nullptr || actor->GetStatus().category > eActorCategory::Friend) {
        return;
    }
    Append(new CCmdCallFunction(
        RunnableMethod<const CAttackMethod, IGameObj*>::Create(this, &CAttackMethod::StopPlayerDash, hit),
        at));
}

// Bound to a plain function rather than to this method, so the damage lands at its time without
// needing the method object.
void CAttackMethod::PushDamageCall(IGameObj* target, const DamageResult& result, float at) {
    Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, DamageResult>::Create(
                                    &CAttackMethod::ApplyResultToTarget, target, result),
                                at));
}

void CAttackMethod::PushLogMessage(std::string_view text, bool backlogOnly, float at) {
    Append(new CCmdLogMessage(text, at, backlogOnly));
}

void CAttackMethod::PushCameraFollow(const IGameObj* object, float at) {
    // The camera is looked up at queueing time; without one nothing is queued.
    CDungeonCamera* camera = GetCommandServices().camera;
    if (camera == nullptr || object == nullptr) {
        return;
    }
    Append(new CCmdCallFunction(
        RunnableMethod<CDungeonCamera, const IGameObj*>::Create(camera, &CDungeonCamera::SetFollowed, object),
        at));
}

void CAttackMethod::PlaceActor(CActor* actor, TaPoint cell) {
    CDungeonMap* map = GetMap();
    if (actor == nullptr || map == nullptr) {
        return;
    }
    map->PlaceObject(cell.x, cell.y, *actor);
    // Comes after the map has placed the actor, since the room is looked up from its new cell and
    // the room hooks may fire here.
    actor->UpdateCurrentRoom();
    const int category = actor->GetStatus().category;
    // Sight is refreshed only for the player, but a friend's arrival also marks the cell as seen.
    if (category == eActorCategory::Player) {
        map->RefreshSight();
    }
    if (category == eActorCategory::Player || category == eActorCategory::Friend) {
        map->MarkSeen(cell, std::nullopt);
    }
}

void CAttackMethod::TeleportActor(CActor* actor, TaPoint cell) {
    PlaceActor(actor, cell);
    ITurnOrder* turns = CurrentTurnOrder();
    // PlaceActor returns silently without an actor or a map, so both are tested again: an actor
    // that was not moved must not be queued as having stepped.
    if (actor != nullptr && GetMap() != nullptr && turns != nullptr) {
        turns->QueueSteppedActor(*actor);
    }
}
