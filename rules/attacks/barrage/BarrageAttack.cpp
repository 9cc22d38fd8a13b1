/*
 * Decides the hits of a shot first and presents them afterwards. Prepare turns the user to its
 * target, clears the old results, traces the lines and stores each DamageResult with the time its
 * bullet arrives. Execute reads those results and the stored end cells to queue timed commands, or
 * posts the lines and applies the damage at once when hidden. The variants reuse the same tracing,
 * hit and presentation steps with other directions, powers and follow-up hits. Prepare has to run
 * before IsShown and Execute, and the user's facing must not change in between.
 */
#include "rules/attacks/barrage/BarrageAttack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <numbers>
#include <optional>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "actor/draw/WornPieceCalls.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/DungeonCamera.h"

namespace {

constexpr const char* kFiredLine = "%sは弾幕をはなった";
constexpr int kShotAttackId = 1;
constexpr int kPlayerShotClip = 25;
constexpr int kShotClip = 8;
constexpr int kShotSound = 48;
constexpr int kMuzzleEffect = 35;
constexpr int kImpactEffect = 81;
constexpr int kImpactSound = 5;
constexpr int kHurtVoice = 1;
constexpr float kRecoverDelay = 0.4f;
constexpr float kHopDelay = 0.2f;
// The first sprite leaves at kLaunchTime and the others trail it by 0.06 s each, fading as they
// go. Both arrays are read with the same index, so they need the same length.
constexpr std::array<float, 4> kBulletStarts = {0.26f, 0.32f, 0.38f, 0.44f};
constexpr std::array<int, 4> kBulletAlphas = {255, 204, 153, 102};

// A cell covers 100 by 100 pixels and its middle is taken as x 50, y 0: cell (3, 2) with those
// offsets gives (350, 200).
std::array<float, 2> CellPoint(TaPoint cell, float x, float y) {
    return {static_cast<float>(cell.x * 100) + x, static_cast<float>(cell.y * 100) + y};
}

float Distance(const std::array<float, 2>& a, const std::array<float, 2>& b) {
    return std::hypot(b[0] - a[0], b[1] - a[1]);
}

// A shield does not turn a hit into a miss: callers set the damage to 0 and the hit still counts
// as landed.
bool IsShielded(const CActor& actor) {
    return actor.HasCondition(eConditionType::Invincible) || actor.HasCondition(eConditionType::Sheltered);
}

// Silence suspends the guard. Bursts and hops ask this before they pick a neighbour; TraceShot
// does not ask it for actors on the line.
bool GuardsAgainstBarrages(const CActor& actor) {
    return actor.GetStatus().HasStable(eStableState::BarrageGuard) &&
           !actor.HasCondition(eConditionType::Silence);
}

// Runs while the hits are being decided, before the damage is applied, so the caller has to make
// sure that a victim is registered once per use.
void RegisterKill(CActor& victim, CActor* killer, int hitKind, int kind) {
    DeadInfo death;
    death.victim = &victim;
    death.killer = killer;
    death.visible = IsSeen(victim) ? 1 : 0;
    death.attackKind = hitKind;
    death.attackId = static_cast<std::int16_t>(kind);
    death.flags = 1;
    RegisterDeath(death);
}

}  // namespace

// The base range is kept apart from range because ResetShot computes range anew for each use;
// adding the bonus to range itself would pile it up. A null user is accepted here and gets the
// rate of 10, but ResetShot and the steps after it need a user.
CBarrageAttack::CBarrageAttack(CActor* user, int kind, int baseRange, float basePower)
    : kind_(kind), baseRange_(baseRange) {
    hitKind = AttackSkill;
    damageKind = DamageSkill;
    rangeType = RangeLine;
    range = baseRange;
    power = basePower;
    useRate = user != nullptr && user->GetStatus().category == eActorCategory::Boss ? 2 : 10;
}

