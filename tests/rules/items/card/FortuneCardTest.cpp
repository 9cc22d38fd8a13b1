// The fortune card with a scripted generator: the ranks of the rolls, and the outcomes the tests
// of each rank draw, on the card floor (the player in the left room).
#include <gtest/gtest.h>

#include <vector>

#include "CardFixture.h"
#include "actor/ExperienceTable.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemFactory.h"
#include "map/Cell.h"
#include "rules/items/card/FortuneCard.h"
#include "rules/items/drug/DrugClasses.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;

// The raw draws that make NextInt(1, 100) answer each rank.
constexpr std::uint32_t kGreat = 95;
// A roll is the draw plus one, so each constant gives the lowest roll of its rank: 65 gives 66
// here, and 95, 5 and 0 give 96, 6 and 1.
constexpr std::uint32_t kMiddle = 65;
constexpr std::uint32_t kSmall = 5;
constexpr std::uint32_t kBad = 0;

// Takes the place of the real level changes and only notes them. The player's level and experience
// stay as SetLevel left them, and a test reads the amount from the list.
class RecordingLevels : public ILevelChanges {
public:
    void Push(CActor& actor, std::int64_t change) override { pushed.push_back({&actor, change}); }
    // Grows with each change until a test clears it; the actors are borrowed.
    std::vector<std::pair<CActor*, std::int64_t>> pushed;
};

// Plays fortune cards with a fixed rank and outcome. SetUp installs the level recorder and puts a
// first card in the bag, Draw queues the numbers and plays whatever card points to, and a test
// that draws again first sets card to a new one.
class FortuneCard : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so it has to be
        // checked here before the player is touched.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        InstallLevelChanges(&levels);
        // The card works for this character type; with another it only reports that nothing
        // happened.
        player->GetStatus().type = eActorType::Floriel;
        card = &Card(eCardType::Fortune);
        player->Inventory().AddItem(card);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it must be taken back
        // before the fixture is destroyed. TearDown also runs after an early return from SetUp,
        // where clearing it again does no harm.
        InstallLevelChanges(nullptr);
        CardTest::TearDown();
    }
    // Declares the card with the draws queued (the rank's first) and plays its timeline.
    void Draw(std::initializer_list<std::uint32_t> draws) {
        // The draws must be queued before the card is played, since the card takes them in order:
        // first the rank, then the outcome within it.
        world.random.Queue(draws);
        ClearLog();
        DeclareAndPlay(*card, *player);
    }
    // Throws std::bad_cast if card points to something other than a fortune card.
    Fortune& TheCard() { return dynamic_cast<Fortune&>(*card); }
    void SetLevel(int level) {
        player->GetStatus().level = static_cast<std::uint8_t>(level);
        // Keeps experience in step with the level. The table is indexed from level 1, so level 96
        // reads entry 95; a level below 1 would index out of range.
        player->GetStatus().experience = kLevelExperience[static_cast<std::size_t>(level - 1)];
    }

    RecordingLevels levels;
    IItemImpl* card = nullptr;
};

TEST(FortuneRanks, RollsSplitIntoTheFourRanks) {
    // Both ends of each rank are listed, which pins the shares at 5, 60, 30 and 5 rolls out of
    // 100.
    const std::pair<int, FortuneRank> cases[] = {{1, FortuneRank::Bad},     {5, FortuneRank::Bad},
                                                 {6, FortuneRank::Small},   {65, FortuneRank::Small},
                                                 {66, FortuneRank::Middle}, {95, FortuneRank::Middle},
                                                 {96, FortuneRank::Great},  {100, FortuneRank::Great}};
    for (const auto& [roll, rank] : cases) {
        EXPECT_EQ(FortuneRankOf(roll), rank) << roll;
    }
}

TEST_F(FortuneCard, AnotherCharacterDrawsNothing) {
    // Overrides the type that SetUp chose. Even the draw's own line must be absent, so the refusal
    // comes before the fortune is announced.
    player->GetStatus().type = eActorType::Gelda;
    Draw({kGreat});
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
    EXPECT_EQ(Lines(u8"おみくじ"), 0);
}

