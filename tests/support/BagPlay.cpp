/*
 * Plays the game through recorded keys and checks the bag menu at chosen frames. The bag_keys
 * helpers append presses and releases to a recording, and BootIntoFirstDungeon creates the driver
 * that At and Shoot then use. The test advances the game by frame number and touches its state
 * only inside callbacks given to OnGameThread.
 */
#include "support/BagPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "script/enums/DungeonEnums.h"
#include "ui/inventory/InventoryMenu.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kMenuButton = 4;

// GetCell gives null for a position without a cell, so that test has to come first.
bool IsFreeFloor(const CDungeonMap& map, int x, int y) {
    const CCell* cell = map.GetCell(x, y);
    return cell != nullptr && cell->IsFloor() && cell->GetOccupant(eGameObjType::Actor) == nullptr &&
           cell->GetOccupant(eGameObjType::Item) == nullptr &&
           cell->GetOccupant(eGameObjType::Landform) == nullptr;
}

}  // namespace

namespace bag_keys {

// A tap lasts three frames: at frame 100 the button goes down at 100 and up at 103.
void Tap(std::vector<platform::RecordedKey>& keys, std::uint32_t frame, int button) {
    keys.push_back({frame, kButtonKeys[button], true});
    keys.push_back({frame + 3, kButtonKeys[button], false});
}

// The menu button stays down around the whole tap. From frame 100 it is pressed at 100, button 0
// goes down at 115 and up at 118, and the menu button is let go at 122, so the events are appended
// in frame order.
void OpenBag(std::vector<platform::RecordedKey>& keys, std::uint32_t frame) {
    keys.push_back({frame, kButtonKeys[kMenuButton], true});
    Tap(keys, frame + 15, 0);
    keys.push_back({frame + 22, kButtonKeys[kMenuButton], false});
}

void OpenUnderfoot(std::vector<platform::RecordedKey>& keys, std::uint32_t frame) {
    keys.push_back({frame, kButtonKeys[kMenuButton], true});
    Tap(keys, frame + 15, 2);
    keys.push_back({frame + 22, kButtonKeys[kMenuButton], false});
}

}  // namespace bag_keys

// Scans the room row by row from the top and returns the west end of the first run that fits. The
// answer is (-1, -1) both when the player stands in no room and when no run is free.
TaPoint FreeRunEastInPlayersRoom(const CDungeonMap& map, const CActor& player, int length) {
    const TaPoint at = player.GetCellPosition();
    const int roomIndex = map.GetRoomIndex(at.x, at.y);
    if (roomIndex < 0) {
        return {-1, -1};
    }
    const CRoom& room = map.GetRooms()[static_cast<std::size_t>(roomIndex)];
    for (int y = room.top; y <= room.bottom; ++y) {
        // The right edge is inclusive: with left 3, right 9 and length 4, x goes from 3 to 6, and
        // the last run covers 6 to 9.
        for (int x = room.left; x + length - 1 <= room.right; ++x) {
            bool free = true;
            for (int i = 0; i < length && free; ++i) {
                free = IsFreeFloor(map, x + i, y);
            }
            if (free) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

void BagPlayTest::SetUp() {
    if (std::getenv("FESTA_GAME_DIR") == nullptr) {
        GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
    }
}

void BagPlayTest::TearDown() {
    // The failure picture needs the running game, so it is taken before the driver is reset. The
    // driver is null when the test was skipped.
    if (HasFailure() && driver_ != nullptr) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        driver_->SaveScreenshot(pictures_ / (name + "-failed.png"));
    }
    driver_.reset();
    FreshThreadManager::TearDown();
}

bool BagPlayTest::BootIntoFirstDungeon(PlayDriver::Options options, int playerType) {
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    if (!driver_->Boot() || !PlaysDungeon(0)) {
        return false;
    }
    // The route into the first dungeon is read once the resting player has decided its turn.
    driver_->OnGameThread([&](CGameManager& game) {
        game.GetProgress().head.dungeon_index = kFirstDungeon;
        game.GetProgress().head.player_type = playerType;
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
        resting_.Hold(*game.GetVirtualKeys());
    });
    if (!PlaysDungeon(kFirstDungeon)) {
        return false;
    }
    driver_->OnGameThread([this](CGameManager&) { resting_.Release(); });
    return true;
}

// Looks every 10 frames, beginning 10 after the current one: from frame 240 it checks at 250, 260
// and so on. kFloorPlays is a frame number and not a duration, so both waits in
// BootIntoFirstDungeon share one limit.
bool BagPlayTest::PlaysDungeon(int dungeonIndex) {
    for (std::uint32_t frame = driver_->FramesRun() + 10; frame <= kFloorPlays; frame += 10) {
        bool playing = false;
        if (!driver_->RunUntilFrame(frame)) {
            return false;
        }
        // The callback writes to a local that is read right after the call, so OnGameThread must
        // not return before the callback has run.
        driver_->OnGameThread([&](CGameManager& game) {
            CDungeon& dungeon = *game.GetDungeon();
            playing = dungeon.GetRecord().dungeon_index == dungeonIndex &&
                      dungeon.GetPhase() == CDungeon::kFloorPlay;
        });
        if (playing) {
            return true;
        }
    }
    return false;
}

void BagPlayTest::At(std::uint32_t frame, const std::function<void(CGameManager&, CInventoryMenu&)>& check) {
    ASSERT_TRUE(driver_->RunUntilFrame(frame)) << frame;
    driver_->OnGameThread([&](CGameManager& game) {
        auto* menu = dynamic_cast<CInventoryMenu*>(game.GetDungeon()->GetMenus()->GetManager().GetMenu(1));
        // A failed assertion here leaves only the lambda, which is enough to keep check from being
        // called with a null menu.
        ASSERT_NE(menu, nullptr);
        check(game, *menu);
    });
}

// An item that is not in the list gives the list's size, not -1: 5 for a list of five.
int BagPlayTest::RowOf(const CInventoryMenu& menu, const IItemImpl* item) {
    const auto& list = menu.GetList();
    return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
}

void BagPlayTest::Shoot(const char* name) {
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / name));
}
