/*
 * Runs two skills that share one choice of targets: Prepare collects the affected actors, and the
 * execute methods walk that list. The shown versions append animations, sounds and damage to the
 * command queue at fixed times, while the hidden ones apply the results at once and write to the
 * log. Chance is rolled separately for each target in both, so the odds do not depend on whether
 * the skill is seen.
 */
#include "rules/character/HackingCracking.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/Graphics/SpriteDraw.h"

namespace {

// Times on the command timeline. A target is struck at the Lands time and returns to idle at the
// Idle time, so each Idle must stay later than its Lands.
constexpr float kHackLands = 0.9667f;
constexpr float kHackedIdle = 1.2667f;
constexpr float kCrackLands = 1.3333f;
constexpr float kCrackedIdle = 1.7333f;
constexpr float kShakeEnd = 1.8667f;
constexpr float kShakePhaseMax = 0.5333f;
constexpr int kHackSound = 155;
constexpr int kCrackSound = 156;
constexpr int kCrackHitSound = 157;

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

}  // namespace

SightHack::SightHack() {
    hitKind = AttackFixed;
    rangeType = RangeInSight;
}

bool SightHack::Prepare() {
    // The side and sight tests are made here, once, for the whole list. An empty list does not
    // stop the skill: its opening and message still come.
    CollectLivingActors([this](const CActor& user, const CActor& other) {
        return other.GetStatus().category != eActorCategory::Player && !user.IsSameSide(other) &&
               IsInRange(&other, &user);
    });
    return true;
}

bool SightHack::CanTarget(CActor* user, IGameObj* candidate) const {
    const CActor* actor = AsActor(candidate);
    // Narrower than Prepare: this rules out the player and non-actors, but tests neither side nor
    // sight.
    return user != nullptr && actor != nullptr && actor->GetStatus().category != eActorCategory::Player;
}

int Hacking::RollHack() {
    // Rolls 0 to 39 of 100 hack the target. A second roll then gives Confusion on 0 to 6 and
    // Berserk on 7 to 9, so overall 28 percent are confused, 12 percent enraged and 60 percent
    // spared.
    if (Random().Next() % 100 >= kHackPercent) {
        return -1;
    }
    return Random().Next() % 10 < kConfusionTenths ? eConditionType::Confusion : eConditionType::Berserk;
}

void Hacking::ExecuteShown() {
    CActor* user = GetUser();
    FaceTarget(user, GetTarget());
    PushCastOpening(Format("%sのハッキング！", NameOf(*user)), eEffectType::hatsudoY);
    for (const auto& [type, scale] : {std::pair{eEffectType::BossBressel_Hacking_Quad, 5.1f},
                                      std::pair{eEffectType::BossBressel_Hacking_Particle, 8.1f}}) {
        if (IGameObj* effect = UserCellEffect(type, scale)) {
            Append(new CCmdPlayOneShotEffect(effect, kCastStart));
        }
    }
    Append(new CCmdPlaySE(kHackSound, kCastStart));
    Append(new CCmdIdleAnim(user, CastEnd(), true));
    PushCameraToPlayer(kHackLands);
    for (IGameObj* target : GetAffected()) {
        // Comes before the roll, so a target that escapes the hack has its dash stopped as well.
        PushStopDashCall(target, 0);
        const int condition = RollHack();
        if (condition < 0) {
            continue;
        }
        Append(new CCmdDamageAnim(target, false, kHackLands));
        Append(new CCmdSystemVoice(target, 1, kHackLands, false, false));
        Append(new CCmdIdleAnim(target, kHackedIdle, true));
        // The condition is timed for the return to idle, after the struck pose has played.
        ApplyDamageWithCommands(*GetCommands(), user, target, hitKind, kKind, condition, -1, kHackedIdle,
                                false, false);
    }
}

void Hacking::ExecuteHidden() {
    CActor* user = GetUser();
    FaceTarget(user, GetTarget());
    PostMessage(Format("%sのハッキング！", NameOf(*user)), false);
    for (IGameObj* target : GetAffected()) {
        const int condition = RollHack();
        if (condition >= 0) {
            ApplyDamageAndLog(user, target, hitKind, kKind, condition, -1, false);
        }
    }
}

