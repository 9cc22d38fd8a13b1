/*
 * Drives a fighter whose behaviour turns on wearing the cloud armour. OnRoundStart counts the bare
 * rounds in bareRounds_ and restores the armour, while DecideAttack and MoveStep make a bare enemy
 * flee instead of fight. The count is saved after the base record and starts again at zero
 * whenever the attack methods are set up.
 */
#include "rules/character/Mabelle.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "persist/Serializer.h"
#include "rules/character/Characters.h"
#include "rules/character/CloudArmor.h"
#include "rules/character/Fleeing.h"
#include "script/enums/ActorEnums.h"

namespace {

// The rounds without the armour before it returns, by rank (Rank01 .. Rank06), for all but enemies.
constexpr int kRegainRounds[] = {20, 20, 20, 15, 10, 10};

}  // namespace

void Mabelle::SetupAttackMethods() {
    ClearAttackMethods();
    const int category = owner_.GetStatus().category;
    if (category == eActorCategory::Player || category == eActorCategory::Friend ||
        category == eActorCategory::Boss) {
        AddMethod(std::make_unique<GorvaldPunch>());
        AddMethod(std::make_unique<KrakenStrike>(owner_));
        AddMethod(std::make_unique<GorvaldTransfer>());
    } else {
        AddBasicStrike(*this);
        auto hold = std::make_unique<GorvaldHold>();
        hold->useRate = 100;
        AddMethod(std::move(hold));
    }
    bareRounds_ = 0;
}

int Mabelle::RegainLimit() const {
    if (owner_.GetStatus().category == eActorCategory::Enemy) {
        return kEnemyRegainRounds;
    }
    // Clamping puts a rank outside Rank01 to Rank06 on the nearest table entry.
    return kRegainRounds[std::clamp<int>(owner_.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06)];
}

void Mabelle::OnRoundStart() {
    if (IsImpaired() || WearsCloud(&owner_) || owner_.GetStatus().category == eActorCategory::NonPlayer) {
        return;
    }
    ++bareRounds_;
    if (owner_.GetStatus().category == eActorCategory::Enemy && bareRounds_ == 1) {
        SetWanderCell(nullptr);
        return;
    }
    // The count must exceed the limit: with a limit of 10 the armour returns on the eleventh
    // counted round. Impaired rounds are not counted.
    if (bareRounds_ > RegainLimit()) {
        owner_.GetConditions().SetCondition(eConditionType::Armor, -1);
        bareRounds_ = 0;
    }
}

bool Mabelle::IsBareEnemy() const {
    return owner_.GetStatus().category == eActorCategory::Enemy && !WearsCloud(&owner_);
}

int Mabelle::DecideAttack() {
    return IsBareEnemy() ? 0 : -1;
}

bool Mabelle::MoveStep() {
    // Without a target even a bare enemy moves by the base rules.
    if (!IsBareEnemy() || IsImpaired() || GetTargetId() <= 0) {
        return IActorImpl::MoveStep();
    }
    return PushFleeStep(*this);
}

void Mabelle::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU32(static_cast<std::uint32_t>(bareRounds_));
}

bool Mabelle::Deserialize(Deserializer& in) {
    // The base reads its part first; a record too short for the count then fails before
    // bareRounds_ changes.
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint32_t)) {
        return false;
    }
    bareRounds_ = static_cast<std::int32_t>(in.ReadU32());
    return true;
}
