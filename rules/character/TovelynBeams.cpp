/*
 * Fires a straight beam that hits living actors, destroys items and breaks walls along its path,
 * paid for with the user's own hit points. Prepare walks the lines and stores the actors and
 * items; Execute then turns the user, ends a boss's charge, works out the cost and goes on to the
 * shown or hidden form. The hit points lost to the cost feed the power of each hit. The derived
 * methods supply only a message, a width, a cost, a power and the effects. Execute relies on
 * Prepare having run for the same use, because it gathers no targets itself.
 */
#include "rules/character/TovelynBeams.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeWorld.h"
#include "rules/character/Tovelyn.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
// Has to match Tovelyn::kPlayerBeamClip, since SetupAttackMethods fills the slots counted from
// that one.
constexpr int kPlayerBeamClip = 59;
constexpr float kPose = 0.26666668f;
constexpr float kToBeam = 0.3f;
constexpr float kBeamLasts = 0.9142857f;
constexpr int kBeamSound = eSEType::SE0309;
constexpr int kStruckSound = eSEType::SE0610;

// The start offsets of the lines by direction, in the order widths 1, 3 and 5 take them.
constexpr std::array<std::array<TaPoint, 5>, 8> kLineStarts = {{
    {{{0, -1}, {-1, -1}, {1, -1}, {-2, -1}, {2, -1}}},
    {{{1, -1}, {0, -1}, {1, 0}, {0, -2}, {2, 0}}},
    {{{1, 0}, {1, -1}, {1, 1}, {1, -2}, {1, 2}}},
    {{{1, 1}, {1, 0}, {0, 1}, {2, 0}, {0, 2}}},
    {{{0, 1}, {-1, 1}, {1, 1}, {-2, 1}, {2, 1}}},
    {{{-1, 1}, {-1, 0}, {0, 1}, {-2, 0}, {0, 2}}},
    {{{-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {-1, 2}}},
    {{{-1, -1}, {0, -1}, {-1, 0}, {0, -2}, {-2, 0}}},
}};

// Where the beam leaves the user's cell, by facing (map units of the cell's 100).
constexpr std::array<std::array<float, 2>, 8> kBeamOffsets = {{{41.65f, -1},
                                                               {80.4f, -9.75f},
                                                               {95.65f, 9.25f},
                                                               {98.9f, 29.25f},
                                                               {58.9f, 24.25f},
                                                               {16.4f, 22.5f},
                                                               {5.4f, 10.5f},
                                                               {7.9f, -4.5f}}};

int RandomBetween(int low, int high) {
    return GetActorWorld().GetRandom().NextInt(low, high);
}

bool IsDiagonal(int direction) {
    return direction % 2 == 1;
}

}  // namespace

TovelynSkill::TovelynSkill(const CActor* user, const char* message, int width)
    : message_(message), width_(width) {
    hitKind = AttackFixed;
    damageKind = DamageStrike;
    rangeType = RangeLine;
    range = 127;
    reach = kUnlimitedReach;
    flags = MethodIgnoresCorners;
    useRate = user != nullptr && user->GetStatus().category == eActorCategory::Boss ? 100 : 1;
}

bool TovelynSkill::CanUse(CActor* user) const {
    if (user == nullptr) {
        return false;
    }
    if (user->GetStatus().category != eActorCategory::Boss) {
        return true;
    }
    const auto* tovelyn = dynamic_cast<const Tovelyn*>(ActorImplOf(*user));
    return tovelyn != nullptr && tovelyn->IsCharged();
}

// None of the starts is the given cell itself. Width 2 gives 2 * 2 - 1 = 3 lines: facing North
// from (10, 10), they start at (10, 9), (9, 9) and (11, 9). A width above 3 would run past the
// table's five entries.
std::vector<TaPoint> TovelynSkill::LineStarts(TaPoint at, int direction, int width) {
    std::vector<TaPoint> starts;
    const auto& offsets = kLineStarts[static_cast<std::size_t>(direction & 7)];
    for (int line = 0; line < width * 2 - 1; ++line) {
        const TaPoint offset = offsets[static_cast<std::size_t>(line)];
        starts.push_back({at.x + offset.x, at.y + offset.y});
    }
    return starts;
}

