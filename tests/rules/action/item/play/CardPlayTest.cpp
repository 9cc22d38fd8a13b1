// Spell cards declared and thrown on dungeon 1 in the running game: the book of light on the first
// floor with its declaration, show and revealed map; the erasure card thrown at an enemy wiping out
// its kind for the run; the undertow at a waterside cell of the second floor carrying the player to
// the third. The pictures go to "item-play-pictures/" in the working folder.
#include <set>

#include "ItemPlayFixture.h"
#include "rules/action/item/UseItemAction.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// Both clips must turn up in `clips_` after a declaration: this one for the reading, the next for
// the declared card.
constexpr int kDeclareClip = 45;
constexpr int kDeclaredClip = 46;

class CardPlayTest : public ItemPlay {
protected:
    // The player's clips noted frame by frame while `watched_` is set; the turns present the cards.
    PlayDriver::Options Options() {
        PlayDriver::Options options;
        // The callback holds `this` and runs for as long as the driver does. Each test keeps its
        // driver as a local variable, so it is gone before the fixture is.
        options.watch = [this](CGameManager::FramePoint point, std::uint32_t) {
            // Only one point of the frame is used, after the update, so the clip noted is the one
            // that frame settled on.
            if (point == CGameManager::FramePoint::Updated && watched_ != nullptr) {
                clips_.insert(watched_->GetCurrentClip());
            }
        };
        return options;
    }
    static void Declare(Floor& floor, int kind) {
        floor.Push(
            new CUseItemAction(&floor.player, floor.Give(eItemCategory::Card, kind), nullptr, nullptr));
    }
    // Covers each cell of the map, walls included, and not just the floor of the rooms.
    static bool AllSeen(const CDungeonMap& map) {
        for (int y = 0; y < map.GetHeight(); ++y) {
            for (int x = 0; x < map.GetWidth(); ++x) {
                if (!map.GetCell(x, y)->IsSeen()) {
                    return false;
                }
            }
        }
        return true;
    }
    static int CountOfType(const CDungeon& dungeon, int type) {
        int count = 0;
        for (IGameObj* object : dungeon.GetObjects()->GetObjects(eGameObjType::Actor)) {
            // The list was asked for actors only, which is what makes the unchecked cast valid.
            count += static_cast<CActor*>(object)->GetStatus().type == type ? 1 : 0;
        }
        return count;
    }

    // Null means that nothing is noted. It points at a player owned by the running game, so it is
    // cleared once the clips have been gathered.
    CActor* watched_ = nullptr;
    // A set keeps which clips played but not their order or how often.
    std::set<int> clips_;
};

TEST_F(CardPlayTest, TheBookOfLightRevealsTheFloorAndAThrownErasureWipesOutAKind) {
    PlayDriver driver(Options());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    ASSERT_TRUE(PlayAsTurn(driver, [this](Floor& floor) {
        // Set before the card is pushed, so that no frame of the declaration is missed.
        watched_ = &floor.player;
        Declare(floor, eCardType::BookOfLight);
    }));
    for (const char* name :
         {"card-book-of-light-0.3s.png", "card-book-of-light-0.7s.png", "card-book-of-light-1.0s.png"}) {
        // Twenty frames between pictures: 20, 40 and 60 frames at 60 a second give the 0.3, 0.7
        // and 1.0 s in the names.
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / name));
    }
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [this](Floor& floor) {
        watched_ = nullptr;
        EXPECT_TRUE(AllSeen(*floor.dungeon.GetMap())) << "the whole map is seen";
    });
    EXPECT_TRUE(clips_.count(kDeclareClip) == 1 && clips_.count(kDeclaredClip) == 1)
        << "the reading and the declared clips play";
    EXPECT_TRUE(Shown(driver, u8"を宣言した"));
    EXPECT_TRUE(Shown(driver, u8"フロア全部を見わたせるようになった！"));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "card-book-of-light-revealed.png"));

    // Two more enemies of a kind the floor has: one ahead of the player, which the card hits, one
    // anywhere.
    int type = eActorType::Moonhop1;
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        // The card needs at least one open cell ahead, where the target is about to be placed.
        ASSERT_GE(FaceOpenFloor(floor), 1);
        CDungeonMap& map = *floor.dungeon.GetMap();
        const int facing = floor.player.GetStatus().facing;
        const TaPoint ahead = Ahead(floor.player, facing, 1);
        // The floor may already hold some of this kind, so the two new ones are counted on top of
        // them.
        const int before = CountOfType(floor.dungeon, type);
        ASSERT_NE(map.CreateActor(1, type, eActorCategory::Enemy, 1, ahead, 0), nullptr);
        // The cell {-1, -1} leaves the choice of place to the map. This second enemy is not the
        // one hit, so its end shows that the card takes the whole kind.
        ASSERT_NE(map.CreateActor(1, type, eActorCategory::Enemy, 1, {-1, -1}, 0), nullptr);
        ASSERT_EQ(CountOfType(floor.dungeon, type), before + 2);
        floor.ThrowAhead(floor.Give(eItemCategory::Card, eCardType::Erasure));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"の存在が消滅した"));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "card-erasure-kind-gone.png"));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(CountOfType(floor.dungeon, type), 0) << "the whole kind is gone";
        EXPECT_EQ(floor.dungeon.GetRecord().eradicated_type, type);
        // The kind stays wiped out for later spawns too: even a direct request must give no enemy.
        EXPECT_EQ(GetTrapWorld().SpawnEnemy(type, 1, 1, {-1, -1}), nullptr) << "none appears later";
    });
}

