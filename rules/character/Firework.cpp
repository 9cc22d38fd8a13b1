/*
 * Works out one thrown attack in two stages: Prepare settles the target in aimed_, and Execute
 * rolls the damage once into result_ before handing over to the base class. ExecuteShown turns
 * that stored roll into timed commands for the throw, flight, burst and death, while ExecuteHidden
 * applies it at once and posts plain messages. IsShown, the roll and both endings read aimed_, so
 * Prepare has to run before them. Without a target nothing is rolled, and just a pose and a sound
 * remain.
 */
#include "rules/character/Firework.h"

#include <algorithm>
#include <array>
#include <climits>

#include "actor/Actor.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/EffectTable.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

// Both tables are indexed through Row by the user's rank: rank 3 reads range 10 and power 20, rank
// 4 reads 20 and 30, and the last entry is 0 in both.
constexpr std::array<int, 6> kRange = {5, 5, 5, 10, 20, 0};
constexpr std::array<int, 6> kStrikePower = {10, 10, 10, 20, 30, 0};
constexpr int kUseRate = 20;
constexpr int kThrowClip = 8;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kPoseHeld = 0.4f;
constexpr float kWindUp = 0.2f;
constexpr float kFlight = 0.2f;
constexpr float kBurstHeld = 0.4f;
constexpr float kLift = 100;
constexpr float kArc = 180;
constexpr float kBallScale = 0.8f;

// Clamping keeps the index inside the six entries, so a rank of -1 reads the first and 9 reads the
// last.
std::size_t Row(int rank) {
    return static_cast<std::size_t>(std::clamp(rank, 0, 5));
}

int BurstEffectFor(int rank) {
    if (rank <= eActorRank::Rank03) {
        return eEffectType::hanabiLv1;
    }
    return rank == eActorRank::Rank04 ? eEffectType::hanabiLv2 : eEffectType::hanabiLv3;
}

float EffectSeconds(int effect) {
    const EffectRow* row = FindEffectRow(effect);
    return row != nullptr ? row->Duration() : 0;
}

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

}  // namespace

Firework::Firework(int rank) {
    rangeType = RangeDiamond;
    range = RangeFor(rank);
    reach = range;
    fixedPower = StrikePowerFor(rank);
    useRate = kUseRate;
}

int Firework::RangeFor(int rank) {
    return kRange[Row(rank)];
}

int Firework::StrikePowerFor(int rank) {
    return kStrikePower[Row(rank)];
}

bool Firework::Prepare() {
    CActor* user = GetUser();
    // Taken afresh on each use, so a target found for an earlier throw cannot linger.
    aimed_ = GetTarget();
    if (aimed_ != nullptr || user == nullptr) {
        return true;
    }
    const CGameObjManager* objects = GetMap() != nullptr ? GetMap()->GetServices().objects : nullptr;
    if (objects == nullptr) {
        return true;
    }
    // Starts at the largest int so that the first fitting actor is accepted; the strict comparison
    // below then replaces it just for a closer one. Foes met at distances 4, 3 and 3 leave the
    // second one aimed at.
    int nearest = INT_MAX;
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor == nullptr || actor == user || actor->GetStatus().hitPoints == 0 ||
            actor->IsSameSide(*user) || !IsInRange(actor, user)) {
            continue;
        }
        const int distance = GetDistance(user->GetCellPosition(), actor->GetCellPosition());
        if (distance < nearest) {
            nearest = distance;
            aimed_ = actor;
        }
    }
    return true;
}

bool Firework::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    const IGameObj* target = aimed_;
    return map->IsVisible(*user, user->GetCellPosition()) ||
           (target != nullptr && map->IsVisible(*user, target->GetCellPosition()));
}

void Firework::Execute() {
    if (GetUser() == nullptr) {
        return;
    }
    if (aimed_ == nullptr) {
        ExecuteUnaimed();
        return;
    }
    // The roll must be stored first, since ExecuteShown and ExecuteHidden read result_ and
    // hitPointsBefore_ and never roll themselves.
    RollOnTarget();
    CSkillAttack::Execute();
}

void Firework::ExecuteUnaimed() {
    if (!IsShownFlag() || GetCommands() == nullptr) {
        return;
    }
    CActor* user = GetUser();
    Append(new CCmdAttackAnim(user, false, 0, kThrowClip));
    Append(new CCmdIdleAnim(user, kPoseHeld, true));
    Append(new CCmdPlaySE(eSEType::SE0101, 0));
}

void Firework::RollOnTarget() {
    CActor* user = GetUser();
    IGameObj* target = aimed_;
    const CActor* actor = AsActor(target);
    // Kept from before the attack is resolved, because IsFatal compares the loss with it even
    // after ExecuteHidden has applied the result. Anything that is not an actor counts as 0.
    hitPointsBefore_ = actor != nullptr ? actor->GetStatus().hitPoints : 0;
    AttackInfo info;
    info.attacker = user;
    info.target = target;
    info.hitKind = AttackFixed;
    info.damageKind = DamageStrike;
    info.effectKind = EffectHitPoints;
    DamageContext context;
    context.attacker = user;
    context.target = target;
    context.method = this;
    info.damage = CalcStrikeDamage(context, static_cast<float>(fixedPower));
    // Cleared so that no loss or gain from an earlier throw carries over; landed is then set
    // before ResolveAttack, which receives the result together with the attack.
    result_ = DamageResult{};
    result_.attackId = kKind;
    result_.landed = battle::LandsFixedHit(*target, hitPercent) ? 1 : 0;
    target->ResolveAttack(info, result_);
}

