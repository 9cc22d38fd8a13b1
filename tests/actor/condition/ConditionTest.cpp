/*
 * Checks the rules that the condition kinds share: replacement by another kind, immunity and
 * resistance, how long a condition lasts, permanence, saving and the name shown on the panel. Each
 * test applies conditions through SetCondition, whose result tells whether something took hold,
 * and then reads the slot or counts ticks until the condition is gone. Worn seals, race bits and
 * queued draws are prepared first, because they are consulted at the moment a condition is
 * applied. The save tests pass a controller's bytes through Serializer and Deserializer, once
 * intact and then damaged on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "actor/condition/ConditionTable.h"
#include "persist/Serializer.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"

namespace {

using C = eConditionType;
using O = eOrbType;

class Conditions : public ActorTest {
protected:
    // Ticks until the condition ends; −1 when it lasts more than 100 rounds.
    static int RoundsUntilEnd(CActor& actor, int type) {
        // The count includes the tick that ends the condition, so a condition of 10 turns returns
        // 10. The condition must be active beforehand, or the first tick already reports 1. The
        // limit keeps the loop finite for indefinite and permanent conditions.
        for (int round = 1; round <= 100; ++round) {
            actor.GetConditions().TickDurations();
            if (!actor.HasCondition(type)) {
                return round;
            }
        }
        return -1;
    }
};

TEST_F(Conditions, TripAndSleepTurnIntoTheirStrongerForms) {
    auto enemy = Make(3, eActorCategory::Enemy);
    // SetCondition reports success although Trip itself never appears: the call counts as taken
    // when the replacement takes hold, and the message comes from that replacement.
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Trip, -1));
    EXPECT_TRUE(enemy->HasCondition(C::Confusion));
    EXPECT_FALSE(enemy->HasCondition(C::Trip));
    EXPECT_STREQ(enemy->GetConditions().Find(C::Confusion)->GetAppliedMessage(), "%sは混乱した！");

    auto player = Make(0, eActorCategory::Player);
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Trip, -1));
    EXPECT_TRUE(player->HasCondition(C::Trip));

    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    SetSeals(shield, {}, {O::Hibernation});
    // The seal works only through the worn shield, so it is equipped before Sleep is tried. Sleep
    // then becomes Hibernation, which in turn refuses further sleep.
    player->EquipShield(&shield, true);
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Sleep, -1));
    EXPECT_TRUE(player->HasCondition(C::Hibernation));
    EXPECT_FALSE(player->HasCondition(C::Sleep));
    EXPECT_FALSE(player->GetConditions().SetCondition(C::Sleep, -1)) << "no sleep while hibernating";
}

TEST_F(Conditions, BossesShakeOffAilmentsSooner) {
    auto boss = Make(66, eActorCategory::Boss);
    ASSERT_TRUE(boss->GetStatus().HasRace(eActorRace::Boss));
    EXPECT_FALSE(boss->GetConditions().SetCondition(C::Confusion, 10)) << "bosses are immune to it";
    // For a boss the draw replaces the requested 10 turns: the duration is the draw plus one, so 1
    // gives two turns and 0 gives one.
    world.random.Queue({1});
    ASSERT_TRUE(boss->GetConditions().SetCondition(C::Slow, 10));
    EXPECT_EQ(boss->GetConditions().GetSlot(C::Slow).duration, 2);
    // Slow can be applied repeatedly, and a renewal keeps the old duration. Without the removal
    // the second draw would not show in the slot.
    boss->GetConditions().RemoveCondition(C::Slow);
    world.random.Queue({0});
    ASSERT_TRUE(boss->GetConditions().SetCondition(C::Slow, 10));
    EXPECT_EQ(boss->GetConditions().GetSlot(C::Slow).duration, 1);

    auto extra = Make(3, eActorCategory::Enemy);
    // The race is a bit mask, and this assignment leaves ExtraBoss as its only bit. Such an enemy
    // accepts Confusion, which a boss refuses, but for a single turn.
    extra->GetStatus().race = 1u << eActorRace::ExtraBoss;
    ASSERT_TRUE(extra->GetConditions().SetCondition(C::Confusion, 10));
    EXPECT_EQ(extra->GetConditions().GetSlot(C::Confusion).duration, 1);
}

TEST_F(Conditions, SpeedrunHalvesAilmentsAndStandLongUseDoublesTheRest) {
    auto enemy = Make(3, eActorCategory::Enemy);
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Confusion, 10));
    // Gives the undisturbed length to compare with, and lets Confusion run out so that it can be
    // applied anew.
    EXPECT_EQ(RoundsUntilEnd(*enemy, C::Confusion), 10);

    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Speedrun, -1));
    enemy->GetConditions().SetPermanent(C::Speedrun, true);
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Confusion, 10));
    EXPECT_EQ(RoundsUntilEnd(*enemy, C::Confusion), 5);

    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::StandLongUse, -1));
    enemy->GetConditions().SetPermanent(C::StandLongUse, true);
    // Speedrun is still active here, yet Strengthening lasts 10 * 2 = 20 ticks: the halving
    // touches ailments only, the doubling the other conditions.
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Strengthening, 10));
    EXPECT_EQ(RoundsUntilEnd(*enemy, C::Strengthening), 20);
    EXPECT_TRUE(enemy->HasCondition(C::Speedrun)) << "permanent conditions never tick out";
}

TEST_F(Conditions, OnlyRepeatableKindsTakeHoldAgain) {
    auto player = Make(0, eActorCategory::Player);
    for (int type = 0; type < C::MaxCondition; ++type) {
        // The conditions pile up on one player, so a kind may be refused because of its side or of
        // one applied earlier. Such kinds are skipped, as a second application would say nothing
        // about repeating.
        if (!player->GetConditions().SetCondition(type, 5)) {
            continue;
        }
        const bool repeatable = (GetConditionAttributes(type) & ConditionRepeatable) != 0;
        EXPECT_EQ(player->GetConditions().SetCondition(type, 5), repeatable) << type;
    }
    // Valid types run from 0 to 43. The first number past the end and a negative one are refused
    // before they can pick a slot.
    EXPECT_FALSE(player->GetConditions().SetCondition(44, 5));
    EXPECT_FALSE(player->GetConditions().SetCondition(-1, 5));
}

TEST_F(Conditions, TheSidesAndSealsKeepConditionsOff) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    EXPECT_FALSE(player->GetConditions().SetCondition(C::Scapegoat, -1));
    EXPECT_TRUE(enemy->GetConditions().SetCondition(C::Scapegoat, -1));
    EXPECT_TRUE(player->GetConditions().SetCondition(C::Good, -1));
    EXPECT_FALSE(enemy->GetConditions().SetCondition(C::Good, -1));
    EXPECT_FALSE(player->GetConditions().SetCondition(C::Dozing, -1));
    EXPECT_FALSE(enemy->GetConditions().SetCondition(C::Dozing, -1)) << "a scapegoat does not doze";

    ASSERT_TRUE(player->GetConditions().SetCondition(C::Invincible, -1));
    EXPECT_FALSE(player->GetConditions().SetCondition(C::Sleep, -1));

    // One Health seal resists with 15 %: a draw of 14 resists, 15 does not.
    auto guarded = Make(0, eActorCategory::Player);
    IItemImpl& shield = Give(*guarded, eItemCategory::Shield);
    SetSeals(shield, {O::Health});
    guarded->EquipShield(&shield, true);
    // The draws are used in order, one for each attempt, so the same call fails at 14 and succeeds
    // at 15.
    world.random.Queue({14, 15});
    EXPECT_FALSE(guarded->GetConditions().SetCondition(C::Confusion, -1));
    EXPECT_TRUE(guarded->GetConditions().SetCondition(C::Confusion, -1));
}

TEST_F(Conditions, PermanentConditionsStayOverTheFloorChange) {
    auto partner = Make(0, eActorCategory::Friend);
    ASSERT_TRUE(partner->GetConditions().SetCondition(C::Float, -1));
    // Permanence is a mark on a condition that is already active, so it follows SetCondition. It
    // carries Float over the floor change that ends Quick, but not over ResetTemporary.
    partner->GetConditions().SetPermanent(C::Float, true);
    ASSERT_TRUE(partner->GetConditions().SetCondition(C::Quick, -1));
    partner->GetConditions().OnFloorChange();
    EXPECT_TRUE(partner->HasCondition(C::Float));
    EXPECT_FALSE(partner->HasCondition(C::Quick));
    partner->GetStatus().ResetTemporary(*partner);
    EXPECT_FALSE(partner->HasCondition(C::Float)) << "a reset ends permanent conditions";
}

TEST_F(Conditions, SavedSlotsComeBackWithoutBeingAppliedAgain) {
    auto enemy = Make(3, eActorCategory::Enemy);
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Confusion, 6));
    // One of the six turns passes before saving. The loaded copy must end after five more, which
    // shows that the elapsed time is saved along with the duration.
    enemy->GetConditions().TickDurations();
    enemy->GetConditions().turnFlags = ConditionController::CannotAct;
    Serializer out;
    enemy->GetConditions().Serialize(out);
    ASSERT_EQ(out.Size(), ConditionController::kRecordSize);

    auto loaded = Make(3, eActorCategory::Enemy);
    Deserializer in(out.Data());
    ASSERT_TRUE(loaded->GetConditions().Deserialize(in));
    EXPECT_TRUE(loaded->HasCondition(C::Confusion));
    EXPECT_EQ(loaded->GetConditions().GetLive().size(), 1u);
    EXPECT_EQ(loaded->GetConditions().turnFlags, ConditionController::CannotAct);
    EXPECT_EQ(RoundsUntilEnd(*loaded, C::Confusion), 5);
}

TEST_F(Conditions, CorruptSlotsAreMaskedOrRefused) {
    auto enemy = Make(3, eActorCategory::Enemy);
    Serializer out;
    enemy->GetConditions().Serialize(out);
    std::vector<std::uint8_t> bytes = out.Data();
    // The slots follow a header of 4 bytes and take 12 bytes each, with the flags first and a
    // float at offset 8. Of 0xff only the three defined bits, 0x07, survive the load.
    bytes[4 + 12 * C::Quick] = 0xff;  // flags of the Quick slot with undefined bits
    Deserializer masked(bytes);
    ASSERT_TRUE(enemy->GetConditions().Deserialize(masked));
    EXPECT_EQ(enemy->GetConditions().GetSlot(C::Quick).flags, 0x07);
    EXPECT_TRUE(enemy->HasCondition(C::Quick));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A float that is not a number cannot be masked into shape, so it makes the whole load fail.
    // The bytes are copied because writing through a float pointer into a byte buffer is not
    // allowed in C++.
    std::memcpy(&bytes[4 + 12 * C::Slow + 8], &nan, 4);
    Deserializer corrupt(bytes);
    EXPECT_FALSE(enemy->GetConditions().Deserialize(corrupt));
    // 100 bytes hold the header and just eight slots (4 + 8 * 12), too few for a full record.
    bytes.resize(100);
    Deserializer shortRecord(bytes);
    EXPECT_FALSE(enemy->GetConditions().Deserialize(shortRecord));
}

TEST_F(Conditions, ThePanelNamesTheActiveConditionsInTurn) {
    auto player = Make(0, eActorCategory::Player);
    ConditionController& conditions = player->GetConditions();
    conditions.UpdateIcons(0.1f);
    EXPECT_EQ(conditions.GetShownCondition(), -1);
    // Blind is applied first, yet Quick is shown first, so the panel does not follow the order of
    // application. After 0.7 seconds it moves on, and after the last name it starts over.
    conditions.SetCondition(C::Blind, -1);
    conditions.SetCondition(C::Quick, -1);
    conditions.UpdateIcons(0.1f);
    EXPECT_EQ(conditions.GetShownCondition(), C::Quick);
    conditions.UpdateIcons(0.7f);
    EXPECT_EQ(conditions.GetShownCondition(), C::Blind);
    conditions.UpdateIcons(0.7f);
    EXPECT_EQ(conditions.GetShownCondition(), C::Quick);
}

}  // namespace