void CBarrageAttack::ResetShot() {
    CActor* user = GetUser();
    // The turn has to come before any trace, since the Prepare methods read the facing right after
    // this call.
    if (GetTarget() != nullptr) {
        FaceTarget(user, GetTarget());
    }
    const int seals = user->CountOrb(SlotAll, eOrbType::CannonShot);
    // The first seal adds two cells and each further one adds one: from a base of 10, one seal
    // gives 12 and two give 13.
    range = baseRange_ + (seals > 0 ? seals + 1 : 0);
    flags = seals > 0 ? static_cast<std::uint32_t>(MethodIgnoresCorners) : 0U;
    Affected().clear();
    results_.clear();
    landed_ = 0;
    end_ = nullptr;
}

bool CBarrageAttack::Prepare() {
    ResetShot();
    end_ = TraceShot(GetUser()->GetStatus().facing);
    return true;
}

// Adds to the affected actors and the results without clearing them, so several traces can share
// one use; ResetShot must have run once before the first. Without a map nothing is hit and the end
// cell is null.
const CCell* CBarrageAttack::TraceShot(int direction) {
    CActor& user = *GetUser();
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return nullptr;
    }
    std::vector<IGameObj*> hits;
    const CCell* end = map->TraceLine(hits, user.GetCellPosition(), direction, range,
                                      (flags & MethodIgnoresCorners) != 0, true);
    const TaPoint cell = user.GetCellPosition();
    // Flight is measured from half a cell ahead of the user, in the direction of the shot.
    const std::array<float, 2> origin = CellPoint(
        cell, user.GetDrawOffset()[0] + 50.0f * kDirectionDx[direction], 50.0f * kDirectionDy[direction]);
    const CDungeonCamera* camera = GetCommandServices().camera;
    for (IGameObj* hit : hits) {
        // The line can also report objects that are not actors; they take no damage from the shot.
        CActor* actor = AsActor(hit);
        if (actor == nullptr) {
            continue;
        }
        Affected().push_back(actor);
        std::array<float, 2> point = actor->GetPixelPosition();
        // A target outside the view is timed as if it stood at the edge of the screen, so the hit
        // does not wait for a flight nobody sees.
        if (camera != nullptr) {
            const ObjRect view = camera->GetViewRect();
            point = {std::clamp(point[0], view.left, view.right),
                     std::clamp(point[1], view.top, view.bottom)};
        }
        // A target 400 pixels away is hit at 400 * 0.000625 + 0.26 = 0.51 s.
        ApplyShotHit(actor, Distance(origin, point) * kFlightPerPixel + kLaunchTime, false);
    }
    return end;
}

// The damage formula receives this method itself, so a caller that wants another strength sets
// power before the call. Nothing is taken from the target here; the result is stored for Execute.
void CBarrageAttack::ApplyShotHit(CActor* target, float time, bool forceHit) {
    CActor* user = GetUser();
    DamageContext context;
    context.attacker = user;
    context.target = target;
    context.method = this;
    // A forced hit skips the chance roll altogether.
    const bool landed = forceHit || CalcHitChance(context, AttackSkill);
    AttackInfo attack;
    attack.attacker = user;
    attack.target = target;
    attack.hitKind = hitKind;
    attack.damageKind = damageKind;
    attack.effectKind = EffectHitPoints;
    // A miss and a shielded target both carry 0 damage, and the landed flag tells them apart.
    attack.damage = landed && !IsShielded(*target) ? CalcSkillDamage(context) : 0;
    DamageResult result;
    result.landed = landed ? 1 : 0;
    result.attackId = kShotAttackId;
    result.time = time;
    // The results apply later: a target struck again in the same use dies of the hit that takes its
    // last hit points, once.
    const int before = LostSoFar(*target);
    // The hit points lost and the target are read from the result after this call, which is why it
    // must come before the result is stored and the kill is checked.
    target->ResolveAttack(attack, result);
    results_.push_back(result);
    const int hitPoints = target->GetStatus().hitPoints;
    // With 30 hit points and hits of 20, 15 and 10, the second one registers the kill (20 < 30 and
    // 35 >= 30); the third finds 35 already lost and does not register it again.
    if (before < hitPoints && before + result.hitPointsLost >= hitPoints) {
        RegisterKill(*target, user, hitKind, GetKind());
    }
    if (landed) {
        ++landed_;
    }
}

