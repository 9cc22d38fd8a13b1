// Dungeon 1's first floor played headless with the real population: the player and the partners
// placed as actors with their controllers, enemies about, the arrow keys walking the player and an
// enemy set beside it fighting back, traps under its feet. The pictures go to "floor-play-pictures/"
// in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/FreshThreadManager.h"
#include "support/PlayDriver.h"
#include "support/Utf8.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kRightKey = 123;
constexpr int kLeftKey = 122;
constexpr int kAttackKey = 43;
constexpr std::uint32_t kFightFrom = 900;
constexpr std::uint32_t kWalkUntil = 1800;

// What the floor holds, read on the game thread.
struct FloorState {
    int dungeon = -1;
    int phase = -1;
    bool playerIsActor = false;
    bool playerControlled = false;
    TaPoint playerCell{-1, -1};
    int playerHitPoints = 0;
    int partners = 0;
    int enemies = 0;
    int turns = 0;
    int turnPhase = -1;
    bool pending = false;
};

class FloorPlayTest : public FreshThreadManager {
protected:
    void SetUp() override {
        if (std::getenv("FESTA_GAME_DIR") == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
    }

    static FloorState State(PlayDriver& driver) {
        FloorState state;
        driver.OnGameThread([&state](CGameManager& game) {
            CDungeon* dungeon = game.GetDungeon();
            if (dungeon == nullptr) {
                return;
            }
            state.dungeon = dungeon->GetRecord().dungeon_index;
            state.phase = dungeon->GetPhase();
            state.turns = dungeon->GetTurnManager()->GetTurnCount();
            state.turnPhase = dungeon->GetTurnManager()->GetPhase();
            state.pending = dungeon->GetActions().HasPendingActions();
            CDungeonMap& map = *dungeon->GetMap();
            if (const auto* player = dynamic_cast<const CActor*>(map.GetPlayer())) {
                state.playerIsActor = player->GetStatus().category == eActorCategory::Player;
                state.playerControlled = player->GetController() != nullptr;
                state.playerCell = player->GetCellPosition();
                state.playerHitPoints = player->GetStatus().hitPoints;
            }
            state.partners = static_cast<int>(map.GetParty().size());
            for (IGameObj* object : dungeon->GetObjects()->GetObjects(eGameObjType::Actor)) {
                state.enemies +=
                    static_cast<const CActor*>(object)->GetStatus().category == eActorCategory::Enemy;
            }
        });
        return state;
    }

    // Plays on until the dungeon's floor is played; false when it is not within 600 frames.
    static bool PlayUntilFloor(PlayDriver& driver, int dungeonIndex) {
        for (int chunk = 0; chunk < 60; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            const FloorState state = State(driver);
            if (state.dungeon == dungeonIndex && state.phase == CDungeon::kFloorPlay) {
                return true;
            }
        }
        return false;
    }

    // The arrow key held for `frames` frames from `from` on, then let go for as long.
    static void Hold(PlayDriver::Options& options, int key, std::uint32_t from, std::uint32_t frames) {
        options.keys.push_back({from, key, true});
        options.keys.push_back({from + frames, key, false});
    }
    // Right and left in turn, several steps each, from the base on until the frame (a request of the
    // route question is read once the player has decided its turn).
    static void Walk(PlayDriver::Options& options, std::uint32_t until) {
        for (std::uint32_t frame = 100; frame < until; frame += 80) {
            Hold(options, (frame / 80) % 2 == 0 ? kRightKey : kLeftKey, frame, 40);
        }
    }
    // Boots the game and plays on from the base into dungeon 1's first floor through the route
    // question; false when a step is not reached.
    static bool EnterFirstDungeon(PlayDriver& driver) {
        if (!driver.Boot() || !PlayUntilFloor(driver, 0)) {
            return false;
        }
        driver.OnGameThread([](CGameManager& game) {
            game.GetProgress().head.dungeon_index = kFirstDungeon;
            game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
        });
        return PlayUntilFloor(driver, kFirstDungeon);
    }
    // Takes the floor's own traps away, so that a walk meets only the traps a test lays.
    static void ClearTraps(PlayDriver& driver) {
        driver.OnGameThread([](CGameManager& game) {
            std::vector<IItemImpl*> traps;
            for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Item)) {
                IItemImpl* content = static_cast<CItem*>(object)->Content();
                if (content != nullptr && content->Category() == eItemCategory::Trap) {
                    traps.push_back(content);
                }
            }
            for (IItemImpl* trap : traps) {
                GetDungeonItemManager()->RemoveItem(trap, false);
            }
        });
    }
    // Whether a line of the log holds the part.
    static bool LogHolds(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Walks as above until the fight, then taps the attack button.
    static PlayDriver::Options WalkThenAttack() {
        PlayDriver::Options options;
        Walk(options, kFightFrom - 100);
        for (std::uint32_t frame = kFightFrom; frame < kFightFrom + 1200; frame += 30) {
            Hold(options, kAttackKey, frame, 3);
        }
        return options;
    }

    // An enemy of a kind the floor holds set on the first open cell around the player, which turns
    // to face it, with the hit points given (0: its own); false when there is none.
    static bool SetEnemyBesidePlayer(PlayDriver& driver, int hitPoints = 0) {
        static constexpr std::array<TaPoint, 8> kSteps = {TaPoint{0, -1}, TaPoint{1, -1}, TaPoint{1, 0},
                                                          TaPoint{1, 1},  TaPoint{0, 1},  TaPoint{-1, 1},
                                                          TaPoint{-1, 0}, TaPoint{-1, -1}};
        bool placed = false;
        driver.OnGameThread([&placed, hitPoints](CGameManager& game) {
            CDungeon& dungeon = *game.GetDungeon();
            CDungeonMap& map = *dungeon.GetMap();
            auto& player = *static_cast<CActor*>(map.GetPlayer());
            int type = -1;
            for (IGameObj* object : dungeon.GetObjects()->GetObjects(eGameObjType::Actor)) {
                const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
                type = status.category == eActorCategory::Enemy ? status.type : type;
            }
            const TaPoint from = player.GetCellPosition();
            for (int facing = 0; facing < 8 && !placed && type >= 0; ++facing) {
                const TaPoint cell{from.x + kSteps[facing].x, from.y + kSteps[facing].y};
                const CCell* target = map.GetCell(cell.x, cell.y);
                if (target == nullptr || !target->IsFloor() ||
                    target->GetOccupant(eGameObjType::Actor) != nullptr) {
                    continue;
                }
                auto* enemy =
                    static_cast<CActor*>(map.CreateActor(0, type, eActorCategory::Enemy, 1, cell, 0));
                placed = enemy != nullptr;
                if (placed && hitPoints > 0) {
                    enemy->SetHitpoint(hitPoints);
                }
                player.GetStatus().facing = static_cast<std::uint8_t>(facing);
            }
        });
        return placed;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("floor-play-pictures");
};

TEST_F(FloorPlayTest, ThePlayerWalksWithTheArrowKeysAndAnEnemyBesideItFightsBack) {
    PlayDriver driver(WalkThenAttack());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    ClearTraps(driver);

    const FloorState begun = State(driver);
    EXPECT_TRUE(begun.playerIsActor);
    EXPECT_TRUE(begun.playerControlled);
    EXPECT_GT(begun.enemies, 0);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-begun.png"));

    TaPoint walkedTo = begun.playerCell;
    for (int chunk = 0; chunk < 40 && walkedTo == begun.playerCell; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        walkedTo = State(driver).playerCell;
    }
    EXPECT_NE(walkedTo, begun.playerCell);
    // The step is shown, then the others take their turns and the round ends.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 120));
    const FloorState walked = State(driver);
    EXPECT_GT(walked.turns, begun.turns) << walked.turnPhase << ' ' << walked.pending;
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-walked.png"));

    // A slow machine may take longer to reach the floor; the fight then starts where the walk ends.
    if (driver.FramesRun() < kFightFrom - 40) {
        ASSERT_TRUE(driver.RunUntilFrame(kFightFrom - 40));
    }
    ASSERT_TRUE(SetEnemyBesidePlayer(driver));
    const std::string damage = Utf8(u8"ダメージ");
    const auto damageLines = [&damage](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(), [&damage](const std::string& line) {
            return line.find(damage) != std::string::npos;
        });
    };
    std::vector<std::string> lines;
    for (int chunk = 0; chunk < 100 && damageLines(lines) < 2; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        lines = driver.LogLines();
    }
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-fight.png"));
    EXPECT_GE(damageLines(lines), 2);
}

