#pragma once
// The battle arithmetic: whether a hit lands and how many hit points it takes, in single
// precision as every step is rounded to float (the files are compiled without fused multiply-adds).
// Every roll draws from the shared generator of the actor world; nothing here keeps state.

#include "actor/battle/DamageRecords.h"

class CActor;
class CAttackMethod;
class IGameObj;

// Whether the hit lands. No attacker or target, or a floor without misses: false; a target that is
// no actor, or a kind above 5: true.
bool CalcHitChance(DamageContext& context, int kind);
// The damage of one hit of kind 0..4; 0 for another kind, a missing or non-actor target, or an
// Invincible or Sheltered one.
int CalcDamage(DamageContext& context, int damageKind);
int CalcPhysicalDamage(DamageContext& context);
int CalcSkillDamage(DamageContext& context);
int CalcStrikeDamage(DamageContext& context, float power);
int CalcThrownItemDamage(DamageContext& context);
int CalcBlastDamage(DamageContext& context);
// The method's skill damage against the target (0 for a missing, non-actor, Invincible or Sheltered
// one) plus a random bonus from low to high inclusive, drawn after the damage in every case.
int CalcSkillDamageRoll(const CAttackMethod& method, IGameObj* target, int low = 20, int high = 30);

// --- building blocks ---
struct BonusPair {
    float factor = 0;
    int points = 0;
};
struct GuardReduction {
    float factor = 1;
    float points = 0;
};

float GetLevelFactor(const CActor& actor);
float RollStrength(const CActor& actor);
float CalcAttackStrength(const CActor& actor, float killer);
float CalcSkillAttackStrength(const CActor& actor);
float CalcDefenseStrength(const CActor& actor, float guard);
int RollAdditionalAttack(const CActor& actor);
int RollAdditionalDefense(const CActor& actor);
int CalcWeaponBonusPoints(const CActor& actor);
int CalcShieldBonusPoints(const CActor& actor);
int GetFaithWeaponPercent(const CActor& actor);
int GetFaithShieldPercent(const CActor& actor);
float CalcEquippedShieldDefense(const CActor& actor);
BonusPair CalcKillerBonus(const CActor& attacker, const CActor& target);
BonusPair CalcGuardBonus(const CActor& attacker, const CActor& target);
GuardReduction CalcGuardReduction(const CActor* attacker, const CActor& target);
// The attacker may be missing (a thrown item without a thrower).
float CalcReliefFactor(const CActor& target, const CActor* attacker);
bool IsOverHardBlocking(const CActor& attacker, const CActor& target);
bool RollCritical(const CActor& attacker, const CAttackMethod* method);
int CountAdjacentOpponents(const CActor& actor);
float CalcAttackerFactor(const CActor& attacker, const CActor& target);
int CalcPermilleBonus(const CActor& attacker, const CActor& target);

// The common ending of kinds 0 to 3: below 1.5, 1 with 80 % and 2 with 20 %; otherwise rounded to
// the nearest integer, ties to even, saturated to the int range.
int FinishDamage(float x);
// The float rounded to the nearest integer (ties to even) or truncated, saturated to the int range
// (NaN gives 0).
int RoundToInt(float x);
int TruncToInt(float x);
