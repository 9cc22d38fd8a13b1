// The riddler on text-drawn floors: her riddles rated and ranged by rank, the traps she scatters,
// the enemies she changes (never into the eradicated type), the items she moves (never two on a
// cell, never a Warp trap, a ware or the stairs into a shop), the map the player forgets unless a
// Recording seal keeps it, and the side she hides.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "item/model/PlainItem.h"
#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Riddles.h"
#include "rules/items/card/CardWorld.h"
#include "rules/items/trap/BodyTraps.h"
#include "rules/items/trap/TrapImpl.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// One room 1..11 × 1..3.
constexpr const char* kRoom =
    "%%%%%%%%%%%%%\n"
    "%...........%\n"
    "%...........%\n"
    "%...........%\n"
    "%%%%%%%%%%%%%\n";

// A normal room 1..5 × 1..3 and a shop 7..11 × 1..3, joined by an entrance at (6, 2).
constexpr const char* kRoomAndShop =
    "%%%%%%%%%%%%%\n"
    "%.....%.....%\n"
    "%.....+.....%\n"
    "%.....%.....%\n"
    "%%%%%%%%%%%%%\n";

// The floor's traps are bear traps; its enemy table and eradicated type are the test's.
class RiddleWorld final : public ITrapWorld, public ICardWorld {
public:
    // Always the same kind, so the trap field's result depends on how many traps it sets and
    // where, not on a table of trap types.
    IItemImpl* MakeFloorTrap() override {
        return GetDungeonItemManager()->CreateItem(eItemCategory::Trap, eTrapType::LegHold);
    }
    // Hands out the live table, not a copy: a test that assigns new rows changes what the next
    // riddle sees.
    const std::vector<EnemyRow>* FloorEnemies() const override { return &enemies; }
    int EradicatedType() const override { return eradicated; }
    // The call names ITrapWorld, because a plain Push here would call this override again without
    // end.
    void Push(CAction* action) override { ITrapWorld::Push(action); }

    std::vector<EnemyRow> enemies;
    int eradicated = -1;
};

class SorbethTest : public CharacterTest {
protected:
    // The enemy list holds a single record, so the tests do not ask for a riddler by rank when
    // placing her; Riddler writes the rank afterwards.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Sorbeth] = R"(Status = {
            friend = { name = "謎", hp = 200, atk = 10, def = 10 },
            enemy = { { name = "謎", hp = 200, atk = 10, def = 10 } } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 11, 3)});
        InstallBehaviorActions(actions);
        // One object serves as both worlds, so the enemy table and the eradicated type that a test
        // sets are seen through either interface.
        SetTrapWorld(&riddleWorld);
        SetCardWorld(&riddleWorld);
        // The floor's bear traps are real traps, hidden until found, for this test alone.
        RegisterItemClass(eItemCategory::Trap, eTrapType::LegHold, eTrapType::LegHold,
                          ConstructItem<CLegHoldTrap>);
    }
    void TearDown() override {
        // Pending actions go first, while the actors, items and worlds they may refer to still
        // exist.
        queue.Clear();
        // The registered classes are shared by the whole program and outlive the fixture. Without
        // this line later tests would get real bear traps where they expect plain items.
        RegisterItemClass(eItemCategory::Trap, eTrapType::LegHold, eTrapType::LegHold,
                          ConstructItem<CPlainItemImpl>);
        SetCardWorld(nullptr);
        SetTrapWorld(nullptr);
        CharacterTest::TearDown();
    }
    // Place, the actor listed among the floor's actors.
    CActor* Put(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        world.actors.push_back(actor);
        return actor;
    }
    // The rank is written after the placement, and the methods are set up after the rank. This
    // order matters, as the riddles take their rate, range and range type from the rank at setup;
    // a rank changed later would leave the old values.
    CActor* Riddler(TaPoint cell, int rank, int category = Category::Enemy) {
        CActor* sorbeth = Put(eActorType::Sorbeth, category, cell);
        sorbeth->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*sorbeth)->SetupAttackMethods();
        return sorbeth;
    }
    // Searches by type, so a test does not depend on the order of the riddles. A missing one
    // throws and fails the test with a message instead of giving a null reference.
    template <typename R>
    R& RiddleOf(CActor& sorbeth) {
        for (const auto& method : ActorImplOf(sorbeth)->GetMethods()) {
            if (auto* riddle = dynamic_cast<R*>(method.get())) {
                return *riddle;
            }
        }
        throw std::logic_error("no such riddle");
    }
    // The riddle through the attack action: shown or hidden as the riddle decides.
    void Use(CActor& sorbeth, CAttackMethod& riddle, IGameObj& target) {
        // The ASSERT returns from this helper only, not from the test that called it. When the
        // push succeeds, the queue plays to its end, so callers see the finished effect.
        ASSERT_TRUE(queue.Push(new CAttackAction(&sorbeth, &target, &riddle)));
        PlayQueue(0.01f);
    }
    // Returns the object lying on the floor; the item itself is its Content(), which is where
    // flags such as ForSale are set.
    CItem* Lying(int category, int kind, TaPoint cell) {
        IItemImpl* item = GetDungeonItemManager()->CreateItem(category, kind);
        return static_cast<CItem*>(map->PlaceItem(cell, item, RPForce));
    }
    // Returns a list of its own, so a caller can destroy the items while looping over it without
    // disturbing the floor's container.
    std::vector<CItem*> FloorItems() const {
        std::vector<CItem*> items;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
            items.push_back(static_cast<CItem*>(object));
        }
        return items;
    }

    QueuedActions actions{queue};
    RiddleWorld riddleWorld;
};

