/*
 * Works out the blast in Prepare, which stores rank index, fusion level and range and collects the
 * actors struck, and carries it out in Execute, either as timed commands or at once. Both ways
 * clear the fusion or report the caster's death, strike each affected actor with a power of its
 * own, and end with SetFires. The blows and fires read the stored values and not the magician, so
 * clearing the fusion first does not weaken them. Prepare must therefore have succeeded before
 * Execute runs.
 */
#include "rules/character/GrandExplosion.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "media/AudioSystem.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeWorld.h"
#include "rules/character/Ismorra.h"
#include "rules/character/SelfDestruct.h"
#include "rules/items/tag/AreaTags.h"
#include "rules/landforms/FireImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"

namespace {

// These five tables share the rank index that Prepare clamps. In each of them entries 0 and 1 are
// equal, and so are 4 and 5.
constexpr int kRanges[6] = {3, 3, 5, 7, 10, 10};
constexpr int kPercents[6] = {10, 10, 20, 30, 40, 40};
constexpr int kAddends[6] = {25, 25, 50, 75, 100, 100};
constexpr int kFireChances[6] = {5, 5, 10, 10, 15, 15};
constexpr int kFireDurations[6] = {10, 10, 20, 30, 50, 50};
// A line stops at 127 cells, and so does the diamond however high the fusion level.
constexpr int kMaxRange = 127;
// Doubles as a marker: FireDuration compares with it to learn that the scaling ran into the limit.
constexpr std::int64_t kSaturated = INT64_MAX;

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
// SE0309 and SE0321, the chant's burst; SE0113, each blast; SE0118, the fires.
constexpr int kBurstSound = 112;
constexpr int kRumbleSound = 124;
constexpr int kBlastSound = 18;
constexpr int kFireSound = 23;
constexpr float kPose = 0.26666668f;
constexpr float kShakeStart = 0.4666667f;
constexpr float kShakeLasts = 2.3333333f;
constexpr int kShakeSwings = 20;
constexpr float kShakeAmplitude = 40;
constexpr float kParticles = 1.1666666f;
constexpr float kRumble = 0.9333334f;
constexpr float kImpact = 2.9333334f;
constexpr float kHurtEnds = 3.3333335f;

// n × f^k, saturating at the 64-bit limit.
std::int64_t SaturatingScale(std::int64_t n, std::int64_t f, int k) {
    for (int i = 0; i < k && n > 0; ++i) {
        // Compares against the quotient before multiplying, so the product cannot overflow; f must
        // be positive. With n = 5, f = 2 and k = 3 the result is 40.
        n = n > kSaturated / f ? kSaturated : n * f;
    }
    return n;
}

int StrikePowerFor(const CActor& target, int percent, int addend) {
    // Widened to 64 bits for the product, then cut to a whole number: 250 maximum hit points at 20
    // % with an addend of 50 give 50 + 50 = 100.
    return static_cast<int>(static_cast<std::int64_t>(target.GetStatus().maxHitPoints) * percent / 100) +
           addend;
}

}  // namespace

GrandExplosion::GrandExplosion() {
    hitKind = AttackFixed;
    damageKind = DamageStrike;
    rangeType = RangeDiamond;
    useRate = 0;
}

int GrandExplosion::Range(int rankIndex, int fusionLevel) {
    int grown = IsmorraRankValue(kRanges, rankIndex);
    if (fusionLevel > 1) {
        // The level is capped before it is doubled, so a huge one cannot overflow. A table range
        // of 5 grows to 9 at level 2 and reaches 127 at level 61.
        grown += 2 * std::min(fusionLevel, kMaxRange);
    }
    return std::min(grown, kMaxRange);
}

int GrandExplosion::DamagePercent(int rankIndex, int fusionLevel) {
    const int percent = IsmorraRankValue(kPercents, rankIndex);
    // Capped twice: the inner minimum keeps the product small, the outer one holds the sum at 60.
    // From a table value of 20, level 3 gives 35 and level 8 reaches the cap.
    return fusionLevel > 1 ? std::min(percent + 5 * std::min(fusionLevel, kMaxPercent), kMaxPercent)
                           : percent;
}

int GrandExplosion::DamageAddend(int rankIndex, int fusionLevel) {
    const int addend = IsmorraRankValue(kAddends, rankIndex);
    // Grows by the whole level, not by the levels above 1: 50 becomes 80 at level 2 and 95 at
    // level 3.
    return fusionLevel > 1 ? addend + 15 * fusionLevel : addend;
}

std::int64_t GrandExplosion::FireChance(int rankIndex, int fusionLevel) {
    // Doubles with each level above 1, and may pass 100: a table value of 10 gives 80 at level 4
    // and 160 at level 5. FireCell compares it with a roll below 100, so from 100 on the roll
    // always succeeds.
    return SaturatingScale(IsmorraRankValue(kFireChances, rankIndex), 2, std::max(0, fusionLevel - 1));
}