// Aims by the target's cell, so the answer does not depend on FaceTarget having run yet. With no
// target, or with the user as target, it falls back on the facing. Callers must have checked the
// user for null.
int TovelynSkill::Direction() const {
    const CActor* user = GetUser();
    const IGameObj* target = GetTarget();
    if (target == nullptr || target == user) {
        return user->GetStatus().facing;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    return VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
}

bool TovelynSkill::Prepare() {
    // Both lists start empty, so nothing gathered by an earlier use carries over, even when one of
    // the early returns below is taken.
    Affected().clear();
    items_.clear();
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return true;
    }
    const TaPoint at = user->GetCellPosition();
    if (map->GetCell(at.x, at.y) == nullptr) {
        return true;
    }
    const auto direction = static_cast<eDirectionType::Value>(Direction());
    // Each line runs on until there is no next cell; walls are not tested, so they do not stop it.
    // The starts lie on separate parallel lines, so no cell comes up twice.
    for (const TaPoint start : LineStarts(at, direction, width_)) {
        for (const CCell* cell = map->GetCell(start.x, start.y); cell != nullptr;
             cell = cell->GetNeighbour(direction)) {
            CActor* actor = AsActor(cell->GetOccupant(eGameObjType::Actor));
            // No side is checked: a living actor on the path is taken whether friend or foe,
            // except the user.
            if (actor != nullptr && actor != user && actor->GetStatus().hitPoints > 0) {
                Affected().push_back(actor);
            }
            if (IGameObj* item = cell->GetOccupant(eGameObjType::Item)) {
                items_.push_back(item);
            }
        }
    }
    return true;
}

// The first cell that counts as visible, on whichever line, settles it. Cells are walked here
// instead of Prepare's lists, so a beam that meets nobody can still be shown.
bool TovelynSkill::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    const TaPoint at = user->GetCellPosition();
    if (map->GetCell(at.x, at.y) == nullptr) {
        return true;
    }
    const auto direction = static_cast<eDirectionType::Value>(Direction());
    for (const TaPoint start : LineStarts(at, direction, width_)) {
        for (const CCell* cell = map->GetCell(start.x, start.y); cell != nullptr;
             cell = cell->GetNeighbour(direction)) {
            if (map->IsVisible(*user, {cell->GetX(), cell->GetY()})) {
                return true;
            }
        }
    }
    return false;
}

// Resolves the cost as a fixed strike by the user on herself. This fills paid but does not yet
// take the hit points; ExecuteShown and ExecuteHidden do that. The returned loss, not the cost
// asked for, is what the beam's power builds on.
int TovelynSkill::PayCost(DamageResult& paid) {
    CActor* user = GetUser();
    AttackInfo info;
    info.attacker = user;
    info.target = user;
    info.hitKind = AttackFixed;
    info.damageKind = DamageStrike;
    info.effectKind = EffectHitPoints;
    info.damage = GetHitPointCost();
    paid.attackId = static_cast<std::int16_t>(GetKind());
    paid.landed = 1;
    user->ResolveAttack(info, paid);
    return paid.hitPointsLost;
}

void TovelynSkill::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    // Turning comes first, since the clips, the beam's angle and offsets and the wall breaking all
    // read the facing, not the target.
    if (GetTarget() != nullptr && GetTarget() != user) {
        FaceTarget(user, GetTarget());
    }
    // The charge is spent on each shot, shown or hidden, so a boss must charge again before CanUse
    // allows the next beam.
    if (user->GetStatus().category == eActorCategory::Boss) {
        if (auto* tovelyn = dynamic_cast<Tovelyn*>(ActorImplOf(*user))) {
            tovelyn->SetCharged(false);
        }
    }
    DamageResult cost;
    const int paid = PayCost(cost);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(paid, cost);
    } else {
        ExecuteHidden(paid, cost);
    }
}