TEST_F(CardPlayTest, TheUndertowAtTheSecondFloorsWatersideCarriesThePlayerDown) {
    PlayDriver driver(Options());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread([this](CGameManager& game) {
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextFloor);
        // Keys are held through the floor change and released once the second floor plays.
        resting_.Hold(*game.GetVirtualKeys());
    });
    int floorIndex = 0;
    // Looks every 10 frames, for at most 600. Floors count from 0, so index 1 is the second floor.
    for (int chunk = 0; chunk < 60 && floorIndex != 1; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        driver.OnGameThread([&](CGameManager& game) {
            const CDungeon& dungeon = *game.GetDungeon();
            // Outside normal play the index reads as 0, so the loop cannot end while the floor is
            // still being changed.
            floorIndex = dungeon.GetPhase() == CDungeon::kFloorPlay ? dungeon.GetRecord().floor_index : 0;
        });
    }
    ASSERT_EQ(floorIndex, 1) << "the second floor plays";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 240));
    driver.OnGameThread([this](CGameManager&) { resting_.Release(); });
    ASSERT_TRUE(PlayOut(driver));

    // A negative x means that no cell has been found; it also keeps both search loops going.
    TaPoint waterside{-1, -1};
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        CDungeonMap& map = *floor.dungeon.GetMap();
        for (int y = 0; y < map.GetHeight() && waterside.x < 0; ++y) {
            for (int x = 0; x < map.GetWidth() && waterside.x < 0; ++x) {
                const CCell* cell = map.GetCell(x, y);
                // The cell must border on water yet be floor to stand on, and no actor may be
                // there, since the player is put on it.
                if ((cell->GetBorderFlags() & CellNextToWater) != 0 && cell->IsFloor() &&
                    cell->GetOccupant(eGameObjType::Actor) == nullptr) {
                    waterside = {x, y};
                }
            }
        }
        // With no such cell nothing is declared, and the assertion after the turn reports it.
        if (waterside.x >= 0) {
            map.PlaceObject(waterside.x, waterside.y, floor.player);
            Declare(floor, eCardType::Undertow);
        }
    }));
    ASSERT_GE(waterside.x, 0) << "the second floor has a waterside cell";
    // 120 frames are 2 s, well inside the 5 s of the whirl, so the message is out but the floor
    // has not changed.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 120));
    EXPECT_TRUE(Shown(driver, u8"は水路に飲みこまれた！！"));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "card-undertow-swallowing.png"));
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(game.GetDungeon()->GetRecord().floor_index, 1) << "still on the second floor after 2 s";
        resting_.Hold(*game.GetVirtualKeys());
    });
    // 5 s of the whirl, then the floor change.
    for (int chunk = 0; chunk < 90 && floorIndex != 2; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        driver.OnGameThread([&](CGameManager& game) {
            const CDungeon& dungeon = *game.GetDungeon();
            // The fallback is 1 here, the floor the player is leaving, so only the third floor in
            // play ends the wait. The limit of 900 frames, 15 s, leaves ample time after the
            // whirl.
            floorIndex = dungeon.GetPhase() == CDungeon::kFloorPlay ? dungeon.GetRecord().floor_index : 1;
        });
    }
    EXPECT_EQ(floorIndex, 2) << "the third floor plays";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "card-undertow-third-floor.png"));
}

}  // namespace
