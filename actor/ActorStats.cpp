// The derived stats of an actor: what its level, equipment seals and conditions make of the
// record's numbers.

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorWorld.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;
using O = eOrbType;

// Actor types with a rule of their own on poison swamp: kUsmelda keeps its attack, the other two
// gain attack where the rest of category 3 loses it.
constexpr int kUsmelda = 8;
constexpr int kPollika = 31;
constexpr int kLothra = 66;

// Clamping happens in the wide type before the narrowing, so 70000 becomes 65535 instead of
// wrapping to 4464.
std::uint16_t ClampWord(long long value, long long low) {
    return static_cast<std::uint16_t>(std::clamp<long long>(value, low, 65535));
}

}  // namespace

// Speed comes last because it reads the conditions that RefreshEquipmentConditions may just have
// set or removed. The derived fields are computed from the base fields, so repeated calls do not
// pile up bonuses.
int CActor::RecalcStats() {
    RecalcMaxHitpoint();
    RecalcPower();
    RecalcAttack();
    RecalcDefense();
    status_.extraAttack = status_.baseExtraAttack;
    status_.extraDefence = status_.baseExtraDefence;
    RefreshEquipmentConditions();
    return RecalcSpeed();
}

void CActor::RecalcMaxHitpoint() {
    const long long base = status_.baseMaxHitPoints;
    long long hp = base;
    if (status_.category == 0) {
        const long long boosters = CountOrb(SlotAll, O::LifeBooster);
        const long long small = CountOrb(SlotAll, O::LifeBoosterSmall);
        const long long h = base + base * boosters / 10;
        // Small boosters work on the already boosted value, and each division drops its fraction.
        // Base 100 with one booster and two small ones: h = 110, then 110 + 11 + 10 * (2 + 2) =
        // 161.
        hp = h + h * small / 20 + 10 * (small + 2 * boosters);
    } else if (status_.category == 1) {
        auto n = [&](int orb) { return CountOrb(SlotAmulet, orb); };
        // Here the shares are added up first and applied once to the base, not compounded. Base
        // 100 with one LifeBoosterHigh and one LifeUpMid gives 100 + 20 + 50 = 170.
        float share = 0.05f * static_cast<float>(n(O::LifeBoosterLow));
        share += 0.1f * static_cast<float>(n(O::LifeBoosterMid));
        share += 0.2f * static_cast<float>(n(O::LifeBoosterHigh));
        hp = base + static_cast<long long>(share * static_cast<float>(base)) + 10LL * n(O::LifeUpLow) +
             50LL * n(O::LifeUpMid) + 100LL * n(O::LifeUpHigh);
    }
    // The halving covers the bonuses too: 161 becomes 80. The lower bound of 1 below keeps a
    // maximum of 1 from turning into 0.
    if (HasCondition(C::Neurotoxin)) {
        hp /= 2;
    }
    status_.maxHitPoints = ClampWord(hp, 1);
    // Current hit points are only cut to the new maximum; a higher maximum does not heal.
    status_.hitPoints = std::min(status_.hitPoints, status_.maxHitPoints);
}

int CActor::RecalcPower() {
    int bonus = 0;
    if (status_.category == 1) {
        bonus = 2 * CountOrb(SlotAmulet, O::PowerBooster);
    }
    status_.maxPower = static_cast<std::uint8_t>(std::clamp(status_.baseMaxPower + bonus, 1, 255));
    // Flaccid pins the current power to 1 and leaves maxPower and the base values alone, so the
    // next call after the condition ends restores the power.
    status_.power = HasCondition(C::Flaccid)
                        ? 1
                        : static_cast<std::uint8_t>(std::clamp(status_.basePower + bonus, 1, 255));
    return status_.power;
}

void CActor::RecalcAttack() {
    long long attack = status_.baseAttack;
    if (status_.category == 1) {
        attack += 5LL * CountOrb(SlotAmulet, O::AttackUpLow) + 10LL * CountOrb(SlotAmulet, O::AttackUpMid);
        if (HasOrb(SlotAmulet, O::Seal)) {
            // The Seal orb scales the sum, flat bonuses included: base 50 with one low and one mid
            // orb is 65, and 65 * 3 / 4 gives 48.
            attack = attack * 3 / 4;
        }
    } else if (status_.category == 3 && status_.type != kUsmelda &&
               GetActorWorld().LandformKindAt(GetCellPosition()) == eLandformType::Poisonswamp) {
        const bool thrives = status_.type == kPollika || status_.type == kLothra;
        // An attack of 100 becomes 120 for the two thriving types and 85 for the others. The value
        // depends on the cell the actor stands on, so it holds only until the actor moves onto or
        // off the swamp.
        attack = thrives ? attack * 6 / 5 : attack * 17 / 20;
    }
    status_.attack = ClampWord(attack, 1);
}

void CActor::RecalcDefense() {
    long long defence = status_.baseDefence;
    if (status_.category == 1) {
        defence += 5LL * CountOrb(SlotAmulet, O::DefenseUpLow) + 10LL * CountOrb(SlotAmulet, O::DefenseUpMid);
        if (HasOrb(SlotAmulet, O::Seal)) {
            defence = defence * 3 / 4;
        }
    }
    // Defence may fall to 0, while attack is kept at 1 or more.
    status_.defence = ClampWord(defence, 0);
}

