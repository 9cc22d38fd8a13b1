// The lady of the old house on a text-drawn room: whom her old banknote may be aimed at, where the
// bill ends (the bag, a gap container, caught at the player's feet), and her retainers summoned on
// the free cells beside her, the eradicated type left out.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Solenne.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

class EradicatingTrapWorld final : public ITrapWorld {
public:
    // The summon asks for the type at the moment it runs, so a test can change the field between
    // two summons on one floor. The first summon of the retainer test runs with -1, which bars
    // neither Wrenna nor Brastel.
    int EradicatedType() const override { return eradicated; }
    int eradicated = -1;
};

class SolenneTest : public CharacterTest {
protected:
    // The three types get the same record everywhere, and enemy lists it three times, because the
    // tests place ladies from Rank01 to Rank03. With equal figures, a difference between two
    // ladies can come only from their rank.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "家臣", hp = 200, atk = 10, def = 10 })";
        for (int type : {eActorType::Solenne, eActorType::Wrenna, eActorType::Brastel}) {
            chunks[type] = "Status = { friend = " + record + ", enemy = { " + record + ", " + record + ", " +
                           record + " }, boss = " + record + " }";
        }
        return chunks;
    }
    // The base fixture comes first, since everything after it builds on its floor and queue. The
    // trap world is registered as a bare pointer to a member of this fixture, which TearDown has
    // to take back.
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
        InstallParallelItemActions();
        SetTrapWorld(&trapWorld);
    }
    void TearDown() override {
        // Cleared while the fixture is still alive: the member it points to goes away with this
        // test, and a pointer left behind would dangle in the next one.
        SetTrapWorld(nullptr);
        CharacterTest::TearDown();
    }
    CActor* Lady(TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Solenne, Category::Enemy, cell, rank);
    }
    // Picks the bill by its place in the method list. The static_cast checks nothing, so the place
    // must be right; the first test pins it by comparing the kind at index 1. A shorter list makes
    // at() throw instead of reading past its end.
    static OldBanknote& BillOf(CActor& solenne) {
        return static_cast<OldBanknote&>(*ActorImplOf(solenne)->GetMethods().at(1));
    }
    // Works as BillOf does, with the summon at index 2, whose kind the first test checks too.
    static SummonNobles& SummonOf(CActor& solenne) {
        return static_cast<SummonNobles&>(*ActorImplOf(solenne)->GetMethods().at(2));
    }
    // Fills up to whatever the bag's capacity is and counts what the actor already carries, so it
    // may be called on a bag in use. Items come from the back of the list when a test needs a slot
    // again.
    void FillBag(CActor& actor) {
        while (!actor.Inventory().IsFull()) {
            actor.Inventory().AddItem(&ItemWorld::Make(eItemCategory::Food, 0));
        }
    }
    // The container takes a bag slot of its own, so with a full bag the caller first removes an
    // item. Its capacity is set by hand to 3 so that it surely has room for a bill.
    CSukimaImpl& GiveContainer(CActor& actor) {
        auto& box =
            static_cast<CSukimaImpl&>(ItemWorld::Make(eItemCategory::Sukima, eSukimaType::PreserveSukima));
        box.SetCapacity(3);
        actor.Inventory().AddItem(&box);
        return box;
    }
    static bool HoldsBill(const CActor& actor) {
        return actor.Inventory().HasItem(eItemCategory::Tag, eTagType::OldBanknote, false, -1);
    }

    EradicatingTrapWorld trapWorld;
    // Bound to the queue of the base fixture, which is constructed before the members of this
    // class, so the reference is valid here.
    QueuedActions actions{queue};
};