// Adds up results_ alone; hits kept in bursts_ are not part of the sum.
int CBarrageAttack::LostSoFar(const CActor& target) const {
    int lost = 0;
    for (const DamageResult& result : results_) {
        lost += result.target == &target ? result.hitPointsLost : 0;
    }
    return lost;
}

bool CBarrageAttack::LineSeen(int direction, const CCell* end) const {
    const CDungeonMap* map = GetMap();
    // Without a map the line counts as seen; with a map but no end cell it does not.
    if (map == nullptr || end == nullptr) {
        return map == nullptr;
    }
    TaPoint cell = GetUser()->GetCellPosition();
    // The walk starts on the user's own cell, and the step limit ends it even if the end cell is
    // never met. Visibility is tested before the end, so a seen end cell counts too.
    for (int step = 0; step <= range + 1; ++step) {
        if (map->IsVisible(*GetUser(), cell)) {
            return true;
        }
        if (cell.x == end->GetX() && cell.y == end->GetY()) {
            return false;
        }
        cell = {cell.x + kDirectionDx[direction], cell.y + kDirectionDy[direction]};
    }
    return false;
}

bool CBarrageAttack::IsShown() const {
    return LineSeen(GetUser()->GetStatus().facing, end_);
}

// The check concerns users of the Friend category; others may target freely. An empty line, or one
// whose first object is not an actor, does not hold the shot back.
bool CBarrageAttack::CanTarget(CActor* user, IGameObj* target) const {
    if (user == nullptr || target == nullptr || user->GetStatus().category != eActorCategory::Friend ||
        GetMap() == nullptr) {
        return true;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    std::vector<IGameObj*> hits;
    // Traces toward the target rather than along the current facing, with the corner rule off even
    // when seals are worn. The range is the one left by the constructor or the last ResetShot.
    GetMap()->TraceLine(
        hits, from, VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y)),
        range, false, true);
    const CActor* first = hits.empty() ? nullptr : AsActor(hits.front());
    return first == nullptr || first->IsHostile();
}

bool CBarrageAttack::Opposes(const CActor& other) const {
    const CActor& user = *GetUser();
    // Scapegoat on either side overrides allegiance, so even two actors of the same side oppose
    // each other.
    if (user.HasCondition(eConditionType::Scapegoat) || other.HasCondition(eConditionType::Scapegoat)) {
        return true;
    }
    // A user that is neither on the player's side nor hostile opposes nobody here.
    return user.IsPlayerSide() ? other.IsHostile() : user.IsHostile() && other.IsPlayerSide();
}

void CBarrageAttack::PushShotPose(int sound, int voiceLine) {
    CActor* user = GetUser();
    char line[256];
    std::snprintf(line, sizeof line, kFiredLine, user->GetDisplayName());
    // A hidden shot leaves only its line, posted directly instead of queued.
    if (!IsShownFlag()) {
        PostMessage(line, false);
        return;
    }
    Append(new CCmdLogMessage(line, 0, false));
    const bool player = user->GetStatus().category == eActorCategory::Player;
    const int clip = player ? kPlayerShotClip : kShotClip;
    // The worn pieces are hidden before the pose starts and come back when its motion ends, so the
    // two calls belong together.
    Append(HideWornPieces(*user));
    Append(new CCmdAttackAnim(user, false, 0, clip));
    if (voiceLine >= 0) {
        Append(new CCmdCallFunction(
            RunnableMethod<CActor, int>::Create(user, &CActor::PlayVoiceLine, voiceLine), 0));
    } else {
        Append(new CCmdSystemVoice(user, 0, 0, false, false));
    }
    Append(new CCmdIdleAnim(user, kRecoverDelay, false));
    Append(new CCmdPlaySE(sound, kLaunchTime));
    // The motion is looked up per direction, as the base clip plus the facing: a player facing 3
    // uses 25 + 3 = 28.
    Append(ShowWornPiecesAt(*user, user->GetMotionDuration(clip + (user->GetStatus().facing & 7))));
}

