/*
 * Carries out a straight shot: the user turns to the target, the line is traced cell by cell, and
 * the first living actor on it is struck by one or more arrows. Execute then takes one of two
 * parallel paths. The shown path queues pose, flight, impact and messages on a timeline, passing
 * the time `at` from step to step; the hidden path applies the results and posts the messages
 * immediately. Both settle each arrow through ResolveHit, so the rules for damage and critical
 * hits are the same whether or not anyone is watching.
 */
#include "rules/attacks/ArrowAttack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "landform/LandformImpl.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kShootClip = 8;
constexpr int kShotSound = 8;
constexpr int kPlainVoice = 0;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kCriticalSound = 18;
constexpr int kHitSound = 5;
// Seconds from the start of the pose until the arrow leaves.
constexpr float kShootLead = 0.15f;
constexpr float kUserIdle = 0.4f;
constexpr float kTargetIdle = 0.3f;
// Seconds between two arrows of one volley striking.
constexpr float kArrowGap = 0.08f;
constexpr float kCriticalShake = 80;
constexpr float kCriticalShakeSeconds = 0.36f;
// The figure of a Rank05 archer stands taller: her arrow flies that much higher.
constexpr float kTallLift = 25;

// Tells whether an arrow standing on `from` is held up before `to`. Besides the ordinary step
// rule, a landform blocks only if it admits neither actors nor projectiles; either permission is
// enough to let the arrow through.
bool Stops(const CCell& from, const CCell& to, const CDungeonMap& map) {
    if (!CCell::CanStepTo(&to, &from, map)) {
        return true;
    }
    const CLandform* feature = AsLandform(to.GetOccupant(eGameObjType::Landform));
    const ILandformImpl* impl = feature != nullptr ? feature->GetImpl() : nullptr;
    return impl != nullptr && !impl->AllowsActor() && !impl->LetsProjectilesPass();
}

// An actor with no hit points left does not count, so arrows fly on over it.
CActor* LivingActorOn(const CCell& cell) {
    CActor* actor = AsActor(cell.GetOccupant(eGameObjType::Actor));
    return actor != nullptr && actor->GetStatus().hitPoints > 0 ? actor : nullptr;
}

// The line of a shot by the method's kind: the plain arrow, then the drug arrows 22 to 24.
const char* FiredFormat(int kind) {
    switch (kind) {
        case 22:
            return "%sは毒薬を撃った";
        case 23:
            return "%sは睡眠薬を撃った";
        case 24:
            return "%sは爆薬を撃った";
        default:
            return "%sは矢をはなった";
    }
}

}  // namespace

// Each direction step is an eighth of a turn, with a quarter turn added for the picture: direction
// 0 gives pi/2, and direction 6 gives 8 * pi/4, a full turn, which fmod brings back to 0.
float ArrowRotation(int direction) {
    return std::fmod(static_cast<float>((direction & 7) + 2) * std::numbers::pi_v<float> / 4,
                     2 * std::numbers::pi_v<float>);
}

ArrowAttack::ArrowAttack(int userRank) {
    hitKind = AttackRanged;
    damageKind = DamagePhysical;
    rangeType = RangeLine;
    range = kRange;
    // A rank of 0 or less still gives a reach of 1.
    reach = std::max(userRank, 1);
}

// Extra arrows are for the plain shot (kind 0) of a Friend without the Mochel condition.
// TripleAttack counts only on top of DoubleAttack: both give 3, DoubleAttack alone 2, TripleAttack
// alone 1.
int ArrowAttack::ShotCount() const {
    const CActor* user = GetUser();
    if (user == nullptr || GetKind() != 0 || user->GetStatus().category != eActorCategory::Friend ||
        user->HasCondition(eConditionType::Mochel) || !user->HasOrb(SlotAmulet, eOrbType::DoubleAttack)) {
        return 1;
    }
    return user->HasOrb(SlotAmulet, eOrbType::TripleAttack) ? 3 : 2;
}

std::string ArrowAttack::FiredLine() const {
    return Format(FiredFormat(GetKind()), NameOf(*GetUser()));
}

