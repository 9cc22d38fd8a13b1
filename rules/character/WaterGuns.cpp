/*
 * Fires water along straight lines from the user, leaving puddles on the way and hurting the first
 * actor on each line. Aim traces the lines and stores them in lines_, which IsShown and Execute
 * read later, so Prepare must come first. The single gun aims along the user's facing and the
 * spread gun in every direction. A shown shot threads a running time through PushFiring, PushWater
 * and PushHit, while a hidden one applies puddles and damage at once.
 */
#include "rules/character/WaterGuns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/draw/WornPieceCalls.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr const char* kWaterLine = "%sは弾幕をはなった";
constexpr const char* kSpreadLine = "%sは飛沫弾幕をはなった！";
constexpr int kShotClip = 8;
constexpr int kPlayerShotClip = 25;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kWaterSound = 87;
constexpr int kImpactSound = 5;
constexpr int kDirectHit = 4;
constexpr float kFiring = 0.25f;
// Each puddle appears slightly after the shot has reached its cell.
constexpr float kPuddleDelay = 0.1f;
constexpr float kStep = 0.0625f;
constexpr float kShotShown = 0.3f;
constexpr float kShotGrown = 0.1f;
constexpr float kHurtHeld = 0.3f;
constexpr float kSpreadLead = 0.03f;

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

// A puddle on the cell itself, when one fits there.
void LayPuddle(TaPoint cell) {
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        map->CreateLandform(eLandformType::Puddle, cell, 0);
    }
}

bool IsWall(const CCell& cell) {
    return cell.GetKind() == eCellType::Wall || cell.GetKind() == eCellType::HardWall;
}

}  // namespace

// The base values are kept apart because `range` is recomputed at each aim and `power` for each
// target.
WaterGun::WaterGun(CActor* user, int kind, int baseRange, float basePower, int rate)
    : CBarrageAttack(user, kind, baseRange, basePower), basePower_(basePower), baseReach_(baseRange) {
    useRate = rate;
}

// Rebuilds range, flags, lines and affected actors from scratch, so repeated calls do not add up.
void WaterGun::Aim(const std::vector<int>& directions) {
    CActor& user = *GetUser();
    // Seals count for the player only; anyone else fires at base reach and is stopped by walls.
    const int seals = IsPlayer(user) ? user.CountOrb(SlotAll, eOrbType::CannonShot) : 0;
    passesWalls_ = seals > 0;
    // The first seal adds two cells and each further one adds one: a base reach of 5 becomes 7
    // with one seal and 8 with two.
    range = baseReach_ + (passesWalls_ ? seals + 1 : 0);
    flags = passesWalls_ ? static_cast<std::uint32_t>(MethodIgnoresCorners) : 0U;
    lines_.clear();
    Affected().clear();
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return;
    }
    for (int direction : directions) {
        std::vector<IGameObj*> hits;
        Line line;
        line.direction = direction;
        line.end = map->TraceLine(hits, user.GetCellPosition(), direction, range, passesWalls_, true);
        // Only the first object hit matters. If it is not an actor the line has no target, even if
        // an actor stands behind it.
        line.target = hits.empty() ? nullptr : AsActor(hits.front());
        if (line.target != nullptr) {
            Affected().push_back(line.target);
        }
        lines_.push_back(line);
    }
}

bool WaterGun::Prepare() {
    CActor& user = *GetUser();
    if (GetTarget() != nullptr) {
        FaceTarget(&user, GetTarget());
    }
    // Read after the turn towards the target, so the line follows the new facing.
    Aim({user.GetStatus().facing});
    return true;
}

bool WaterGun::IsShown() const {
    const CActor& user = *GetUser();
    if (IsPlayer(user) || IsSeen(user)) {
        return true;
    }
    // With the user out of sight, one visible line is enough to show the attack.
    return std::any_of(lines_.begin(), lines_.end(),
                       [this](const Line& line) { return LineSeen(line.direction, line.end); });
}

// Starts from basePower_ each time, so the halving for one target does not carry over to the next
// when several are hit.
void WaterGun::SetPowerFor(const CActor& target) {
    const bool weak =
        target.GetStatus().HasRace(eActorRace::Aquatic) || target.GetStatus().type == eActorType::Ardith;
    power = weak ? basePower_ / 2 : basePower_;
}

