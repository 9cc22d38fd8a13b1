// The weapon strike's set-up (the defaults, the player's weapon look and strike-count seals) and
// its execution, shown or hidden; the steps live in StrikeAttackPrepare.cpp (targets and rolls),
// StrikeAttackShown.cpp (the presentation), StrikeAttackHidden.cpp (the unseen outcome) and
// StrikeAttackAftermath.cpp (results and after-effects).

#include "rules/attacks/StrikeAttack.h"

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttackParts.h"
#include "rules/attacks/StrikeWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

using namespace strike_parts;

const StrikeEffect CStrikeAttack::kNormalImpact{eEffectType::hit_strike, 5, {0xff, 0xff, 0xff}, 50, 15, 1.5f};
const StrikeEffect CStrikeAttack::kCriticalImpact{
    eEffectType::Critical, 18, {0xff, 0xff, 0xff}, 50, 15, 2.5f};

// The defaults are restored before the weapon look is applied, because the look replaces only some
// of them. The strike count is set just for a player holding a weapon and for a friend; other
// users keep the value the method already has.
void CStrikeAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CAttackMethod::Setup(user, target, commands);
    swingClip = kSwingClip;
    swingSound = kSwingSound;
    criticalPercent = 0;
    noRush = false;
    normalImpact = kNormalImpact;
    criticalImpact = kCriticalImpact;
    if (user != nullptr && IsPlayer(user) && user->GetEquipment(SlotWeapon) != nullptr) {
        ApplyWeaponLook(*user);
        strikes = user->HasOrb(SlotWeapon, O::MultipleAttack)
                      ? static_cast<int>(user->GetOrbFactor(O::MultipleAttack, 2, 2, SlotWeapon))
                      : 1;
        // The flag is written both ways, so it depends on the weapon now held and not on an
        // earlier value.
        if (user->HasOrb(SlotWeapon, O::Liberation)) {
            flags |= MethodIgnoresCorners;
        } else {
            flags &= ~MethodIgnoresCorners;
        }
    } else if (user != nullptr && user->GetStatus().category == eActorCategory::Friend) {
        // TripleAttack counts only together with DoubleAttack: both give 3 strikes, DoubleAttack
        // alone 2, and TripleAttack alone 1.
        strikes = !user->HasOrb(SlotAmulet, O::DoubleAttack)  ? 1
                  : user->HasOrb(SlotAmulet, O::TripleAttack) ? 3
                                                              : 2;
    }
    targetCount_ = 0;
    totalDamage_ = 0;
    averageDamage_ = 0;
}

// Negative effect and sound values in the look mean that the default stays. The swing clip has no
// such value and is replaced whenever there is a look.
void CStrikeAttack::ApplyWeaponLook(const CActor& player) {
    const std::optional<WeaponStrikeLook> look = GetStrikeWorld().GetWeaponLook(player);
    if (!look) {
        return;
    }
    if (look->impactEffect >= 0) {
        normalImpact.effect = look->impactEffect;
        // The three bytes are unpacked lowest first: 0x123456 becomes 0x56, 0x34, 0x12.
        normalImpact.flags = {static_cast<std::uint8_t>(look->impactFlags & 0xff),
                              static_cast<std::uint8_t>(look->impactFlags >> 8 & 0xff),
                              static_cast<std::uint8_t>(look->impactFlags >> 16 & 0xff)};
    }
    if (look->impactSound >= 0) {
        normalImpact.sound = look->impactSound;
    }
    if (look->swingSound >= 0) {
        swingSound = look->swingSound;
    }
    // The thrust bit is tested first and wins over the sweep bit: kind 6 thrusts, kind 2 sweeps,
    // and kind 1 takes the plain clip.
    swingClip = (look->swingKind & 0x4) != 0   ? kThrustClip
                : (look->swingKind & 0x2) != 0 ? kSweepClip
                                               : kPlainPlayerClip;
}

void CStrikeAttack::Execute() {
    if (IsShownFlag()) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}