TEST_F(SorbethTest, HerFiveRiddlesFollowTheStrikeRatedAndRangedByHerRank) {
    // The rate grows from 0 to 4 and stays there from Rank04 on. From Rank05 the range type
    // changes to sight, and the range number falls back to 1.
    const struct {
        int rank;
        int rate;
        int range;
        int rangeType;
    } cases[] = {
        {eActorRank::Rank01, 0, 0, RangeAdjacent}, {eActorRank::Rank02, 2, 1, RangeAdjacent},
        {eActorRank::Rank03, 3, 2, RangeSquare},   {eActorRank::Rank04, 4, 3, RangeSquare},
        {eActorRank::Rank05, 4, 1, RangeInSight},  {eActorRank::Rank06, 4, 1, RangeInSight},
    };
    // In the order of the method list: entry n must be method n + 1, since method 0 is the plain
    // strike.
    const int kinds[] = {RiddleTrapField::kKind, RiddleMetamorphose::kKind, RiddleRellocation::kKind,
                         RiddleMemoryDisorder::kKind, RiddleEnemyZero::kKind};
    for (const auto& c : cases) {
        for (int category : {Category::Enemy, Category::Friend}) {
            // The column follows the rank and the row follows the category, which spreads the
            // riddlers over the room instead of stacking them on one cell.
            CActor* sorbeth = Riddler({1 + c.rank, 1 + category % 3}, c.rank, category);
            const auto& methods = ActorImplOf(*sorbeth)->GetMethods();
            ASSERT_EQ(methods.size(), 6u);
            EXPECT_EQ(methods[0]->GetKind(), 0);
            for (std::size_t n = 0; n < 5; ++n) {
                EXPECT_EQ(methods[n + 1]->GetKind(), kinds[n]);
                EXPECT_EQ(methods[n + 1]->useRate, c.rate) << "rank " << c.rank;
                EXPECT_EQ(methods[n + 1]->range, c.range) << "rank " << c.rank;
                EXPECT_EQ(methods[n + 1]->rangeType, c.rangeType) << "rank " << c.rank;
            }
        }
    }
    // A Rank04 riddle reaches three cells in every direction, not four.
    CActor* sorbeth = Riddler({5, 2}, eActorRank::Rank04);
    // The cell (8, 1) is three across and one up from (5, 2), so it is on no straight line from
    // her and passes only because the range is a square. The cell (9, 2) is on her row but four
    // away.
    CActor* near = Place(3, Category::Player, {8, 1});
    CActor* far = Place(3, Category::Friend, {9, 2});
    EXPECT_TRUE(RiddleOf<RiddleEnemyZero>(*sorbeth).IsInRange(near, sorbeth));
    EXPECT_FALSE(RiddleOf<RiddleEnemyZero>(*sorbeth).IsInRange(far, sorbeth));
}