// Returns the time the water leaves the gun: 0.25 s when the user's pose is played, or 0 when
// there is no pose to wait for.
float WaterGun::PushFiring(const char* line) {
    CActor* user = GetUser();
    float t = 0;
    if (IsSeen(*user) || IsPlayer(*user)) {
        const bool player = IsPlayer(*user);
        // Clips are laid out by facing: a player with facing 2 uses clip 27, another actor clip
        // 10.
        const int clip = (player ? kPlayerShotClip : kShotClip) + user->GetStatus().facing;
        const ClipRecord* pose = user->GetClip(clip);
        // Without a clip the length is 0, so the idle pose and the worn pieces return immediately.
        const float poseEnd = pose != nullptr ? pose->Length() : 0;
        // The worn pieces would cover the hands that hold the gun.
        Append(HideWornPieces(*user));
        Append(new CCmdPlayAnim(user, clip, false, 0));
        Append(new CCmdIdleAnim(user, poseEnd, true));
        Append(ShowWornPiecesAt(*user, poseEnd));
        Append(new CCmdSystemVoice(user, player ? 0 : kSkillVoice, 0, false, false));
        t = kFiring;
    }
    PushLogMessage(Format(line, NameOf(*user)), false, t);
    return t;
}

// Lists the cells from the one next to the user up to and including the line's end, so a line
// ending three cells away gives three cells. The user's own cell is never included.
std::vector<TaPoint> WaterGun::CellsOf(const Line& line) const {
    std::vector<TaPoint> cells;
    TaPoint cell = GetUser()->GetCellPosition();
    if (line.end == nullptr) {
        return cells;
    }
    const TaPoint end{line.end->GetX(), line.end->GetY()};
    // The range bound ends the walk even if the end cell is never met exactly.
    for (int step = 0; step < range && (cell.x != end.x || cell.y != end.y); ++step) {
        cell = {cell.x + kDirectionDx[line.direction], cell.y + kDirectionDy[line.direction]};
        cells.push_back(cell);
    }
    return cells;
}

void WaterGun::LayWaterAtOnce(const Line& line) const {
    for (TaPoint cell : CellsOf(line)) {
        LayPuddle(cell);
    }
}

// Draws the water cell by cell and returns the time it reaches the end, which the caller uses to
// time the hit.
float WaterGun::PushWater(const Line& line, float start) {
    const CDungeonMap* map = GetMap();
    float t = start;
    for (TaPoint cell : CellsOf(line)) {
        // Queued before the visibility test, so puddles are also laid where the shot cannot be
        // seen.
        Append(new CCmdCallFunction(RunnableFunctoin<TaPoint>::Create(&LayPuddle, cell), t + kPuddleDelay));
        // A wall that ends the line gets no shot or splash, unless the shot passes through walls.
        const bool stopped =
            cell.x == line.end->GetX() && cell.y == line.end->GetY() && IsWall(*line.end) && !passesWalls_;
        if (stopped || map == nullptr || !map->IsVisible(*GetUser(), cell)) {
            // Skipped cells take no time. Starting at 0.25 s, three drawn cells end at 0.4375 s,
            // but only 0.375 s if one of them is out of sight.
            continue;
        }
        if (IGameObj* shot = CreateEffectAt(cell, eEffectType::Gelda_shoot, 1, 50, 60)) {
            shot->SetPriority(eGameObjPriority::Top);
            Append(new CCmdPlayEffect(shot, nullptr, false, t, t + kShotShown));
            // The drop grows from half to full size while fading in over 0.1 s, then swells to one
            // and a half while fading out by 0.3 s.
            Append(new CCmdScaling(shot, {0.5f, 0.5f}, {1, 1}, t, t + kShotGrown, 0));
            Append(new CCmdScaling(shot, {1, 1}, {1.5f, 1.5f}, t + kShotGrown, t + kShotShown, 0));
            Append(new CCmdSetAlpha(shot, 128, 255, t, t + kShotGrown));
            Append(new CCmdSetAlpha(shot, 255, 0, t + kShotGrown, t + kShotShown));
        }
        if (IGameObj* splash = CreateEffectAt(cell, eEffectType::hit_mizu2, 2.5f, 50, 30)) {
            Append(new CCmdPlayOneShotEffect(splash, t));
        }
        Append(new CCmdPlaySE(kWaterSound, t));
        t += kStep;
    }
    return t;
}

