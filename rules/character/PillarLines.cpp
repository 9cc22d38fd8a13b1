/*
 * Fires pillars along straight lines from the user and shows their hits, totals and averages.
 * Prepare traces the lines and fills the results and end cells, IsShown decides visibility from
 * them, and Execute turns them into a pose, flying effects and messages. Execute and IsShown read
 * the user's facing again instead of storing it, so it must not change after Prepare. The single
 * and the threefold shot share FireLines, while the penetrating one builds its own results with
 * several hits per target.
 */
#include "rules/character/PillarLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kPillarRate = 10;
constexpr float kPillarScale = 1.0f;
constexpr float kPenetrateScale = 1.5f;
constexpr float kShockwaveScale = 2.0f;
constexpr float kImpactScale = 1.5f;
constexpr float kFinishingGap = 0.08f;
constexpr float kBasePower = 0.75f;
constexpr int kFinishingStockStep = 10;
// Her own line of the voice bank for the finishing blow.
constexpr int kFinishingVoice = 727;
constexpr int kFinishingStockSteps = 4;

// Eight directions make a full turn, so direction 2 gives a quarter turn, pi / 2.
float Angle(int direction) {
    return static_cast<float>(direction) * std::numbers::pi_v<float> / 4;
}

}  // namespace

CPillarLine::CPillarLine(CActor* user, int kind, int baseRange, float basePower)
    : CBarrageAttack(user, kind, baseRange, basePower) {
    useRate = kPillarRate;
}

// Covers a line whose user is out of sight but which strikes someone the player can see.
bool CPillarLine::UserOrAffectedSeen() const {
    if (IsSeen(*GetUser())) {
        return true;
    }
    return std::ranges::any_of(GetAffected(), [this](const IGameObj* actor) { return IsSeen(*actor); });
}

// Pushes the picture of one line and no damage. Without a visible flight nothing is pushed, and an
// effect that cannot be created is skipped while the other still flies.
void CPillarLine::PushPillar(const CCell* end, int direction, float scale, bool shockwave) {
    const std::optional<Flight> flight = VisibleFlight(end, direction);
    if (!flight) {
        return;
    }
    // Flight time grows with pixel distance: an offset of 30 by 40 is 50 pixels, so the arrival is
    // 50 * kFlightPerPixel after the launch.
    const float arrival =
        kLaunchTime +
        std::hypot(flight->to[0] - flight->from[0], flight->to[1] - flight->from[1]) * kFlightPerPixel;
    const int effects[] = {kPillarEffect, kShockwaveEffect};
    const float scales[] = {scale, kShockwaveScale};
    // The shockwave is turned a quarter back from the pillar, but both share the same path and
    // times and so travel together.
    const float angles[] = {Angle(direction), Angle(direction) - std::numbers::pi_v<float> / 2};
    for (std::size_t n = 0; n < (shockwave ? 2U : 1U); ++n) {
        IGameObj* piece = CreateEffectAt(GetUser()->GetCellPosition(), effects[n], scales[n], 0, 0);
        if (piece == nullptr) {
            continue;
        }
        piece->SetPixelPosition(flight->from[0], flight->from[1]);
        piece->SetRotation(angles[n]);
        Append(new CCmdPlayEffect(piece, nullptr, false, kLaunchTime, arrival));
        Append(new CCmdMoveLocation(piece, {flight->from[0], flight->from[1]}, {flight->to[0], flight->to[1]},
                                    kLaunchTime, arrival, 0));
    }
}

// Only the first count entries are read, so a single shot can fill the rest with null and 0. The
// results are presented even when no pillar is drawn.
void CPillarLine::FireLines(const std::array<const CCell*, 3>& ends, const std::array<int, 3>& directions,
                            std::size_t count) {
    PushShotPose(kFireSound);
    if (IsShownFlag()) {
        for (std::size_t n = 0; n < count; ++n) {
            PushPillar(ends[n], directions[n], kPillarScale, false);
        }
    }
    float latest = kLaunchTime;
    long long damage = 0;
    // Passes latest and damage on to PushAverage, so it has to come first.
    PresentResults(results_, results_.size() > 1, kImpactScale, latest, damage);
    PushAverage(damage, landed_, latest);
}

// --- the great pillar ---

GreatPillar::GreatPillar(CActor* user) : CPillarLine(user, kKind, 10, 0.75f) {}

void GreatPillar::Execute() {
    FireLines({end_, nullptr, nullptr}, {GetUser()->GetStatus().facing, 0, 0}, 1);
}

// --- the spread ---

SpreadPillarfall::SpreadPillarfall(CActor* user) : CPillarLine(user, kKind, 10, 1.0f) {
    range = kFirstRange;
}

std::array<int, 3> SpreadPillarfall::Directions(int facing) {
    // Adding 7 and masking steps back by one without going negative: facing 0 gives 7, 0, 1 and
    // facing 7 gives 6, 7, 0.
    return {(facing + 7) & 7, facing & 7, (facing + 1) & 7};
}