// Walks the line towards the target and answers true at the first visible cell, the user's own
// included. Visibility is tested before the stop conditions, so the cell holding the struck actor
// or the obstacle counts too, while cells behind it do not.
bool ArrowAttack::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr || GetTarget() == nullptr) {
        return false;
    }
    const TaPoint from = user->GetCellPosition();
    if (map->IsVisible(*user, from)) {
        return true;
    }
    const TaPoint to = GetTarget()->GetCellPosition();
    const auto direction =
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    const CCell* previous = map->GetCell(from.x, from.y);
    for (int k = 1; k <= range && previous != nullptr; ++k) {
        const CCell* cell = previous->GetNeighbour(direction);
        if (cell == nullptr) {
            return false;
        }
        if (map->IsVisible(*user, {cell->GetX(), cell->GetY()})) {
            return true;
        }
        if (k == range || LivingActorOn(*cell) != nullptr || Stops(*previous, *cell, *map)) {
            return false;
        }
        previous = cell;
    }
    return false;
}

// Finds who is struck and which stretch of the flight can be seen. firstSeen is the cell before
// the first visible one, or the user's own cell if that is visible; lastSeen is the last visible
// cell the arrow passed. For a shot along x from 0 with only cells 2 and 3 visible and the way
// clear beyond, these are 1 and 3. The cell of the struck actor or obstacle is never recorded,
// which is why Execute aims one cell past lastSeen.
ArrowAttack::Flight ArrowAttack::TraceFlight(int facing) const {
    Flight flight;
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return flight;
    }
    const CCell* cell = map->GetCell(user->GetCellPosition().x, user->GetCellPosition().y);
    TaPoint previous = user->GetCellPosition();
    // The count falls after the next cell has been examined, so exactly `range` cells beyond the
    // user can be hit: with a range of 3, cells 1, 2 and 3.
    for (int count = range; cell != nullptr;) {
        const TaPoint at{cell->GetX(), cell->GetY()};
        if (map->IsVisible(*user, at)) {
            // value_or keeps the first cell found; later visible cells move only lastSeen.
            flight.firstSeen = flight.firstSeen.value_or(previous);
            flight.lastSeen = at;
        }
        const CCell* next = cell->GetNeighbour(static_cast<eDirectionType::Value>(facing & 7));
        if (next == nullptr || Stops(*cell, *next, *map)) {
            break;
        }
        if (CActor* actor = LivingActorOn(*next)) {
            flight.hit = actor;
            break;
        }
        if (--count == 0) {
            break;
        }
        previous = at;
        cell = next;
    }
    return flight;
}

// A target turns to the archer only from a neighbouring cell. The shown path queues the turn at
// time 0, the hidden path does it directly.
void ArrowAttack::FaceIfAdjacent(bool shown) {
    IGameObj* target = GetTarget();
    if (target != nullptr && IsAdjacent(target->GetCellPosition(), GetUser()->GetCellPosition())) {
        if (shown) {
            PushFaceCall(target, GetUser(), 0);
        } else {
            FaceTarget(target, GetUser());
        }
    }
    if (shown) {
        PushStopDashCall(target, 0);
    }
}

// Returns the time at which the arrow leaves. An unseen archer has no pose to wait for, so that is
// 0.
float ArrowAttack::PushShootingPose(bool voice) {
    CActor* user = GetUser();
    if (!IsSeen(*user)) {
        return 0;
    }
    Append(new CCmdAttackAnim(user, false, 0, kShootClip));
    Append(new CCmdIdleAnim(user, kUserIdle, true));
    if (voice) {
        Append(new CCmdSystemVoice(user, GetKind() == 0 ? kPlainVoice : kSkillVoice, 0, false, false));
    }
    return kShootLead;
}