void TovelynSkill::ExecuteShown(int paid, const DamageResult& cost) {
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    PushLogMessage(Format(message_, NameOf(*user)), false, 0);
    PushCameraFollow(user, 0);
    const int facing = user->GetStatus().facing;
    float s = 0;
    if (user->GetStatus().category == eActorCategory::Player) {
        Append(new CCmdPlayAnim(user, kPlayerBeamClip + facing, false, 0));
    } else {
        PushHitEffect(user, &commands, eEffectType::hatsudoR, 0);
        Append(new CCmdPlayAnim(user, Tovelyn::kBeamPoseClip + facing, false, kPose));
        s = kPose;
    }
    // The pose starts at s, the beam at t and the hits at u. For a player these are 0, 0.3 and
    // about 1.21; for anyone else about 0.27, 0.57 and 1.48.
    const float t = s + kToBeam;
    const float u = t + kBeamLasts;
    Append(new CCmdIdleAnim(user, u, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, s, false, false));
    PushBeamEffects(t);
    if (paid > 0) {
        PushDamageCall(user, cost, t);
        PushLogMessage(DamageTakenLine(*user, paid), false, t);
    }
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* target : GetAffected()) {
        // Rolled anew for each target, so two victims of one beam can face different power.
        fixedPower = GetBeamPower(paid);
        const int loss = ApplyMethodDamageWithCommands(*this, commands, user, target, u, several);
        if (loss <= 0) {
            continue;
        }
        total += loss;
        ++hurt;
        if (IsSeen(*target)) {
            Append(new CCmdDamageAnim(target, false, u));
            Append(new CCmdSystemVoice(target, kHurtVoice, u, false, false));
            Append(new CCmdIdleAnim(target, u + 0.2f, true));
            if (IGameObj* spark = CreateEffectOn(*target, eEffectType::speca_Hit, 1.8f, 50, 15)) {
                Append(new CCmdPlayOneShotEffect(spark, u));
            }
            Append(new CCmdPlaySE(kStruckSound, u));
        }
    }
    // The average is taken over actors who lost hit points, not over all on the path: losses of
    // 30, 0 and 50 give 80 / 2 = 40. Testing hurt also keeps the division from meeting zero.
    if (several && hurt > 0) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, u);
    }
    // Walls and items go at t, when the beam appears, though the hits show at u. DestroyItems
    // reads items_ only when its call runs, so the list must stay unchanged until then.
    Append(new CCmdCallFunction(RunnableMethod<TovelynSkill>::Create(this, &TovelynSkill::BreakWalls), t));
    Append(new CCmdCallFunction(RunnableMethod<TovelynSkill>::Create(this, &TovelynSkill::DestroyItems), t));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, u);
}

void TovelynSkill::ExecuteHidden(int paid, const DamageResult& cost) {
    CActor* user = GetUser();
    PostMessage(Format(message_, NameOf(*user)), false);
    if (paid > 0) {
        user->ApplyResult(cost);
        PostMessage(DamageTakenLine(*user, paid), false);
    }
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* target : GetAffected()) {
        fixedPower = GetBeamPower(paid);
        const int loss = ApplyMethodDamageAndLog(*this, user, target, several);
        if (loss > 0) {
            total += loss;
            ++hurt;
        }
    }
    if (several && hurt > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
    }
    BreakWalls();
    DestroyItems();
}

void TovelynSkill::BreakWalls() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr || map->GetFloorType() != eFloorType::Normal) {
        return;
    }
    const auto facing = static_cast<eDirectionType::Value>(user->GetStatus().facing);
    // On a straight facing the band equals the extra lines on each side: width 2 gives 1 and width
    // 1 gives 0. On a diagonal the same widths give 2 and 1.
    const int band = IsDiagonal(facing) ? width_ : width_ - 1;
    const TaPoint at = user->GetCellPosition();
    // Unlike the strike lines, this walk begins on the user's own cell. It follows the middle line
    // only and leaves the sides to the band.
    for (const CCell* cell = map->GetCell(at.x, at.y); cell != nullptr; cell = cell->GetNeighbour(facing)) {
        GetStrikeWorld().BreakWallsBeside(facing, {cell->GetX(), cell->GetY()}, band);
    }
}

void TovelynSkill::DestroyItems() {
    CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return;
    }
    for (IGameObj* item : items_) {
        map->DestroyItemObject(*item);
    }
    items_.clear();
}

// In radians, a quarter turn plus an eighth of a turn per facing: facing 7 gives 90 + 315 = 405
// degrees, which fmod brings back to 45.
float TovelynSkill::BeamAngle() const {
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    const float angle = std::numbers::pi_v<float> / 2 +
                        static_cast<float>(GetUser()->GetStatus().facing) * std::numbers::pi_v<float> / 4;
    return std::fmod(angle, kTwoPi);
}

IGameObj* TovelynSkill::BeamEffect(int type, float offsetX, float offsetY, float scaleX, float scaleY) const {
    IGameObj* effect = CreateEffectOn(*GetUser(), type, 1, offsetX, offsetY);
    if (effect != nullptr) {
        effect->SetScale(scaleX, scaleY);
        effect->SetRotation(BeamAngle());
    }
    return effect;
}

void TovelynSkill::PlayOnce(int type, float offsetX, float offsetY, float scaleX, float scaleY, float at) {
    if (IGameObj* effect = BeamEffect(type, offsetX, offsetY, scaleX, scaleY)) {
        Append(new CCmdPlayOneShotEffect(effect, at));
    }
}

void TovelynSkill::PlayUntil(int type, float offsetX, float offsetY, float scaleX, float scaleY, float at,
                             float end) {
    if (IGameObj* effect = BeamEffect(type, offsetX, offsetY, scaleX, scaleY)) {
        Append(new CCmdPlayEffect(effect, nullptr, false, at, end));
    }
}

