// The seals the equipment gains and loses in play: weapons and shields learn from the races they
// meet, the player's search seals may break.

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/BattleTexts.h"
#include "item/model/ItemImpl.h"
#include "item/model/PlainItem.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

// Appends one of the candidate seals the piece lacks, drawn at random, dropping the piece's first
// seal when it holds four or more.
void LearnOneOf(const CActor& wearer, IItemImpl& piece, int slot, const std::vector<int>& candidates) {
    std::vector<int> missing;
    for (int orb : candidates) {
        if (orb >= 0 && !wearer.HasOrb(slot, orb)) {
            missing.push_back(orb);
        }
    }
    if (missing.empty()) {
        return;
    }
    if (piece.Seals().size() >= 4) {
        piece.RemoveSealAt(0);
    }
    piece.AppendSeal(missing[GetActorWorld().GetRandom().Next() % missing.size()]);
}

std::vector<int> RaceSeals(const CActor& actor, int (*table)(int), int floatSeal) {
    std::vector<int> seals;
    for (int race = 0; race < eActorRace::MaxRace; ++race) {
        if (actor.GetStatus().HasRace(race)) {
            seals.push_back(table(race));
        }
    }
    if (actor.HasCondition(eConditionType::Float)) {
        seals.push_back(floatSeal);
    }
    return seals;
}

}  // namespace

void CActor::LearnKillerSeal(const CActor& target) {
    IItemImpl* weapon = equipment_[SlotWeapon];
    if (status_.category != 0 || weapon == nullptr || !HasOrb(SlotWeapon, eOrbType::Weather)) {
        return;
    }
    LearnOneOf(*this, *weapon, SlotWeapon, RaceSeals(target, battle::RaceToKillerOrb, eOrbType::Float));
    RecalcStats();
}

void CActor::LearnGuardSeal(const CActor& attacker) {
    IItemImpl* shield = equipment_[SlotShield];
    if (status_.category != 0 || shield == nullptr || !HasOrb(SlotShield, eOrbType::GetTolerance)) {
        return;
    }
    LearnOneOf(*this, *shield, SlotShield, RaceSeals(attacker, battle::RaceToGuardOrb, eOrbType::AntiFloat));
    RecalcStats();
}

void CActor::RollSealBreakage(int chance) {
    IItemImpl* amulet = equipment_[SlotAmulet];
    if (status_.category != 0 || amulet == nullptr) {
        return;
    }
    IActorWorld& world = GetActorWorld();
    for (const int seal : {eOrbType::TreasureSearch, eOrbType::EnemySearch}) {
        if (amulet->HasSeal(seal) && static_cast<int>(world.GetRandom().Next() % 10000) < chance) {
            world.WriteLog(SealBrokeLine(KindName(eItemCategory::Orb, seal)));
            amulet->RemoveSeal(seal);
        }
    }
}