std::int64_t GrandExplosion::FireDuration(int rankIndex, int fusionLevel) {
    const int k = std::max(0, fusionLevel - 1);
    // d × 3^k / 2^k: an unsaturated numerator means k < 40, so the shift is sound.
    const std::int64_t numerator = SaturatingScale(IsmorraRankValue(kFireDurations, rankIndex), 3, k);
    // Dividing once at the end loses less than rounding at each level: 10 at level 5 gives 810 /
    // 16 = 50, where step by step it would be 49.
    return numerator == kSaturated ? kSaturated : numerator >> k;
}

bool GrandExplosion::Prepare() {
    CActor* user = GetUser();
    // Cleared before the checks, so a failed Prepare leaves no targets from an earlier cast.
    Affected().clear();
    const Ismorra* magician = user != nullptr ? AsIsmorra(*user) : nullptr;
    if (user == nullptr || user->GetStatus().type != eActorType::Ismorra || magician == nullptr) {
        return false;
    }
    rankIndex_ = std::clamp<int>(user->GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
    fusionLevel_ = magician->GetFusionLevel();
    range_ = Range(rankIndex_, fusionLevel_);
    range = range_;
    const TaPoint at = user->GetCellPosition();
    for (CActor* other : GetActorWorld().GetActors()) {
        const TaPoint there = other->GetCellPosition();
        // Distance is the sum of both offsets: at range 5 an actor 3 and 2 cells away is struck,
        // one 3 and 3 away is not. A caster on the player's side spares those who are not hostile,
        // while any other caster strikes its own side too.
        if (other == user || other->GetStatus().hitPoints == 0 || there.x < 0 ||
            std::abs(there.x - at.x) + std::abs(there.y - at.y) > range_ ||
            (user->IsPlayerSide() && !other->IsHostile())) {
            continue;
        }
        Affected().push_back(other);
    }
    return true;
}

bool GrandExplosion::IsShown() const {
    const CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    const IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    // Depends on range_, so it answers for the current cast only once Prepare has run.
    return user != nullptr && player != nullptr &&
           map->IsNear(player->GetCellPosition(), user->GetCellPosition(), range_);
}

int GrandExplosion::StrikePower(const CActor& target) const {
    return StrikePowerFor(target, DamagePercent(rankIndex_, fusionLevel_),
                          DamageAddend(rankIndex_, fusionLevel_));
}

void GrandExplosion::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user);
    } else {
        ExecuteHidden(*user);
    }
}

void GrandExplosion::ClearFusionOrReportDeath(CActor& user, bool shown) {
    const int category = user.GetStatus().category;
    // A friend or boss survives the cast and only loses the fusion; every other category is
    // reported as a self-destruct.
    if (category != eActorCategory::Friend && category != eActorCategory::Boss) {
        ReportSelfDestruct(user, shown);
        return;
    }
    Ismorra* magician = AsIsmorra(user);
    if (!shown) {
        magician->Unfuse(-1);
        return;
    }
    // The fusion ends at the moment of impact, not when the commands are queued. The lambda holds
    // a reference, so the actor must still exist then, and it looks the magician up again before
    // using it.
    AppendLater(
        *GetCommands(),
        [&user] {
            if (Ismorra* later = AsIsmorra(user)) {
                later->Unfuse(-1);
            }
        },
        kImpact);
}