void TovelynSkill::PushBeamAndHead(float beamScaleY, float headScale, float t) {
    const auto& offset = kBeamOffsets[static_cast<std::size_t>(GetUser()->GetStatus().facing & 7)];
    PlayOnce(eEffectType::Prismbeam, offset[0], offset[1], 5, beamScaleY, t);
    PlayOnce(eEffectType::Prismbeamhead, offset[0], offset[1], headScale, headScale, t);
    Append(new CCmdPlaySE(kBeamSound, t));
}

PrismBeamMethod::PrismBeamMethod(const CActor* user)
    : TovelynSkill(user, "%sの光技「プリズムビーム」！", 1) {}

void PrismBeamMethod::PushBeamEffects(float t) {
    PushBeamAndHead(1.2f, 3.5f, t);
}

// A fifth, rounded down: 103 hit points cost 20, and fewer than 5 cost nothing.
int PrismBeamMethod::GetHitPointCost() const {
    return GetUser()->GetStatus().hitPoints / 5;
}

int PrismBeamMethod::GetBeamPower(int paid) const {
    return paid + RandomBetween(10, 20);
}

GrandBeamMethod::GrandBeamMethod(const CActor* user)
    : TovelynSkill(user, "%sの魔光「グランドビーム」！", 2) {}

void GrandBeamMethod::PushBeamEffects(float t) {
    PlayUntil(eEffectType::Prismbeamsplash, 50, 25, 5, 5, t, t + kBeamLasts);
    PushBeamAndHead(2, 5.5f, t);
    Append(new CCmdShakeCamera(GetCommandServices().camera, 80, 0.4f, 8, t, false));
}

int GrandBeamMethod::GetHitPointCost() const {
    return GetUser()->GetStatus().hitPoints / 2;
}

// The doubling covers the paid part too: 50 paid and a roll of 30 give 2 * (50 + 30) = 160.
int GrandBeamMethod::GetBeamPower(int paid) const {
    return 2 * (paid + RandomBetween(20, 40));
}

GrandPrismBeamMethod::GrandPrismBeamMethod(const CActor* user)
    : TovelynSkill(user, "%sの魔光「グランドプリズムビーム」！", 3) {}

void GrandPrismBeamMethod::PushBeamEffects(float t) {
    constexpr std::array<float, 5> kRingDistances = {136, 234.7f, 346.4f, 463.2f, 608.1f};
    constexpr std::array<float, 5> kRingScales = {3, 3.83f, 2.59f, 3.83f, 2.59f};
    constexpr float kRingStep = 0.06667f;
    const float end = t + kBeamLasts;
    PlayUntil(eEffectType::Prismbeamstar, 50, 25, 6, 6, t, end);
    PlayUntil(eEffectType::Prismbeamsplash, 50, 25, 5, 5, t, end);
    PushBeamAndHead(2, 5.5f, t);
    // The rings sit along the beam's axis, the facing's unit step.
    const int facing = GetUser()->GetStatus().facing & 7;
    // The length is 1 for straight facings and about 1.41 for diagonal ones; dividing by it puts
    // the rings at the same distances either way.
    const float length =
        std::hypot(static_cast<float>(kDirectionDx[facing]), static_cast<float>(kDirectionDy[facing]));
    const float stepX = static_cast<float>(kDirectionDx[facing]) / length;
    const float stepY = static_cast<float>(kDirectionDy[facing]) / length;
    for (std::size_t ring = 0; ring < kRingDistances.size(); ++ring) {
        const float x = 50 + stepX * kRingDistances[ring];
        const float y = 25 + stepY * kRingDistances[ring];
        // The rings open one after another, the last at about t + 0.27, and all end together at
        // the beam's end.
        const float start = t + kRingStep * static_cast<float>(ring);
        PlayUntil(eEffectType::Prismbeamring, x, y, kRingScales[ring], kRingScales[ring], start, end);
    }
    Append(new CCmdShakeCamera(GetCommandServices().camera, 200, 0.4f, 4, t, false));
}

// Multiplying comes before dividing, since 9 / 10 alone is 0 in integers. With 101 hit points the
// cost is 909 / 10 = 90, and with 1 it is 0.
int GrandPrismBeamMethod::GetHitPointCost() const {
    return GetUser()->GetStatus().hitPoints * 9 / 10;
}

// The paid part counts one and a half times, rounded down, before the doubling: 45 paid and a roll
// of 60 give 2 * (60 + 67) = 254.
int GrandPrismBeamMethod::GetBeamPower(int paid) const {
    return 2 * (RandomBetween(50, 100) + paid * 3 / 2);
}