TEST_F(SorbethTest, TheTrapFieldScattersEightToFifteenTrapsFoundOnlyWhenSetByThePlayersSide) {
    for (int category : {Category::Friend, Category::Enemy}) {
        // Clears the traps of the round before, which would otherwise be counted with the new
        // ones.
        for (CItem* item : FloorItems()) {
            map->DestroyItemObject(*item);
        }
        CActor* sorbeth = Riddler({2, 2}, eActorRank::Rank03, category);
        // The target belongs to the side opposed to hers, which differs between the two rounds.
        CActor* target = Place(3, category == Category::Friend ? Category::Enemy : Category::Player, {3, 2});
        RiddleTrapField& field = RiddleOf<RiddleTrapField>(*sorbeth);
        Use(*sorbeth, field, *target);
        const std::vector<CItem*> traps = FloorItems();
        EXPECT_GE(traps.size(), 8u);
        // The room has 33 cells and two of them hold actors, so even fifteen traps fit and the
        // upper bound is not hidden by a lack of space.
        EXPECT_LE(traps.size(), 15u);
        EXPECT_EQ(field.PlacedTraps().size(), traps.size());
        for (CItem* trap : traps) {
            // Traps set by an enemy start hidden and those of a partner are known at once. The
            // test needs the real trap class for this, which SetUp registers.
            EXPECT_EQ(trap->Content()->IsUndiscoveredTrap(), category == Category::Enemy);
        }
        EXPECT_TRUE(Logged(Utf8(u8"は【五つの試練】のひとつを選定した")));
        EXPECT_TRUE(Logged(Utf8(u8"罠が増えてしまった！")));
        // Both actors leave so that the next round can use the same two cells.
        map->RemoveObject(*sorbeth);
        map->RemoveObject(*target);
    }
}

TEST_F(SorbethTest, TheMetamorphosisTurnsEveryOtherEnemyIntoATypeOfTheTableButTheEradicatedOne) {
    // With type 66 eradicated, 31 is the only type left to draw, so the result is certain whatever
    // the rolls. The third value of its row, 4, comes back as the enemy's level.
    riddleWorld.enemies = {{31, 0, 4, 0, 0, 0, 1, 0}, {66, 0, 6, 0, 0, 0, 9, 0}};
    riddleWorld.eradicated = 66;
    CActor* sorbeth = Riddler({2, 2}, eActorRank::Rank03);
    CActor* player = Place(0, Category::Player, {3, 2});
    // Put rather than Place, so that the three are in the world's list of actors.
    std::vector<CActor*> enemies = {Put(3, Category::Enemy, {6, 1}), Put(3, Category::Enemy, {7, 3}),
                                    Put(3, Category::Enemy, {9, 2})};
    RiddleMetamorphose& riddle = RiddleOf<RiddleMetamorphose>(*sorbeth);
    ASSERT_TRUE(riddle.CanUse(sorbeth));
    Use(*sorbeth, riddle, *player);
    // The old pointers are still used after the change: the enemies are altered in place, not
    // replaced by new actors.
    for (const CActor* enemy : enemies) {
        EXPECT_EQ(enemy->GetStatus().type, 31);
        EXPECT_EQ(enemy->GetStatus().level, 4);
    }
    EXPECT_EQ(sorbeth->GetStatus().type, eActorType::Sorbeth) << "she stays herself";
    EXPECT_TRUE(Logged(Utf8(u8"フロア全体の敵が変異した！")));

    // A table of the eradicated type alone weighs nothing: no one changes, and the line still shows.
    riddleWorld.enemies = {{66, 0, 6, 0, 0, 0, 9, 0}};
    // The enemies are of type 31 by now, so any change to 66 would show in the check below.
    RunHidden(riddle, *sorbeth, player);
    for (const CActor* enemy : enemies) {
        EXPECT_EQ(enemy->GetStatus().type, 31);
    }
    // One line from the first use and one from this run, although the second changed nobody.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"フロア全体の敵が変異した！")), 2);
}

