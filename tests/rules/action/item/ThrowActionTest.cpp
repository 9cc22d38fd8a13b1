// Throwing items on small floors drawn as text: the flight and its timing over open floor, a wall
// in front, a piercing throw through a row of enemies, caught and fragile items, a gap container
// that breaks and scatters what it holds, and the refusals.
#include <gtest/gtest.h>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "map/DirectionType.h"
#include "map/Room.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

// A room of 12 × 2 cells.
constexpr const char* kLongRoom =
    "%%%%%%%%%%%%%%\n"
    "%............%\n"
    "%............%\n"
    "%%%%%%%%%%%%%%\n";

// Shared by all the throws here, so the 0.26 s that the timing test counts for the pose holds for
// the same pose that Throw() uses.
constexpr int kThrowPose = 25;

// Stands the player at the west end of the long room, at (1, 1), which leaves eleven free cells to
// the east and the wall directly to the west. Items are made through ItemWorld and then handed to
// an inventory as pointers, so whether an item still exists is asked of the dungeon's manager and
// not of the bag.
class Throwing : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kLongRoom, {MakeRoom(eRoomType::Normal, 1, 1, 12, 2)});
        player = Place(0, eActorCategory::Player, {1, 1});
    }
    IItemImpl& Carried(int category, int kind) {
        IItemImpl& item = ItemWorld::Make(category, kind);
        player->Inventory().AddItem(&item);
        return item;
    }
    // Equips a weapon carrying the seals.
    void Wield(std::initializer_list<int> seals) {
        IItemImpl& weapon = Carried(eItemCategory::Weapon, 0);
        for (int seal : seals) {
            weapon.AppendSeal(seal);
        }
        player->EquipWeapon(&weapon, true);
    }
    // Runs one throw from push to finish, so a caller can check the result on the next line.
    // `source` is the container the item is taken out of; null means it comes straight from the
    // player. A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
    void Throw(IItemImpl& item, int direction, IItemImpl* source = nullptr) {
        ASSERT_TRUE(queue.Push(new CThrowAction(player, &item, direction, kThrowPose, source)));
        PlayQueue(0.01f);
    }
    // Counts lines, not occurrences: a line that holds the text twice still adds 1. By default it
    // reads the whole backlog; `screen` limits it to the lines now shown, which is how a test
    // tells a message the player sees from one that was only logged.
    int Count(std::u8string_view part, bool screen = false) {
        int found = 0;
        for (const std::string& line : screen ? ScreenLines() : BacklogLines()) {
            found += line.find(Utf8(part)) != std::string::npos ? 1 : 0;
        }
        return found;
    }
    // The item lying on the cell; null when none.
    IItemImpl* LyingAt(TaPoint cell) {
        // dynamic_cast passes a null occupant through as null, so an empty cell needs no check of
        // its own. The cell itself is dereferenced at once and must lie on the map.
        auto* object = dynamic_cast<CItem*>(map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Item));
        return object != nullptr ? object->Content() : nullptr;
    }
    // Takes a pointer so that a test can keep hold of an item it expects to be gone. The pointer
    // must not be null, since it is dereferenced for the call.
    bool Exists(const IItemImpl* item) { return Dungeon().Owns(*item); }

    CActor* player = nullptr;
};

