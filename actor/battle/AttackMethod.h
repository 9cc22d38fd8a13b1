#pragma once
// The base of attacks and skills as the battle formulas read it: the numbers a method hands to the
// hit and damage rules. The method framework builds its set-up, targets and presentation on it.

#include <cstdint>

// Hit kinds of a method (eAttackType).
enum eAttackType : int {
    AttackMelee = 0,
    AttackRanged = 1,
    AttackSkill = 2,
    AttackThrow = 3,
    AttackFixed = 4,
    AttackArrow = 5
};

// Bits of a method's flags.
enum eAttackMethodFlags : std::uint32_t { MethodIgnoresDefence = 0x4 };

class CAttackMethod {
public:
    virtual ~CAttackMethod() = default;

    int GetKind() const { return kind; }

    int kind = 0;  // the character's method number; 0 the basic attack
    int hitKind = AttackMelee;
    int damageKind = 0;
    std::uint32_t flags = 0;
    int hitPercent = 100;
    int criticalPercent = 0;
    float power = 1.0f;
    float defenceScale = 1.0f;
    int fixedPower = 0;
    bool counter = false;
};