void CBarrageAttack::PushShotEffects(const CCell* end, int effect, int direction) {
    const float dx = static_cast<float>(kDirectionDx[direction]);
    const float dy = static_cast<float>(kDirectionDy[direction]);
    // The muzzle effect is independent of the flight: it is queued even if no cell of the line is
    // seen, and a failed creation just leaves it out.
    if (IGameObj* muzzle =
            CreateEffectAt(GetUser()->GetCellPosition(), kMuzzleEffect, 1.5f, 50 + 50 * dx, 50 * dy)) {
        Append(new CCmdPlayEffect(muzzle, nullptr, false, kLaunchTime, CCmdPlayEffect::kUntilClipEnds));
    }
    const std::optional<Flight> flight = VisibleFlight(end, direction);
    if (!flight) {
        return;
    }
    // Uses the same pixel rate as the hit times in TraceShot, so that bullets and impacts stay in
    // step; change both together.
    const float duration = Distance(flight->from, flight->to) * kFlightPerPixel;
    // Directions are eighths of a turn, so direction 2 gives a quarter turn.
    const float angle = static_cast<float>(direction) * std::numbers::pi_v<float> / 4;
    for (std::size_t n = 0; n < kBulletStarts.size(); ++n) {
        // The sprites share one duration, which keeps their spacing constant: a flight of 320
        // pixels lasts 0.2 s, so the first flies from 0.26 to 0.46 and the last from 0.44 to 0.64.
        PushShotSprite(flight->from, flight->to, kBulletStarts[n], kBulletStarts[n] + duration, angle,
                       kBulletAlphas[n], effect);
    }
}

std::optional<CBarrageAttack::Flight> CBarrageAttack::VisibleFlight(const CCell* end, int direction) const {
    const CDungeonMap* map = GetMap();
    if (map == nullptr || end == nullptr) {
        return std::nullopt;
    }
    const CActor& user = *GetUser();
    std::optional<TaPoint> first;
    std::optional<TaPoint> last;
    TaPoint cell = user.GetCellPosition();
    for (int step = 0; step <= range + 1; ++step) {
        if (map->IsVisible(user, cell)) {
            // The first seen cell is kept and the last one moves on, so unseen cells between them
            // are flown over as well.
            first = first.value_or(cell);
            last = cell;
        }
        if (cell.x == end->GetX() && cell.y == end->GetY()) {
            break;
        }
        cell = {cell.x + kDirectionDx[direction], cell.y + kDirectionDy[direction]};
    }
    if (!first) {
        return std::nullopt;
    }
    const float dx = static_cast<float>(kDirectionDx[direction]);
    const float dy = static_cast<float>(kDirectionDy[direction]);
    const bool reachesEnd = last->x == end->GetX() && last->y == end->GetY();
    // At the end cell the flight stops 20 pixels before the middle, otherwise at the far edge of
    // the last seen cell. With dx 1, from column 2 to an end in column 6, x runs from 300 to 630.
    return Flight{CellPoint(*first, 50 + 50 * dx, 50 * dy), reachesEnd
                                                                ? CellPoint(*last, 50 - 20 * dx, -20 * dy)
                                                                : CellPoint(*last, 50 + 50 * dx, 50 * dy)};
}

void CBarrageAttack::PushShotSprite(const std::array<float, 2>& from, const std::array<float, 2>& to,
                                    float start, float end, float angle, int alpha, int effect) {
    // The sprite is created on the user's cell and then moved to the start of the flight, which
    // may lie further along the line.
    IGameObj* bullet = CreateEffectAt(GetUser()->GetCellPosition(), effect, 1.2f, 0, 0);
    if (bullet == nullptr) {
        return;
    }
    bullet->SetPixelPosition(from[0], from[1]);
    bullet->SetRotation(angle);
    bullet->SetAlpha(alpha);
    Append(new CCmdPlayEffect(bullet, nullptr, false, start, end));
    Append(new CCmdMoveLocation(bullet, {from[0], from[1]}, {to[0], to[1]}, start, end, 0));
}