// A loss equal to the earlier hit points already kills: with 12 before, 12 is fatal and 11 is not.
// The actor test matters because other targets have 0 stored, which even a loss of 0 would reach.
bool Firework::IsFatal() const {
    return result_.landed != 0 && AsActor(result_.target) != nullptr &&
           result_.hitPointsLost >= hitPointsBefore_;
}

DeadInfo Firework::Death(bool shown) const {
    DeadInfo death;
    death.victim = aimed_;
    death.killer = GetUser();
    death.visible = shown ? 1 : 0;
    death.attackKind = AttackFixed;
    death.attackId = kKind;
    return death;
}

void Firework::ExecuteShown() {
    CActor* user = GetUser();
    IGameObj* target = aimed_;
    PushStopDashCall(target, 0);
    FaceTarget(user, target);
    PushLogMessage(Format("%sは花火をなげつけた！", NameOf(*user)), false, 0);
    // What the hit causes is timed to this moment, so that damage, burst, log line and death do
    // not run ahead of the flying ball.
    const float arrival = PushThrow(*user, *target);
    PushDamageCall(target, result_, arrival);
    const bool targetSeen = IsSeen(*target);
    if (result_.landed != 0) {
        if (targetSeen) {
            PushBurst(*target, arrival);
        }
        if (result_.hitPointsLost > 0) {
            PushLogMessage(DamageDealtLine(*user, *target, result_.hitPointsLost), false, arrival);
        } else if (result_.hitPointsGained > 0) {
            PushLogMessage(HealedLine(*target, result_.hitPointsGained), false, arrival);
        }
    }
    if (IsFatal()) {
        PushDeadInfoCall(Death(targetSeen), arrival);
    }
}

// Builds the timeline as it goes, with t as the start of the next step. A seen player throws at
// 0.2 and the ball lands at 0.4; for other seen users both shift by the length of the hatsudoY
// effect; an unseen user skips the pose, so the ball lands at 0.2.
float Firework::PushThrow(CActor& user, IGameObj& target) {
    float t = 0;
    if (IsSeen(user)) {
        if (!IsPlayer(user)) {
            PushHitEffect(&user, GetCommands(), eEffectType::hatsudoY, 0);
            t = EffectSeconds(eEffectType::hatsudoY);
        }
        Append(new CCmdAttackAnim(&user, false, t, kThrowClip));
        Append(new CCmdIdleAnim(&user, t + kPoseHeld, true));
        Append(new CCmdSystemVoice(&user, kSkillVoice, t, false, false));
        t += kWindUp;
    }
    Append(new CCmdPlaySE(eSEType::SE0101, t));
    CGameObjManager* objects = GetMap() != nullptr ? GetMap()->GetServices().objects : nullptr;
    // The ball is optional: without an object manager or an effect object the flight is not drawn,
    // but the arrival time stays the same.
    if (IGameObj* ball = objects != nullptr ? objects->CreateEffect(eEffectType::fireBall) : nullptr) {
        const std::array<float, 2>& from = user.GetPixelPosition();
        const std::array<float, 2>& to = target.GetPixelPosition();
        ball->SetScale(kBallScale, kBallScale);
        Append(new CCmdPlayEffect(ball, nullptr, false, t, t + kFlight));
        Append(new CCmdParabolicMove(ball, {from[0], from[1] - kLift}, {to[0], to[1] - kLift}, kArc, t,
                                     t + kFlight));
    }
    return t + kFlight;
}

void Firework::PushBurst(IGameObj& target, float at) {
    if (IGameObj* burst = CreateEffectOn(target, BurstEffectFor(GetUser()->GetStatus().rank), 2, 50, -10)) {
        Append(new CCmdPlayOneShotEffect(burst, at));
    }
    Append(new CCmdPlaySE(eSEType::SE0307, at));
    CActor* actor = AsActor(&target);
    if (actor == nullptr || result_.hitPointsLost <= 0) {
        return;
    }
    Append(new CCmdDamageAnim(actor, false, at));
    Append(new CCmdSystemVoice(actor, kHurtVoice, at, false, false));
    // A dying target gets no return to idle, which would otherwise follow its hurt pose 0.4
    // seconds later.
    if (!IsFatal()) {
        Append(new CCmdIdleAnim(actor, at + kBurstHeld, true));
    }
}

void Firework::ExecuteHidden() {
    CActor* user = GetUser();
    IGameObj* target = aimed_;
    PostMessage(Format("%sは花火をなげつけた！", NameOf(*user)), false);
    target->ApplyResult(result_);
    if (result_.landed != 0) {
        if (result_.hitPointsLost > 0) {
            PostMessage(DamageDealtLine(*user, *target, result_.hitPointsLost), false);
        } else if (result_.hitPointsGained > 0) {
            PostMessage(HealedLine(*target, result_.hitPointsGained), false);
        }
    }
    if (IsFatal()) {
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            turns->AddDeadInfo(Death(false));
        }
    }
}