TEST_F(Throwing, OverOpenFloorTheItemFliesItsRangeAndLandsAfterItsFlight) {
    IItemImpl& drug = Carried(eItemCategory::Drug, 0);
    ASSERT_TRUE(queue.Push(new CThrowAction(player, &drug, eDirectionType::East, kThrowPose, nullptr)));
    // 0.26 s of the pose, 975 pixels at 2000 a second, then 0.15 s of the fall onto the cell.
    const float landing = 0.26f + 975 * 0.0005f + 0.15f;
    // Fine steps keep the measured moment sharp: the tolerance of two steps below is only 0.005 s.
    const float step = 0.0025f;
    float shown = -1;
    // Gives up after 2 s of play. If the line never comes, `shown` stays at -1 and the comparison
    // fails instead of the loop running on.
    for (float elapsed = 0; elapsed < 2 && shown < 0; elapsed += step) {
        queue.Update(step);
        if (Count(u8"は地面に落ちた") > 0) {
            // Update has already moved the time on by one step when the line is seen, so that step
            // is added to the loop's count.
            shown = elapsed + step;
        }
    }
    // The sum is 0.26 + 0.4875 + 0.15 = 0.8975 s.
    EXPECT_NEAR(shown, landing, 2 * step);
    PlayQueue(0.01f);
    // Cell 12 is still free and the wall stands at 13, so it is the range that ends this flight
    // and not the wall.
    EXPECT_EQ(LyingAt({11, 1}), &drug) << "ten cells east of the thrower";
    EXPECT_EQ(Count(u8"をなげた！"), 1);
}

TEST_F(Throwing, FacingAWallTheItemComesDownOnTheThrowersCell) {
    IItemImpl& drug = Carried(eItemCategory::Drug, 0);
    Throw(drug, eDirectionType::West);
    EXPECT_EQ(LyingAt({1, 1}), &drug);
}

TEST_F(Throwing, APiercingThrowTriesEveryEnemyInLineAndIsLost) {
    // The seal sits on the wielded weapon, not on the sword that is thrown; it is what lets the
    // throw pass through the enemies.
    Wield({eOrbType::LongCast});
    for (int x : {3, 5, 7}) {
        Place(3, eActorCategory::Enemy, {x, 1});
    }
    IItemImpl* sword = &Carried(eItemCategory::Weapon, 1);
    Throw(*sword, eDirectionType::East);
    EXPECT_FALSE(Exists(sword));
    EXPECT_EQ(Count(u8"はなくなってしまった"), 1);
    EXPECT_EQ(Count(u8"平均"), 1);
    // Three enemies stand in line, so a damage line shown for each of them would push this count
    // above 1.
    EXPECT_EQ(Count(u8"のダメージをあたえた", true), 1)
        << "only the average shows; each hit went to the backlog";
}

TEST_F(Throwing, ThrowingWeaponsKeepALongCastThrowOrdinary) {
    // Same LongCast seal as in the piercing test, with one more beside it, so the change in
    // behaviour can only come from the added seal.
    Wield({eOrbType::LongCast, eOrbType::ThrowingWeapons});
    CActor* first = Place(3, eActorCategory::Enemy, {3, 1});
    CActor* second = Place(3, eActorCategory::Enemy, {5, 1});
    const int secondHitpoints = second->GetStatus().hitPoints;
    Throw(Carried(eItemCategory::Weapon, 1), eDirectionType::East);
    EXPECT_EQ(second->GetStatus().hitPoints, secondHitpoints) << "the first enemy stops the item";
    EXPECT_EQ(Count(u8"平均"), 0);
    (void)first;
}

TEST_F(Throwing, FourCatchSealsAlwaysCatchAndAnUnhitFragileItemFallsWhole) {
    CActor* catcher = Place(3, eActorCategory::Enemy, {3, 1});
    IItemImpl& shield = ItemWorld::Make(eItemCategory::Shield, 0);
    catcher->Inventory().AddItem(&shield);
    // Four seals at 25 each make a chance of 100, so no draw has to be fixed for this test.
    for (int i = 0; i < 4; ++i) {
        shield.AppendSeal(eOrbType::Catch);
    }
    catcher->EquipShield(&shield, true);
    const int hitpoints = catcher->GetStatus().hitPoints;
    IItemImpl& fragile = Carried(eItemCategory::Drug, 0);
    fragile.AppendSeal(eOrbType::Fragile);
    Throw(fragile, eDirectionType::East);
    EXPECT_EQ(catcher->GetStatus().hitPoints, hitpoints);
    EXPECT_TRUE(Exists(&fragile)) << "it met the enemy without hitting it, so it does not break";
    EXPECT_EQ(fragile.Location(), ItemLocation::Floor);

    // Repeats the throw with ordinary weapons, a new one each time, so that the result does not
    // rest on one lucky catch or on the fragile drug.
    for (int i = 0; i < 5; ++i) {
        Throw(Carried(eItemCategory::Weapon, 1), eDirectionType::East);
    }
    EXPECT_EQ(catcher->GetStatus().hitPoints, hitpoints) << "four seals catch every throw";
}

