/*
 * Configures a ranged skill shot along a line and adds its own look and side effects to the strike
 * it builds on. The constructor fixes the values, Setup prepares the impacts for one use, and
 * OnHit reacts to the damage result.
 */
#include "rules/character/AirRaid.h"

#include "actor/Actor.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kShotSound = 8;

bool IsPlayer(const IGameObj* object) {
    const CActor* actor = AsActor(object);
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

}  // namespace

AirRaid::AirRaid() {
    hitKind = AttackRanged;
    damageKind = DamageSkill;
    rangeType = RangeLine;
    range = 10;
    reach = 3;
    useRate = 90;
    projectileEffect = eEffectType::Skyshot;
    projectileSound = kShotSound;
    projectileLoopOff = true;
}

void AirRaid::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    // This comes first so that the flame replaces whatever impacts the base set-up leaves.
    CStrikeAttack::Setup(user, target, commands);
    StrikeEffect flame;
    flame.effect = eEffectType::enjou;
    flame.sound = eSEType::SE0113;
    flame.offsetX = 50;
    flame.offsetY = -64;
    flame.scale = 4.0f;
    normalImpact = flame;
    criticalImpact = flame;
}

void AirRaid::OnHit(IGameObj* target, const DamageResult& result) {
    if (IsPlayer(GetUser())) {
        ApplyWeaponHealing(result);
    }
    // ThawAll runs only for a player target, and the message depends on its answer.
    if (IsPlayer(target) && AsActor(target)->Inventory().ThawAll()) {
        PostMessage("凍っているものが熱でとけた！", false);
    }
}
