/*
 * Implements two poisons in two forms, with the differences between the poisons held in a
 * PoisonKind record. The single form works on the target already chosen, while the wide form
 * collects its own list in Prepare, which IsShown and Execute then read. Both either queue timed
 * commands or apply and log the result directly, depending on whether the action is shown. In the
 * wide form each target takes the condition first and then, for one of the poisons, skill damage
 * whose power is worked out per target.
 */
#include "rules/character/PollikaSkills.h"

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "actor/condition/ConditionTable.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kRate = 20;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kCast = 0.26666668f;
constexpr float kReach = 0.6666667f;
constexpr float kLanding = 0.9066667f;

// The first number is what GetKind returns, and it is also how the wide form recognises the poison
// that deals damage.
constexpr PoisonKind kMelancholy = {61, "%sは憂鬱の毒をふりまいた！", eEffectType::Gloom_toxin,
                                    eConditionType::Melancholic};
constexpr PoisonKind kNeurotoxin = {62, "%sは神経毒をふりまいた！", eEffectType::Numb_toxin,
                                    eConditionType::Neurotoxin};

// The user goes back to idle when the casting clip has run out; with no clip registered that is
// the moment the cast begins.
float CastingEnd(const CActor& user) {
    const ClipRecord* clip = user.GetClip(PollikaSkill::kCastingClip);
    return kCast + (clip != nullptr ? clip->Length() : 0);
}

// An actor that is neither on the player's side nor hostile shares a side with nobody, so the wide
// form can reach it from either camp.
bool SameSide(const CActor& a, const CActor& b) {
    return (a.IsPlayerSide() && b.IsPlayerSide()) || (a.IsHostile() && b.IsHostile());
}

void PushPoisonCloud(CCommandController& commands, IGameObj& actor, int effect) {
    // A cloud that could not be created is skipped, and the rest of the skill goes on.
    if (IGameObj* cloud = CreateEffectOn(actor, effect, 2, 50, 25)) {
        commands.Append(new CCmdPlayOneShotEffect(cloud, kReach));
    }
}

}  // namespace

PollikaSkill::PollikaSkill(const PoisonKind& poison) : poison_(poison) {
    hitKind = AttackFixed;
    rangeType = RangeAdjacent;
    useRate = kRate;
}

void PollikaSkill::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    const std::string line = Format(poison_.message, NameOf(*user));
    // The unshown path turns the target and applies the condition immediately, with no timeline.
    if (!IsShownFlag() || GetCommands() == nullptr) {
        if (CActor* actor = AsActor(target)) {
            FaceTarget(actor, user);
            actor->ChangeMotion(actor->GetStatus().facing);
        }
        PostMessage(line, false);
        ApplyDamageAndLog(user, target, AttackFixed, poison_.kind, poison_.condition, -1, false);
        return;
    }
    CCommandController& commands = *GetCommands();
    PushLogMessage(line, false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoR, 0);
    // The target's dash is stopped at time 0, ahead of the turn and hurt animation that start at
    // 0.67.
    PushStopDashCall(target, 0);
    Append(new CCmdPlayAnim(user, kCastingClip, false, kCast));
    Append(new CCmdIdleAnim(user, CastingEnd(*user), true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
    PushFaceCall(target, user, kReach);
    Append(new CCmdDamageAnim(target, false, kReach));
    Append(new CCmdSystemVoice(target, kHurtVoice, kReach, false, false));
    Append(new CCmdIdleAnim(target, kLanding, true));
    PushPoisonCloud(commands, *target, poison_.effect);
    Append(new CCmdPlaySE(eSEType::SE0134, kReach));
    // Applied at 0.91, when the target returns to idle, so the result follows the cloud and the
    // hurt animation.
    ApplyDamageWithCommands(commands, user, target, AttackFixed, poison_.kind, poison_.condition, -1,
                            kLanding, false, false);
}

BossPollikaSkill::BossPollikaSkill(const PoisonKind& poison) : poison_(poison) {
    hitKind = AttackFixed;
    rangeType = RangeInSight;
    useRate = kRate;
    damageKind = DamageStrike;
}

bool BossPollikaSkill::Damages() const {
    // True for kind 61 and false for 62, so the neurotoxin leaves just its condition.
    return poison_.kind == kMelancholy.kind;
}

bool BossPollikaSkill::Prepare() {
    // The list is emptied first so that a repeated Prepare does not add the same actors twice.
    Affected().clear();
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    const CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    if (user == nullptr || objects == nullptr) {
        // Even with nobody to hit the skill goes ahead: Execute then posts its message over an
        // empty list.
        return true;
    }
    // Read once, as it holds for the whole loop: a Scapegoat user strikes its own side too.
    const bool userScapegoat = user->HasCondition(eConditionType::Scapegoat);
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        const CActor* actor = AsActor(object);
        if (actor == user || actor->GetStatus().hitPoints <= 0 || !IsInRange(actor, user)) {
            continue;
        }
        // Allies are spared unless one of the two is a Scapegoat; a Scapegoat ally is therefore
        // poisoned along with the other side.
        if (SameSide(*user, *actor) && !userScapegoat && !actor->HasCondition(eConditionType::Scapegoat)) {
            continue;
        }
        Affected().push_back(object);
    }
    return true;
}

