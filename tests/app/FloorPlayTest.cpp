// Dungeon 1's first floor played headless with the real population: the player and the partners
// placed as actors with their controllers, enemies about, the arrow keys walking the player and an
// enemy set beside it fighting back, traps under its feet. The pictures go to "floor-play-pictures/"
// in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ExperienceTable.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/route/RouteRankings.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/GameObjManager.h"
#include "map/MiniMap.h"
#include "media/AudioSystem.h"
#include "platform/File.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"
#include "talos/System/Singleton.h"

namespace {

constexpr int kBarrageKey = 15;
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

class FloorPlayTest : public BuiltGamePlay {
protected:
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

    // Whether a line of the log holds the part.
    static bool LogHolds(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Walks right and left until the fight, then taps the attack button.
    static PlayDriver::Options WalkThenAttack() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kFightFrom - 100);
        for (std::uint32_t frame = kFightFrom; frame < kFightFrom + 1200; frame += 30) {
            HoldKey(options, kAttackKey, frame, 3);
        }
        return options;
    }

    // Walks right and left until the fight, then holds the key for the frames.
    static PlayDriver::Options WalkThenHold(int key, std::uint32_t frames) {
        PlayDriver::Options options;
        WalkRightAndLeft(options, kFightFrom - 100);
        HoldKey(options, key, kFightFrom, frames);
        return options;
    }
    // Enters the first dungeon, clears the floor's traps and plays on to 40 frames before the fight.
    static void EnterBeforeTheFight(PlayDriver& driver) {
        ASSERT_TRUE(EnterFirstDungeon(driver));
        driver.OnGameThread(ClearFloorTraps);
        ASSERT_LT(driver.FramesRun(), kFightFrom - 40);
        ASSERT_TRUE(driver.RunUntilFrame(kFightFrom - 40));
    }

    // An enemy of a kind the floor holds set on the first open cell around the player, which turns
    // to face it, with the hit points given (0: its own, more than its own: as many at most); null when
    // there is none.
    static CActor* SetEnemyBesidePlayer(PlayDriver& driver, int hitPoints = 0) {
        static constexpr std::array<TaPoint, 8> kSteps = {TaPoint{0, -1}, TaPoint{1, -1}, TaPoint{1, 0},
                                                          TaPoint{1, 1},  TaPoint{0, 1},  TaPoint{-1, 1},
                                                          TaPoint{-1, 0}, TaPoint{-1, -1}};
        CActor* placed = nullptr;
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
            for (int facing = 0; facing < 8 && placed == nullptr && type >= 0; ++facing) {
                const TaPoint cell{from.x + kSteps[facing].x, from.y + kSteps[facing].y};
                const CCell* target = map.GetCell(cell.x, cell.y);
                if (target == nullptr || !target->IsFloor() ||
                    target->GetOccupant(eGameObjType::Actor) != nullptr) {
                    continue;
                }
                placed = static_cast<CActor*>(map.CreateActor(0, type, eActorCategory::Enemy, 1, cell, 0));
                if (placed != nullptr && hitPoints > placed->GetStatus().maxHitPoints) {
                    placed->SetBaseMaxHitpoint(hitPoints);
                    placed->RecalcMaxHitpoint();
                }
                if (placed != nullptr && hitPoints > 0) {
                    placed->SetHitpoint(hitPoints);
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
    driver.OnGameThread(ClearFloorTraps);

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

// The minimap follows the walk: after every step its plan stands where laying it out again would put
// it, with the player's marker on the screen.
TEST_F(FloorPlayTest, TheMinimapFollowsThePlayersWalk) {
    PlayDriver::Options options;
    WalkRightAndLeft(options, kFightFrom);
    PlayDriver driver(options);
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "minimap-begun.png"));
    for (int sample = 0; sample < 6; ++sample) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 60));
        TaPoint marker{-1, -1};
        TaPoint origin{0, 0};
        TaPoint laidOut{1, 1};
        driver.OnGameThread([&](CGameManager& game) {
            CDungeonMap& map = *game.GetDungeon()->GetMap();
            CMiniMap& minimap = *map.GetMiniMap();
            origin = {minimap.GetOriginX(), minimap.GetOriginY()};
            const TaPoint cell = map.GetPlayer()->GetCellPosition();
            marker = {origin.x + 10 * cell.x, origin.y + 10 * cell.y};
            minimap.Refresh(false);
            laidOut = {minimap.GetOriginX(), minimap.GetOriginY()};
        });
        EXPECT_EQ(origin, laidOut) << "sample " << sample;
        EXPECT_TRUE(marker.x >= 0 && marker.x < 1280 && marker.y >= 0 && marker.y < 720)
            << "sample " << sample;
    }
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "minimap-walked.png"));
}