// Each Catch seal the target wears adds 25 to the chance of catching: one seal catches on draws below
// 25, two below 50, four on every draw. Every draw of the throw answers the case's value.
struct CatchCase {
    int seals;
    std::uint32_t draw;
    bool caught;
};

// Googletest builds a new fixture for each case, so seals, hit points and queued draws do not
// carry over from one case to the next.
class CatchSeals : public Throwing, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchSeals, CatchTheThrowBelowTheirChance) {
    const CatchCase& c = GetParam();
    CActor* catcher = Place(3, eActorCategory::Enemy, {3, 1});
    IItemImpl& shield = ItemWorld::Make(eItemCategory::Shield, 0);
    catcher->Inventory().AddItem(&shield);
    for (int i = 0; i < c.seals; ++i) {
        shield.AppendSeal(eOrbType::Catch);
    }
    catcher->EquipShield(&shield, true);
    const int hitpoints = catcher->GetStatus().hitPoints;
    // Fills the queue with far more draws than a single throw is expected to take, so the test
    // need not know which of them decides the catch.
    for (int i = 0; i < 64; ++i) {
        world.random.Queue({c.draw});
    }
    Throw(Carried(eItemCategory::Weapon, 1), eDirectionType::East);
    // Checks both ways: a caught throw must leave the hit points alone, and an uncaught one must
    // change them.
    EXPECT_EQ(catcher->GetStatus().hitPoints == hitpoints, c.caught);
}

// The cases sit on both sides of each limit: with one seal 24 < 25 catches and 25 does not, with
// two 49 < 50 catches and 50 does not. With four the limit is 100, so 99 is still caught.
INSTANTIATE_TEST_SUITE_P(OneTwoAndFour, CatchSeals,
                         ::testing::Values(CatchCase{1, 24, true}, CatchCase{1, 25, false},
                                           CatchCase{2, 49, true}, CatchCase{2, 50, false},
                                           CatchCase{4, 99, true}));

TEST_F(Throwing, AFragileItemThrownIntoEmptySpaceBreaks) {
    IItemImpl* fragile = &Carried(eItemCategory::Drug, 0);
    fragile->AppendSeal(eOrbType::Fragile);
    Throw(*fragile, eDirectionType::East);
    EXPECT_FALSE(Exists(fragile));
    // Without the seal the same throw would leave the drug on this cell, as the open floor test
    // shows.
    EXPECT_EQ(LyingAt({11, 1}), nullptr);
}