// Handles one result in one of two ways: hidden, the damage is applied before returning; otherwise
// commands are queued for the time of the hit and the damage follows with them.
bool CBarrageAttack::PresentShotResult(const DamageResult& result, bool multi, float scale) {
    CActor* user = GetUser();
    CActor* target = AsActor(result.target);
    if (target == nullptr) {
        return false;
    }
    const bool near = IsAdjacent(target->GetCellPosition(), user->GetCellPosition());
    // A miss leaves the line empty, and the hidden branch relies on that to post nothing.
    const std::string line = result.landed != 0 ? DamageDealtLine(*user, *target, result.hitPointsLost) : "";
    if (!IsShownFlag()) {
        if (near) {
            FaceTarget(target, user);
        }
        if (!line.empty()) {
            PostMessage(line, multi);
        }
        ApplyResultToTarget(target, result);
        return false;
    }
    const float at = result.time;
    // Only a neighbour turns to face the user; a target further off keeps its facing.
    if (near) {
        PushFaceCall(target, user, at);
    }
    PushStopDashCall(target, at);
    bool impact = false;
    if (result.landed != 0) {
        if (IsSeen(*target)) {
            if (IGameObj* effect = CreateEffectOn(*target, kImpactEffect, scale, 50, 30)) {
                Append(new CCmdPlayOneShotEffect(effect, at));
            }
            Append(new CCmdDamageAnim(target, false, at));
            Append(new CCmdSystemVoice(target, kHurtVoice, at, false, false));
            Append(new CCmdPlaySE(kImpactSound, at));
            // A target that this hit takes down does not go back to its idle pose.
            if (result.hitPointsLost < target->GetStatus().hitPoints) {
                Append(new CCmdIdleAnim(target, at + kRecoverDelay, true));
            }
            impact = true;
        }
        Append(new CCmdLogMessage(line, at, multi));
    } else {
        PushMissSound(at);
    }
    // Misses pass through here too, so each result with an actor reaches its target once.
    PushDamageCall(target, result, at);
    return impact;
}

void CBarrageAttack::PresentResults(const std::vector<DamageResult>& results, bool multi, float scale,
                                    float& latest, long long& damage) {
    for (const DamageResult& result : results) {
        if (PresentShotResult(result, multi, scale)) {
            // Unseen targets and misses do not move the time, so the average line is not held back
            // for them.
            latest = std::max(latest, result.time);
        }
        damage += result.hitPointsLost;
    }
}

void CBarrageAttack::PushAverage(long long damage, int hits, float at) {
    // Besides dropping a pointless average, this keeps the division below from running with 0
    // hits.
    if (hits <= 1) {
        return;
    }
    // Integer division drops the remainder: 50 damage over 3 hits reads as 16.
    const std::string line = AverageDamageLine(static_cast<int>(damage / hits));
    if (IsShownFlag()) {
        Append(new CCmdLogMessage(line, at, false));
    } else {
        PostMessage(line, false);
    }
}

void CBarrageAttack::Execute() {
    PushShotPose(kShotSound);
    if (IsShownFlag()) {
        PushShotEffects(end_, kind_ <= 2 ? 207 : 208, GetUser()->GetStatus().facing);
    }
    float latest = kLaunchTime;
    long long damage = 0;
    // The multi flag follows the number of results, misses included, while the average uses only
    // the landed count.
    PresentResults(results_, results_.size() > 1, 1.5f, latest, damage);
    PushAverage(damage, landed_, latest);
}

// --- the spread ---

std::array<int, 5> CSpreadBarrageAttack::Directions(int facing) {
    // The mask wraps the sums into 0 to 7: facing 6 gives 6, 0, 4, 1, 3. The facing itself must
    // stay first, because Prepare takes ends_[0] as the main line.
    return {facing & 7, (facing + 2) & 7, (facing + 6) & 7, (facing + 3) & 7, (facing + 5) & 7};
}

bool CSpreadBarrageAttack::Prepare() {
    ResetShot();
    // ends_ has the same order as Directions. IsShown and Execute work the directions out again
    // from the facing and pair them with ends_ by index.
    ends_ = TraceShots(Directions(GetUser()->GetStatus().facing));
    end_ = ends_[0];
    return true;
}

// One seen cell on any of the five lines is enough, so the shot can be presented although the line
// ahead is hidden.
bool CSpreadBarrageAttack::IsShown() const {
    return AnyLineSeen(Directions(GetUser()->GetStatus().facing), ends_);
}