// The worn weapon is drawn in its stage's colour: the orange of a fire blade.
TEST_F(FloorPlayTest, AWornFireBladeIsDrawnInItsStagesColour) {
    PlayDriver::Options options;
    WalkRightAndLeft(options, kFightFrom - 100);
    PlayDriver driver(options);
    EnterBeforeTheFight(driver);
    bool worn = false;
    driver.OnGameThread([&worn](CGameManager& game) {
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        IItemImpl* blade = player.Inventory().AddNewItem(eWeaponType::EmberBrand, eItemCategory::Weapon);
        if (blade != nullptr) {
            player.EquipWeapon(blade, true);
            player.GetStatus().facing = 4;
            player.ChangeMotion(4);
            worn = player.GetEquipment(SlotWeapon) == blade;
        }
    });
    ASSERT_TRUE(worn);
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-fire-blade.png"));
}

// The mean brightness of a strip at the screen's right edge, where neither the panels nor the log
// lines are drawn, in a saved screenshot; -1 when it does not read.
float RightEdgeBrightness(const std::filesystem::path& picture) {
    const std::vector<std::uint8_t> bytes =
        platform::ReadWholeFile(picture.string()).value_or(std::vector<std::uint8_t>{});
    const std::optional<platform::Image> image = platform::DecodeImage(bytes.data(), bytes.size());
    if (!image.has_value() || image->width < 60 || image->height < 420) {
        return -1;
    }
    float sum = 0;
    int count = 0;
    for (int y = 300; y < 420; ++y) {
        for (int x = image->width - 60; x < image->width; ++x) {
            const std::uint32_t argb = image->argb[static_cast<std::size_t>(y * image->width + x)];
            sum += static_cast<float>((argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF));
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

// A floor script's dungeon effect is drawn over the floor: the heavy darkness darkens the screen's
// edges once faded in, and the snow that replaces it falls over the floor.
TEST_F(FloorPlayTest, ADungeonEffectAScriptPlaysIsDrawnOverTheFloor) {
    PlayDriver::Options options;
    WalkRightAndLeft(options, 700);
    PlayDriver driver(options);
    ASSERT_TRUE(EnterFirstDungeon(driver));
    ASSERT_TRUE(driver.RunUntilFrame(std::max(driver.FramesRun(), 700u)));
    bool inRoom = false;
    driver.OnGameThread([&inRoom](CGameManager& game) { inRoom = StandInLargestRoom(game); });
    ASSERT_TRUE(inRoom);
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 30));
    ASSERT_TRUE(driver.SaveScreenshot(pictures_ / "dungeon-effect-none.png"));
    const auto play = [&driver](const char* call) {
        bool ran = false;
        driver.OnGameThread(
            [&](CGameManager& game) { ran = game.GetDungeon()->GetScripts()->RunChunk(call); });
        return ran;
    };
    ASSERT_TRUE(play("Dungeon.play_dungeon_effect(4, 1)"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 180));
    ASSERT_TRUE(driver.SaveScreenshot(pictures_ / "dungeon-effect-darkness.png"));
    const float before = RightEdgeBrightness(pictures_ / "dungeon-effect-none.png");
    const float dark = RightEdgeBrightness(pictures_ / "dungeon-effect-darkness.png");
    ASSERT_GT(before, 0);
    EXPECT_LT(dark, before * 0.6f) << "the edge is darkened";

    ASSERT_TRUE(play("Dungeon.play_dungeon_effect(2, 1)"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 120));
    ASSERT_TRUE(driver.SaveScreenshot(pictures_ / "dungeon-effect-snow.png"));
    EXPECT_GT(RightEdgeBrightness(pictures_ / "dungeon-effect-snow.png"), dark) << "the darkness is gone";
}

TEST_F(FloorPlayTest, ThePlayerWalksOntoAHungerTrapAndIsCaught) {
    PlayDriver::Options options;
    WalkRightAndLeft(options, kWalkUntil);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);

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
    WalkRightAndLeft(options, 600);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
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

// One experience point short of the next level, the player beats an enemy: the log shows the defeat,
// the experience and the level lines, jingle 0 plays, the enemy fades out, and every living partner
// gets the experience too.
TEST_F(FloorPlayTest, ThePlayerBeatsAnEnemyRisesALevelWithItsJingleAndThePartyShares) {
    PlayDriver driver(WalkThenAttack());
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    if (driver.FramesRun() < kFightFrom - 40) {
        ASSERT_TRUE(driver.RunUntilFrame(kFightFrom - 40));
    }
    int level = 0;
    std::vector<std::uint32_t> partnerExperience;
    driver.OnGameThread([&](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        ActorStatus& status = static_cast<CActor*>(map.GetPlayer())->GetStatus();
        level = status.level;
        status.experience = kLevelExperience[static_cast<std::size_t>(level)] - 1;
        for (IGameObj* partner : map.GetParty()) {
            partnerExperience.push_back(static_cast<CActor*>(partner)->GetStatus().experience);
        }
    });
    const CActor* enemy = SetEnemyBesidePlayer(driver, 1);
    ASSERT_NE(enemy, nullptr);
    const std::string defeat = Utf8(u8"をたおした");
    const std::string experience = Utf8(u8"の経験値を手にいれた");
    const std::string levelUp = Utf8(u8"レベル");
    std::vector<std::string> lines;
    // The beaten enemy, while it is still on the floor, at a moment of its fall.
    bool fading = false;
    for (int chunk = 0; chunk < 300 && !fading; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 2));
        driver.OnGameThread([&fading, enemy](CGameManager& game) {
            for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
                fading = fading || (object == enemy && enemy->GetStatus().hitPoints == 0 &&
                                    enemy->GetAlpha() > 0 && enemy->GetAlpha() < 255);
            }
        });
    }
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-defeat.png"));
    bool jingle = false;
    for (int chunk = 0; chunk < 100 && !(LogHolds(lines, experience) && LogHolds(lines, levelUp)); ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 5));
        lines = driver.LogLines();
        driver.OnGameThread(
            [&jingle](CGameManager& game) { jingle = jingle || game.GetAudio()->IsJingle0Playing(); });
    }
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-level-up.png"));
    EXPECT_TRUE(LogHolds(lines, defeat));
    EXPECT_TRUE(fading) << "the beaten enemy fades out";
    EXPECT_TRUE(LogHolds(lines, experience));
    EXPECT_TRUE(LogHolds(lines, levelUp));
    EXPECT_TRUE(jingle);
    driver.OnGameThread([&](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        EXPECT_GT(static_cast<CActor*>(map.GetPlayer())->GetStatus().level, level);
        std::size_t index = 0;
        for (IGameObj* partner : map.GetParty()) {
            if (index < partnerExperience.size()) {
                EXPECT_GT(static_cast<CActor*>(partner)->GetStatus().experience, partnerExperience[index]);
            }
            ++index;
        }
    });
}

