// The waffle maker on a text-drawn room: whom her touch may reach by side, what it changes in the
// player's bag, a partner's amulet and an enemy, and the harvest of the item under a partner's feet
// with the foods her rank makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "item/model/ItemImpl.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Belvane.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

class BelvaneTest : public CharacterTest {
protected:
    // The shared record keeps her status numbers equal for friend, boss and the enemy entries, so
    // rank matters in these tests through her skills.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "ベルヴェイン", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Belvane] = "Status = { friend = " + record + ", enemy = { " + record + ", " +
                                      record + ", " + record + " }, boss = " + record + " }";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    CActor* Maker(TaPoint cell, int rank, int category = Category::Enemy) {
        return PlaceRanked(eActorType::Belvane, category, cell, rank);
    }
    // at(1) throws if the list is shorter, but the cast is unchecked: index 1 must be the touch,
    // as it is in both lists tested here.
    static Fertility& TouchOf(CActor& belvane) {
        return static_cast<Fertility&>(*ActorImplOf(belvane)->GetMethods().at(1));
    }
    // The reference stays usable after equipping, so a test can add seals to an amulet that is
    // already worn.
    IItemImpl& WearAmulet(CActor& actor) {
        IItemImpl& amulet = Give(actor, eItemCategory::Amulet, 0);
        actor.EquipAmulet(&amulet, true);
        return amulet;
    }

    QueuedActions actions{queue};
};

// Only CanTarget is asked and nothing is run, so bags and seals change solely by the lines written
// here and each answer builds on the ones before.
TEST_F(BelvaneTest, HerTouchReachesThePlayerAndPartnersWhenHostileAndOnlyEnemiesForThePlayersSide) {
    CActor* hostile = Maker({2, 1}, Rank::Rank04);
    CActor* weak = Maker({2, 3}, Rank::Rank03);
    CActor* partner = Maker({6, 1}, Rank::Rank01, Category::Friend);
    ASSERT_EQ(ActorImplOf(*hostile)->GetMethods().size(), 2u);
    EXPECT_EQ(TouchOf(*hostile).useRate, 15);
    const auto& partnerMethods = ActorImplOf(*partner)->GetMethods();
    ASSERT_EQ(partnerMethods.size(), 3u);
    EXPECT_EQ(partnerMethods[1]->useRate, 1);
    EXPECT_EQ(partnerMethods[2]->GetKind(), Harvest::kKind);

    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* ally = Place(3, Category::Friend, {3, 2});
    CActor* enemy = Place(3, Category::Enemy, {7, 2});
    // Endowed money does not count as something to change, so a bag holding nothing else makes the
    // player no target.
    Give(*player, eItemCategory::Other, eOtherType::EndowedMoney);
    EXPECT_FALSE(TouchOf(*hostile).CanTarget(hostile, player)) << "money-like items only";
    // The same bag now gives two answers: Rank03 refuses the gap container and Rank04 accepts it.
    Give(*player, eItemCategory::Sukima, eSukimaType::PreserveSukima);
    EXPECT_FALSE(TouchOf(*weak).CanTarget(weak, player)) << "a gap container only above Rank03";
    EXPECT_TRUE(TouchOf(*hostile).CanTarget(hostile, player));

    IItemImpl& amulet = WearAmulet(*ally);
    EXPECT_FALSE(TouchOf(*hostile).CanTarget(hostile, ally)) << "an amulet without seals";
    // Adding one seal turns the refusal into a yes, so it is the seals and not the amulet that
    // make a partner a target.
    amulet.AppendSeal(eOrbType::Float);
    EXPECT_TRUE(TouchOf(*hostile).CanTarget(hostile, ally));
    EXPECT_FALSE(TouchOf(*weak).CanTarget(weak, ally)) << "amulets from Rank04";
    // This has to come after the positive checks, because the food stays in her bag and rules out
    // the partner from here on.
    Give(*hostile, eItemCategory::Food, 0);
    EXPECT_FALSE(TouchOf(*hostile).CanTarget(hostile, ally)) << "food already in her bag";

    EXPECT_FALSE(TouchOf(*hostile).CanTarget(hostile, enemy));
    EXPECT_TRUE(TouchOf(*partner).CanTarget(partner, enemy));
    EXPECT_FALSE(TouchOf(*partner).CanTarget(partner, player));
    EXPECT_FALSE(TouchOf(*partner).CanTarget(partner, ally));
}

TEST_F(BelvaneTest, TheTouchTurnsABagItemIntoAWaffleOfHerRankUnlessProtected) {
    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* weak = Maker({2, 2}, Rank::Rank02);
    CActor* strong = Maker({2, 1}, Rank::Rank03);
    Give(*player, eItemCategory::Other, eOtherType::EndowedMoney);
    // With money alone the change reports the lack of an item and leaves the bag as it is, so the
    // money keeps index 0 and the drug given next sits at index 1.
    Fertility::Change(weak, player);
    EXPECT_TRUE(Logged(Utf8(u8"ワッフルに変えるためのアイテムがない！")));
    Give(*player, eItemCategory::Drug, 0);
    // Runs the whole method, while the other steps of this test call Change directly.
    RunHidden(TouchOf(*weak), *weak, player);
    ASSERT_EQ(player->Inventory().Items().size(), 2u);
    EXPECT_EQ(player->Inventory().Items()[1]->Category(), eItemCategory::Food);
    EXPECT_EQ(player->Inventory().Items()[1]->Kind(), eFoodType::Waffle) << "in the drug's place";
    EXPECT_EQ(CountBacklogLines(Utf8(u8"に変えた！")), 1);

    // The waffle made before is itself fit to be changed: Rank03 turns it into a BigWaffle where
    // Rank02 made a Waffle.
    Fertility::Change(strong, player);
    EXPECT_EQ(player->Inventory().Items()[1]->Kind(), eFoodType::BigWaffle) << "above Rank02";

    IItemImpl& shield = Give(*player, eItemCategory::Shield, 0);
    // The seal works from a worn shield. The count of change lines stays at 2, one from each
    // maker, so the third attempt changed nothing.
    player->EquipShield(&shield, true);
    shield.AppendSeal(eOrbType::ItemProtection);
    Fertility::Change(strong, player);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"に変えた！")), 2) << "the protected bag keeps its items";
}