void CSpreadBarrageAttack::Execute() {
    PushShotPose(kShotSound);
    if (IsShownFlag()) {
        const std::array<int, 5> directions = Directions(GetUser()->GetStatus().facing);
        for (std::size_t n = 0; n < directions.size(); ++n) {
            PushShotEffects(ends_[n], 207, directions[n]);
        }
    }
    // The five lines share one result list, so there is one average over all of them.
    float latest = kLaunchTime;
    long long damage = 0;
    PresentResults(results_, results_.size() > 1, 1.5f, latest, damage);
    PushAverage(damage, landed_, latest);
}

// --- the burst ---

bool CBurstBarrageAttack::Prepare() {
    ResetShot();
    bursts_.clear();
    // The power is switched between the two stages because the damage formula reads it through the
    // method: 0.6 for the traced hits, then 0.4 for the bursts.
    power = 0.6f;
    end_ = TraceShot(GetUser()->GetStatus().facing);
    power = 0.4f;
    const std::vector<DamageResult> main = results_;
    for (const DamageResult& result : main) {
        // A missed actor sets off no burst. Bursts go into bursts_, not into this list, so they
        // never set off further ones.
        if (CActor* victim = AsActor(result.target); victim != nullptr && result.landed != 0) {
            // The burst follows its hit by kHopDelay: a hit at 0.51 s bursts at 0.71 s.
            Burst(*victim, result.time + kHopDelay);
        }
    }
    return true;
}

void CBurstBarrageAttack::Burst(CActor& victim, float time) {
    const CDungeonMap* map = GetMap();
    std::array<IGameObj*, 8> around{};
    // The map needs no null check: without one TraceShot leaves no results, and Prepare does not
    // get here.
    map->CollectAround(around, victim.GetCellPosition(), static_cast<int>(eGameObjType::Actor));
    for (IGameObj* object : around) {
        // Each neighbour takes at most one burst, even between two struck actors; the earlier
        // victim on the line claims it. Actors on the traced line are left out whether the shot
        // landed or missed.
        CActor* other = AsActor(object);
        if (other == nullptr || other->GetStatus().hitPoints <= 0 || !Opposes(*other) ||
            GuardsAgainstBarrages(*other) || std::ranges::find(GetAffected(), other) != GetAffected().end() ||
            std::ranges::any_of(bursts_, [&](const DamageResult& burst) { return burst.target == other; })) {
            continue;
        }
        DamageContext context;
        context.attacker = GetUser();
        context.target = other;
        context.method = this;
        AttackInfo attack;
        attack.attacker = GetUser();
        attack.target = other;
        attack.hitKind = hitKind;
        attack.damageKind = damageKind;
        attack.effectKind = EffectHitPoints;
        // There is no chance roll; a burst lands on whoever passes the filter above, and a shield
        // only removes its damage.
        attack.damage = IsShielded(*other) ? 0 : CalcSkillDamage(context);
        DamageResult result;
        result.landed = 1;
        result.attackId = kShotAttackId;
        result.time = time;
        other->ResolveAttack(attack, result);
        bursts_.push_back(result);
        // This result alone decides the kill, since the filter lets in nobody who has already been
        // hit in this use.
        if (result.hitPointsLost >= other->GetStatus().hitPoints) {
            RegisterKill(*other, GetUser(), hitKind, GetKind());
        }
    }
}

