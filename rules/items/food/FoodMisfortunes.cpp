// The spoiled foods' misfortunes: one of five (MockWaffle), one of three harsher ones
// (JunkWaffle) or up to three of six (BurntWaffle).

#include <algorithm>
#include <array>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemImpl.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/drug/DrugImpl.h"
#include "rules/items/drug/LevelChange.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "rules/items/food/FoodKinds.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

using C = eConditionType;

// Passed as the voice number to CCmdSystemVoice for all three foods.
constexpr int kHurtVoice = 1;
constexpr const char* kPowerLostLine = "%sはちからが<color = 255, 130, 140>%d</color>さがった！";

// The one-byte underlying type lets the values sit in the byte vectors that ShuffleBytes mixes;
// they are cast back to Misfortune before they reach a switch.
enum Misfortune : std::uint8_t { PowerLoss, LevelLoss, Tripping, Confusing, Slowing, NearDeath };

// The player whose shield carries IronStomach eats anything.
bool HasIronStomach(const CActor& eater) {
    // The seal counts in either of two ways: through HasSeal, asked only when orbs have a
    // description table, or through HasEffectiveSeal, asked whether they have one or not.
    // Suppressed seals rule out both.
    const IItemImpl* shield = eater.Shield();
    return eater.GetStatus().category == eActorCategory::Player && !eater.SealsSuppressed() &&
           shield != nullptr &&
           ((HasItemDescTable(eItemCategory::Orb) && shield->HasSeal(eOrbType::IronStomach)) ||
            shield->HasEffectiveSeal(eOrbType::IronStomach));
}

// A condition the eater already has is not offered again, and MightyGuard rules out tripping,
// confusion and slowness alike, so the draw is not spent on them.
bool CanCatch(const CActor& eater, int condition) {
    return !eater.HasCondition(condition) && !eater.HasCondition(C::MightyGuard);
}

// The misfortunes that can befall the eater, of those offered, in the offered order.
std::vector<std::uint8_t> Applicable(const CActor& eater, std::initializer_list<Misfortune> offered) {
    std::vector<std::uint8_t> found;
    for (Misfortune m : offered) {
        // The last branch stands for NearDeath, so a new misfortune needs a test of its own ahead
        // of it. Near death asks for 2 hit points because its blow takes all but one: at 1 the
        // damage would be 0.
        const bool applies = m == PowerLoss   ? CanLosePower(eater)
                             : m == LevelLoss ? eater.GetStatus().level > 1
                             : m == Tripping  ? CanCatch(eater, C::Trip)
                             : m == Confusing ? CanCatch(eater, C::Confusion)
                             : m == Slowing   ? CanCatch(eater, C::Slow)
                                              : eater.GetStatus().hitPoints >= 2;
        if (applies) {
            found.push_back(m);
        }
    }
    return found;
}

std::uint32_t Draw() {
    return GetActorWorld().GetRandom().Next();
}

void Line(CCommandController& commands, const std::string& text, float time) {
    commands.Append(new CCmdLogMessage(text, time, false));
}

void Voice(CCommandController& commands, CActor& eater, float time) {
    commands.Append(new CCmdSystemVoice(&eater, kHurtVoice, time, false, false));
}

void SetPowerTo(CActor* actor, int power) {
    actor->SetPower(power);
    actor->RecalcPower();
}

// The new power is worked out now and set as an absolute value when the queued call runs. The line
// names the real drop, after the floor of 1: base power 2 with a loss of 3 becomes 1 and shows 1.
void LosePower(CCommandController& commands, CActor& eater, int loss, float time) {
    const int power = eater.GetStatus().basePower;
    const int after = std::max(1, power - loss);
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<CActor*, int>::Create(&SetPowerTo, &eater, after), time));
    Line(commands, Format(kPowerLostLine, NameOf(eater), power - after), time);
}

// The eater falls `levels` levels: the player's side one point below the experience of the level
// that many down (at least level 2's, so at least level 1 is left), the others by levels.
void LoseLevels(CActor& eater, int levels) {
    if (eater.IsPlayerSide()) {
        // At level 10 a loss of 3 gives max(10 - 2, 2) = 8, and one point below the experience of
        // level 8 is level 7. At level 2 the same loss gives max(0, 2) = 2, which leaves level 1.
        const int level = std::max<int>(eater.GetStatus().level - (levels - 1), 2);
        PushLevelChange(eater, ExperienceChangeBelow(eater, level));
    } else {
        PushLevelChange(eater, -levels);
    }
}

void CatchCondition(CCommandController& commands, CActor& eater, int attackId, int condition, float time) {
    ApplyDamageWithCommands(commands, nullptr, &eater, eItemCategory::Food, attackId, condition, -1, time,
                            false, false);
}

