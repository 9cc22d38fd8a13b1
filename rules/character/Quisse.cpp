/*
 * Gives the character her clips and attack methods, cancels fire hits on her, and supplies helpers
 * that skills share. SetupAttackMethods fills her list of methods, while OnAttacked edits a hit's
 * result in place. The helpers leave the last step to their callers: one returns a resolved hit,
 * one a filled death record, and one queues an effect.
 */
#include "rules/character/Quisse.h"

#include <memory>

#include "actor/Actor.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "map/GameObj.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "rules/character/WalkClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

namespace {

constexpr int kSpellClip = 25;
constexpr int kSpellPage = 4;
constexpr int kSpellFrames = 16;
constexpr int kSpellRate = 20;
constexpr std::uint8_t kWalkRate = 12;
constexpr int kImpactSound = 61;
// The hits named "炎" and "焼却" in the attack-name table.
constexpr int kFlameHit = 339;
constexpr int kIncinerationHit = 327;

}  // namespace

void QuisAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    // The base setup runs first, so the impact values below stand whatever it assigns.
    CStrikeAttack::Setup(user, target, commands);
    normalImpact.effect = eEffectType::QuisHitEffect;
    normalImpact.sound = kImpactSound;
    normalImpact.offsetY = 0;
    normalImpact.scale = 1.0f;
}

void Quisse::SetupAttackMethods() {
    ClipRecord spell = SheetPoseClip(FrameRun(kSpellFrames), kSpellRate, kSpellPage);
    spell.repeat = 1;
    owner_.SetClip(kSpellClip, spell);
    SetWalkClipRate(owner_, kWalkRate);
    // The list is emptied before it is filled, so a repeated setup does not add the methods twice.
    ClearAttackMethods();
    AddMethod(std::make_unique<QuisAttack>());
    AddMethod(std::make_unique<DestructionWave>());
    AddMethod(std::make_unique<FlameBrand>());
}

// The hit is cancelled by rewriting the result: attack 339 with landed 1 and 12 points lost leaves
// with 0 and 0. Either Silence or Mochel lets the fire through, as does having no hit points left.
void Quisse::OnAttacked(const AttackInfo& info, DamageResult& result) {
    const bool fire = result.attackId == kFlameHit || result.attackId == kIncinerationHit;
    if (fire && result.landed != 0 && info.effectKind == EffectHitPoints &&
        owner_.GetStatus().hitPoints > 0 && !owner_.HasCondition(eConditionType::Silence) &&
        !owner_.HasCondition(eConditionType::Mochel)) {
        result.landed = 0;
        result.hitPointsLost = 0;
    }
}

DamageResult ResolveUnrolledHit(CAttackMethod& method, CActor& target, int attackId, float at) {
    DamageContext context{method.GetUser(), &target, &method};
    AttackInfo info;
    info.attacker = method.GetUser();
    info.target = &target;
    info.hitKind = AttackFixed;
    info.damageKind = DamagePhysical;
    info.effectKind = EffectHitPoints;
    info.damage = CalcDamage(context, DamagePhysical);
    DamageResult result;
    result.landed = 1;
    // The id is narrowed to 16 bits, so a larger one would not survive; 339 and 327 fit.
    result.attackId = static_cast<std::int16_t>(attackId);
    result.time = at;
    target.ResolveAttack(info, result);
    return result;
}

DeadInfo SkillKill(const CAttackMethod& method, IGameObj& victim, bool seen, int attackId) {
    DeadInfo death;
    death.victim = &victim;
    death.killer = method.GetUser();
    death.visible = seen ? 1 : 0;
    death.attackKind = AttackFixed;
    death.attackId = static_cast<std::int16_t>(attackId);
    death.flags = 1;
    return death;
}

void PushBurnEffect(CCommandController& commands, const IGameObj& object, float delay) {
    IGameObj* burn = CreateEffectOn(object, eEffectType::Burn_at, 3, 50, 30);
    // Without an effect object nothing is queued.
    if (burn == nullptr) {
        return;
    }
    burn->SetAnchor(0.5f, 0.777f);
    commands.Append(new CCmdPlayEffect(burn, nullptr, false, delay, CCmdPlayEffect::kUntilClipEnds));
}