void GrandExplosion::ExecuteShown(CActor& user) {
    CCommandController& commands = *GetCommands();
    PushCameraFollow(&user, 0);
    PushLogMessage(Format("%sは極大破砕呪文「グランドエクスプロージョン」をとなえた！", NameOf(user)), false,
                   0);
    PushHitEffect(&user, &commands, eEffectType::hatsudoR, 0);
    Append(new CCmdSystemVoice(&user, kSkillVoice, kPose, false, false));
    Append(new CCmdShakeCamera(GetCommandServices().camera, kShakeAmplitude, kShakeLasts, kShakeSwings,
                               kShakeStart, false));
    if (IGameObj* burn = CreateEffectOn(user, eEffectType::Ismefusion_burn, 7, 50, -10)) {
        Append(new CCmdPlayOneShotEffect(burn, kPose));
    }
    if (IGameObj* particles = CreateEffectOn(user, eEffectType::Ismefusion_Particle, 8.5f, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(particles, kParticles));
    }
    Append(new CCmdPlaySE(kBurstSound, kPose));
    Append(new CCmdPlaySE(kRumbleSound, kRumble));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, kImpact);
    ClearFusionOrReportDeath(user, true);
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* object : GetAffected()) {
        CActor* target = AsActor(object);
        // Set anew for each target, because the power depends on that target's maximum hit points
        // and the damage call receives this method itself.
        fixedPower = StrikePower(*target);
        const int loss = ApplyMethodDamageWithCommands(*this, commands, &user, target, kImpact, several);
        PushStopDashCall(target, 0);
        if (loss > 0) {
            total += loss;
            ++hurt;
            if (IsSeen(*target)) {
                Append(new CCmdDamageAnim(target, false, kImpact));
                Append(new CCmdSystemVoice(target, kHurtVoice, kImpact, false, false));
                Append(new CCmdIdleAnim(target, kHurtEnds, true));
            }
        }
        if (IGameObj* blast = CreateEffectOn(*target, eEffectType::enjou, 4, 50, -64)) {
            Append(new CCmdPlayOneShotEffect(blast, kImpact));
        }
        Append(new CCmdPlaySE(kBlastSound, kImpact));
    }
    if (several && hurt > 0) {
        // The average covers only those who lost hit points: losses of 40, 0 and 50 give 45.
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, kImpact);
    }
    // Queued for the impact, so the walls stand and the floor stays unlit until then. The lambda
    // keeps this, so the method object must outlive the command.
    AppendLater(
        commands, [this] { SetFires(); }, kImpact);
}

void GrandExplosion::ExecuteHidden(CActor& user) {
    PostMessage(Format("%sは極大破砕呪文「グランドエクスプロージョン」をとなえた！", NameOf(user)), false);
    ClearFusionOrReportDeath(user, false);
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* object : GetAffected()) {
        fixedPower = StrikePower(*AsActor(object));
        const int loss = ApplyMethodDamageAndLog(*this, &user, object, several);
        if (loss > 0) {
            total += loss;
            ++hurt;
        }
    }
    if (several && hurt > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
    }
    SetFires();
}

bool GrandExplosion::FireCell(CActor& user, TaPoint at, int duration, std::int64_t chance) {
    CDungeonMap* map = GetMap();
    CCell* cell = map->GetCell(at.x, at.y);
    // The wall goes whatever the chance says, and before the open ground test, which thus judges
    // the cell as BreakWall left it. The caller must have made sure that map and cell exist.
    if (cell->GetKind() == eCellType::Wall) {
        GetStrikeWorld().BreakWall(*map, at);
    }
    const TaPoint own = user.GetCellPosition();
    if (!IsOpenGround(cell) || (at.x == own.x && at.y == own.y)) {
        return false;
    }
    if (CLandform* feature = AsLandform(cell->GetOccupant(eGameObjType::Landform))) {
        if (feature->GetKind() == eLandformType::Fire) {
            if (auto* fire = dynamic_cast<CFireImpl*>(feature->GetImpl())) {
                // A fire already burning is raised without a roll and counts as lit, so it also
                // brings on the sound.
                fire->RaiseStrength(duration);
                return true;
            }
            return false;
        }
        if (feature->GetKind() != eLandformType::Puddle) {
            return false;
        }
        // The puddle is removed before the roll, so it is gone even when no fire starts. Other
        // landforms keep the fire off.
        map->DestroyLandformObject(*feature);
    }
    // A trap or stairs ends the test before the random draw, so such cells use up no random
    // number.
    if (LiesTrapOrStairs(*cell) ||
        static_cast<std::int64_t>(GetActorWorld().GetRandom().Next() % 100) >= chance) {
        return false;
    }
    CBurnOutTag::BurnCell(&user, at, duration);
    return true;
}

void GrandExplosion::SetFires() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const std::int64_t chance = FireChance(rankIndex_, fusionLevel_);
    const int duration =
        static_cast<int>(std::min<std::int64_t>(FireDuration(rankIndex_, fusionLevel_), INT_MAX));
    const TaPoint centre = user->GetCellPosition();
    bool lit = false;
    for (int y = centre.y - range_; y <= centre.y + range_; ++y) {
        for (int x = centre.x - range_; x <= centre.x + range_; ++x) {
            // The loops run over the enclosing square; this cuts it down to the diamond and drops
            // positions without a cell.
            if (std::abs(x - centre.x) + std::abs(y - centre.y) > range_ || map->GetCell(x, y) == nullptr) {
                continue;
            }
            // FireCell stands on the left so that it runs for every cell; with lit first, the
            // short circuit would stop the spreading after the first fire.
            lit = FireCell(*user, {x, y}, duration, chance) || lit;
        }
    }
    // One sound for the whole floor, however many cells burn.
    if (lit) {
        if (AudioSystem* audio = GetCommandServices().audio) {
            audio->PlaySe(kFireSound);
        }
    }
}