Cracking::Cracking() {
    damageKind = DamageStrike;
    power = 0.5f;
}

int Cracking::RollPower(IGameObj* target) const {
    return CalcSkillDamageRoll(*this, target, 30, 50);
}

std::string Cracking::AverageLine(int total, int hits) const {
    // The division drops the fraction, so 75 over 2 hits reads 37. Callers must make sure that
    // hits is above zero.
    return Format("平均<color = 255, 130, 140>%d</color>のダメージをあたえた", total / hits);
}

void Cracking::ExecuteShown() {
    CActor* user = GetUser();
    FaceTarget(user, GetTarget());
    PushCastOpening(Format("%sのクラッキング！", NameOf(*user)), eEffectType::hatsudoR);
    if (IGameObj* effect = UserCellEffect(eEffectType::BossBressel_Cracking, 8.1f)) {
        Append(new CCmdPlayOneShotEffect(effect, kCastStart));
    }
    Append(new CCmdPlaySE(kCrackSound, kCastStart));
    Append(new CCmdPlayAnim(user, kHeldClip, false, CastEnd()));
    Append(new CCmdIdleAnim(user, kCrackLands, true));
    PushCameraToPlayer(kCrackLands);
    // The average line is for more than one target. Targets that lose nothing are left out of it:
    // damages of 40, 0 and 35 make a total of 75 over 2 hits.
    const bool several = GetAffected().size() > 1;
    int total = 0;
    int hits = 0;
    for (IGameObj* target : GetAffected()) {
        PushStopDashCall(target, 0);
        // fixedPower belongs to the method, not to the target, so it must be rolled anew before
        // each damage call that is handed *this.
        fixedPower = RollPower(target);
        const int damage =
            ApplyMethodDamageWithCommands(*this, *GetCommands(), user, target, kCrackLands, several);
        if (damage > 0) {
            total += damage;
            ++hits;
        }
        // The struck pose, hit effect and shake follow even when the damage was 0.
        PushStruck(target);
    }
    if (several && hits > 0) {
        PushLogMessage(AverageLine(total, hits), false, kCrackedIdle);
    }
}

void Cracking::PushStruck(IGameObj* target) {
    Append(new CCmdDamageAnim(target, false, kCrackLands));
    Append(new CCmdSystemVoice(target, 1, kCrackLands, false, false));
    Append(new CCmdIdleAnim(target, kCrackedIdle, true));
    if (IGameObj* hit = CreateEffectOn(*target, eEffectType::BossBressel_Cracking_hit, 2.3f, 50, 0)) {
        if (auto* effect = dynamic_cast<CEffect*>(hit)) {
            effect->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
        }
        Append(new CCmdPlayOneShotEffect(hit, kCrackLands));
    }
    Append(new CCmdPlaySE(kCrackHitSound, kCrackLands));
    // Each target draws its own periods and phases, for x and y apart, so that several targets do
    // not shake in step. The phase limit of 0.5333 matches the length of the shake, from 1.3333 to
    // 1.8667.
    const float periodX = Random().NextFloat(0.05f, 0.1f);
    const float periodY = Random().NextFloat(0.05f, 0.1f);
    const float phaseX = Random().NextFloat(0, kShakePhaseMax);
    const float phaseY = Random().NextFloat(0, kShakePhaseMax);
    Append(new CCmdShake(target, {10, 10}, {periodX, periodY}, {phaseX, phaseY}, kCrackLands, kShakeEnd));
}

void Cracking::ExecuteHidden() {
    CActor* user = GetUser();
    FaceTarget(user, GetTarget());
    PostMessage(Format("%sのクラッキング！", NameOf(*user)), false);
    const bool several = GetAffected().size() > 1;
    int total = 0;
    int hits = 0;
    for (IGameObj* target : GetAffected()) {
        // As in the shown version, the power must be set before the damage call reads it.
        fixedPower = RollPower(target);
        const int damage = ApplyMethodDamageAndLog(*this, user, target, several);
        if (damage > 0) {
            total += damage;
            ++hits;
        }
    }
    if (several && hits > 0) {
        PostMessage(AverageLine(total, hits), false);
    }
}
