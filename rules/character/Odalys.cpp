/*
 * Fills the attack list by actor category, starting from an empty list on each call. A Player gets
 * a strike, the keystone, the rush, the earthquake and the beam, in that order, and returns early.
 * The rest get a slash and the earthquake, with the rush added for Friend and Boss and the ground
 * rend for Boss alone.
 */
#include "rules/character/Odalys.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/SlashAttack.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/attacks/spell/SpellAttacks.h"
#include "rules/character/EarthQuake.h"
#include "rules/character/OdalysShots.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SwordRush.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kSkillPoseClip = 25;
constexpr int kClipRate = 20;

}  // namespace

void Odalys::SetupAttackMethods() {
    const int category = owner_.GetStatus().category;
    // For the player this slot stays untouched here, because KeyStone plays the same clip number.
    if (category != eActorCategory::Player) {
        owner_.SetClip(kSkillPoseClip, SouthPoseClip(kClipRate));
    }
    ClearAttackMethods();
    if (category == eActorCategory::Player) {
        AddMethod(std::make_unique<CStrikeAttack>());
        AddMethod(std::make_unique<KeyStone>());
        AddMethod(std::make_unique<SwordRush>(true));
        AddMethod(std::make_unique<EarthQuake>(owner_));
        AddMethod(std::make_unique<HeavenlyBeam>());
        return;
    }
    AddMethod(std::make_unique<SlashAttack>());
    AddMethod(std::make_unique<EarthQuake>(owner_));
    if (category == eActorCategory::Friend || category == eActorCategory::Boss) {
        AddMethod(std::make_unique<SwordRush>(false));
    }
    if (category == eActorCategory::Boss) {
        // The rend is tuned before it is added, since the move leaves this pointer empty.
        auto rend = std::make_unique<CGroundRendMethod>();
        rend->hitKind = AttackFixed;
        rend->damageKind = DamageStrike;
        rend->rangeType = RangeInSight;
        rend->useRate = 10;
        rend->power = 0.25f;
        AddMethod(std::move(rend));
    }
}