TEST_F(SorbethTest, TheRelocationDealsEachMovableItemACellOfItsOwnAndNeverTheStairsIntoTheShop) {
    Layout(kRoomAndShop, {MakeRoom(eRoomType::Normal, 1, 1, 5, 3), MakeRoom(eRoomType::Shop, 7, 1, 11, 3)});
    CActor* sorbeth = Riddler({1, 1}, eActorRank::Rank05);
    CActor* player = Place(0, Category::Player, {1, 3});
    RiddleRellocation& riddle = RiddleOf<RiddleRellocation>(*sorbeth);
    const TaPoint warpCell{3, 2};
    const TaPoint wareCell{10, 2};
    // The Warp trap and the ware must stay where they are. The stairs, the four pieces of food and
    // the bear trap may move, with food starting in both rooms.
    Lying(eItemCategory::Trap, eTrapType::Warp, warpCell);
    // The flag is set once the item lies on the floor, and turns this piece of food into a ware;
    // the others of the same kind stay free to move.
    Lying(eItemCategory::Food, 0, wareCell)->Content()->SetFlags(ItemFlag::ForSale);
    CItem* stairs = Lying(eItemCategory::Stair, eStairType::MagicSquare, {2, 2});
    for (const TaPoint cell : {TaPoint{4, 1}, TaPoint{5, 3}, TaPoint{9, 1}, TaPoint{11, 3}}) {
        Lying(eItemCategory::Food, 0, cell);
    }
    Lying(eItemCategory::Trap, eTrapType::LegHold, {4, 3});
    const TaPoint stairsFrom = stairs->GetCellPosition();
    // Collected over all rounds, since a single deal may give the stairs back their own cell.
    bool stairsMoved = false;
    // Shown and hidden in turn: the shown riddle moves them once its presentation has played.
    for (int round = 0; round < 6; ++round) {
        if (round % 2 == 0) {
            Use(*sorbeth, riddle, *player);
        } else {
            RunHidden(riddle, *sorbeth, player);
        }
        stairsMoved = stairsMoved || !(stairs->GetCellPosition() == stairsFrom);
        std::set<std::pair<int, int>> taken;
        for (CItem* item : FloorItems()) {
            const TaPoint cell = item->GetCellPosition();
            // An insert that finds the pair already there returns false, so the second item on a
            // cell is the one reported.
            EXPECT_TRUE(taken.insert({cell.x, cell.y}).second) << "two items on " << cell.x << "," << cell.y;
            // The item's own position and the cell's occupant are kept separately; this catches a
            // move that updated only one of them.
            EXPECT_EQ(map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Item), item);
            // The shop's cells beside its entrance take nothing.
            EXPECT_FALSE(cell.x == 7 && item->Content()->Kind() != eTrapType::Warp) << "round " << round;
        }
        // Columns 1 to 5 are the normal room, 6 is the entrance and 7 to 11 the shop, so staying
        // below 6 also keeps the stairs off the entrance.
        EXPECT_LT(stairs->GetCellPosition().x, 6) << "the stairs stay out of the shop";
        EXPECT_EQ(map->GetCell(warpCell.x, warpCell.y)->GetOccupant(eGameObjType::Item)->GetCellPosition(),
                  warpCell);
        const auto* ware =
            static_cast<CItem*>(map->GetCell(wareCell.x, wareCell.y)->GetOccupant(eGameObjType::Item));
        ASSERT_NE(ware, nullptr);
        // The flag tells the ware from another piece of food that might have been dealt onto its
        // cell.
        EXPECT_TRUE(ware->Content()->IsForSale());
    }
    // Three shown rounds and three hidden ones, each with its line exactly once.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"フロアの地殻変動が起きたようだ。")), 6);
    EXPECT_TRUE(stairsMoved);
}

TEST_F(SorbethTest, AnItemThatFindsNoCellKeepsItsOwnAndNothingIsDealtOntoIt) {
    // A treasure room takes no stairs: they stay, and the food beside them never lands on them.
    Layout("%%%%\n%..%\n%%%%\n", {MakeRoom(eRoomType::BuriedTreasure, 1, 1, 2, 1)});
    // Placed directly and not through Riddler, since the test calls the static steps of the
    // relocation and uses none of her methods.
    CActor* sorbeth = Place(eActorType::Sorbeth, Category::Enemy, {1, 1});
    CItem* stairs = Lying(eItemCategory::Stair, eStairType::MagicSquare, {1, 1});
    // The room has two cells. The only other cell for the food is the one the stairs keep, so the
    // food has to end where it began.
    CItem* food = Lying(eItemCategory::Food, 0, {2, 1});
    for (int round = 0; round < 8; ++round) {
        // The plan is made before anything moves and names an item and its new cell. An item
        // without a new cell is left out of it, as the stairs must be here.
        const std::vector<RiddleRellocation::Move> moves = RiddleRellocation::PlanMoves(*map);
        for (const RiddleRellocation::Move& move : moves) {
            EXPECT_NE(move.item, stairs);
            EXPECT_FALSE(move.to == stairs->GetCellPosition()) << "round " << round;
        }
        // All planned items are lifted before the first is put down, so one can take a cell that
        // another is just leaving.
        RiddleRellocation::LiftItems(moves);
        RiddleRellocation::PutItemsDown(moves);
    }
    EXPECT_EQ(stairs->GetCellPosition(), (TaPoint{1, 1}));
    EXPECT_EQ(food->GetCellPosition(), (TaPoint{2, 1}));
    (void)sorbeth;
}