// With power in its first counter the barrage button fires the straight barrage at an enemy down the
// line: its line shows and its bullets fly.
TEST_F(FloorPlayTest, TheBarrageButtonFiresAStraightBarrage) {
    PlayDriver driver(WalkThenHold(kBarrageKey, 3));
    ASSERT_NO_FATAL_FAILURE(EnterBeforeTheFight(driver));
    driver.OnGameThread([](CGameManager& game) {
        static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())->GetStatus().powerCounters[0] = 5;
    });
    ASSERT_TRUE(SetEnemyBesidePlayer(driver));
    const std::string fired = Utf8(u8"弾幕をはなった");
    std::vector<std::string> lines;
    for (int chunk = 0; chunk < 100 && !LogHolds(lines, fired); ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 2));
        lines = driver.LogLines();
    }
    ASSERT_TRUE(LogHolds(lines, fired));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 18));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-barrage.png"));
    driver.OnGameThread([](CGameManager& game) {
        EXPECT_EQ(
            static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())->GetStatus().powerCounters[0], 4);
    });
}

// Walking into the partner swaps the two over the move's 0.26 s.
TEST_F(FloorPlayTest, WalkingIntoThePartnerSwapsPlaces) {
    PlayDriver driver(WalkThenHold(kRightKey, 6));
    ASSERT_NO_FATAL_FAILURE(EnterBeforeTheFight(driver));
    TaPoint playerCell{-1, -1};
    TaPoint partnerCell{-1, -1};
    driver.OnGameThread([&](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        if (map.GetParty().empty()) {
            return;
        }
        IGameObj& partner = *map.GetParty().front();
        const TaPoint at = player.GetCellPosition();
        const CCell* east = map.GetCell(at.x + 1, at.y);
        if (east == nullptr || !east->IsFloor()) {
            return;
        }
        if (IGameObj* standing = east->GetOccupant(eGameObjType::Actor);
            standing != nullptr && standing != &partner) {
            return;
        }
        map.PlaceObject(at.x + 1, at.y, partner);
        playerCell = at;
        partnerCell = {at.x + 1, at.y};
    });
    ASSERT_GE(playerCell.x, 0) << "a partner and a floor cell east of the player";
    bool swapped = false;
    for (int chunk = 0; chunk < 60 && !swapped; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 5));
        driver.OnGameThread([&](CGameManager& game) {
            CDungeonMap& map = *game.GetDungeon()->GetMap();
            swapped = map.GetPlayer()->GetCellPosition() == partnerCell &&
                      map.GetParty().front()->GetCellPosition() == playerCell;
        });
    }
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-swap.png"));
}

