/*
 * Plays and resolves the missile attack in two forms, a timed command sequence when it can be seen
 * and direct damage with messages when it cannot. In the shown form one missile leaves the top of
 * the view, and then a separate one falls on each seen target. Both forms count hits alike and
 * close with an average when there are several targets. The diamond form changes only the reach,
 * the rate and the choice of targets, and reuses the rest.
 */
#include "rules/character/GeldaMissile.h"

#include <algorithm>
#include <numbers>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Gelda.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/DungeonCamera.h"

namespace {

constexpr const char* kLaunchLine = "%sのミサイル発射！";
constexpr int kUseRates[] = {0, 50, 30, 15};
constexpr int kCastSound = 13;
constexpr int kLaunchSound = 90;
constexpr int kBlastSound = 110;
constexpr int kHurtVoice = 1;
constexpr float kPose = 0.26666668f;
constexpr float kPoseEnd = 0.6666667f;
// Equals kPose + kFlight (0.267 + 0.3), so the falling missiles start just as the rising one has
// left the view.
constexpr float kImpactStart = 0.56666666f;
constexpr float kFlight = 0.3f;
constexpr float kHurtHeld = 0.4f;
constexpr float kAboveView = 200;
constexpr float kMissileX = 50;
constexpr float kMissileY = -20;

bool Is(const CActor& actor, int category) {
    return actor.GetStatus().category == category;
}

bool IsPartySide(const CActor& actor) {
    return Is(actor, eActorCategory::Player) || Is(actor, eActorCategory::Friend);
}

bool IsHostile(const CActor& actor) {
    return Is(actor, eActorCategory::Enemy) || Is(actor, eActorCategory::Boss);
}

// The top of the camera's view, in pixels (0 without a camera).
float ViewTop() {
    const CDungeonCamera* camera = GetCommandServices().camera;
    return camera != nullptr ? camera->GetViewRect().top : 0;
}

// Cells are 100 pixels wide and high: cell (3, 4) with the offset (50, -20) gives (350, 380).
std::array<float, 2> CellPixel(TaPoint cell, float x, float y) {
    return {static_cast<float>(cell.x * 100) + x, static_cast<float>(cell.y * 100) + y};
}

}  // namespace

GeldaMissile::GeldaMissile() {
    hitKind = AttackArrow;
    damageKind = 0;
    hitPercent = 85;
    power = 1.0f;
}

// Rank index 0 still reaches one cell but has use rate 0; index 3 reaches three cells at rate 15.
// Indexes above 3 would keep rate 15, since the table has four entries.
GeldaMissile::GeldaMissile(int rankIndex) : GeldaMissile() {
    rangeType = RangeLine;
    range = std::max(rankIndex, 1);
    useRate = kUseRates[std::clamp(rankIndex, 0, 3)];
}

// Pure show: an unseen user or a missing effect skips the rise, and the impacts go on unchanged.
void GeldaMissile::PushLaunch(float start) {
    CActor& user = *GetUser();
    if (!IsSeen(user)) {
        return;
    }
    IGameObj* missile = CreateEffectOn(user, eEffectType::Gelda_NewMissile, 1, kMissileX, kMissileY);
    if (missile == nullptr) {
        return;
    }
    const std::array<float, 2> from = CellPixel(user.GetCellPosition(), kMissileX, kMissileY);
    Append(new CCmdPlayEffect(missile, nullptr, false, start, start + kFlight));
    Append(new CCmdMoveLocation(missile, {from[0], from[1]}, {from[0], ViewTop() - kAboveView}, start,
                                start + kFlight, 0));
}

float GeldaMissile::PushImpact(IGameObj& target, float start) {
    if (!IsSeen(target)) {
        return start;
    }
    const std::array<float, 2> onto = CellPixel(target.GetCellPosition(), kMissileX, kMissileY);
    if (IGameObj* missile = CreateEffectOn(target, eEffectType::Gelda_NewMissile, 1, kMissileX, kMissileY)) {
        // Start and end are the same, so the sprite is turned by half a circle at once and points
        // downward for the fall.
        Append(
            new CCmdRotation(missile, std::numbers::pi_v<float>, std::numbers::pi_v<float>, start, start, 0));
        Append(new CCmdPlayEffect(missile, nullptr, false, start, start + kFlight));
        Append(new CCmdMoveLocation(missile, {onto[0], ViewTop() - kAboveView}, {onto[0], onto[1]}, start,
                                    start + kFlight, 0));
    }
    if (IGameObj* blast = CreateEffectOn(target, eEffectType::greatpillar, 2, kMissileX, -10)) {
        Append(new CCmdPlayEffect(blast, nullptr, false, start + kFlight, CCmdPlayEffect::kUntilClipEnds));
    }
    Append(new CCmdPlaySE(kBlastSound, start + kFlight));
    return start + kFlight;
}