// Draws the visible part of the flight and returns the arrival time, from which the hits are
// timed. If nothing is seen or no arrow can be created, `at` comes back unchanged and the hits
// follow without delay.
float ArrowAttack::PushFlight(const Flight& flight, int facing, std::array<float, 2> end, float at,
                              bool onTop) {
    CDungeonMap* map = GetMap();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    if (!flight.firstSeen || !flight.lastSeen || objects == nullptr) {
        return at;
    }
    const int dx = kDirectionDx[facing & 7];
    const int dy = kDirectionDy[facing & 7];
    const float lift = GetUser()->GetStatus().rank == eActorRank::Rank05 ? kTallLift : 0;
    // Starts half a cell ahead of firstSeen, on the border of the next cell: from cell x = 1 with
    // dx = 1 that is 100 + 50 + 50 = 200.
    const Point2f from{static_cast<float>(flight.firstSeen->x * 100 + 50 * dx + 50),
                       static_cast<float>(flight.firstSeen->y * 100 + 50 * dy + 15) - lift};
    const Point2f to{end[0], end[1] - lift};
    IGameObj* arrow = objects->CreateEffect(eEffectType::arrow);
    if (arrow == nullptr) {
        return at;
    }
    arrow->SetRotation(ArrowRotation(facing));
    if (onTop) {
        arrow->SetPriority(eGameObjPriority::Top);
    }
    // Flight time grows with distance, so arrows keep one speed: 300 pixels both ways is a path of
    // about 424.
    const float arrival = at + std::hypot(to[0] - from[0], to[1] - from[1]) * kFlightPerPixel;
    Append(new CCmdPlayEffect(arrow, nullptr, false, at, arrival));
    Append(new CCmdMoveLocation(arrow, from, to, at, arrival, 0));
    return arrival;
}

void ArrowAttack::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    // Must come first, since the flight is traced along the facing this sets.
    FaceTarget(user, GetTarget());
    const int facing = user->GetStatus().facing & 7;
    const Flight flight = TraceFlight(facing);
    const int shots = ShotCount();
    if (!IsShownFlag()) {
        FaceIfAdjacent(false);
        PostMessage(FiredLine(), false);
        if (flight.hit != nullptr) {
            LogVolley(flight.hit, shots, shots > 1, false);
            ReportDeathNow(flight.hit);
        }
        return;
    }
    FaceIfAdjacent(true);
    float at = PushShootingPose(true);
    PushLogMessage(FiredLine(), false, at);
    Append(new CCmdPlaySE(kShotSound, at));
    if (flight.lastSeen) {
        // The centre of the cell beyond the last seen one, where the struck actor or the obstacle stands.
        const std::array<float, 2> beyond{
            static_cast<float>((flight.lastSeen->x + kDirectionDx[facing]) * 100 + 50),
            static_cast<float>((flight.lastSeen->y + kDirectionDy[facing]) * 100 + 15)};
        at = PushFlight(flight, facing, beyond, at, false);
    }
    // The volley is queued even when no part of the flight was visible.
    if (flight.hit != nullptr) {
        PushVolley(flight.hit, shots, at, shots > 1, false);
        PushReportDeath(flight.hit, at);
    }
}

// Moves the caller's `at` past the volley: three arrows from 1.0 strike at 1.0, 1.08 and 1.16, and
// the total is logged at 1.24. A single shot leaves `at` as it was and logs no total, nor does a
// volley that did no damage.
int ArrowAttack::PushVolley(CActor* actor, int shots, float& at, bool volley, bool quiet) {
    if (shots == 1) {
        return HitShown(actor, at, volley);
    }
    int sum = 0;
    for (int n = 0; n < shots; ++n) {
        sum += HitShown(actor, at, volley);
        at += kArrowGap;
    }
    if (shots > 1 && sum > 0 && !quiet) {
        PushLogMessage(TotalDamageLine(*GetUser(), *actor, sum), false, at);
    }
    return sum;
}

// The hidden twin of PushVolley; a change to how hits are counted or summed belongs in both.
int ArrowAttack::LogVolley(CActor* actor, int shots, bool volley, bool quiet) {
    if (shots == 1) {
        return HitHidden(actor, volley);
    }
    int sum = 0;
    for (int n = 0; n < shots; ++n) {
        sum += HitHidden(actor, volley);
    }
    if (shots > 1 && sum > 0 && !quiet) {
        PostMessage(TotalDamageLine(*GetUser(), *actor, sum), false);
    }
    return sum;
}