void ConditionMisfortune(CCommandController& commands, CActor& eater, int attackId, Misfortune m,
                         float time) {
    // Power loss, level loss and near death have no case here: the caller must deal with them
    // first, or the default drops them without a line.
    switch (m) {
        case Tripping:
            Line(commands, "おかしなものが見えはじめた……", time);
            CatchCondition(commands, eater, attackId, C::Trip, time);
            break;
        case Confusing:
            Line(commands, Format("%sはすこし錯乱している！", NameOf(eater)), time);
            CatchCondition(commands, eater, attackId, C::Confusion, time);
            break;
        case Slowing:
            Line(commands, "体が重くて歩くのも面倒だ……", time);
            CatchCondition(commands, eater, attackId, C::Slow, time);
            break;
        default:
            break;
    }
}

// The harsh misfortunes: three power (down to 1), three levels, or a brush with death.
void HarshMisfortune(CCommandController& commands, CActor& eater, int attackId, Misfortune m, float time) {
    switch (m) {
        case PowerLoss:
            Line(commands, "体にちからがはいらない……", time);
            // A base power of 4 or less is passed whole and LosePower's floor leaves 1: 4 shows a
            // drop of 3, 2 a drop of 1. From 5 upwards the loss is 3, so 5 becomes 2.
            LosePower(commands, eater, eater.GetStatus().basePower <= 4 ? eater.GetStatus().basePower : 3,
                      time);
            break;
        case LevelLoss:
            Line(commands, "もうダメかもしれない……", time);
            // LoseLevels takes neither the command list nor the time; only the line before it is
            // scheduled here.
            LoseLevels(eater, 3);
            break;
        case NearDeath:
            Line(commands, "走馬灯が見えてきた……", time);
            // The blow is one less than the present hit points: at 40 it is 39, which leaves 1
            // when it lands in full.
            ApplyStrikeDamageWithCommands(commands, nullptr, &eater, eItemCategory::Food, attackId,
                                          eater.GetStatus().hitPoints - 1, time);
            break;
        default:
            ConditionMisfortune(commands, eater, attackId, m, time);
            break;
    }
}

// The mild misfortunes: a little power, one level, or a condition.
void MildMisfortune(CCommandController& commands, CActor& eater, int attackId, Misfortune m, float time) {
    switch (m) {
        case PowerLoss:
            Line(commands, "ちからがでない……", time);
            LosePower(commands, eater, 1, time);
            break;
        case LevelLoss:
            Line(commands, "食べてはいけないもの……だったようだ", time);
            LoseLevels(eater, 1);
            break;
        default:
            // NearDeath would also end up here and do nothing; MockWaffle does not offer it.
            ConditionMisfortune(commands, eater, attackId, m, time);
            break;
    }
}

void NothingHappened(CCommandController& commands, float time) {
    Line(commands, "しかし何も起こらなかった", time);
}

}  // namespace

void MockWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    // With the seal the method ends before any line is written, so not even the message that
    // nothing happened appears.
    if (HasIronStomach(eater)) {
        return;
    }
    const std::vector<std::uint8_t> found =
        Applicable(eater, {PowerLoss, LevelLoss, Tripping, Confusing, Slowing});
    // This test must stay ahead of the draw, since a remainder by a size of 0 is undefined.
    if (found.empty()) {
        NothingHappened(commands, time);
        return;
    }
    // The remainder picks among the applicable misfortunes only: with three found, a draw of 7
    // gives index 1.
    const auto m = static_cast<Misfortune>(found[Draw() % found.size()]);
    MildMisfortune(commands, eater, AttackId(), m, time);
    Voice(commands, eater, time);
}

void JunkWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    if (HasIronStomach(eater)) {
        return;
    }
    const std::vector<std::uint8_t> found = Applicable(eater, {PowerLoss, LevelLoss, NearDeath});
    if (found.empty()) {
        NothingHappened(commands, time);
        return;
    }
    const auto m = static_cast<Misfortune>(found[Draw() % found.size()]);
    HarshMisfortune(commands, eater, AttackId(), m, time);
    // Near death, and a level loss outside the player's side, get no voice from here.
    if (m == PowerLoss || (m == LevelLoss && eater.IsPlayerSide())) {
        Voice(commands, eater, time);
    }
}

void BurntWaffle::AfterEating(CCommandController& commands, CActor& eater, float time) {
    if (HasIronStomach(eater)) {
        return;
    }
    std::vector<std::uint8_t> found =
        Applicable(eater, {PowerLoss, LevelLoss, Tripping, Confusing, Slowing, NearDeath});
    if (found.empty()) {
        NothingHappened(commands, time);
        return;
    }
    // The whole list is shuffled before it is cut. Cutting first would keep the offered order, and
    // with all six applicable Tripping would be the last one ever reached.
    ShuffleBytes(found, GetActorWorld().GetRandom());
    // The min keeps resize from lengthening a list of one or two: the added zeros would read as
    // PowerLoss.
    found.resize(std::min<std::size_t>(found.size(), 3));
    // What applies was settled once, before the first of these, and is not tested again between
    // them. Every one takes its harsh form, and the single voice follows the last.
    for (std::uint8_t m : found) {
        HarshMisfortune(commands, eater, AttackId(), static_cast<Misfortune>(m), time);
    }
    Voice(commands, eater, time);
}