// A strong enemy beside a player with one hit point: the player falls, the game is over and the run's
// result names the killer with its level suffix. (The result screen is the run's.)
TEST_F(FloorPlayTest, ThePlayersDeathEndsTheRunNamingTheKiller) {
    // The run's end clears the defeat's cause a few frames after the fall, so the killer is caught
    // on the game thread at every frame.
    std::string killer;
    PlayDriver::Options options = WalkThenAttack();
    options.watch = [&killer](CGameManager::FramePoint, std::uint32_t) {
        const CDungeon* dungeon = Talos::System::singleton<CGameManager>::GetInstance()->GetDungeon();
        if (killer.empty() && dungeon != nullptr) {
            killer = dungeon->GetDefeatCause().killer;
        }
    };
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread(ClearFloorTraps);
    if (driver.FramesRun() < kFightFrom - 40) {
        ASSERT_TRUE(driver.RunUntilFrame(kFightFrom - 40));
    }
    driver.OnGameThread([](CGameManager& game) {
        static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())->SetHitpoint(1);
    });
    CActor* enemy = SetEnemyBesidePlayer(driver, 999);
    ASSERT_NE(enemy, nullptr);
    std::string expected;
    driver.OnGameThread([enemy, &expected](CGameManager&) {
        ActorStatus& status = enemy->GetStatus();
        status.level = 3;
        ActorDatabase::Instance().GetDisplayName(status.type, expected, status.category, status.rank,
                                                 status.level);
    });
    bool over = false;
    for (int chunk = 0; chunk < 150 && !over; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 5));
        over = !killer.empty();
        if (chunk % 10 == 0 || over) {
            EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-player-falls.png"));
        }
    }
    ASSERT_TRUE(over) << "the enemy's blows fell the player";
    EXPECT_EQ(platform::SjisToUtf8(killer), platform::SjisToUtf8(expected));
    EXPECT_EQ(killer.back(), '3') << "the killer's level suffix";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 120));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "floor-after-death.png"));
    driver.OnGameThread([&expected](CGameManager& game) {
        const RouteRankings::Ranking* ranking = game.GetRouteRankings().Find(0);
        ASSERT_NE(ranking, nullptr) << "the ended run is ranked";
        EXPECT_EQ((*ranking)[0].outcome, 0);
        EXPECT_NE((*ranking)[0].message.find(expected), std::string::npos)
            << platform::SjisToUtf8((*ranking)[0].message);
    });
}

}  // namespace