TEST_F(SorbethTest, TheMemoryDisorderAimsAtThePlayerAloneAndARecordingSealKeepsTheMap) {
    // The other three stand on cells next to hers, so distance refuses none of them. The partner
    // is even of the same type as the player, which leaves the category to decide.
    CActor* sorbeth = Riddler({2, 2}, eActorRank::Rank03);
    CActor* player = Place(0, Category::Player, {3, 2});
    CActor* partner = Place(0, Category::Friend, {3, 1});
    CActor* enemy = Place(3, Category::Enemy, {1, 2});
    RiddleMemoryDisorder& riddle = RiddleOf<RiddleMemoryDisorder>(*sorbeth);
    EXPECT_TRUE(riddle.CanTarget(sorbeth, player));
    EXPECT_FALSE(riddle.CanTarget(sorbeth, partner));
    EXPECT_FALSE(riddle.CanTarget(sorbeth, enemy));

    // The whole map is seen at the start, so a cell that is unseen later was forgotten and not
    // merely never visited.
    map->SetAllSeen(true);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    // The seal goes on before the shield is equipped, so it counts from the first use. In the
    // second half it is taken off while the shield stays on.
    SetSeals(shield, {eOrbType::Recording});
    player->EquipShield(&shield, true);
    Use(*sorbeth, riddle, *player);
    // The riddle's line appears even though the seal holds; a second line then says that the map
    // was kept.
    EXPECT_TRUE(Logged(Utf8(u8"フロア構造が把握できなくなった！")));
    EXPECT_TRUE(Logged(Utf8(u8"はマップを忘れることはなかった")));
    EXPECT_FALSE(player->HasCondition(eConditionType::Amnesia));
    EXPECT_TRUE(map->GetCell(8, 3)->IsSeen());

    SetSeals(shield, {});
    // Changing the seals of a worn shield is followed by a recalculation, so that the player no
    // longer counts the seal before the riddle is used again.
    player->RecalcStats();
    Use(*sorbeth, riddle, *player);
    EXPECT_TRUE(player->HasCondition(eConditionType::Amnesia));
    // The same cell as before, (8, 3), now unseen: the removed seal is the only thing that differs
    // between the two uses.
    EXPECT_FALSE(map->GetCell(8, 3)->IsSeen());
}

TEST_F(SorbethTest, EnemyZeroHidesEveryEnemyOrUpToTwiceThePartnersRankOfThePlayersSide) {
    CActor* player = Put(0, Category::Player, {1, 1});
    std::vector<CActor*> partners;
    for (int x = 2; x <= 5; ++x) {
        // With the player this makes five on his side to choose from, more than two uses at this
        // rank can hide.
        partners.push_back(Put(0, Category::Friend, {x, 1}));
    }
    CActor* enemy = Put(3, Category::Enemy, {8, 3});
    CActor* boss = Put(66, Category::Boss, {9, 3});
    // Counts the player and the four partners but not the riddler, so the sums below hold only if
    // she does not pick herself.
    const auto hidden = [&] {
        int count = player->HasCondition(eConditionType::Stealth) ? 1 : 0;
        for (const CActor* partner : partners) {
            count += partner->HasCondition(eConditionType::Stealth) ? 1 : 0;
        }
        return count;
    };

    CActor* partnerRiddler = Riddler({6, 2}, eActorRank::Rank02, Category::Friend);
    // Called directly, without an action or a target, since only the choice of actors is tested.
    RiddleEnemyZero::Vanish(partnerRiddler);
    EXPECT_EQ(hidden(), 2) << "twice rank index 1";
    RiddleEnemyZero::Vanish(partnerRiddler);
    // The limit at Rank02 is 2 * 1 = 2 a use, so two uses hide four of the five. Had the second
    // picked someone already hidden, the count would be below 4.
    EXPECT_EQ(hidden(), 4) << "only those not hidden yet are chosen";
    EXPECT_FALSE(enemy->HasCondition(eConditionType::Stealth));

    CActor* enemyRiddler = Riddler({7, 2}, eActorRank::Rank02);
    // The same rank as the partner, but on the enemy side it sets no limit: the enemy, the boss
    // and the riddler herself vanish in one use.
    RiddleEnemyZero::Vanish(enemyRiddler);
    EXPECT_TRUE(enemy->HasCondition(eConditionType::Stealth));
    EXPECT_TRUE(boss->HasCondition(eConditionType::Stealth));
    EXPECT_TRUE(enemyRiddler->HasCondition(eConditionType::Stealth));
    EXPECT_TRUE(Logged(Utf8(u8"敵が見えなくなってしまった！")));
}

}  // namespace