void CBurstBarrageAttack::Execute() {
    PushShotPose(kShotSound);
    if (IsShownFlag()) {
        PushShotEffects(end_, 208, GetUser()->GetStatus().facing);
    }
    // Traced hits and bursts count together, so one hit with one burst already makes a multiple
    // hit.
    const bool multi = results_.size() + bursts_.size() > 1;
    float latest = kLaunchTime;
    long long damage = 0;
    PresentResults(results_, multi, 3.5f, latest, damage);
    // Bursts show no impact effect of their own and leave latest alone, so the average line
    // appears with the last traced impact.
    for (const DamageResult& burst : bursts_) {
        CActor* target = AsActor(burst.target);
        const std::string line = DamageDealtLine(*GetUser(), *target, burst.hitPointsLost);
        damage += burst.hitPointsLost;
        if (!IsShownFlag()) {
            PostMessage(line, multi);
            ApplyResultToTarget(target, burst);
            continue;
        }
        Append(new CCmdLogMessage(line, burst.time, multi));
        PushStopDashCall(target, burst.time);
        if (IsSeen(*target)) {
            Append(new CCmdDamageAnim(target, false, burst.time));
            Append(new CCmdSystemVoice(target, kHurtVoice, burst.time, false, false));
            Append(new CCmdPlaySE(kImpactSound, burst.time));
            if (burst.hitPointsLost < target->GetStatus().hitPoints) {
                Append(new CCmdIdleAnim(target, burst.time + kRecoverDelay, true));
            }
        }
        PushDamageCall(target, burst, burst.time);
    }
    // Burst does not raise landed_, so its hits are added here: one hit of 30 and one burst of 20
    // average to 25.
    PushAverage(damage, landed_ + static_cast<int>(bursts_.size()), latest);
}

// --- the transmit ---

float CTransmitBarrageAttack::HopPower(int generation) {
    constexpr std::array<float, 4> kPowers = {0.5f, 0.4f, 0.3f, 0.2f};
    // Generations 1 to 4 give 0.5, 0.4, 0.3 and 0.2; anything outside that range gives 0.1, so
    // long chains go on at a fixed low power.
    return generation >= 1 && generation <= 4 ? kPowers[static_cast<std::size_t>(generation - 1)] : 0.1f;
}

bool CTransmitBarrageAttack::Prepare() {
    ResetShot();
    power = 0.75f;
    end_ = TraceShot(GetUser()->GetStatus().facing);
    struct Hop {
        CActor* actor;
        float time;
        int generation;
    };
    // The queue works through the hops in generation order, so an actor is reached by the fewest
    // hops and takes the strongest power open to it. Traced hits enter as generation 0.
    std::deque<Hop> hops;
    for (const DamageResult& result : results_) {
        if (CActor* actor = AsActor(result.target); actor != nullptr && result.landed != 0) {
            hops.push_back({actor, result.time, 0});
        }
    }
    const CDungeonMap* map = GetMap();
    while (!hops.empty()) {
        const Hop hop = hops.front();
        hops.pop_front();
        std::array<IGameObj*, 8> around{};
        // As with the burst, a missing map leaves the queue empty, so this call is not reached.
        map->CollectAround(around, hop.actor->GetCellPosition(), static_cast<int>(eGameObjType::Actor));
        for (IGameObj* object : around) {
            CActor* next = AsActor(object);
            // ApplyShotHit adds each struck actor to results_, and this search keeps it from being
            // chosen again. That is what ends the loop; actors the trace missed are excluded the
            // same way.
            if (next == nullptr || next == hop.actor || !Opposes(*next) || GuardsAgainstBarrages(*next) ||
                std::ranges::any_of(results_, [&](const DamageResult& hit) { return hit.target == next; })) {
                continue;
            }
            // Hops onto unseen actors take no time: from a hit at 0.51 s, a seen neighbour is
            // struck at 0.71 s and an unseen one at 0.51 s.
            const float time = hop.time + (IsSeen(*next) ? kHopDelay : 0);
            // Must be set before each hit, as actors of different generations follow one another
            // in the queue.
            power = HopPower(hop.generation + 1);
            ApplyShotHit(next, time, true);
            // The actor hops on whatever damage it took, so a shielded one still carries the
            // chain.
            hops.push_back({next, time, hop.generation + 1});
        }
    }
    // Puts back the power of the traced shot, which the hops have overwritten.
    power = 0.75f;
    return true;
}

void CTransmitBarrageAttack::Execute() {
    PushShotPose(kShotSound);
    if (IsShownFlag()) {
        PushShotEffects(end_, 208, GetUser()->GetStatus().facing);
    }
    float latest = kLaunchTime;
    long long damage = 0;
    // Hops are in the same list as the traced hits and raised landed_ as well, so no separate pass
    // or extra count is needed.
    PresentResults(results_, results_.size() > 1, 1.5f, latest, damage);
    PushAverage(damage, landed_, latest);
}
