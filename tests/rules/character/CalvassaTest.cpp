// The moon-mad rabbit on a text-drawn room with a wall in every row: her gaze runs down the row to
// the wall and strikes only those looking back with her rank's condition; from Rank03 a player close
// enough goes mad instead, unless a seal keeps him steady, and does something with his bag or,
// with nothing to do there, hits out at whatever he faces.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "item/carry/Inventory.h"
#include "item/model/ItemImpl.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Calvassa.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Direction = eDirectionType;

// Four rows of 10 cells, (1, 1) to (10, 4), each cut by a wall at x = 7.
constexpr const char* kWalledRows =
    "%%%%%%%%%%%%\n"
    "%......%...%\n"
    "%......%...%\n"
    "%......%...%\n"
    "%......%...%\n"
    "%%%%%%%%%%%%\n";

// Each case takes a row of its own, so a gaze along one row does not meet the actors of another;
// the wall at x = 7 leaves cells 1 to 6 open to her and 8 to 10 behind it.
class CalvassaTest : public CharacterTest {
protected:
    // Adds her record to the base fixture's chunks instead of replacing them, because the tests
    // also place actors of other types that need theirs.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "月兎", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Calvassa] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    // The base set-up comes first, since the room is laid out in the world it builds. The
    // behaviour actions go in last and let a maddened player's doings reach the queue that the
    // tests play.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kWalledRows, {MakeRoom(eRoomType::Normal, 1, 1, 10, 4)});
        InstallBehaviorActions(actions);
    }
    CActor* Rabbit(int category, int rank, TaPoint cell) {
        return PlaceRanked(eActorType::Calvassa, category, cell, rank);
    }
    // Raises the base maximum and recalculates it before filling the hit points, so that 999 fits
    // under the maximum. Starting from a known 999, a test can read any lower value as a blow
    // taken.
    CActor* Facing(int type, int category, TaPoint cell, int facing) {
        CActor* actor = Place(type, category, cell);
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        actor->GetStatus().facing = static_cast<std::uint8_t>(facing);
        return actor;
    }
    // The gaze is entry 1 of her method list. The static_cast checks nothing, so a change in the
    // order of her methods would make this reference wrong; the first test pins the list's size
    // and its entry 0.
    static LunaticEye& Eye(CActor& calvassa) {
        return static_cast<LunaticEye&>(*ActorImplOf(calvassa)->GetMethods().at(1));
    }
    // Her gaze at the target, unseen (no command list), then whatever it queued.
    void Gaze(CActor& calvassa, CActor& target) {
        // Setup binds user and target before Prepare, and Execute runs only if Prepare agrees. A
        // failed ASSERT leaves this helper but not the calling test, whose later checks still run.
        LunaticEye& eye = Eye(calvassa);
        eye.Setup(&calvassa, &target, nullptr);
        ASSERT_TRUE(eye.Prepare());
        eye.Execute();
        PlayQueue(0.02f);
    }

    // Holds a reference to the base fixture's queue, so what the behaviour code asks for lands in
    // the same queue that PlayQueue drains.
    QueuedActions actions{queue};
};

TEST_F(CalvassaTest, HerGazeRunsToTheWallAndStrikesOnlyThoseLookingBackWithHerRanksCondition) {
    struct Case {
        int category;
        int rank;
        int rangeType;
        int condition;
    };
    // The first case has the adjacent range and Confusion; the next two show that Rank04 and
    // Rank05 share the line but differ in condition. The last puts her on the player's side, which
    // changes who is spared.
    const Case cases[] = {
        {Category::Enemy, eActorRank::Rank01, RangeAdjacent, eConditionType::Confusion},
        {Category::Enemy, eActorRank::Rank04, RangeLine, eConditionType::Melancholic},
        {Category::Enemy, eActorRank::Rank05, RangeLine, eConditionType::Berserk},
        {Category::Friend, eActorRank::Rank06, RangeLine, eConditionType::Berserk},
    };
    // Cases use rows 1 to 4, all that the layout has; a fifth case would need another row in
    // kWalledRows.
    int row = 1;
    for (const Case& c : cases) {
        CActor* calvassa = Rabbit(c.category, c.rank, {1, row});
        ASSERT_EQ(ActorImplOf(*calvassa)->GetMethods().size(), 2u);
        EXPECT_EQ(dynamic_cast<BeamAttack*>(ActorImplOf(*calvassa)->GetMethods()[0].get()) != nullptr, true);
        EXPECT_EQ(Eye(*calvassa).rangeType, c.rangeType) << "rank " << c.rank;
        EXPECT_EQ(Eye(*calvassa).useRate, 25);
        // The targets belong to the side opposed to hers, so a missing condition cannot be put
        // down to friendship, except for the one actor placed on her own side.
        const int side = c.category == Category::Friend ? Category::Enemy : Category::Friend;
        // Along the row stand one looking back at x = 2, one facing north at 3, one looking back
        // at 5, one of her side at 6 and one beyond the wall at 9. The actor at 3 also shows that
        // the line goes on past someone it does not strike.
        CActor* looking = Facing(kOther, side, {2, row}, Direction::West);
        CActor* lookingAway = Facing(kOther, side, {3, row}, Direction::North);
        CActor* farther = Facing(kOther, side, {5, row}, Direction::West);
        CActor* sameSide = Facing(kOther, c.category, {6, row}, Direction::West);
        CActor* behindTheWall = Facing(kOther, side, {9, row}, Direction::West);
        Gaze(*calvassa, *looking);

        // With the adjacent range the actor at x = 5 is out of reach although he looks back; with
        // the line he is struck.
        const bool line = c.rangeType == RangeLine;
        EXPECT_TRUE(looking->HasCondition(c.condition)) << "rank " << c.rank;
        EXPECT_FALSE(lookingAway->HasCondition(c.condition)) << "rank " << c.rank;
        EXPECT_EQ(farther->HasCondition(c.condition), line) << "rank " << c.rank;
        // Only a user of the player's side spares her own side on the line.
        EXPECT_EQ(sameSide->HasCondition(c.condition), line && c.category == Category::Enemy)
            << "rank " << c.rank;
        EXPECT_FALSE(behindTheWall->HasCondition(c.condition)) << "rank " << c.rank;
        ++row;
    }
}

