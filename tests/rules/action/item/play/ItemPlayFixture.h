#pragma once
// Dungeon 1's first floor played headless for the item play tests: the fixture boots the game, takes
// the route into the first dungeon and lets the player wait for input. The tests hand actions to the
// floor's own queue, as the inventory menu does, walk the player with a direction button and read
// the log, the floor and the pictures ("item-play-pictures/" in the working folder). An action that
// waits for a clip of the player's goes to the player's turn instead (PlayAsTurn).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/turn/TurnManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "rules/action/ActionManager.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/DungeonEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/HeardEffects.h"
#include "support/PlayDriver.h"
#include "support/RestingPlayer.h"
#include "support/Utf8.h"

inline constexpr int kFirstDungeon = 2;
inline constexpr int kThrowPose = 25;
inline constexpr float kPlayFrame = 1.0f / 60;

// The floor whose queue the test presents while the player's turn waits for input. The inventory
// menu ends the player's decision when it hands over an action, and the turn then presents it; the
// test hands the actions over without the menu, so it presents them itself at the end of each frame
// while the turn still waits (never while the turn presents its own).
inline CDungeon* presentedFloor = nullptr;

inline void PresentWhileWaiting(CGameManager::FramePoint point, std::uint32_t) {
    if (point != CGameManager::FramePoint::Updated || presentedFloor == nullptr) {
        return;
    }
    CActionManager& actions = presentedFloor->GetActions();
    if (presentedFloor->GetTurnManager()->GetPhase() == TurnManager::PlayerPhase &&
        (actions.HasPendingActions() || actions.IsBatchRunning())) {
        actions.Update(kPlayFrame);
    }
}

// Presents the floor's queue while the turn waits and listens to the sound effects.
inline void PresentAndListen(CGameManager::FramePoint point, std::uint32_t frames) {
    PresentWhileWaiting(point, frames);
    ListenToEffects(point, frames);
}

class ItemPlay : public BuiltGamePlay {
protected:
    void TearDown() override {
        presentedFloor = nullptr;
        heardEffects.clear();
        BuiltGamePlay::TearDown();
    }

    static PlayDriver::Options Watched() {
        PlayDriver::Options options;
        options.watch = PresentAndListen;
        return options;
    }
    // Listens to the sound effects only (for PlayAsTurn).
    static PlayDriver::Options Listening() {
        PlayDriver::Options options;
        options.watch = ListenToEffects;
        return options;
    }

    // Plays on until the dungeon's floor is played; false when it is not within 600 frames.
    static bool PlayUntilFloor(PlayDriver& driver, int dungeonIndex) {
        int index = -1;
        int phase = -1;
        for (int chunk = 0; chunk < 60; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            driver.OnGameThread([&](CGameManager& game) {
                const CDungeon* dungeon = game.GetDungeon();
                index = dungeon != nullptr ? dungeon->GetRecord().dungeon_index : -1;
                phase = dungeon != nullptr ? dungeon->GetPhase() : -1;
            });
            if (index == dungeonIndex && phase == CDungeon::kFloorPlay) {
                return true;
            }
        }
        ADD_FAILURE() << "dungeon " << index << " in phase " << phase;
        return false;
    }

    // Boots the game, takes the route question's request into the dungeon once the resting player has
    // decided its turn in the base, waits out the floor's title and leaves the player waiting for
    // input with nothing left to present.
    bool EnterFirstDungeon(PlayDriver& driver) { return EnterDungeon(driver, kFirstDungeon); }
    bool EnterDungeon(PlayDriver& driver, int dungeonIndex) {
        if (!driver.Boot() || !PlayUntilFloor(driver, 0)) {
            return false;
        }
        driver.OnGameThread([this, dungeonIndex](CGameManager& game) {
            game.GetProgress().head.dungeon_index = dungeonIndex;
            game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
            resting_.Hold(*game.GetVirtualKeys());
        });
        if (!PlayUntilFloor(driver, dungeonIndex) || !driver.RunUntilFrame(driver.FramesRun() + 240)) {
            return false;
        }
        driver.OnGameThread([this](CGameManager& game) {
            resting_.Release();
            presentedFloor = game.GetDungeon();
        });
        return PlayOut(driver);
    }

