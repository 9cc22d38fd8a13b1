/*
 * Sets up a fighter with a multiple strike and a line attack of wind, and marks water as terrain
 * she may cross. The strike count is settled in Prepare, before the base strike prepares itself.
 */
#include "rules/character/Minte.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/character/WindStorm.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kWaterTerrainClass = 5;
constexpr std::uint32_t kCornerFlag = 0x80000000U;

}  // namespace

bool DoubleAttack::Prepare() {
    // Without a user the enemy rule applies, which gives two strikes.
    const int category =
        GetUser() != nullptr ? GetUser()->GetStatus().category : static_cast<int>(eActorCategory::Enemy);
    const bool partySide = category == eActorCategory::Player || category == eActorCategory::Friend;
    strikes = partySide ? 2 * strikes : 2;
    return CStrikeAttack::Prepare();
}

void Minte::SetupAttackMethods() {
    // Read before the word is overwritten, or a corner flag already set would be lost.
    const std::uint32_t corner = owner_.HasAttributeFlag(kWaterTerrainClass) ? kCornerFlag : 0;
    owner_.SetAttributeWord(kWaterTerrainClass, corner | 1);
    ClearAttackMethods();
    AddMethod(std::make_unique<DoubleAttack>());
    auto wind = std::make_unique<WindStorm>();
    wind->hitKind = AttackFixed;
    wind->rangeType = RangeLine;
    wind->range = WindStorm::kRange;
    wind->useRate = WindStorm::RateFor(owner_.GetStatus().rank);
    AddMethod(std::move(wind));
}