TEST_F(SolenneTest, TheBillIsAimedOnlyAtThePlayerFirstOnHerLineWithRoomForIt) {
    // The cells decide the cases. From (1, 2) the player at (6, 2) lies on the same row; from (1,
    // 1) he is five cells across and one down, which is neither a row, a column nor a diagonal.
    CActor* weak = Lady({1, 2}, Rank::Rank01);
    CActor* strong = Lady({1, 1}, Rank::Rank03);
    const auto& methods = ActorImplOf(*weak)->GetMethods();
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[1]->GetKind(), OldBanknote::kKind);
    EXPECT_EQ(methods[1]->useRate, 20);
    EXPECT_EQ(methods[2]->GetKind(), SummonNobles::kKind);
    EXPECT_EQ(methods[2]->useRate, 10);

    CActor* player = Place(3, Category::Player, {6, 2});
    // The partner stands on the strong lady's own row with nobody in between, so only his side can
    // be the reason she is refused him.
    CActor* partner = Place(3, Category::Friend, {6, 1});
    EXPECT_TRUE(BillOf(*weak).CanTarget(weak, player));
    EXPECT_FALSE(BillOf(*strong).CanTarget(strong, partner)) << "never a partner";
    EXPECT_FALSE(BillOf(*strong).CanTarget(strong, player)) << "off her straight lines";
    CActor* between = Place(3, Category::Enemy, {4, 2});
    EXPECT_FALSE(BillOf(*weak).CanTarget(weak, player)) << "another actor stands in between";
    // The actor in between steps down to row 3, which frees the line again and leaves the full bag
    // as the only obstacle for the next check.
    map->PlaceObject(4, 3, *between);
    FillBag(*player);
    EXPECT_FALSE(BillOf(*weak).CanTarget(weak, player)) << "a full bag at Rank01";
    // The two ladies change places, because the strong one now needs the player's row to be tested
    // on the bag alone.
    map->PlaceObject(1, 2, *strong);
    map->PlaceObject(1, 1, *weak);
    EXPECT_FALSE(BillOf(*strong).CanTarget(strong, player)) << "a full bag and no gap container";
    // One food item makes way for the container, so the bag is as full as before and only the room
    // inside the container can turn the answer.
    player->Inventory().Remove(player->Inventory().Items().back());
    GiveContainer(*player);
    EXPECT_TRUE(BillOf(*strong).CanTarget(strong, player)) << "from Rank03 a gap container takes it";
}

TEST_F(SolenneTest, TheBillGoesIntoTheBagOrAGapContainerOrIsCaughtAtThePlayersFeet) {
    CActor* player = Place(3, Category::Player, {6, 2});
    CActor* weak = Lady({2, 2}, Rank::Rank01);
    RunHidden(BillOf(*weak), *weak, player);
    EXPECT_TRUE(HoldsBill(*player));
    EXPECT_TRUE(Logged(Utf8(u8"を押し付けられた！")));

    CActor* strong = Lady({2, 3}, Rank::Rank03);
    // The player moves to row 3, the row of the strong lady, who would have no straight line to
    // his old cell.
    map->PlaceObject(6, 3, *player);
    FillBag(*player);
    player->Inventory().Remove(player->Inventory().Items().back());
    CSukimaImpl& box = GiveContainer(*player);
    RunHidden(BillOf(*strong), *strong, player);
    // The bag still holds the bill from the first part, so HoldsBill would be true either way. The
    // container's count and its first item tell where the second bill went.
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.GetItemAt(0)->Kind(), eTagType::OldBanknote);
    EXPECT_TRUE(Logged(Utf8(u8"にねじ込まれた！")));

    player->Inventory().Remove(&box);
    IItemImpl& glove = ItemWorld::Make(eItemCategory::Weapon, 0);
    // Removing the container opened one slot; this removal opens a second, and the glove takes
    // only one of them. The bag therefore has room for the bill, and its absence there must come
    // from the catch.
    player->Inventory().Remove(player->Inventory().Items().back());
    player->Inventory().AddItem(&glove);
    SetSeals(glove, {eOrbType::Catch, eOrbType::Catch});
    player->EquipWeapon(&glove, true);
    // Counted with the glove already in the bag, so an equal count afterwards means that no bill
    // was added.
    const std::size_t carried = player->Inventory().Items().size();
    // Each of the twenty draws is 49, just under the half that two Catch seals give, so the catch
    // succeeds however many rolls come before it.
    world.random = ScriptedRandom(std::deque<std::uint32_t>(20, 49));
    RunHidden(BillOf(*strong), *strong, player);
    // The caught bill reaches the floor through queued actions, so the cell is looked at only
    // after the queue has played.
    PlayQueue(0.01f);
    EXPECT_EQ(player->Inventory().Items().size(), carried) << "two Catch seals catch it half the time";
    const auto* lying = dynamic_cast<CItem*>(map->GetCell(6, 3)->GetOccupant(eGameObjType::Item));
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(lying->Content()->Kind(), eTagType::OldBanknote);
}

