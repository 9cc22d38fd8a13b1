/*
 * Sends its user flying along a straight line of cells, damaging the living actors on it, and sets
 * the user down at the end. Prepare walks the line and stores the direction, cells, struck actors
 * and landing, which IsShown and Execute then read, so it must have succeeded beforehand. Execute
 * applies damage and lands at once, or lets ExecuteShown queue the same steps on a timeline. There
 * one flight rate times both the hits and the arrival, and Land is the last call queued.
 */
#include "rules/character/CoreDive.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/place/WarpAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

using Point2f = std::array<float, 2>;

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kBurstEffect = 71;
constexpr float kPose = 16.0f / 60.0f;
constexpr float kShake = 1.0f;
constexpr float kVanish = 61.0f / 60.0f;
// Flight times are counted from here, 6/60 of a second after the user vanishes, so even the
// nearest hit comes after the vanishing.
constexpr float kFirstContact = 67.0f / 60.0f;
constexpr float kUnitsPerSecond = 3000;
constexpr float kIdleAfterHit = 0.2f;
constexpr Point2f kStreakOffset = {55, 30};

// Cells are 100 units wide and the offset picks a point inside one: cell (3, 2) gives (355, 230).
Point2f StreakPoint(TaPoint cell) {
    return {static_cast<float>(cell.x * 100) + kStreakOffset[0],
            static_cast<float>(cell.y * 100) + kStreakOffset[1]};
}

// Straight-line length in drawn units, so diagonal steps count for more: three cells East are 300,
// three cells diagonally about 424.
float Distance(TaPoint a, TaPoint b) {
    return std::hypot(static_cast<float>(b.x - a.x) * 100, static_cast<float>(b.y - a.y) * 100);
}

std::string Announcement(const CActor& user) {
    return std::string(user.GetDisplayName()) + "の熱核「炉心暴走ダイブ」！";
}

}  // namespace

CoreDive::CoreDive() {
    hitKind = AttackArrow;
    rangeType = RangeLine;
    range = 127;
    power = 1.25f;
    useRate = 10;
}

// The cap takes over beyond 2100 units, or 21 cells in a straight row. At 3000 units the plain
// rate would take 1 second, so the result is 0.7 / 3000 instead. A distance of zero fails the
// comparison, so it is never used as a divisor.
float CoreDive::FlightRate(float distance) {
    const float rate = 1.0f / kUnitsPerSecond;
    return distance * rate > kLongestFlight ? kLongestFlight / distance : rate;
}

bool CoreDive::Prepare() {
    // Results of an earlier preparation are dropped first, so a failed one leaves no old line for
    // Execute to follow.
    cells_.clear();
    struck_.clear();
    landing_ = Landing{};
    CActor* user = GetUser();
    const IGameObj* target = GetTarget();
    CDungeonMap* map = GetMap();
    if (user == nullptr || target == nullptr || map == nullptr) {
        return false;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    // The target only gives the direction. The walk below does not stop at the target's cell but
    // goes on until the way is blocked.
    direction_ = VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    // Every step of the line, the first one too, must pass without cutting a wall corner.
    const CCell* cell = map->GetCell(from.x, from.y);
    // The walk steps before it records, so the user's own cell is not in cells_ and the user is
    // not among the struck. Actors do not stop it; a missing next cell or a closed corner does.
    while (cell != nullptr) {
        const CCell* next =
            map->GetCell(cell->GetX() + kDirectionDx[direction_], cell->GetY() + kDirectionDy[direction_]);
        if (next == nullptr || !CCell::IsNeighbourBothCornersOpen(next, cell, *map)) {
            break;
        }
        cell = next;
        cells_.push_back({cell->GetX(), cell->GetY()});
        CActor* actor = AsActor(cell->GetOccupant(eGameObjType::Actor));
        // Actors without hit points are flown over without being struck.
        if (actor != nullptr && actor->GetStatus().hitPoints > 0) {
            struck_.push_back(actor);
        }
    }
    if (cells_.empty()) {
        return false;
    }
    landing_.end = cells_.back();
    if (CCell::CanEnter(map->GetCell(landing_.end.x, landing_.end.y), *user, *map, false)) {
        return true;
    }
    TaPoint free{};
    // The larger side of the map serves as the search radius, so the search can reach across the
    // whole map from any end cell.
    const int radius = std::max(map->GetWidth(), map->GetHeight());
    if (!map->FindFreeCellAround(free, *user, radius, landing_.end, false)) {
        return false;
    }
    // The end cell is kept beside the substitute: the streak still flies to the end of the line,
    // and Land then warps the user from there.
    landing_.substitute = free;
    return true;
}

bool CoreDive::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    // The user's cell is tested separately because cells_ starts with the first step of the line.
    return map->IsVisible(*user, user->GetCellPosition()) ||
           std::any_of(cells_.begin(), cells_.end(),
                       [&](TaPoint cell) { return map->IsVisible(*user, cell); });
}

void CoreDive::Execute() {
    CActor* user = GetUser();
    if (user == nullptr || cells_.empty()) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user);
        return;
    }
    PostMessage(Announcement(*user), false);
    // The sum is kept in a wider type than the single losses, so adding up many large hits does
    // not overflow an int.
    long long total = 0;
    int landed = 0;
    for (CActor* target : struck_) {
        const int loss = ApplyMethodDamageAndLog(*this, user, target, struck_.size() > 1);
        total += std::max(loss, 0);
        // A negative loss does not count as a landed hit, but a loss of zero does. Losses of 30,
        // -1 and 0 give a total of 30 over 2 hits, an average of 15.
        landed += loss >= 0 ? 1 : 0;
    }
    // Asking for more than one hit also keeps the division from meeting zero.
    if (landed > 1) {
        PostMessage(AverageDamageLine(static_cast<int>(total / landed)), false);
    }
    Land(landing_);
}