// `at` is when the damage lands and `turnAt` when the target stops and turns, which the spread gun
// sets earlier. Returns the loss, negative when the target should show no hurt reaction.
int WaterGun::PushHit(CActor& target, float at, float turnAt, bool several) {
    CActor* user = GetUser();
    if (IsAdjacent(user->GetCellPosition(), target.GetCellPosition())) {
        PushFaceCall(&target, user, turnAt);
    }
    PushStopDashCall(&target, turnAt);
    // Must come before the damage call, which is given this method and with it the current power.
    SetPowerFor(target);
    const int loss = ApplyMethodDamageWithCommands(*this, *GetCommands(), user, &target, at, several);
    if (loss >= 0 && IsSeen(target)) {
        Append(new CCmdDamageAnim(&target, false, at));
        Append(new CCmdSystemVoice(&target, kHurtVoice, at, false, false));
        Append(new CCmdIdleAnim(&target, at + kHurtHeld, true));
        if (IGameObj* hit = CreateEffectOn(target, eEffectType::hit_strike, 1.5f, 50, 30)) {
            Append(new CCmdPlayOneShotEffect(hit, at));
        }
        Append(new CCmdPlaySE(kImpactSound, at));
    }
    // Silence does not depend on the loss, so this type receives it even when the water does no
    // damage.
    if (target.GetStatus().type == eActorType::Ismorra) {
        ApplyDamageWithCommands(*GetCommands(), user, &target, kDirectHit, GetKind(), eConditionType::Silence,
                                -1, turnAt, false, false);
    }
    return loss;
}

// Counterpart of PushHit without commands; the two must keep the same rules for turning, power and
// Silence.
int WaterGun::ApplyHidden(CActor& target, bool several) {
    CActor* user = GetUser();
    if (IsAdjacent(user->GetCellPosition(), target.GetCellPosition())) {
        FaceTarget(&target, user);
    }
    SetPowerFor(target);
    const int loss = ApplyMethodDamageAndLog(*this, user, &target, several);
    if (target.GetStatus().type == eActorType::Ismorra) {
        ApplyDamageAndLog(user, &target, kDirectHit, GetKind(), eConditionType::Silence, -1, false);
    }
    return loss;
}

void WaterGun::Execute() {
    CActor* user = GetUser();
    // Aim leaves no lines when there is no map, and a blank line then stands in for the missing
    // one.
    const Line line = lines_.empty() ? Line{} : lines_.front();
    if (!IsShownFlag()) {
        PostMessage(Format(kWaterLine, NameOf(*user)), false);
        user->ChangeMotion(user->GetStatus().facing);
        LayWaterAtOnce(line);
        if (line.target != nullptr) {
            ApplyHidden(*line.target, false);
        }
        return;
    }
    // The firing pose is queued first, and its end time is where the water starts.
    const float t = PushWater(line, PushFiring(kWaterLine));
    if (line.target != nullptr) {
        PushHit(*line.target, t, t, false);
    }
}

// Turning to the target affects only the pose here, as all directions are aimed at anyway.
bool SpreadWaterGun::Prepare() {
    if (GetTarget() != nullptr) {
        FaceTarget(GetUser(), GetTarget());
    }
    std::vector<int> directions;
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        directions.push_back(direction);
    }
    Aim(directions);
    return true;
}

void SpreadWaterGun::Execute() {
    CActor* user = GetUser();
    // Taken from the aimed targets, before it is known whether they are hurt, and passed to each
    // hit.
    const bool several = GetAffected().size() > 1;
    long long total = 0;
    int hurt = 0;
    if (!IsShownFlag()) {
        PostMessage(Format(kSpreadLine, NameOf(*user)), false);
        user->ChangeMotion(user->GetStatus().facing);
        for (const Line& line : lines_) {
            LayWaterAtOnce(line);
            if (line.target != nullptr) {
                const int loss = ApplyHidden(*line.target, several);
                // A negative loss adds nothing and is not counted, while a loss of zero is
                // counted. Losses of 10, 0 and -1 give 10 over 2 targets, an average of 5.
                total += loss > 0 ? loss : 0;
                hurt += loss >= 0 ? 1 : 0;
            }
        }
        // The check on `hurt` also prevents a division by zero when no target was hurt.
        if (several && hurt > 0) {
            PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
        }
        return;
    }
    const float t = PushFiring(kSpreadLine);
    float latest = t;
    for (const Line& line : lines_) {
        // All lines start together at `t`, so the longest one decides when the whole spread is
        // over.
        latest = std::max(latest, PushWater(line, t));
    }
    const TaPoint from = user->GetCellPosition();
    for (const Line& line : lines_) {
        if (line.target == nullptr) {
            continue;
        }
        const TaPoint to = line.target->GetCellPosition();
        // Counts 100 pixels to a cell in a straight line, so a target two cells away is at 200 and
        // a diagonal neighbour at about 141.
        const float pixels =
            100.0f * std::hypot(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
        // Nearer targets are hit sooner, but none later than the end of the water.
        const float at = std::min(pixels * kFlightPerPixel + t - kSpreadLead, latest);
        const int loss = PushHit(*line.target, at, t, several);
        total += loss > 0 ? loss : 0;
        hurt += loss >= 0 ? 1 : 0;
    }
    if (several && hurt > 0) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, latest);
    }
}