bool BossPollikaSkill::IsShown() const {
    if (GetUser() != nullptr && IsSeen(*GetUser())) {
        return true;
    }
    // Needs the list from Prepare: an unseen user is still shown when at least one struck actor is
    // in view.
    for (const IGameObj* object : GetAffected()) {
        if (IsSeen(*object)) {
            return true;
        }
    }
    return false;
}

void BossPollikaSkill::AimDamage(IGameObj* actor) {
    const CActor* target = AsActor(actor);
    // fixedPower is one field reused for each target, so it is cleared before the early return;
    // otherwise an Invincible or Sheltered actor would be hit with the power worked out for the
    // one before.
    fixedPower = 0;
    if (target == nullptr || target->HasCondition(eConditionType::Invincible) ||
        target->HasCondition(eConditionType::Sheltered)) {
        return;
    }
    DamageContext context{GetUser(), actor, this};
    fixedPower = CalcSkillDamage(context);
}

void BossPollikaSkill::Execute() {
    if (GetUser() == nullptr) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

void BossPollikaSkill::ExecuteShown() {
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    // With two or more targets the flag goes along with each hit, and the average and group lines
    // are added after the loop.
    const bool several = GetAffected().size() >= 2;
    PushLogMessage(Format(poison_.message, NameOf(*user)), false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoR, 0);
    Append(new CCmdPlayAnim(user, PollikaSkill::kCastingClip, false, kCast));
    Append(new CCmdIdleAnim(user, CastingEnd(*user), true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
    Append(new CCmdPlaySE(eSEType::SE0134, kReach));
    int total = 0;
    int count = 0;
    for (IGameObj* target : GetAffected()) {
        // Visibility decides just the animation, voice and cloud; an unseen target still takes the
        // condition and damage below.
        if (IsSeen(*target)) {
            PushStopDashCall(target, kReach);
            Append(new CCmdDamageAnim(target, false, kReach));
            Append(new CCmdSystemVoice(target, kHurtVoice, kReach, false, false));
            Append(new CCmdIdleAnim(target, kLanding, true));
            PushPoisonCloud(commands, *target, poison_.effect);
        }
        ApplyDamageWithCommands(commands, user, target, AttackFixed, poison_.kind, poison_.condition, -1,
                                kLanding, false, several);
        if (Damages()) {
            // Must come directly before the hit, which relies on the power set for this very
            // target.
            AimDamage(target);
            const int damage =
                ApplyMethodDamageWithCommands(*this, commands, user, target, kLanding, several);
            // Hits of zero or less count neither in the sum nor in the number: 12, 0 and 9 give 21
            // over 2, shown as 10 after integer division.
            total += damage > 0 ? damage : 0;
            count += damage > 0 ? 1 : 0;
        }
    }
    if (several) {
        // Guards the division: count stays 0 for the neurotoxin, or when no hit did damage.
        if (count > 0) {
            PushLogMessage(AverageDamageLine(total / count), false, kLanding);
        }
        PushLogMessage(GetConditionGroupMessage(poison_.condition), false, kLanding);
    }
}

void BossPollikaSkill::ExecuteHidden() {
    CActor* user = GetUser();
    const bool several = GetAffected().size() >= 2;
    PostMessage(Format(poison_.message, NameOf(*user)), false);
    int total = 0;
    int count = 0;
    for (IGameObj* target : GetAffected()) {
        // Keep the rules here in step with ExecuteShown: condition first, then aimed damage, with
        // the same totals, so that being seen does not alter the outcome.
        ApplyDamageAndLog(user, target, AttackFixed, poison_.kind, poison_.condition, -1, several);
        if (Damages()) {
            AimDamage(target);
            const int damage = ApplyMethodDamageAndLog(*this, user, target, several);
            total += damage > 0 ? damage : 0;
            count += damage > 0 ? 1 : 0;
        }
    }
    if (several) {
        if (count > 0) {
            PostMessage(AverageDamageLine(total / count), false);
        }
        PostMessage(GetConditionGroupMessage(poison_.condition), false);
    }
}

// These classes differ from their bases just in the record passed on, which the base copies into
// its own member.
MelancholyPoison::MelancholyPoison() : PollikaSkill(kMelancholy) {}
Neurotoxin::Neurotoxin() : PollikaSkill(kNeurotoxin) {}
MelancholyPoisonForBoss::MelancholyPoisonForBoss() : BossPollikaSkill(kMelancholy) {}
NeurotoxinForBoss::NeurotoxinForBoss() : BossPollikaSkill(kNeurotoxin) {}