// A negative loss leaves the totals and the hurt pose alone. A loss of 0 does count as a hit and
// so lowers the average.
void GeldaMissile::PushHit(IGameObj& target, float at, bool several, long long& total, int& hurt) {
    const int loss = ApplyMethodDamageWithCommands(*this, *GetCommands(), GetUser(), &target, at, several);
    if (loss < 0) {
        return;
    }
    total += loss;
    ++hurt;
    // The target need not be an actor; pose and voice are given only to one that is.
    if (CActor* actor = AsActor(&target)) {
        Append(new CCmdDamageAnim(actor, false, at));
        Append(new CCmdSystemVoice(actor, kHurtVoice, at, false, false));
        Append(new CCmdIdleAnim(actor, at + kHurtHeld, true));
    }
}

void GeldaMissile::ExecuteShown() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (GetTarget() != nullptr) {
        FaceTarget(user, GetTarget());
    }
    PushLogMessage(Format(kLaunchLine, NameOf(*user)), false, 0);
    if (IGameObj* cast = CreateEffectOn(*user, eEffectType::hatsudoR, 1, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(cast, 0));
    }
    Append(new CCmdPlaySE(kCastSound, 0));
    Append(new CCmdPlayAnim(user, Gelda::kMissileClip, false, kPose));
    Append(new CCmdIdleAnim(user, kPoseEnd, true));
    Append(new CCmdCallFunction(RunnableMethod<CActor, int>::Create(user, &CActor::PlayVoiceLine, kVoiceLine),
                                kPose));
    Append(new CCmdPlaySE(kLaunchSound, kPose));
    PushLaunch(kPose);
    // With more than one target the flag goes along to the damage call and turns on the average
    // line at the end.
    const bool several = GetAffected().size() > 1;
    long long total = 0;
    int hurt = 0;
    // Holds the latest impact, so that the average appears only after the last missile has landed,
    // even when unseen targets were struck earlier.
    float latest = kImpactStart;
    for (IGameObj* target : GetAffected()) {
        PushStopDashCall(target, 0);
        const float hit = PushImpact(*target, kImpactStart);
        latest = std::max(latest, hit);
        PushHit(*target, hit, several, total, hurt);
    }
    if (several && hurt > 0) {
        // Whole-number division drops the fraction: losses of 10 and 15 over two hits are reported
        // as 12.
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, latest);
    }
}

// The same steps without timing: the launch line is posted before the damage lines, and the sums
// follow the rule of PushHit, where a negative loss adds neither damage nor a hit.
void GeldaMissile::ExecuteHidden() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (GetTarget() != nullptr) {
        FaceTarget(user, GetTarget());
    }
    user->ChangeMotion(user->GetStatus().facing);
    PostMessage(Format(kLaunchLine, NameOf(*user)), false);
    const bool several = GetAffected().size() > 1;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* target : GetAffected()) {
        const int loss = ApplyMethodDamageAndLog(*this, user, target, several);
        total += loss > 0 ? loss : 0;
        hurt += loss >= 0 ? 1 : 0;
    }
    if (several && hurt > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
    }
}

// Starts from the protected constructor, so hit chance and power stay as for the line missile
// while the rank has no part in reach or rate.
GeldaMissileDiamond::GeldaMissileDiamond() {
    rangeType = RangeDiamond;
    range = kReach;
    useRate = 5;
}

bool GeldaMissileDiamond::Prepare() {
    CollectLineTargets();
    const CActor& user = *GetUser();
    std::vector<IGameObj*>& targets = Affected();
    // Objects that are not actors go first. A Player or Friend then keeps only Enemy and Boss
    // targets, and a Boss keeps only Player and Friend; for other users the collected actors stay
    // as they are.
    std::erase_if(targets, [&user](IGameObj* object) {
        const CActor* actor = AsActor(object);
        if (actor == nullptr) {
            return true;
        }
        if (IsPartySide(user)) {
            return !IsHostile(*actor);
        }
        if (Is(user, eActorCategory::Boss)) {
            return !IsPartySide(*actor);
        }
        return false;
    });
    // True even for an empty list: the missile is then launched and falls on no one.
    return true;
}