TEST_F(SolenneTest, ABagThatFillsBeforeTheBillArrivesLeavesItAtThePlayersFeet) {
    CActor* player = Place(3, Category::Player, {6, 2});
    CActor* solenne = Lady({2, 2}, Rank::Rank01);
    OldBanknote& bill = BillOf(*solenne);
    // The steps are called one by one here, because the bag has to fill up between Prepare, which
    // finds room, and Execute, which delivers.
    bill.shown = 0;
    bill.Setup(solenne, player, nullptr);
    ASSERT_TRUE(bill.Prepare()) << "room in the bag when she aims";
    FillBag(*player);
    bill.Execute();
    PlayQueue(0.01f);
    EXPECT_FALSE(HoldsBill(*player));
    const IItemImpl* lying = ItemOn({6, 2});
    ASSERT_NE(lying, nullptr) << "never lost";
    EXPECT_EQ(lying->Kind(), eTagType::OldBanknote);
}

TEST_F(SolenneTest, HerRetainersComeOnTheFreeCellsBesideHerButNotAnEradicatedKind) {
    CActor* player = Place(3, Category::Player, {1, 1});
    // On row 3 in the last column of the room she has few cells beside her, which lets the test
    // block all but one.
    CActor* solenne = Lady({8, 3}, Rank::Rank02);
    // Walls east and south; west and north-west filled: only (8, 2) is free.
    Place(3, Category::Enemy, {7, 3});
    Place(3, Category::Enemy, {7, 2});
    ASSERT_TRUE(SummonOf(*solenne).CanUse(solenne));
    RunHidden(SummonOf(*solenne), *solenne, player);
    EXPECT_TRUE(Logged(Utf8(u8"の召喚「家臣総出」！")));
    EXPECT_TRUE(Logged(Utf8(u8"は家臣を召喚した！")));
    const auto* retainer = static_cast<const CActor*>(map->GetCell(8, 2)->GetOccupant(eGameObjType::Actor));
    ASSERT_NE(retainer, nullptr);
    // Which of the two retainers takes the single cell is left open, so the test notes it and
    // works out the later counts from it.
    const bool firstWasWrenna = retainer->GetStatus().type == eActorType::Wrenna;
    int retainers = 0;
    // Counts over the whole floor, not just beside her, so a retainer put on some farther cell
    // would show up as well.
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        const int type = static_cast<CActor*>(object)->GetStatus().type;
        retainers += type == eActorType::Wrenna || type == eActorType::Brastel;
    }
    EXPECT_EQ(retainers, 1) << "one free cell, one retainer";

    trapWorld.eradicated = eActorType::Wrenna;
    // Around (3, 2) nothing is placed, so a lack of cells cannot explain a missing retainer: only
    // the eradicated type can.
    CActor* open = Lady({3, 2}, Rank::Rank02);
    RunHidden(SummonOf(*open), *open, player);
    int wrennas = 0;
    int brastels = 0;
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        const int type = static_cast<CActor*>(object)->GetStatus().type;
        wrennas += type == eActorType::Wrenna;
        brastels += type == eActorType::Brastel;
    }
    // The counts include the first summon. If that brought Wrenna, the floor ends with one Wrenna
    // and one Brastel; if it brought Brastel, with no Wrenna and two Brastels. Either way the
    // second summon adds exactly one Brastel.
    EXPECT_EQ(wrennas, firstWasWrenna ? 1 : 0) << "the eradicated Wrenna is left out";
    EXPECT_EQ(brastels, firstWasWrenna ? 1 : 2);
}

}  // namespace