TEST_F(FloorPlayTest, ThePlayerWalksOntoAHungerTrapAndIsCaught) {
    PlayDriver::Options options;
    Walk(options, kWalkUntil);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterFirstDungeon(driver));
    ClearTraps(driver);

    // A found hunger trap on each open cell left and right of the player: the first step sets one off.
    int laid = 0;
    driver.OnGameThread([&laid](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        const TaPoint at = map.GetPlayer()->GetCellPosition();
        for (const int dx : {-1, 1}) {
            const CCell* cell = map.GetCell(at.x + dx, at.y);
            if (cell == nullptr || !cell->IsFloor() || cell->GetOccupant(eGameObjType::Item) != nullptr ||
                cell->GetOccupant(eGameObjType::Actor) != nullptr) {
                continue;
            }
            IItemImpl* trap = GetDungeonItemManager()->CreateItem(eItemCategory::Trap, eTrapType::Hunger);
            laid += map.PlaceItem({at.x + dx, at.y}, trap, 0) != nullptr;
        }
    });
    ASSERT_GT(laid, 0) << "no open cell beside the player";
    const std::string caught = Utf8(u8"にかかった！！");
    std::vector<std::string> lines;
    for (int chunk = 0; chunk < 60 && driver.FramesRun() < kWalkUntil && !LogHolds(lines, caught); ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        lines = driver.LogLines();
    }
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "trap-caught.png"));
    EXPECT_TRUE(LogHolds(lines, caught));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 60));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "trap-after.png"));
}