TEST_F(FortuneCard, GreatRaisesThreeLevelsUpTo99AndSkipsAbove96) {
    // From 96 three levels lead exactly to 99; from 97 they would lead to 100, so no change is
    // pushed at all.
    for (const auto& [level, raises] : {std::pair{96, true}, std::pair{97, false}}) {
        levels.pushed.clear();
        SetLevel(level);
        card = &Card(eCardType::Fortune);
        Draw({kGreat});
        ASSERT_EQ(levels.pushed.size(), raises ? 1U : 0U) << level;
        if (raises) {
            // The change is given as experience, the gap between level 99 (entry 98) and level 96
            // (entry 95), not as a number of levels.
            EXPECT_EQ(levels.pushed[0].second,
                      static_cast<std::int64_t>(kLevelExperience[98]) - kLevelExperience[95]);
        }
    }
}

TEST_F(FortuneCard, GreatFellsTheEnemiesAroundButBossesByRaceAndFreezesTheRest) {
    CActor* near = Put(3, eActorCategory::Enemy, {4, 2});
    CActor* bossLike = Put(3, eActorCategory::Enemy, {3, 1});
    // Adds one race bit to an enemy of the same kind as near, so the two fare differently because
    // of that bit and not their kind.
    bossLike->GetStatus().race |= 0x200000;
    CActor* far = Put(3, eActorCategory::Enemy, {10, 2});
    Draw({kGreat});
    // Exactly one death: the marked enemy close by and the enemy in the other room survive and are
    // frozen instead.
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].victim, near);
    EXPECT_TRUE(far->HasCondition(C::Freeze));
    EXPECT_TRUE(bossLike->HasCondition(C::Freeze));
    EXPECT_EQ(Lines(u8"の周りの時間が止まった"), 1);
    EXPECT_EQ(Lines(u8"たちの"), 0) << "alone, the lines name the player only";
}

TEST_F(FortuneCard, TheLevelOutcomesShowNoLineOfTheirOwn) {
    for (const auto& draws :
         {std::vector<std::uint32_t>{kMiddle, 4}, std::vector<std::uint32_t>{kSmall, 3}}) {
        levels.pushed.clear();
        SetLevel(10);
        card = &Card(eCardType::Fortune);
        // Draw takes an initializer list, which a vector cannot become, so its three steps are
        // written out here.
        world.random.Queue({draws[0], draws[1]});
        ClearLog();
        DeclareAndPlay(*card, *player);
        EXPECT_EQ(BacklogLines().size(), 2U) << "the draw and the rank line";
        EXPECT_EQ(levels.pushed.size(), 1U);
    }
}

TEST_F(FortuneCard, HealLinesNameThePartyOnlyWithALivingPartner) {
    CActor* partner = Put(0, eActorCategory::Friend, {1, 1});
    map->MutableParty().push_back(partner);
    Draw({kMiddle, 0});
    EXPECT_EQ(Lines(u8"たちのＨＰが少し回復した！"), 1);
    // A partner without hit points stays in the party list but no longer counts for the wording,
    // so the next line names the player alone.
    partner->GetStatus().hitPoints = 0;
    card = &Card(eCardType::Fortune);
    Draw({kSmall, 0});
    EXPECT_EQ(Lines(u8"の体力がちょっと回復した！"), 1);
    EXPECT_EQ(Lines(u8"たちの"), 0);
}

TEST_F(FortuneCard, HealsRoundHalfAwayFromZero) {
    // From 1 of 10 hit points, 1.0 would reach 11 and stops at 10, and 0.5 adds 5 for 6. A
    // fraction of 0.25 gives 2.5, which rounds to 3 and makes 4; rounding half to even would give
    // 3.
    const std::pair<double, int> cases[] = {{1.0, 10}, {0.5, 6}, {0.25, 4}};
    for (const auto& [fraction, expected] : cases) {
        player->GetStatus().maxHitPoints = 10;
        player->GetStatus().hitPoints = 1;
        Fortune::RestorePartyHitPoints(*player, fraction);
        EXPECT_EQ(player->GetStatus().hitPoints, expected) << fraction;
    }
}

TEST_F(FortuneCard, LostFullnessAtZeroDoesNothing) {
    player->GetStatus().fullness = 0;
    Draw({kBad, 4});
    // Confirms the outcome first, so that the missing line is explained by the empty fullness and
    // not by some other outcome.
    EXPECT_EQ(TheCard().Outcome(), 4);
    EXPECT_EQ(Lines(u8"満腹度"), 0);
    EXPECT_EQ(player->GetStatus().fullness, 0);
}

