#pragma once
// The records that carry one hit from an attack to the struck object: what the attacker asks
// (AttackInfo), what the hit did (DamageResult), and the arguments of the hit and damage formulas
// (DamageContext).

#include <cstdint>

class IGameObj;
class CActor;
class CAttackMethod;
class IItemImpl;

// Damage kinds of the formulas and the two kinds without computed damage.
enum eDamageKind : int {
    DamagePhysical = 0,
    DamageSkill = 1,
    DamageStrike = 2,
    DamageThrown = 3,
    DamageBlast = 4,
    DamageInstantDeath = 5,
    DamageEffectOnly = 6,
};

// What a hit changes.
enum eAttackEffect : int { EffectCondition = 0, EffectHitPoints = 1, EffectPower = 2, EffectMaxPower = 3 };

class AttackInfo {
public:
    enum Flags : std::uint16_t { RemoveCondition = 0x2, Reflected = 0x4 };

    IGameObj* attacker = nullptr;
    IGameObj* target = nullptr;
    std::int32_t hitKind = -1;
    std::int32_t damageKind = -1;
    std::int32_t effectKind = EffectCondition;
    std::uint8_t counter = 0;
    std::uint8_t finalStrike = 1;
    std::int32_t damage = 0;
    std::int32_t heal = 0;
    std::int32_t condition = -1;
    std::uint16_t flags = 0;
    std::int16_t conditionParameter = -1;
};

class DamageResult {
public:
    enum Flags : std::uint16_t { Indefinite = 0x1, RemoveCondition = 0x2, CursedBack = 0x4, Converted = 0x8 };

    IGameObj* attacker = nullptr;
    IGameObj* target = nullptr;
    std::uint8_t landed = 0;
    std::uint8_t critical = 0;
    std::uint8_t visible = 0;
    std::int16_t attackId = -1;
    float time = 0;
    std::int32_t hitPointsLost = 0;
    std::int32_t hitPointsGained = 0;
    AttackInfo info;
    std::int32_t condition = -1;
    std::uint16_t flags = 0;
    std::int16_t conditionParameter = -1;
};

struct DamageContext {
    CActor* attacker = nullptr;
    IGameObj* target = nullptr;
    const CAttackMethod* method = nullptr;
    const IItemImpl* item = nullptr;
    std::uint8_t critical = 0;
};