TEST_F(CalvassaTest, FromRank03APlayerCloseEnoughGoesMadUnlessSteadiedAndHitsOutWithAnEmptyBag) {
    struct Case {
        int distance;
        int seal;  // on the amulet he wears; -1 for none
        bool mad;
    };
    // Two cells away he goes mad, three cells away he does not. The middle case keeps the near
    // distance and adds the Stability seal, so the seal alone makes the difference.
    const Case cases[] = {
        {2, -1, true},
        {2, eOrbType::Stability, false},
        {3, -1, false},
    };
    int row = 1;
    for (const Case& c : cases) {
        CActor* calvassa = Rabbit(Category::Enemy, eActorRank::Rank03, {1, row});
        CActor* player = Facing(0, Category::Player, {1 + c.distance, row}, Direction::West);
        if (c.seal >= 0) {
            player->EquipAmulet(&GiveAmulet(*player, {c.seal}), true);
        }
        // He stands one cell east of the player, where a blow struck to the east lands. At
        // distance 2 the player is at x = 3 and this one at x = 4.
        CActor* east = Facing(kOther, Category::Enemy, {2 + c.distance, row}, Direction::West);
        // The draw turns the maddened player east, away from his starting west, so the facing
        // check cannot pass by chance. A fresh script per case keeps leftover draws out of the
        // next one.
        world.random = ScriptedRandom{Direction::East};
        // The backlog carries over from case to case, so the count is taken before the gaze and
        // the difference compared.
        const int madLines = CountBacklogLines(Utf8(u8"は狂気にあてられた！"));
        Gaze(*calvassa, *player);

        EXPECT_EQ(CountBacklogLines(Utf8(u8"は狂気にあてられた！")) - madLines, c.mad ? 1 : 0) << c.distance;
        // Madness takes the place of the rank's condition: the player who goes mad has no
        // Confusion, while the steadied and the distant one get it as any other target would.
        EXPECT_EQ(player->HasCondition(eConditionType::Confusion), !c.mad) << c.distance;
        EXPECT_EQ(player->GetStatus().facing, c.mad ? Direction::East : Direction::West) << c.distance;
        EXPECT_EQ(east->GetStatus().hitPoints < 999, c.mad) << "the mad blow lands on the faced cell";
        ++row;
    }
}

TEST_F(CalvassaTest, DrivenMadHePutsOnWhatHeCarriesButNeverAnAmuletOfTheLastKinds) {
    struct Case {
        int category;
        int kind;
        bool equipped;
    };
    // Amulet kinds 37 and 38 mark the two sides of the limit: 37 is still put on, 38 is not. The
    // weapon shows that other equipment is put on as well.
    const Case cases[] = {
        {eItemCategory::Weapon, 0, true},
        {eItemCategory::Amulet, 37, true},
        {eItemCategory::Amulet, 38, false},
    };
    int row = 1;
    for (const Case& c : cases) {
        CActor* calvassa = Rabbit(Category::Enemy, eActorRank::Rank05, {1, row});
        CActor* player = Facing(0, Category::Player, {2, row}, Direction::West);
        // This is the one item the test gives him, so the flag on it shows what his madness did
        // with the bag.
        IItemImpl& piece = Give(*player, c.category, c.kind);
        Gaze(*calvassa, *player);

        EXPECT_EQ(piece.HasFlag(ItemFlag::Equipped), c.equipped) << c.category << " kind " << c.kind;
        ++row;
    }
}

TEST_F(CalvassaTest, ShownHerGazeLaysTheConditionAndMaddensThePlayerAsItsPictureEnds) {
    CActor* calvassa = Rabbit(Category::Enemy, eActorRank::Rank04, {1, 1});
    CActor* player = Facing(0, Category::Player, {3, 1}, Direction::West);
    CActor* looking = Facing(kOther, Category::Friend, {2, 1}, Direction::West);
    // Forty equal draws make the direction South no matter which of them decides it, since the
    // shown path may draw for other things too.
    world.random = ScriptedRandom(std::deque<std::uint32_t>(40, Direction::South));
    // Going through the queue as an attack action takes the shown path, unlike Gaze, which calls
    // the method directly with no command list.
    ASSERT_TRUE(queue.Push(new CAttackAction(calvassa, player, &Eye(*calvassa))));
    PlayQueue(0.02f);

    EXPECT_TRUE(Eye(*calvassa).IsShownFlag());
    // One gaze has two outcomes here: the partner at x = 2 receives Rank04's Melancholic, while
    // the player behind him, two cells from her, goes mad and is spared it.
    EXPECT_TRUE(looking->HasCondition(eConditionType::Melancholic));
    EXPECT_FALSE(player->HasCondition(eConditionType::Melancholic));
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は狂気にあてられた！")), 1);
    EXPECT_EQ(player->GetStatus().facing, Direction::South) << "his blow went where he turned";
}

}  // namespace