int CActor::RecalcSpeed() {
    int speed = status_.baseSpeed;
    // Slow must not speed up an actor whose base is already Slow2, so that actor keeps Slow2.
    const int slow = speed == eSpeedType::Slow2 ? eSpeedType::Slow2 : eSpeedType::Slow;
    // Silence is tested first and shuts out the Quick conditions: a base of Quick or Quick2 drops
    // to Normal, and Slow still applies. Without Silence the order is Quick2, Quick, Slow, and the
    // first one present decides alone.
    if (HasCondition(C::Silence)) {
        if (HasCondition(C::Slow)) {
            speed = slow;
        } else if (speed == eSpeedType::Quick || speed == eSpeedType::Quick2) {
            speed = eSpeedType::Normal;
        }
    } else if (HasCondition(C::Quick2)) {
        speed = eSpeedType::Quick2;
    } else if (HasCondition(C::Quick)) {
        speed = speed == eSpeedType::Quick2 ? eSpeedType::Quick2 : eSpeedType::Quick;
    } else if (HasCondition(C::Slow)) {
        speed = slow;
    }
    speed = std::clamp(speed, 0, eSpeedType::MaxSpeedType - 1);
    status_.speedType = static_cast<std::uint8_t>(speed);
    UpdateWalkRate();
    return speed;
}

// With keep false the condition goes away whatever its source, so callers that want to spare one
// gained elsewhere must test for that first.
void CActor::KeepPermanent(int type, bool keep) {
    if (keep) {
        conditions_.SetCondition(type, -1);
        conditions_.SetPermanent(type, true);
    } else {
        conditions_.SetPermanent(type, false);
        conditions_.RemoveCondition(type);
    }
}

void CActor::RefreshEquipmentConditions() {
    bool floatFromRecord = false;
    const ActorRecord& record =
        ActorDatabase::Instance().GetRecord(status_.type, status_.category, status_.rank);
    for (std::uint8_t condition : record.conditions) {
        conditions_.SetCondition(condition, -1);
        conditions_.SetPermanent(condition, true);
        floatFromRecord = floatFromRecord || condition == C::Float;
    }
    if (status_.category == 1) {
        KeepPermanent(C::StandLongUse, HasOrb(SlotAmulet, O::LongLasting));
        KeepPermanent(C::Speedrun, HasOrb(SlotAmulet, O::Autopurification));
        if (HasOrb(SlotAmulet, O::Levitation)) {
            KeepPermanent(C::Float, true);
        } else if (!floatFromRecord && conditions_.IsPermanent(C::Float)) {
            // Float is removed only when it is permanent and the record does not name it; a
            // passing Float from another source stays.
            KeepPermanent(C::Float, false);
        }
        // WeightUp is handled after Levitation and the record's conditions, so it overrides both.
        if (HasOrb(SlotAmulet, O::WeightUp)) {
            KeepPermanent(C::Float, false);
        }
    } else if (status_.category == 0) {
        KeepPermanent(C::Speedrun, HasOrb(SlotAmulet, O::Shortening));
    }
}

void CActor::SetHitpoint(int n) {
    status_.hitPoints = static_cast<std::uint16_t>(std::clamp(n, 0, static_cast<int>(status_.maxHitPoints)));
}

void CActor::SetFullness(int n) {
    const int old = status_.fullness;
    status_.fullness = static_cast<std::uint16_t>(std::clamp(n, 0, static_cast<int>(status_.maxFullness)));
    // The test uses the requested n, not the clamped value, so feeding an already full actor still
    // resets the counter. The warning follows the new fullness: 21 and up gives 0, 11 to 20 gives
    // 1, 1 to 10 gives 2, and 0 gives 3.
    if (status_.category == 0 && controller_ != nullptr && n >= old) {
        const int fullness = status_.fullness;
        controller_->hungerCounter = 0;
        controller_->hungerWarning = fullness > 20 ? 0 : fullness > 10 ? 1 : fullness > 0 ? 2 : 3;
    }
}

void CActor::SetPower(int n) {
    // This sets the base value only; status_.power follows at the next RecalcPower.
    status_.basePower = static_cast<std::uint8_t>(n <= 0 ? 1 : std::min<int>(n, status_.baseMaxPower));
}

void CActor::SetMaxFullness(int n) {
    status_.maxFullness = static_cast<std::uint16_t>(std::clamp(n, 0, 65535));
    status_.fullness = std::min(status_.fullness, status_.maxFullness);
}

void CActor::SetBaseMaxHitpoint(int n) {
    // maxHitPoints keeps its old value until RecalcMaxHitpoint runs.
    status_.baseMaxHitPoints = static_cast<std::uint16_t>(std::clamp(n, 1, 65535));
}

void CActor::SetBasePower(int n) {
    // The base is held to 1 to 15, though RecalcPower may lift the derived maximum above 15
    // through orbs. Lowering the base maximum also pulls basePower down to it.
    status_.baseMaxPower = static_cast<std::uint8_t>(std::clamp(n, 1, 15));
    status_.basePower = std::min(status_.basePower, status_.baseMaxPower);
}