TEST_F(FloorPlayTest, ALandMineSetOffUnderThePlayerBlastsItsNeighbourhood) {
    PlayDriver::Options options;
    Walk(options, 600);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterFirstDungeon(driver));
    ClearTraps(driver);
    ASSERT_TRUE(driver.RunUntilFrame(std::max<std::uint32_t>(driver.FramesRun(), 620)));

    // The player steps onto the mine from the item menu: a forced firing always goes off.
    bool fired = false;
    driver.OnGameThread([&fired](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        IGameObj& player = *map.GetPlayer();
        IItemImpl* mine = GetDungeonItemManager()->CreateItem(eItemCategory::Trap, eTrapType::LandMine);
        auto* floorItem = static_cast<CItem*>(map.PlaceItem(player.GetCellPosition(), mine, RPForce));
        if (floorItem != nullptr) {
            floorItem->OnTrapStepped(player, true);
            fired = true;
        }
    });
    ASSERT_TRUE(fired);
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "mine-0.5s.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 42));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "mine-1.2s.png"));
    const std::string blasted = Utf8(u8"爆発");
    std::vector<std::string> lines;
    for (int chunk = 0; chunk < 30 && !LogHolds(lines, blasted); ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        lines = driver.LogLines();
    }
    EXPECT_TRUE(LogHolds(lines, blasted));
}

TEST_F(FloorPlayTest, ThePlayerBeatsAnEnemyAndTheLogShowsTheDefeatAndTheExperience) {
    PlayDriver driver(WalkThenAttack());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    ClearTraps(driver);
    if (driver.FramesRun() < kFightFrom - 40) {
        ASSERT_TRUE(driver.RunUntilFrame(kFightFrom - 40));
    }
    ASSERT_TRUE(SetEnemyBesidePlayer(driver, 1));
    const std::string defeat = Utf8(u8"をたおした");
    const std::string experience = Utf8(u8"の経験値を手にいれた");
    std::vector<std::string> lines;
    for (int chunk = 0; chunk < 100 && !(LogHolds(lines, defeat) && LogHolds(lines, experience)); ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        lines = driver.LogLines();
    }
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-defeat.png"));
    EXPECT_TRUE(LogHolds(lines, defeat));
    EXPECT_TRUE(LogHolds(lines, experience));
}

}  // namespace