// Queued once for the whole volley and whatever its outcome, so ReportDeath also receives actors
// that survived or were missed.
void ArrowAttack::PushReportDeath(CActor* victim, float at) {
    Append(new CCmdCallFunction(
        RunnableFunctoin<IGameObj*, IGameObj*, long, short>::Create(
            &ReportDeath, victim, GetUser(), static_cast<long>(AttackRanged), static_cast<short>(GetKind())),
        at));
}

void ArrowAttack::ReportDeathNow(CActor* victim) {
    ReportDeath(victim, GetUser(), AttackRanged, static_cast<short>(GetKind()));
}

// Settles one arrow for both paths. The result is worked out here, but bringing it to the target
// is left to the caller: a queued damage call when shown, ApplyResult when hidden.
DamageResult ArrowAttack::ResolveHit(CActor& target, float at) {
    CActor* user = GetUser();
    const bool floating = target.HasCondition(eConditionType::Float);
    const bool hampered =
        user->HasCondition(eConditionType::Silence) || user->HasCondition(eConditionType::Mochel);
    // Written anew for each arrow, before the formulas that receive this attack through the
    // context. A floating target is always struck critically, unless the user has Silence or
    // Mochel.
    criticalPercent = floating && !hampered ? 100 : 0;
    DamageContext context{user, &target, this};
    AttackInfo info;
    info.attacker = user;
    info.target = &target;
    info.hitKind = AttackRanged;
    info.damageKind = DamagePhysical;
    info.effectKind = EffectHitPoints;
    info.damage = CalcDamage(context, DamagePhysical);
    DamageResult result;
    result.landed = CalcHitChance(context, AttackRanged) ? 1 : 0;
    // Read only after both formulas have had the context.
    result.critical = context.critical;
    result.attackId = 0;
    result.time = at;
    target.ResolveAttack(info, result);
    return result;
}

// The hit is resolved while the timeline is being built; only its display waits until `at`. A miss
// still queues its damage call, but gets no damage line or impact and adds 0 to the sum.
int ArrowAttack::HitShown(CActor* target, float at, bool volley) {
    const DamageResult result = ResolveHit(*target, at);
    PushDamageCall(target, result, at);
    if (result.landed == 0) {
        return 0;
    }
    PushLogMessage(DamageDealtLine(*GetUser(), *target, result.hitPointsLost), volley, at);
    if (IsSeen(*target)) {
        PushImpact(*target, result.critical != 0, at);
    }
    return result.hitPointsLost;
}

void ArrowAttack::PushImpact(CActor& target, bool critical, float at) {
    if (critical) {
        const int swings = GetActorWorld().GetRandom().NextInt(4, 5);
        Append(new CCmdShakeCamera(GetCommandServices().camera, kCriticalShake, kCriticalShakeSeconds, swings,
                                   at, false));
    }
    Append(new CCmdPlaySE(critical ? kCriticalSound : kHitSound, at));
    IGameObj* impact = critical ? CreateEffectOn(target, eEffectType::Critical, 2.5f, 50, 30)
                                : CreateEffectOn(target, eEffectType::hit_strike, 1.5f, 50, 30);
    if (impact != nullptr) {
        if (!critical) {
            impact->SetMotionSpeed(1.5f);
        }
        // No end time is fixed; the effect lasts as long as its clip.
        Append(new CCmdPlayEffect(impact, nullptr, false, at, CCmdPlayEffect::kUntilClipEnds));
    }
    Append(new CCmdDamageAnim(&target, false, at));
    Append(new CCmdSystemVoice(&target, kHurtVoice, at, false, false));
    // The target rests 0.3 s after being struck. In a volley the next arrow lands after 0.08 s,
    // before this is due.
    Append(new CCmdIdleAnim(&target, at + kTargetIdle, true));
}

int ArrowAttack::HitHidden(CActor* target, bool volley) {
    const DamageResult result = ResolveHit(*target, 0);
    // Applied before the next arrow is resolved, and on a miss too, so the target always receives
    // the result.
    target->ApplyResult(result);
    if (result.landed == 0) {
        return 0;
    }
    PostMessage(DamageDealtLine(*GetUser(), *target, result.hitPointsLost), volley);
    return result.hitPointsLost;
}