TEST_F(FortuneCard, MeltingTurnsUnwornItemsIntoWaterInPlace) {
    IItemImpl* sword = Dungeon().CreateItem(eItemCategory::Weapon, 0);
    IItemImpl* food = Dungeon().CreateItem(eItemCategory::Food, 0);
    IItemImpl* tag = Dungeon().CreateItem(eItemCategory::Card, eCardType::BookOfLight);
    for (IItemImpl* item : {sword, food, tag}) {
        player->Inventory().AddItem(item);
    }
    // The worn sword is the control: it must survive the melting that takes the two loose items.
    player->EquipWeapon(sword, true);
    Draw({kBad, 5});
    const auto& items = player->Inventory().Items();
    ASSERT_EQ(items.size(), 3U) << "the card left the bag";
    EXPECT_EQ(items[0], sword);
    // With the fortune card gone from the front, the sword moves to place 0 and the food and the
    // other card to 1 and 2, where the water must now be.
    for (int i : {1, 2}) {
        EXPECT_EQ(items[i]->Category(), eItemCategory::Drug);
        EXPECT_EQ(items[i]->Kind(), eDrugType::NaturalWater);
    }
}

// While it stands, the factory makes neither the water drug nor the junk that stands in for a kind
// that cannot be made; it puts their classes back at its end.
class NoWaterToMake {
public:
    NoWaterToMake() {
        RegisterItemClass(eItemCategory::Drug, eDrugType::NaturalWater, eDrugType::NaturalWater, &None);
        RegisterItemClass(eItemCategory::Other, eOtherType::Junk, eOtherType::Junk, &None);
    }
    // Runs also when an ASSERT leaves the test early, so the changed registrations do not reach
    // later tests.
    ~NoWaterToMake() {
        RegisterItemClass(eItemCategory::Drug, eDrugType::NaturalWater, eDrugType::NaturalWater,
                          DrugConstructor(eDrugType::NaturalWater));
        RegisterItemClass(eItemCategory::Other, eOtherType::Junk, eOtherType::Junk,
                          &ConstructItem<COtherImpl>);
    }

private:
    // Registered as a constructor, it lets the factory find an entry for the kind and still end up
    // with no item.
    static std::unique_ptr<IItemImpl> None() { return nullptr; }
};

// Without water to make, a melting item stays as it was (never swapped with nothing) and a melted
// enemy leaves nothing behind.
TEST_F(FortuneCard, WithoutWaterToMakeMeltedItemsStayAndMeltedEnemiesLeaveNothing) {
    const NoWaterToMake noWater;
    IItemImpl* food = Dungeon().CreateItem(eItemCategory::Food, 0);
    player->Inventory().AddItem(food);
    Draw({kBad, 5});
    ASSERT_EQ(player->Inventory().Items().size(), 1U) << "the card left the bag";
    EXPECT_EQ(player->Inventory().Items()[0], food);

    // The first card was used up by the melting draw, so a new one goes into the bag.
    card = &Card(eCardType::Fortune);
    player->Inventory().AddItem(card);
    CActor* near = Put(3, eActorCategory::Enemy, {4, 2});
    // Outcome 2 of the middle rank melts the enemy at (4, 2); its cell must end up with neither an
    // actor nor an item.
    Draw({kMiddle, 2});
    EXPECT_EQ(map->GetCell(4, 2)->GetOccupant(eGameObjType::Actor), nullptr) << near->GetName();
    EXPECT_EQ(map->GetCell(4, 2)->GetOccupant(eGameObjType::Item), nullptr);
}

TEST_F(FortuneCard, AShieldAgainstLevelLossKeepsTheBadDrawWithinTheOtherOutcomes) {
    // Without the shield, draw 6 reaches outcome 6, which shows that the later result is due to
    // the seal.
    Draw({kBad, 6});
    EXPECT_EQ(TheCard().Outcome(), 6);
    IItemImpl* shield = Dungeon().CreateItem(eItemCategory::Shield, 0);
    player->Inventory().AddItem(shield);
    player->EquipShield(shield, true);
    shield->AppendSeal(eOrbType::AntiLeveldown);
    card = &Card(eCardType::Fortune);
    // Six outcomes remain with the seal, so the same draw wraps round: 6 modulo 6 is 0.
    Draw({kBad, 6});
    EXPECT_EQ(TheCard().Outcome(), 0) << "a draw over 0 .. 5";
}

}  // namespace
