/*
 * Sets up a slash and three lightning bolts, and cancels physical hits that the owner parries.
 * SetupAttackMethods turns the owner's rank into use rates through kBolts, while OnAttacked leaves
 * the decision to Parries and then clears the resolved damage.
 */
#include "rules/character/Drosa.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "rules/attacks/SlashAttack.h"
#include "rules/character/SheetClips.h"
#include "rules/character/Thunderbolt.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace {

struct BoltRow {
    int strikePower;
    bool area;
    int condition;
    int rates[6];  // Rank01 .. Rank06
};

constexpr BoltRow kBolts[] = {
    {20, true, eConditionType::Slow, {0, 0, 30, 0, 0, 0}},
    {30, false, eConditionType::Confusion, {0, 0, 0, 15, 0, 0}},
    {50, false, eConditionType::Freeze, {0, 0, 0, 0, 15, 0}},
};

}  // namespace

void Drosa::SetupAttackMethods() {
    owner_.SetClip(Thunderbolt::kPoseClip, SouthPoseClip(12));
    ClearAttackMethods();
    AddMethod(std::make_unique<SlashAttack>());
    // The clamp keeps the index within the six rates. All three bolts are added at any rank; rank
    // index 2 gives them rates 30, 0 and 0.
    const int rank = std::clamp<int>(owner_.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
    for (const BoltRow& row : kBolts) {
        auto bolt = std::make_unique<Thunderbolt>(row.strikePower, row.condition, row.area);
        bolt->useRate = row.rates[rank];
        AddMethod(std::move(bolt));
    }
}

void Drosa::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    if (!Parries(attack, result)) {
        return;
    }
    result.hitPointsLost = 0;
    result.landed = 0;
    // Parries returns false for a null attacker, so the pointer can be dereferenced here.
    PostMessage(Format("%sの攻撃はうけながされた！", NameOf(*attack.attacker)), false);
}

bool Drosa::Parries(const AttackInfo& attack, const DamageResult& result) const {
    if (owner_.HasCondition(eConditionType::Silence) || owner_.HasCondition(eConditionType::Mochel) ||
        result.landed == 0 || attack.attacker == nullptr || attack.damageKind != DamagePhysical) {
        return false;
    }
    const CActor* attacker = AsActor(attack.attacker);
    if (attacker != nullptr && attacker->HasOrb(SlotAll, eOrbType::AntiParry)) {
        return false;
    }
    if (owner_.GetStatus().rank >= eActorRank::Rank04) {
        return true;
    }
    // A roll of 0 to 9 lets the strike through, 10 to 99 parries it.
    return GetActorWorld().GetRandom().Next() % 100 >= static_cast<std::uint32_t>(kLowRankPassPercent);
}
