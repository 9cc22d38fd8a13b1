// The character cards: who may declare them, the spell each casts from the run's set, the
// hibernation card, and the cut-in their own character's declaration shows.
#include <gtest/gtest.h>

#include "CardFixture.h"
#include "command/CommandController.h"
#include "rules/attacks/spell/SpellAttackSet.h"
#include "rules/items/card/CharacterCards.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

using C = eConditionType;

// Owns a filled spell set and installs a pointer to it for the length of each test, which is where
// the character cards find what to cast.
class CharacterCards : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // The base may have skipped or failed before it placed the player, so nothing more is set
        // up on top of it.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        CreateSpellAttackSet(spells);
        InstallSpellAttackSet(&spells);
    }
    // The installed pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture goes away.
    void TearDown() override {
        InstallSpellAttackSet(nullptr);
        CardTest::TearDown();
    }
    // The player's character becomes the type.
    void BecomePlayer(int type) { player->GetStatus().type = static_cast<std::uint8_t>(type); }

    SpellAttackSet spells;
};

// One player character with one card, and whether declaring it should cast the spell.
struct Declarer {
    int type;
    int kind;
    bool casts;
};

class CardDeclarers : public CharacterCards, public ::testing::WithParamInterface<Declarer> {};

// Only its own character among players casts a card's spell; the others hear that nothing happened.
TEST_P(CardDeclarers, OwnCharacterCasts) {
    BecomePlayer(GetParam().type);
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 2});
    const int hitPoints = enemy->GetStatus().hitPoints;
    // Starts the player at 1 hit point so that healing shows: at full health the comparison with
    // the maximum would hold without a cast.
    player->GetStatus().hitPoints = 1;
    DeclareAndPlay(Card(GetParam().kind), *player);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), GetParam().casts ? 0 : 1);
    // HarvestPorridge is judged by its user being back at full hit points, the other kinds by the
    // enemy two cells away having lost some.
    const bool acted = GetParam().kind == eCardType::HarvestPorridge
                           ? player->GetStatus().hitPoints == player->GetStatus().maxHitPoints
                           : enemy->GetStatus().hitPoints < hitPoints;
    EXPECT_EQ(acted, GetParam().casts);
}

// HarvestPorridge, FallingPillars and NoonComet appear with both their own character and a wrong
// one; the last three kinds are only tried by their owner.
INSTANTIATE_TEST_SUITE_P(Table, CardDeclarers,
                         ::testing::Values(Declarer{eActorType::Vendra, eCardType::HarvestPorridge, true},
                                           Declarer{eActorType::Vendra, eCardType::FallingPillars, true},
                                           Declarer{eActorType::Floriel, eCardType::HarvestPorridge, false},
                                           Declarer{eActorType::Floriel, eCardType::FallingPillars, false},
                                           Declarer{eActorType::Floriel, eCardType::NoonComet, true},
                                           Declarer{eActorType::Gelda, eCardType::NoonComet, false},
                                           Declarer{eActorType::Gelda, eCardType::TorrentFall, true},
                                           Declarer{eActorType::Odalys, eCardType::GroundRend, true},
                                           Declarer{eActorType::Ombeline, eCardType::EarthSerpent, true}));

// The enemy is not the card's character, yet it casts: the ownership rule binds the player alone.
// The spell then turns on the player, who loses hit points.
TEST_F(CharacterCards, AnyActorButThePlayerCastsTheSpells) {
    const int hitPoints = player->GetStatus().hitPoints;
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 2});
    DeclareAndPlay(Card(eCardType::TorrentFall), *enemy);
    EXPECT_LT(player->GetStatus().hitPoints, hitPoints);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 0);
}

TEST_F(CharacterCards, WithoutTheRunsSpellsNothingIsAppended) {
    InstallSpellAttackSet(nullptr);
    // Floriel owns NoonComet, so the missing spell set is the only reason for the list to stay
    // empty. The list is declared but not played, because its content is what is checked.
    BecomePlayer(eActorType::Floriel);
    Declare(Card(eCardType::NoonComet), *player);
    EXPECT_TRUE(commands.IsEmpty());
}

TEST_F(CharacterCards, EndlessSlumberAloneHibernatesOnlyTheUser) {
    BecomePlayer(eActorType::Ombeline);
    // The right room starts at x = 9, so this partner is out of reach and the player is the only
    // sleeper, which is too few for the group line.
    Put(0, eActorCategory::Friend, {10, 2});  // in the other room
    DeclareAndPlay(Card(eCardType::EndlessSlumber), *player);
    EXPECT_TRUE(player->HasCondition(C::Hibernation));
    EXPECT_EQ(Lines(u8"みんな冬眠した！"), 0);
}

TEST_F(CharacterCards, EndlessSlumberPutsTheSideInTheRoomToSleepWithOneGroupLine) {
    BecomePlayer(eActorType::Ombeline);
    // The partners stand in opposite corners of the left room, (1, 1) and (5, 3), to show that the
    // whole room is covered; the enemy between them must stay awake.
    CActor* first = Put(0, eActorCategory::Friend, {1, 1});
    CActor* second = Put(0, eActorCategory::Friend, {5, 3});
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 2});
    DeclareAndPlay(Card(eCardType::EndlessSlumber), *player);
    for (const CActor* actor : {player, first, second}) {
        EXPECT_TRUE(actor->HasCondition(C::Hibernation));
    }
    EXPECT_FALSE(enemy->HasCondition(C::Hibernation));
    EXPECT_EQ(ScreenCount(u8"みんな冬眠した！"), 1);
    // The group line contains the word too, so three sleepers make at least 3 + 1 = 4 lines in the
    // backlog, while the screen shows the group line alone.
    EXPECT_GE(Lines(u8"冬眠"), 4) << "the three lines of the sleepers are in the backlog";
    EXPECT_EQ(ScreenCount(u8"冬眠"), 1);
}

// The player keeps the type the fixture gave it, so the card is refused and only the line for no
// effect is written.
TEST_F(CharacterCards, EndlessSlumberByAnotherTypeDoesNothing) {
    DeclareAndPlay(Card(eCardType::EndlessSlumber), *player);
    EXPECT_FALSE(player->HasCondition(C::Hibernation));
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
}

// Calls the cut-in directly on a list of its own. For a player of another type it returns 0 and
// appends nothing; for Odalys it returns 0.7 and appends three commands.
TEST_F(CharacterCards, OnlyTheOwnCharacterSeesTheCutIn) {
    IItemImpl& card = Card(eCardType::GroundRend);
    CCommandController list;
    EXPECT_EQ(AppendDeclarationCutIn(list, *player, card, 0), 0);
    EXPECT_TRUE(list.IsEmpty());
    BecomePlayer(eActorType::Odalys);
    EXPECT_FLOAT_EQ(AppendDeclarationCutIn(list, *player, card, 0), 0.7f);
    EXPECT_EQ(list.GetCount(), 3U);
    // Being in the character table does not imply a cut-in: Fortune has an entry whose cutIn is 0,
    // while BookOfLight has no entry and gives null.
    ASSERT_NE(FindCharacterCard(eCardType::Fortune), nullptr);
    EXPECT_EQ(FindCharacterCard(eCardType::Fortune)->cutIn, 0);
    EXPECT_EQ(FindCharacterCard(eCardType::BookOfLight), nullptr);
}

}  // namespace
