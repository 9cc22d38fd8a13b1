/*
 * Moves the user to a random free cell beside the target, strikes from there and, after a hit, may
 * take the user back to a free cell of the room it started in. Prepare makes the random choices
 * and stores the destination, the resolved hit and the optional return cell. The execute methods
 * then play out that stored outcome, either as timed commands or at once, and the damage is not
 * applied until then.
 */
#include "rules/character/YellowAuraTeleport.h"

#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "rules/character/Solvina.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kCellEffect = 81;
constexpr int kCellEffectSound = 5;
constexpr int kOpeningEffect = 71;
constexpr int kFlashEffect = 25;
constexpr int kFlashSound = 180;
constexpr float kFlashScale = 0.8f;
constexpr float kFlashTime = 0.2f;
constexpr int kSkillVoice = 3;
constexpr int kStrikeClip = 8;
constexpr int kStrikeSound = 8;
constexpr float kOpeningTime = 0.2666667f;
constexpr float kStrikeTime = 0.25f;
constexpr std::int32_t kStruckDown = 4;
constexpr int kAnyFreeCell = 0;

// A negative index means the cell belongs to no room.
bool InRoom(const CDungeonMap& map, TaPoint cell) {
    return map.GetRoomIndex(cell.x, cell.y) >= 0;
}

}  // namespace

YellowAuraTeleport::YellowAuraTeleport() {
    useRate = 0;
    rangeType = RangeInSight;
}

// Needs a Solvina whose pending aura is the yellow one and who stands in a room. A null user is
// refused here, and Prepare relies on that.
bool YellowAuraTeleport::AcceptsUser(const CActor* user) const {
    const auto* solvina = user != nullptr ? dynamic_cast<const Solvina*>(ActorImplOf(*user)) : nullptr;
    const CDungeonMap* map = GetMap();
    return solvina != nullptr && map != nullptr && solvina->GetPendingAura() == Solvina::YellowAura &&
           InRoom(*map, user->GetCellPosition());
}

bool YellowAuraTeleport::Prepare() {
    effect = kCellEffect;
    effectScale = 1.5f;
    effectX = 50;
    effectY = 15;
    effectSound = kCellEffectSound;
    // Clears what an earlier use left, so a failed Prepare cannot leave an old return cell or hit
    // behind.
    returnCell_.reset();
    hit_ = DamageResult{};
    CollectLineTargets();
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    CDungeonMap* map = GetMap();
    if (target == nullptr || map == nullptr || !AcceptsUser(user)) {
        return false;
    }
    std::vector<TaPoint> free;
    const TaPoint at = target->GetCellPosition();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const TaPoint step{kDirectionDx[direction], kDirectionDy[direction]};
        const TaPoint cell{at.x + step.x, at.y + step.y};
        // Tests the cells around the target for the user, who is the one to stand there, not for
        // the target.
        if (CCell::CanEnter(map->GetCell(cell.x, cell.y), *user, *map, false)) {
            free.push_back(cell);
        }
    }
    // Must come before the draw below, which divides by the number of free cells.
    if (free.empty()) {
        return false;
    }
    auto& random = GetActorWorld().GetRandom();
    destination_ = free[random.Next() % static_cast<std::uint32_t>(free.size())];
    DamageContext context;
    context.attacker = user;
    context.target = target;
    context.method = this;
    AttackInfo info;
    info.attacker = user;
    info.target = target;
    info.hitKind = AttackFixed;
    info.damageKind = 0;
    info.effectKind = EffectHitPoints;
    // Such a target takes 0 damage, but the hit can still land and so still allow the return.
    const bool untouchable =
        target->HasCondition(eConditionType::Invincible) || target->HasCondition(eConditionType::Sheltered);
    info.damage = untouchable ? 0 : CalcPhysicalDamage(context);
    // The melee chance is rolled here, so whether the strike landed is settled before
    // ResolveAttack fills in the rest.
    hit_.landed = CalcHitChance(context, AttackMelee) ? 1 : 0;
    hit_.attackId = static_cast<std::int16_t>(kKind);
    target->ResolveAttack(info, hit_);
    const TaPoint from = user->GetCellPosition();
    TaPoint back{};
    // The return room is that of the cell the user stands on now, before the warp. After a miss,
    // or when no free cell is found, returnCell_ stays empty and the user remains at the
    // destination.
    if (hit_.landed != 0 && InRoom(*map, from) &&
        map->PickFreeCellInRoom(map->GetRoomIndex(from.x, from.y), back, user, kAnyFreeCell)) {
        returnCell_ = back;
    }
    return true;
}

// The destination was picked for being enterable, which does not promise a clear strike. On a
// diagonal with a blocked corner this is false, and the user teleports without attacking.
bool YellowAuraTeleport::StrikesFromDestination() const {
    const CDungeonMap* map = GetMap();
    const IGameObj* target = GetTarget();
    if (map == nullptr || target == nullptr) {
        return false;
    }
    const TaPoint to = target->GetCellPosition();
    return CCell::IsNeighbourBothCornersOpen(map->GetCell(destination_.x, destination_.y),
                                             map->GetCell(to.x, to.y), *map);
}

