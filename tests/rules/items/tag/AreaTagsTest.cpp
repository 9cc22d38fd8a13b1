// BurnOut sets cells on fire along a corridor or in a diamond around the actor it hits; Sanctuary
// raises its barrier where it may stand.
#include <gtest/gtest.h>

#include "TagFixture.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "rules/landforms/FireImpl.h"
#include "script/enums/MapEnums.h"

namespace {

using T = eTagType;

class AreaTags : public TagTest {
protected:
    void SetUp() override {
        TagTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so control
        // still arrives here and has to be stopped before more is built on a fixture that is not
        // ready.
        if (!IsSkipped() && !HasFatalFailure()) {
            UseRealLandforms();
        }
    }
    // A room of 3 × 2 cells and a corridor of 7 running east from it; the player at its mouth.
    void Corridor() {
        Layout("%%%%%%%%%%%%\n%...#######%\n%...%%%%%%%%\n%%%%%%%%%%%%\n",
               {MakeRoom(eRoomType::Normal, 1, 1, 3, 2)});
        player = Place(0, eActorCategory::Player, {3, 1});
        player->GetStatus().facing = eDirectionType::East;
    }
    void Hall() {
        Layout("%%%%%%%%%\n%.......%\n%.......%\n%.......%\n%.......%\n%.......%\n%%%%%%%%%\n",
               {MakeRoom(eRoomType::Normal, 1, 1, 7, 5)});
        player = Place(0, eActorCategory::Player, {1, 1});
    }
    // Gives null both for a cell without a landform and for one holding another kind of landform,
    // so a barrier is not mistaken for a fire. The cell must be on the map.
    CFireImpl* FireAt(TaPoint cell) {
        CLandform* feature = AsLandform(map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Landform));
        return feature == nullptr ? nullptr : dynamic_cast<CFireImpl*>(feature->GetImpl());
    }
    // Counts over the whole map, so that a test which has checked its expected cells also notices
    // a fire anywhere else.
    int Fires() {
        int count = 0;
        for (int y = 0; y < map->GetHeight(); ++y) {
            for (int x = 0; x < map->GetWidth(); ++x) {
                count += FireAt({x, y}) != nullptr ? 1 : 0;
            }
        }
        return count;
    }
    void Settle() { PlayQueue(0.05f); }
};

// The player stands at x = 3 and the corridor runs on to x = 10, so the fire ending at x = 8 shows
// the range of five cells and not the end of the corridor.
TEST_F(AreaTags, BurnOutUsedDownACorridorBurnsFiveCells) {
    Corridor();
    UseTag(Tag(T::BurnOutTag), *player);
    Settle();
    for (int x = 4; x <= 8; ++x) {
        EXPECT_NE(FireAt({x, 1}), nullptr) << x;
    }
    EXPECT_EQ(FireAt({9, 1}), nullptr);
    EXPECT_EQ(Fires(), 5);
}

TEST_F(AreaTags, BurnOutUsedAtAWallBurnsNothing) {
    Corridor();
    // North of the player at (3, 1) is the wall cell (3, 0), so the sheet has no open cell to
    // start on.
    player->GetStatus().facing = eDirectionType::North;
    UseTag(Tag(T::BurnOutTag), *player);
    Settle();
    EXPECT_EQ(Fires(), 0);
}

TEST_F(AreaTags, BurnOutUsedAtAnEnemyBurnsItsCellTheOneBeyondAndBothSides) {
    Hall();
    player->GetStatus().facing = eDirectionType::South;
    // High hit points here and on the enemy keep both standing while fire burns on and beside
    // them; only the burnt cells are under test.
    player->GetStatus().hitPoints = 999;
    CActor* enemy = Place(3, eActorCategory::Enemy, {1, 3});
    enemy->GetStatus().hitPoints = enemy->GetStatus().maxHitPoints = 999;
    UseTag(Tag(T::BurnOutTag), *player);
    Settle();
    // (1, 2) on the way, the enemy's (1, 3), beyond it (1, 4), and beside it (2, 3); (0, 3) is wall.
    for (TaPoint cell : {TaPoint{1, 2}, TaPoint{1, 3}, TaPoint{1, 4}, TaPoint{2, 3}}) {
        EXPECT_NE(FireAt(cell), nullptr) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(Fires(), 4);
}

// The diamond holds the cells with |dx| + |dy| of at most 2 around (4, 3), rows of 1, 3, 5, 3 and
// 1, which makes 13. It fits inside the hall, so walls take nothing from the count.
TEST_F(AreaTags, AThrownBurnOutLightsADiamondAndStrengthensAFireAlreadyThere) {
    Hall();
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 3});
    enemy->GetStatus().hitPoints = enemy->GetStatus().maxHitPoints = 999;
    IGameObj* old = map->CreateLandform(eLandformType::Fire, {5, 3}, RPForce);
    ASSERT_NE(old, nullptr);
    IGameObj* stairs = objects->CreateItem(&Item(eItemCategory::Stair, 0));
    // The southern tip of the diamond, at dy = 2: within reach, but occupied by stairs, so it
    // stays unlit.
    map->PlaceObject(4, 5, *stairs);
    ThrowTag(Tag(T::BurnOutTag, 2), player, *enemy);
    Settle();
    EXPECT_EQ(Fires(), 12) << "the 13 cells of the diamond but the stairs";
    EXPECT_EQ(FireAt({4, 5}), nullptr);
    // The fire that was there before and a freshly lit one end at the same strength, so the old
    // one is neither skipped nor stacked on top of the new.
    EXPECT_EQ(FireAt({5, 3})->GetStrength(), 39);
    EXPECT_EQ(FireAt({3, 2})->GetStrength(), 39);
}

TEST_F(AreaTags, ASanctuaryRefusesStairsAheadAndAnActorOnAnItem) {
    Hall();
    player->GetStatus().facing = eDirectionType::South;
    IGameObj* stairs = objects->CreateItem(&Item(eItemCategory::Stair, 0));
    map->PlaceObject(1, 2, *stairs);
    // Marks the log so that the next count covers only this use; the second refusal gives the same
    // line and would otherwise be counted together with it.
    MarkLog();
    UseTag(Tag(T::SanctuaryTag), *player);
    EXPECT_EQ(Lines(u8"ここには貼ることができない！"), 1);
    EXPECT_EQ(map->GetCell(1, 2)->GetOccupant(eGameObjType::Landform), nullptr);

    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 3});
    IGameObj* item = objects->CreateItem(&Item(eItemCategory::Weapon, 0));
    map->PlaceObject(4, 3, *item);
    MarkLog();
    ThrowTag(Tag(T::SanctuaryTag), player, *enemy);
    EXPECT_EQ(Lines(u8"ここには貼ることができない！"), 1);

    // The counterpart to both refusals: with nothing under the enemy the barrier goes up on its
    // cell, and the neighbouring cells get the mark that bars them.
    CActor* free = Place(3, eActorCategory::Enemy, {6, 2});
    ThrowTag(Tag(T::SanctuaryTag), player, *free);
    EXPECT_NE(map->GetCell(6, 2)->GetOccupant(eGameObjType::Landform), nullptr);
    EXPECT_NE(map->GetCell(5, 2)->GetBorderFlags() & CellWindMark, 0) << "the ring is barred";
}

}  // namespace