TEST_F(BelvaneTest, APartnersSealBecomesAWaffleInHerBagUnlessTheSkillGuardHolds) {
    CActor* belvane = Maker({2, 2}, Rank::Rank04);
    CActor* ally = Place(3, Category::Friend, {3, 2});
    IItemImpl& amulet = WearAmulet(*ally);
    amulet.AppendSeal(eOrbType::SkillGuard);
    // 49 lies below the limit of 50, so the guard holds and the seal stays on the amulet.
    world.random.Queue({49});
    Fertility::Change(belvane, ally);
    EXPECT_EQ(amulet.Seals().size(), 1u) << "one SkillGuard seal holds below 50";
    // The guard takes the first draw and fails at 50; the 0 then serves the choice of the seal.
    // Without a SkillGuard seal a single draw is enough, as in the last step of this test.
    world.random.Queue({50, 0});
    Fertility::Change(belvane, ally);
    EXPECT_TRUE(amulet.Seals().empty());
    ASSERT_EQ(belvane->Inventory().Items().size(), 1u);
    EXPECT_EQ(belvane->Inventory().Items()[0]->Kind(), eFoodType::BigWaffle);

    // Into a full bag the waffle drops at her cell instead of being lost.
    while (!belvane->Inventory().IsFull()) {
        // The waffle from the step above already takes one place; drugs fill the rest until the
        // bag reports itself full.
        Give(*belvane, eItemCategory::Drug);
    }
    amulet.AppendSeal(eOrbType::VitalityUp);
    world.random.Queue({0});
    Fertility::Change(belvane, ally);
    EXPECT_TRUE(amulet.Seals().empty());
    ASSERT_EQ(world.dropped.size(), 1u);
    EXPECT_EQ(world.dropped[0]->Kind(), eFoodType::BigWaffle);
    const auto& bag = belvane->Inventory().Items();
    // The dropped item is looked for by pointer, so a waffle that lay on the floor and was also
    // listed in the bag would be found.
    EXPECT_EQ(std::count(bag.begin(), bag.end(), world.dropped[0]), 0) << "in one place only";
}

TEST_F(BelvaneTest, APartnersTouchTurnsAnEnemyIntoAHarvestFoodOnItsCell) {
    CActor* belvane = Maker({2, 2}, Rank::Rank01, Category::Friend);
    CActor* enemy = Place(3, Category::Enemy, {3, 2});
    // Of the two foods that Rank01 makes, a draw of 1 selects JunkWaffle.
    world.random.Queue({1});
    RunHidden(TouchOf(*belvane), *belvane, enemy);
    // The enemy leaves its cell during the run itself, but the food appears there only after the
    // queue has been played, hence the PlayQueue before the item is looked up.
    EXPECT_EQ(map->GetCell(3, 2)->GetOccupant(eGameObjType::Actor), nullptr) << "off the map";
    EXPECT_TRUE(Logged(Utf8(u8"をにぎった！")));
    EXPECT_TRUE(Logged(Utf8(u8"は秋のちからにより")));
    PlayQueue(0.01f);
    const IItemImpl* food = ItemOn({3, 2});
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->Kind(), eFoodType::JunkWaffle);
}

TEST_F(BelvaneTest, TheHarvestChangesTheItemUnderHerIntoTheFoodsHerRankMakes) {
    // The number of foods grows with the rank index and levels off: index 1 gives 2, index 3 gives
    // 15, and 4 and 5 both give 16.
    for (const auto& [rank, count] : {std::pair{0, 2}, {1, 2}, {2, 8}, {3, 15}, {4, 16}, {5, 16}}) {
        EXPECT_EQ(waffle_harvest::FoodCountForRank(rank), count) << "rank index " << rank;
    }
    CActor* belvane = Maker({4, 2}, Rank::Rank01, Category::Friend);
    Harvest& harvest = static_cast<Harvest&>(*ActorImplOf(*belvane)->GetMethods().at(2));
    // The three answers differ by the floor alone: an empty cell, a ware for sale, then the same
    // ware once it is no longer for sale.
    EXPECT_FALSE(harvest.CanUse(belvane)) << "nothing under her";
    IItemImpl& ware = ItemWorld::Make(eItemCategory::Drug, 0);
    ware.SetForSale();
    map->PlaceItem({4, 2}, &ware, 0);
    EXPECT_FALSE(harvest.CanUse(belvane)) << "a ware of the shop";
    ware.ClearForSale();
    ASSERT_TRUE(harvest.CanUse(belvane));
    std::set<int> kinds;
    // Each pass harvests the food that the pass before left under her, so a harvested food can be
    // harvested again.
    for (std::uint32_t draw : {0u, 1u, 2u, 3u}) {
        world.random.Queue({draw});
        RunHidden(harvest, *belvane, nullptr);
        // The set drops repeats: four draws from 0 to 3 must end in just two kinds, which shows
        // that larger draws are brought into the range of her rank.
        kinds.insert(ItemOn({4, 2})->Kind());
    }
    EXPECT_EQ(kinds, (std::set<int>{eFoodType::MockWaffle, eFoodType::JunkWaffle})) << "Rank01's two foods";
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は足元の")), 4);
}

}  // namespace