// Reads user and target unchecked; both execute methods test them first.
std::string YellowAuraTeleport::DamageLine() const {
    char amount[16];
    std::snprintf(amount, sizeof amount, "%d", hit_.hitPointsLost);
    return std::string(GetUser()->GetDisplayName()) + "は" + AsActor(GetTarget())->GetDisplayName() +
           "に\n<color = 255, 130, 140>" + amount + "</color>のダメージをあたえた";
}

// Compares the stored loss with the present hit points, so it has to be asked before the damage is
// applied: a loss of 12 against 12 points is lethal, but asked afterwards it would be measured
// against what is left.
bool YellowAuraTeleport::IsLethal() const {
    return hit_.hitPointsLost >= AsActor(GetTarget())->GetStatus().hitPoints;
}

// The returned time is the same whether or not a picture could be created, so the timing does not
// depend on it.
float YellowAuraTeleport::PushWarpFlash(TaPoint cell, float at) {
    if (IGameObj* flash = CreateEffectAt(cell, kFlashEffect, kFlashScale, 50, -55)) {
        Append(new CCmdPlayOneShotEffect(flash, at));
    }
    Append(new CCmdPlaySE(kFlashSound, at));
    return kFlashTime;
}

void YellowAuraTeleport::MoveUserTo(TaPoint cell) {
    CDungeonMap* map = GetMap();
    CActor* user = GetUser();
    if (map == nullptr || user == nullptr) {
        return;
    }
    map->PlaceObject(cell.x, cell.y, *user);
    user->UpdateCurrentRoom();
}

// Flashes are added just for visible ends, 0.2 seconds each, and the move follows them. Starting
// at 0.2667 with both ends in view, the user moves at 0.6667; with neither in view, at 0.2667.
float YellowAuraTeleport::PushWarp(TaPoint from, TaPoint to, float at) {
    const CDungeonMap* map = GetMap();
    CActor* user = GetUser();
    if (map->IsVisible(*user, from)) {
        at += PushWarpFlash(from, at);
    }
    if (map->IsVisible(*user, to)) {
        at += PushWarpFlash(to, at);
    }
    Append(new CCmdCallFunction(
        RunnableMethod<YellowAuraTeleport, TaPoint>::Create(this, &YellowAuraTeleport::MoveUserTo, to), at));
    return at;
}

void YellowAuraTeleport::ExecuteShown() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr || GetMap() == nullptr) {
        return;
    }
    PushHitEffect(user, GetCommands(), kOpeningEffect, 0);
    Append(new CCmdSystemVoice(user, kSkillVoice, kOpeningTime, false, false));
    Append(new CCmdLogMessage(std::string(user->GetDisplayName()) + "の瞬間移動！", kOpeningTime, false));
    // From here t is the running time of the sequence, and the steps below count from the moment
    // the user has arrived.
    float t = PushWarp(user->GetCellPosition(), destination_, kOpeningTime);
    PushFaceCall(user, target, t);
    if (!StrikesFromDestination()) {
        return;
    }
    PushAttackPose(user, false, kStrikeClip, kStrikeSound, t);
    Append(new CCmdIdleAnim(user, t + ClipSeconds(*user, kStrikeClip), true));
    t += kStrikeTime;
    if (hit_.landed == 0) {
        return;
    }
    // The damage is queued rather than applied, so the line and the lethal test below still see
    // the target's hit points from before the strike.
    PushDamageCall(target, hit_, t);
    PushStopDashCall(target, 0);
    PushDamageAnim(t, target);
    PushCellEffect(target, t);
    Append(new CCmdLogMessage(DamageLine(), t, false));
    if (IsLethal()) {
        DeadInfo death;
        death.victim = target;
        death.killer = user;
        death.visible = 1;
        death.attackKind = kStruckDown;
        death.attackId = static_cast<std::int16_t>(kKind);
        death.flags = 1;
        PushDeadInfoCall(death, t);
    } else {
        Append(new CCmdIdleAnim(target, t + ClipSeconds(*user, kStrikeClip), true));
    }
    // The starting cell is passed explicitly, because while queueing the user has not yet moved to
    // the destination.
    if (returnCell_ && InRoom(*GetMap(), destination_)) {
        t = PushWarp(destination_, *returnCell_, t);
    }
    PushFaceCall(user, target, t);
}

// Same outcome as the shown route, with direct calls in place of timed ones; the miss and the
// blocked corner also end it at the destination.
void YellowAuraTeleport::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr || GetMap() == nullptr) {
        return;
    }
    PostMessage(std::string(user->GetDisplayName()) + "の瞬間移動！", false);
    MoveUserTo(destination_);
    if (!StrikesFromDestination() || hit_.landed == 0) {
        return;
    }
    // Taken before ApplyResult, since the hit points it compares with change there.
    const bool lethal = IsLethal();
    const std::string line = DamageLine();
    target->ApplyResult(hit_);
    PostMessage(line, false);
    if (lethal) {
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            DeadInfo death;
            death.victim = target;
            death.killer = user;
            death.attackKind = kStruckDown;
            death.attackId = static_cast<std::int16_t>(kKind);
            death.flags = 1;
            turns->AddDeadInfo(death);
        }
    }
    // Reached after a kill as well, so the user goes back whether or not the target survived.
    if (returnCell_ && InRoom(*GetMap(), destination_)) {
        MoveUserTo(*returnCell_);
    }
}