void CoreDive::ExecuteShown(CActor& user) {
    CCommandController& commands = *GetCommands();
    const TaPoint from = user.GetCellPosition();
    // One rate, taken from the full distance to the end cell, serves every hit as well, so no hit
    // is timed after the arrival.
    const float rate = FlightRate(Distance(from, landing_.end));
    PushLogMessage(Announcement(user), false, 0);
    PushActorHitEffect(commands, &user, kBurstEffect, 0);
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdPlayAnim(&user, kDiveClip, false, kPose));
    Append(new CCmdSystemVoice(&user, kSkillVoice, kPose, false, false));
    if (IGameObj* glow = CreateEffectOn(user, eEffectType::Drayce_Dive, 1.2f, 50, 0)) {
        glow->SetAnchor(0.5f, 1.0f);
        Append(new CCmdPlayOneShotEffect(glow, kPose));
    }
    Append(new CCmdPlaySE(eSEType::SE0320, kPose));
    Append(new CCmdPlaySE(eSEType::SE0321, kPose));
    // Starts when the dive clip has run its length, counted from the pose at which that clip
    // began.
    Append(new CCmdPlayAnim(&user, kStreakClip, false, kPose + ClipSeconds(user, kDiveClip)));
    Append(new CCmdShakeCamera(GetCommandServices().camera, 30, 1.0f, 15, kShake, false));
    const float arrival = PresentStreak(user, rate);
    const bool several = struck_.size() > 1;
    long long total = 0;
    int landed = 0;
    for (CActor* target : struck_) {
        // On a line short enough for the plain rate, a target two cells East is hit at 67/60 +
        // 200/3000, about 1.18 seconds.
        const float at = kFirstContact + Distance(from, target->GetCellPosition()) * rate;
        const int loss = ApplyMethodDamageWithCommands(*this, commands, &user, target, at, several);
        // A hit that did not land gets no sound, hurt clip or effect, and stays out of the
        // average.
        if (loss < 0) {
            continue;
        }
        total += loss;
        ++landed;
        Append(new CCmdPlaySE(eSEType::SE0101, at));
        Append(new CCmdDamageAnim(target, false, at));
        Append(new CCmdSystemVoice(target, kHurtVoice, at, false, false));
        if (IGameObj* hit = CreateEffectOn(*target, eEffectType::hit_strike, 1.5f, 50, 30)) {
            Append(new CCmdPlayOneShotEffect(hit, at));
        }
        Append(new CCmdPlaySE(eSEType::SE0100, at + kIdleAfterHit));
        Append(new CCmdIdleAnim(target, at + kIdleAfterHit, true));
    }
    if (landed > 1) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / landed)), false, arrival);
    }
    // Undoes the hiding queued by PresentStreak and takes the camera back from the streak; without
    // it the user would stay invisible after landing.
    Append(new CCmdSetVisibility(&user, true, arrival));
    PushCameraFollow(&user, arrival);
    // The landing is handed over as an argument, but the call is bound to this object, which must
    // live until the arrival.
    Append(new CCmdCallFunction(RunnableMethod<CoreDive, Landing>::Create(this, &CoreDive::Land, landing_),
                                arrival));
}

// Hides the user, sends the streak along the line and returns the arrival time. When no streak can
// be created, the time is still returned, so hits and landing keep their schedule.
float CoreDive::PresentStreak(CActor& user, float rate) {
    const TaPoint from = user.GetCellPosition();
    const float arrival = kFirstContact + Distance(from, landing_.end) * rate;
    Append(new CCmdSetVisibility(&user, false, kVanish));
    CGameObjManager* objects = GetMap()->GetServices().objects;
    IGameObj* streak = objects != nullptr ? objects->CreateEffect(eEffectType::Dive) : nullptr;
    if (streak == nullptr) {
        return arrival;
    }
    const Point2f start = StreakPoint(from);
    streak->SetPixelPosition(start[0], start[1]);
    streak->SetPriority(eGameObjPriority::Screen);
    streak->SetScale(5, 5);
    streak->SetAnchor(0.2f, 0.5f);
    // The streak's picture points East; each direction turns it by an eighth of a turn.
    streak->SetRotation(static_cast<float>(direction_ - eDirectionType::East) * std::numbers::pi_v<float> /
                        4);
    Append(new CCmdPlayEffect(streak, nullptr, false, kVanish, arrival));
    // The movement covers the same span as the effect's playing time, from the vanishing to the
    // arrival.
    Append(new CCmdMoveLocation(streak, start, StreakPoint(landing_.end), kVanish, arrival, 0));
    PushCameraFollow(streak, kVanish);
    return arrival;
}

void CoreDive::Land(Landing landing) {
    if (GetUser() == nullptr) {
        return;
    }
    // The warp is queued as an action, and the early return keeps the user from also being placed
    // on the end cell.
    if (landing.substitute) {
        QueueBehaviorAction(new CWarpAction(GetUser(), *landing.substitute));
        return;
    }
    PlaceActor(GetUser(), landing.end);
}