bool SpreadPillarfall::Prepare() {
    ResetShot();
    ends_ = TraceShots(Directions(GetUser()->GetStatus().facing));
    // The middle line, straight ahead, stands for the whole shot in the shared end cell.
    end_ = ends_[1];
    return true;
}

bool SpreadPillarfall::IsShown() const {
    return AnyLineSeen(Directions(GetUser()->GetStatus().facing), ends_);
}

void SpreadPillarfall::Execute() {
    FireLines(ends_, Directions(GetUser()->GetStatus().facing), ends_.size());
}

// --- the penetrating pillar ---

PenetratePillarfall::PenetratePillarfall(CActor* user) : CPillarLine(user, kKind, kRange, kBasePower) {}

int PenetratePillarfall::FinishingHits(int stock) {
    // Each full 10 of stock adds two hits, up to four steps: stock 0 gives 2, stock 25 gives 6,
    // and 40 or more gives 10.
    return 2 * std::min(stock / kFinishingStockStep, kFinishingStockSteps) + 2;
}

bool PenetratePillarfall::InFinishingMode() const {
    const CDungeonMap* map = GetMap();
    const IPlayerRun* run = GetBehaviorServices().run;
    // The route's own clear mark is never set, so only the last fixed floor counts.
    return GetUser()->GetStatus().category == eActorCategory::Player && map != nullptr && run != nullptr &&
           map->GetMapType() == eMapType::FixedMap && run->IsOnLastFloor();
}

bool PenetratePillarfall::Prepare() {
    ResetShot();
    CActor& user = *GetUser();
    finishing_ = InFinishingMode();
    // Power, critical chance and hit count are set afresh on each call, so a finishing shot leaves
    // nothing behind for the next ordinary one.
    power = kBasePower;
    criticalPercent = finishing_ ? 100 : 0;
    hitsEach_ = 1;
    if (finishing_) {
        hitsEach_ = FinishingHits(user.BarrageStock(3));
        // Each hit is weaker, yet the sum grows with the count: 2 hits of 0.45 make 0.9, and 10
        // hits of 0.15 make 1.5.
        power = kBasePower / static_cast<float>(hitsEach_) + 0.075f;
    }
    // Through walls, terrain and actors to the map's edge.
    flags |= MethodIgnoresCorners;
    // The range is replaced only for this trace and put back at once, so the method's normal reach
    // stays as it was.
    const int reach = range;
    range = -1;
    TraceShot(user.GetStatus().facing);
    range = reach;
    // A copy, so that follow-up hits joining results_ neither disturb the loop nor get multiplied
    // themselves. They land 0.08 apart: a first hit at t is followed by t + 0.08, t + 0.16 and so
    // on.
    const std::vector<DamageResult> first = results_;
    for (const DamageResult& result : first) {
        for (int hit = 1; hit < hitsEach_; ++hit) {
            ApplyShotHit(AsActor(result.target), result.time + kFinishingGap * static_cast<float>(hit),
                         false);
        }
    }
    // Follow-ups were added target by target; sorting mixes them into one timeline, and the stable
    // sort keeps the order of hits with equal times.
    std::ranges::stable_sort(results_, {}, &DamageResult::time);
    // The flight's end: the last cell before the map's edge.
    const CDungeonMap* map = GetMap();
    const int facing = user.GetStatus().facing;
    TaPoint cell = user.GetCellPosition();
    // Starts from the user's own cell, so a user facing out at the very edge still has an end
    // cell.
    end_ = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
    while (map != nullptr) {
        cell = {cell.x + kDirectionDx[facing], cell.y + kDirectionDy[facing]};
        const CCell* next = map->GetCell(cell.x, cell.y);
        if (next == nullptr) {
            break;
        }
        end_ = next;
    }
    return true;
}

bool PenetratePillarfall::IsShown() const {
    return UserOrAffectedSeen();
}

void PenetratePillarfall::Execute() {
    PushShotPose(kFireSound, finishing_ ? kFinishingVoice : -1);
    if (IsShownFlag()) {
        PushPillar(end_, GetUser()->GetStatus().facing, kPenetrateScale, true);
    }
    // A finishing blow lands at least two hits on each target, so it counts as several even with
    // one actor affected.
    const bool several = finishing_ || GetAffected().size() > 1;
    float latest = kLaunchTime;
    long long damage = 0;
    PresentResults(results_, several, kImpactScale, latest, damage);
    if (finishing_) {
        PushTotals(latest);
    }
    if (GetAffected().size() > 1) {
        PushAverage(damage, landed_, latest);
    }
}

// One line per affected actor with its summed loss. With more than one target the lines are marked
// for the backlog only; unseen, they are posted at once instead of queued at the given time.
void PenetratePillarfall::PushTotals(float at) {
    const bool backlogOnly = GetAffected().size() > 1;
    for (const IGameObj* target : GetAffected()) {
        const CActor* actor = AsActor(target);
        if (actor == nullptr) {
            continue;
        }
        const std::string line = TotalDamageLine(*GetUser(), *actor, LostSoFar(*actor));
        if (IsShownFlag()) {
            Append(new CCmdLogMessage(line, at, backlogOnly));
        } else {
            PostMessage(line, backlogOnly);
        }
    }
}