TEST_F(Throwing, AContainerThatMeetsNobodyBreaksAndACursedOneScattersCursedItems) {
    // The cast is unchecked and relies on this category and kind being built as a CSukimaImpl.
    auto& box = static_cast<CSukimaImpl&>(Carried(eItemCategory::Sukima, eSukimaType::SpareSukima));
    box.SetCapacity(5);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(box.TryInsert(&ItemWorld::Make(eItemCategory::Weapon, 0)));
    }
    // Only the box is flagged, after the weapons went in, so the curse found on them below comes
    // from the breaking.
    box.SetFlags(ItemFlag::Cursed);
    Throw(box, eDirectionType::East);
    EXPECT_FALSE(Exists(&box));
    int lying = 0;
    // Searches the eight cells around the landing point (11, 1): columns 9 to 12 over both rows of
    // the room.
    for (int x = 9; x <= 12; ++x) {
        for (int y = 1; y <= 2; ++y) {
            if (IItemImpl* item = LyingAt({x, y})) {
                ++lying;
                EXPECT_TRUE(item->HasFlag(ItemFlag::Cursed)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(lying, 3);
    EXPECT_EQ(Count(u8"3個のアイテムが地面に落ちた"), 1);
}

TEST_F(Throwing, TakingAnItemOutOfAContainerByThrowingCostsItAPlace) {
    auto& box = static_cast<CSukimaImpl&>(Carried(eItemCategory::Sukima, eSukimaType::SpareSukima));
    box.SetCapacity(5);
    IItemImpl& drug = ItemWorld::Make(eItemCategory::Drug, 0);
    ASSERT_TRUE(box.TryInsert(&drug));
    Throw(drug, eDirectionType::East, &box);
    // One item taken out costs one place: 5 becomes 4, although the box is now empty.
    EXPECT_EQ(box.Capacity(), 4);
    EXPECT_EQ(box.Count(), 0);

    IItemImpl& kept = ItemWorld::Make(eItemCategory::Drug, 0);
    ASSERT_TRUE(box.TryInsert(&kept));
    box.SetFlags(ItemFlag::Frozen);
    // The action is still accepted by the queue; the refusal comes when it plays.
    Throw(kept, eDirectionType::East, &box);
    EXPECT_EQ(kept.Location(), ItemLocation::Container) << "a frozen container gives nothing out";
    EXPECT_EQ(Count(u8"は凍っていて取りだせない！"), 1);
}

TEST_F(Throwing, ACursedPieceThatIsWornStaysWorn) {
    IItemImpl& sword = Carried(eItemCategory::Weapon, 0);
    player->EquipWeapon(&sword, true);
    // Cursed only after it is equipped, so the test concerns taking the piece off and not putting
    // it on.
    sword.SetFlags(ItemFlag::Cursed);
    Throw(sword, eDirectionType::East);
    EXPECT_EQ(player->Weapon(), &sword);
    EXPECT_EQ(Count(u8"は呪われていてはずせない！"), 1);
}

TEST_F(Throwing, AThrownFoodIsCaughtByASweetsPartnerAndDefeatsTheCakeLover) {
    CActor* partner = Place(0, eActorCategory::Friend, {3, 1});
    partner->EquipAmulet(&GiveAmulet(*partner, {eOrbType::Sweets}), true);
    // Starts low so that the healing up to the maximum can be seen.
    partner->GetStatus().hitPoints = 5;
    Throw(Carried(eItemCategory::Food, eFoodType::Waffle), eDirectionType::East);
    EXPECT_EQ(partner->GetStatus().hitPoints, partner->GetStatus().maxHitPoints) << "caught, not hit";
    EXPECT_EQ(Count(u8"のダメージをあたえた"), 0);
    // Frees cell (3, 1), where the next target is placed.
    map->RemoveObject(*partner);

    CActor* lover = Place(3, eActorCategory::Enemy, {3, 1});
    lover->GetStatus().type = eActorType::Corlis;
    Throw(Carried(eItemCategory::Food, eFoodType::EchigoShort), eDirectionType::East);
    // Stops the test here if nobody died, since the lines below read the first entry.
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].victim, lover);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 191);
}

// A shop of 3 × 2 cells with a corridor leading east from its door.
class ThrowingInAShop : public Throwing {
protected:
    void SetUp() override {
        // Calls BattleTest's setup and skips Throwing's, which would lay the long room and place a
        // player in it first.
        BattleTest::SetUp();
        Layout("%%%%%%%%%%\n%...+####%\n%...%%%%%%\n%%%%%%%%%%\n", {MakeRoom(eRoomType::Shop, 1, 1, 3, 2)});
        // The player stands right beside the door at (4, 1), so the ware leaves the shop with its
        // first step.
        player = Place(0, eActorCategory::Player, {3, 1});
    }
};

TEST_F(ThrowingInAShop, AnUnpaidWareThrownOutOfTheShopIsOwed) {
    IItemImpl& ware = Carried(eItemCategory::Drug, 0);
    ware.SetForSale();
    // Read before the throw, which takes the for-sale mark off the ware.
    const int price = ware.GetBuyPrice();
    Throw(ware, eDirectionType::East);
    EXPECT_FALSE(ware.IsForSale());
    EXPECT_EQ(shopDebts, std::vector<int>{price});
}

}  // namespace