    // On the game thread: the player, a new item of the dungeon's, and the floor's queue.
    struct Floor {
        CDungeon& dungeon;
        CActor& player;
        IItemImpl* Make(int category, int kind) {
            return GetDungeonItemManager()->CreateItem(category, kind);
        }
        IItemImpl* Give(int category, int kind) { return player.AddItem(Make(category, kind)); }
        void Push(CAction* action) { dungeon.GetActions().Push(action); }
        // The player throws the item the way it faces.
        void ThrowAhead(IItemImpl* item) {
            Push(new CThrowAction(&player, item, player.GetStatus().facing, kThrowPose, nullptr));
        }
        CDungeonMap& Map() { return *dungeon.GetMap(); }
    };
    static void OnFloor(PlayDriver& driver, const std::function<void(Floor&)>& call) {
        driver.OnGameThread([&call](CGameManager& game) {
            CDungeon& dungeon = *game.GetDungeon();
            auto* player = dynamic_cast<CActor*>(dungeon.GetMap()->GetPlayer());
            if (player == nullptr) {
                ADD_FAILURE() << "the floor has no player actor";
                return;
            }
            Floor floor{dungeon, *player};
            call(floor);
        });
    }
    // Plays until the floor's queue has nothing left to present (at most 600 frames); false when it
    // never had.
    static bool PlayOut(PlayDriver& driver) {
        for (int chunk = 0; chunk < 60; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            bool idle = false;
            driver.OnGameThread([&idle](CGameManager& game) {
                const CActionManager& actions = game.GetDungeon()->GetActions();
                idle = !actions.HasPendingActions() && !actions.IsBatchRunning();
            });
            if (idle) {
                return true;
            }
        }
        return false;
    }
    static bool Shown(PlayDriver& driver, std::u8string_view part) { return Count(driver, part) > 0; }
    // How many lines of the backlog hold the text.
    static int Count(PlayDriver& driver, std::u8string_view part) {
        const std::vector<std::string> lines = driver.BacklogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(Utf8(part)) != std::string::npos;
        }));
    }
    static bool IsFreeFloor(const CDungeonMap& map, TaPoint at) {
        const CCell* cell = map.GetCell(at.x, at.y);
        return cell != nullptr && cell->IsFloor() && cell->GetOccupant(eGameObjType::Actor) == nullptr &&
               cell->GetOccupant(eGameObjType::Item) == nullptr &&
               cell->GetOccupant(eGameObjType::Landform) == nullptr;
    }
    // The cell `steps` cells from the player in the direction.
    static TaPoint Ahead(const CActor& player, int direction, int steps) {
        const TaPoint at = player.GetCellPosition();
        return {at.x + kDirectionDx[direction] * steps, at.y + kDirectionDy[direction] * steps};
    }
    // The number of free cells in a row from the cell in the direction, the cell not counted.
    static int FreeRun(const CDungeonMap& map, TaPoint from, int direction) {
        int length = 0;
        while (IsFreeFloor(map, {from.x + kDirectionDx[direction] * (length + 1),
                                 from.y + kDirectionDy[direction] * (length + 1)})) {
            ++length;
        }
        return length;
    }
    // Puts the player on the free cell whose eight neighbours are free and that sees the longest row
    // of free cells, so that a test finds room around the player wherever the floor's rooms fell.
    static void StandInTheOpen(Floor& floor) {
        const CDungeonMap& map = floor.Map();
        TaPoint best{-1, -1};
        int bestRun = -1;
        for (int y = 0; y < map.GetHeight(); ++y) {
            for (int x = 0; x < map.GetWidth(); ++x) {
                int run = IsFreeFloor(map, {x, y}) ? 0 : -1;
                for (int direction = 0; run >= 0 && direction < eDirectionType::MaxDirection; ++direction) {
                    const int length = FreeRun(map, {x, y}, direction);
                    run = length == 0 ? -1 : std::max(run, length);
                }
                if (run > bestRun) {
                    best = {x, y};
                    bestRun = run;
                }
            }
        }
        if (bestRun > 0) {
            floor.Map().PlaceObject(best.x, best.y, floor.player);
        }
    }
    // The player faces the direction with the most open floor ahead; the number of open cells.
    static int FaceOpenFloor(Floor& floor) {
        int best = -1;
        int bestLength = -1;
        for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
            int length = 0;
            while (IsFreeFloor(floor.Map(), Ahead(floor.player, direction, length + 1))) {
                ++length;
            }
            if (length > bestLength) {
                best = direction;
                bestLength = length;
            }
        }
        floor.player.GetStatus().facing = static_cast<std::uint8_t>(best);
        return bestLength;
    }
    // The player faces the most open floor and a first-level Moonhop enemy stands three cells ahead
    // on it; null when fewer cells are open.
    static CActor* EnemyThreeCellsAhead(PlayDriver& driver) {
        CActor* enemy = nullptr;
        OnFloor(driver, [&](Floor& floor) {
            ASSERT_GE(FaceOpenFloor(floor), 3);
            enemy = dynamic_cast<CActor*>(
                floor.Map().CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy, 1,
                                        Ahead(floor.player, floor.player.GetStatus().facing, 3), 0));
        });
        return enemy;
    }
    // Gives the player a new item of the kind and throws it ahead, up to four times until `landed`
    // holds, each throw played out; the first throw's picture is saved `framesIn` frames after it
    // was handed over.
    static void ThrowAheadUntil(PlayDriver& driver, int category, int kind,
                                const std::function<bool()>& landed, int framesIn,
                                const std::filesystem::path& picture) {
        for (int attempt = 0; attempt < 4 && !landed(); ++attempt) {
            OnFloor(driver, [&](Floor& floor) { floor.ThrowAhead(floor.Give(category, kind)); });
            ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + framesIn));
            if (attempt == 0) {
                EXPECT_TRUE(driver.SaveScreenshot(picture));
            }
            ASSERT_TRUE(PlayOut(driver));
        }
    }
    // Holds the direction button of an upright facing (0 up, 2 right, 4 down, 6 left) until the
    // player stands on the cell ahead, then lets go and plays what the step started; false when the
    // player never got there.
    bool Walk(PlayDriver& driver, int facing) {
        TaPoint target{-1, -1};
        OnFloor(driver, [&](Floor& floor) {
            target = Ahead(floor.player, facing, 1);
            resting_.Press(CPlayerController::Up + facing / 2);
        });
        bool there = false;
        for (int chunk = 0; chunk < 30 && !there; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 2)) {
                return false;
            }
            OnFloor(driver, [&](Floor& floor) {
                there = floor.player.GetCellPosition() == target;
                if (there) {
                    resting_.Release();
                }
            });
        }
        return there && PlayOut(driver);
    }

    // Hands what the call pushes to the player's turn: the player rests, as a menu's decision ends
    // the turn, until the turn presents the actions (at most 600 frames; false when it never did).
    // (The test presenting them would not do for an action that waits for a clip of the player's:
    // while the turn waits for input, the player's standing pose replaces that clip.) Use it without
    // PresentWhileWaiting.
    bool PlayAsTurn(PlayDriver& driver, const std::function<void(Floor&)>& push) {
        OnFloor(driver, push);
        driver.OnGameThread([this](CGameManager& game) { resting_.Hold(*game.GetVirtualKeys()); });
        bool presenting = false;
        for (int frame = 0; frame < 600 && !presenting && driver.RunUntilFrame(driver.FramesRun() + 1);
             ++frame) {
            driver.OnGameThread([&presenting](CGameManager& game) {
                const CActionManager& actions = game.GetDungeon()->GetActions();
                presenting = actions.IsBatchRunning() || !actions.HasPendingActions();
            });
        }
        driver.OnGameThread([this](CGameManager&) { resting_.Release(); });
        return presenting;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("item-play-pictures");
    // Made before the driver, it outlives its game.
    RestingPlayer resting_;
};
