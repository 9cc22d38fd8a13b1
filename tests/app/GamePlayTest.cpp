// The whole game played headless through the play driver on the build's data set. The pictures go
// to "play-pictures/" in the working folder for a look; a failed check saves the picture of the
// frame it failed in as "play-pictures/<test>-failed.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "app/MainApp.h"
#include "app/scenes/SceneFactory.h"
#include "dungeon/Dungeon.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/MiniMap.h"
#include "platform/File.h"
#include "platform/Image.h"
#include "platform/UserName.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RestingPlayer.h"
#include "support/TempDirectory.h"
#include "support/Utf8.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/System/Singleton.h"
#include "talos/Worker/WorkerThreadPool.h"
#include "ui/flow/CrossMenu.h"
#include "ui/flow/StairMenu.h"
#include "ui/hud/HeadupDisplay.h"

namespace {

constexpr int kF12 = 85;
constexpr int kLeftCtrl = 28;

// Lays a staircase under the player, in place of an item the floor put there.
using Bytes = std::vector<std::uint8_t>;

Bytes Scrambled(std::string_view plain) {
    Bytes stored;
    for (const char c : plain) {
        stored.push_back(Talos::FileArchiver::Scramble(static_cast<std::uint8_t>(c),
                                                       Talos::FileArchiver::kGameArchiveKey));
    }
    return stored;
}

std::size_t Find(const Bytes& haystack, const Bytes& needle) {
    const auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? std::string::npos : static_cast<std::size_t>(at - haystack.begin());
}

// The build's resource03.dat written to `path` with one byte of the catalogue's first picture's image
// data changed: every archive structure stays whole, only the picture's own checksum fails. The
// archives are stored, not compressed, and each byte is scrambled on its own, so the change is made
// in place: a picture byte is scrambled once by its catalogue and again by the outer archive.
bool WriteArchiveWithADamagedPicture(const std::filesystem::path& path, const std::string& catalogue) {
    using namespace Talos::FileArchiver;
    const char* gameDir = std::getenv("FESTA_GAME_DIR");
    std::optional<Bytes> file =
        gameDir != nullptr
            ? platform::ReadWholeFile((std::filesystem::path(gameDir) / "resource03.dat").string())
            : std::nullopt;
    TaArchiveManager outer;
    if (!file ||
        !outer.OpenFromMemory(file->data(), static_cast<std::uint32_t>(file->size()), kGameArchiveKey)) {
        return false;
    }
    std::uint32_t size = 0;
    const int index = outer.FindEntry(catalogue);
    std::unique_ptr<std::uint8_t[]> read =
        index >= 0 ? outer.ReadEntry(static_cast<std::uint32_t>(index), size) : nullptr;
    outer.Close();
    if (read == nullptr || size < 64) {
        return false;
    }
    const Bytes plain(read.get(), read.get() + size);
    const std::size_t picture = Find(plain, Scrambled("IDAT"));
    Bytes head;
    for (std::size_t i = 0; i < 64; ++i) {
        head.push_back(Scramble(plain[i], kGameArchiveKey));
    }
    const std::size_t stored = Find(*file, head);
    if (picture == std::string::npos || stored == std::string::npos || picture + 10 >= size) {
        return false;
    }
    const std::uint8_t pictureByte = Descramble(plain[picture + 10], kGameArchiveKey);
    const std::uint8_t damaged = Scramble(static_cast<std::uint8_t>(pictureByte ^ 0x5A), kGameArchiveKey);
    (*file)[stored + picture + 10] = Scramble(damaged, kGameArchiveKey);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
    return static_cast<bool>(out);
}

void LayStairsUnderfoot(CDungeonMap& map, const CActor& player) {
    CDungeonItemManager* items = GetDungeonItemManager();
    ASSERT_NE(items, nullptr);
    const TaPoint at = player.GetCellPosition();
    if (IGameObj* lying = map.GetCell(at.x, at.y)->GetOccupant(eGameObjType::Item)) {
        map.DestroyItemObject(*lying);
    }
    EXPECT_NE(map.PlaceItem(player.GetCellPosition(), items->CreateItem(eItemCategory::Stair, 0), 0),
              nullptr);
}

// Partners of the types made beside the player and joined to its party.
std::vector<CActor*> JoinPartners(CDungeonMap& map, const CActor& player, const std::vector<int>& types) {
    std::vector<CActor*> partners;
    for (const int type : types) {
        TaPoint cell;
        if (!map.FindFreeCellAround(cell, player, 2, player.GetCellPosition(), false)) {
            break;
        }
        if (auto* partner =
                static_cast<CActor*>(map.CreateActor(0, type, eActorCategory::Friend, 12, cell, 0))) {
            map.AddPartyMember(partner);
            partners.push_back(partner);
        }
    }
    return partners;
}

// An enemy, asleep for good, on a free cell beside the player; the direction it lies in (0 up,
// clockwise), −1 when none could be laid.
int LaySleepingEnemyBeside(CDungeonMap& map, const CActor& player) {
    const TaPoint at = player.GetCellPosition();
    const CCell* here = map.GetCell(at.x, at.y);
    for (int direction = 0; direction < 8; ++direction) {
        const CCell* cell = here->GetNeighbour(static_cast<eDirectionType::Value>(direction));
        if (cell == nullptr || !cell->IsFloor() || cell->GetOccupant(eGameObjType::Actor) != nullptr) {
            continue;
        }
        const TaPoint there{cell->GetX(), cell->GetY()};
        auto* enemy = static_cast<CActor*>(
            map.CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy, 1, there, 0));
        if (enemy != nullptr) {
            enemy->GetConditions().SetCondition(eConditionType::Sleep, -1);
            enemy->GetConditions().SetPermanent(eConditionType::Sleep, true);
            return direction;
        }
    }
    return -1;
}

// Each game runs on a thread manager of its own: the one a finished game has ended must not serve
// the next.
class GamePlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / (TestName() + "-failed.png"));
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }

    // Where the pictures go: the working folder of the test, not the game's.
    const std::filesystem::path pictures_ = std::filesystem::absolute("play-pictures");

    PlayDriver& Start(PlayDriver::Options options = {}) {
        driver_ = std::make_unique<PlayDriver>(std::move(options));
        EXPECT_TRUE(driver_->Boot());
        return *driver_;
    }

    // Starts the game with the folder's files in its game folder and plays 300 frames; what the game
    // said on standard error meanwhile.
    std::string StartWithFilesFrom(const std::filesystem::path& files) {
        PlayDriver::Options options;
        options.filesFrom = files;
        testing::internal::CaptureStderr();
        const bool ran = Start(std::move(options)).RunUntilFrame(300);
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ran);
        return errors;
    }

    static std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // Made before the driver, it outlives the game.
    RestingPlayer resting_;
    std::unique_ptr<PlayDriver> driver_;
};

// The number of distinct colours and the share of pixels that are not black.
struct PictureSummary {
    std::size_t colours = 0;
    double lit = 0;
};

PictureSummary Summarise(const std::filesystem::path& png) {
    const std::vector<std::uint8_t> bytes =
        platform::ReadWholeFile(png.string()).value_or(std::vector<std::uint8_t>{});
    const std::optional<platform::Image> picture = platform::DecodeImage(bytes.data(), bytes.size());
    PictureSummary summary;
    if (!picture || picture->argb.empty()) {
        return summary;
    }
    std::map<std::uint32_t, int> colours;
    int lit = 0;
    for (const std::uint32_t argb : picture->argb) {
        ++colours[argb & 0xFFFFFF];
        const int brightness = static_cast<int>((argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF));
        lit += brightness > 24 ? 1 : 0;
    }
    summary.colours = colours.size();
    summary.lit = static_cast<double>(lit) / static_cast<double>(picture->argb.size());
    return summary;
}

// "yyyymmdd-hhmmss.jpg" or ".png", with "-n" before the extension for a later shot of a second.
bool IsScreenshotName(const std::string& name) {
    if (name.size() < 19 || name[8] != '-' || !(name.ends_with(".jpg") || name.ends_with(".png"))) {
        return false;
    }
    const std::string number = name.substr(15, name.size() - 19);
    if (!number.empty() && (number[0] != '-' || number.size() < 2)) {
        return false;
    }
    const std::string digits =
        name.substr(0, 8) + name.substr(9, 6) + (number.empty() ? "" : number.substr(1));
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(GamePlayTest, TheGameStartsInTheDungeonSceneAndShowsTheHomeBaseWithThePlayer) {
    PlayDriver& driver = Start();
    ASSERT_TRUE(driver.RunUntilFrame(300));
    EXPECT_EQ(driver.SceneId(), CSceneFactory::kDungeonScene);
    const std::filesystem::path picture = pictures_ / "first-picture.png";
    ASSERT_TRUE(driver.SaveScreenshot(picture));
    const PictureSummary summary = Summarise(picture);
    // The base's floor, walls and carpets fill the screen, revealed from the black of the start.
    EXPECT_GT(summary.lit, 0.9);
    EXPECT_GT(summary.colours, 8u);
    EXPECT_TRUE(driver.MessagesShown().empty());

    // The player's figure stands where the camera shows its cell: its body is not the floor beside it.
    int x = -1;
    int y = -1;
    driver.OnGameThread([&](CGameManager& game) {
        const CDungeon* dungeon = game.GetDungeon();
        const IGameObj* player = dungeon->GetMap()->GetPlayer();
        ASSERT_NE(player, nullptr);
        x = static_cast<int>(player->GetPixelPosition()[0] - dungeon->GetCamera().GetOrigin()[0]);
        y = static_cast<int>(player->GetPixelPosition()[1] - dungeon->GetCamera().GetOrigin()[1]) - 58;
    });
    const std::vector<std::uint8_t> bytes =
        platform::ReadWholeFile(picture.string()).value_or(std::vector<std::uint8_t>{});
    const std::optional<platform::Image> image = platform::DecodeImage(bytes.data(), bytes.size());
    ASSERT_TRUE(image.has_value());
    ASSERT_TRUE(x >= 150 && x + 150 < image->width && y >= 0 && y < image->height) << x << ", " << y;
    const auto at = [&](int px, int py) {
        return image->argb[static_cast<std::size_t>(py * image->width + px)] & 0xFFFFFFu;
    };
    EXPECT_NE(at(x, y), at(x - 150, y));
    EXPECT_NE(at(x, y), at(x + 150, y));
}

// The game's end takes the worker pool the dungeon made, before the process's exit; a second game
// in the same process starts it again and draws its base.
TEST_F(GamePlayTest, TheGamesEndEndsItsWorkerPoolAndANewGameStartsAgain) {
    using Pool = Talos::System::singleton<Talos::Worker::WorkerThreadPool>;
    ASSERT_TRUE(Start().RunUntilFrame(60));
    EXPECT_NE(Pool::PeekInstance(), nullptr);
    driver_.reset();
    EXPECT_EQ(Pool::PeekInstance(), nullptr);

    PlayDriver& again = Start();
    ASSERT_TRUE(again.RunUntilFrame(300));
    const std::filesystem::path picture = pictures_ / "second-game.png";
    ASSERT_TRUE(again.SaveScreenshot(picture));
    EXPECT_GT(Summarise(picture).lit, 0.9);
}

// Regression: a progress save that could not be read started a new game without a word, and the
// base's first autosave overwrote the player's whole progress.
TEST_F(GamePlayTest, ADamagedProgressSaveIsKeptAsideAndSaidBeforeANewGameStarts) {
    const std::optional<std::string> user = platform::CurrentUserName();
    ASSERT_TRUE(user.has_value());
    const std::string damaged = "HM5E and then nothing a save holds";
    TempDirectory files;
    files.Write("save/" + *user + "/s00.sav", damaged);
    const std::string errors = StartWithFilesFrom(files.Path());
    PlayDriver& driver = *driver_;
    EXPECT_NE(errors.find("s00.sav.damaged"), std::string::npos) << errors;
    const std::vector<std::string> shown = driver.MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("s00.sav.damaged"), std::string::npos);

    const std::filesystem::path saves = driver.GameFolder() / "save" / *user;
    const std::optional<std::vector<std::uint8_t>> kept =
        platform::ReadWholeFile((saves / "s00.sav.damaged").string());
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(std::string(kept->begin(), kept->end()), damaged);
    const std::optional<std::vector<std::uint8_t>> fresh =
        platform::ReadWholeFile((saves / "s00.sav").string());
    ASSERT_TRUE(fresh.has_value()) << "the new game's first autosave";
    EXPECT_NE(std::string(fresh->begin(), fresh->end()), damaged);
    EXPECT_EQ(driver.SceneId(), CSceneFactory::kDungeonScene);
}

// Regression: a picture damaged inside an archive whose structure is whole surfaced as the decoder's
// own "libpng error" line, naming neither the archive nor the member. The game names them, the
// decoder says nothing, and the base is played without the picture.
TEST_F(GamePlayTest, APictureDamagedInsideAnArchiveIsNamedByItsArchiveAndCatalogue) {
    TempDirectory files;
    ASSERT_TRUE(WriteArchiveWithADamagedPicture(files.Path() / "resource03.dat", "menu_dungeon.cat"));
    const std::string errors = StartWithFilesFrom(files.Path());
    PlayDriver& driver = *driver_;
    EXPECT_EQ(errors.find("libpng"), std::string::npos) << errors;
    EXPECT_NE(errors.find("resource03.dat"), std::string::npos) << errors;
    EXPECT_NE(errors.find("menu_dungeon.cat"), std::string::npos) << errors;
    EXPECT_EQ(driver.SceneId(), CSceneFactory::kDungeonScene);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "damaged-picture-base.png"));
}

TEST_F(GamePlayTest, AMessageOfTheLogShowsOverTheBase) {
    PlayDriver& driver = Start();
    ASSERT_TRUE(driver.RunUntilFrame(120));
    driver.OnGameThread([](CGameManager& game) { game.GetMessageLog().AddMessage("拠点に戻ってきた。"); });
    ASSERT_TRUE(driver.RunUntilFrame(180));
    const std::vector<std::string> lines = driver.LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Utf8(u8"拠点に戻ってきた。"));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "log-picture.png"));
}

// A question over the base: the message window takes the input from the guide bar, and the
// decide button (key 43 by default) answers yes.
TEST_F(GamePlayTest, AQuestionOverTheBaseIsAnsweredWithTheDecideButton) {
    constexpr int kDecideKey = 43;
    PlayDriver::Options options;
    options.keys = {{200, kDecideKey, true}, {202, kDecideKey, false}};
    PlayDriver& driver = Start(std::move(options));
    ASSERT_TRUE(driver.RunUntilFrame(120));
    driver.OnGameThread([](CGameManager& game) {
        game.GetSettings().showGuideBar = true;
        DungeonMenus& menus = *game.GetDungeon()->GetMenus();
        menus.ShowGuideSet(MenuManager::kGuideSetPlay);
        menus.GetManager().ShowMessage("拠点を出発しますか？\nパートナーは待っています。",
                                       DialogWindow::kYesNo, true);
    });
    ASSERT_TRUE(driver.RunUntilFrame(190));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "question-picture.png"));
    int result = -1;
    bool open = false;
    ASSERT_TRUE(driver.RunUntilFrame(205));
    driver.OnGameThread([&](CGameManager& game) {
        MenuManager& manager = game.GetDungeon()->GetMenus()->GetManager();
        result = manager.GetMessageWindow().GetResult();
        manager.CloseMessage();
        open = manager.IsMenuOpen();
    });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(open);
    ASSERT_TRUE(driver.RunUntilFrame(240));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "guide-bar-picture.png"));
}

// The cross menu while the menu button (key 30 by default) is held, then the stair menu of a
// staircase that also leads home.
TEST_F(GamePlayTest, TheCrossMenuShowsWhileTheMenuButtonIsHeldAndTheStairMenuAsksWhereToGo) {
    constexpr int kMenuKey = 30;
    PlayDriver::Options options;
    options.keys = {{115, kMenuKey, true}, {200, kMenuKey, false}};
    PlayDriver& driver = Start(std::move(options));
    ASSERT_TRUE(driver.RunUntilFrame(120));
    driver.OnGameThread(
        [](CGameManager& game) { game.GetDungeon()->GetMenus()->GetManager().Open(CCrossMenu::kType, 0); });
    ASSERT_TRUE(driver.RunUntilFrame(160));
    bool crossOpen = false;
    driver.OnGameThread([&](CGameManager& game) { crossOpen = CurrentMenuType(game) == CCrossMenu::kType; });
    EXPECT_TRUE(crossOpen);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "cross-menu-picture.png"));
    ASSERT_TRUE(driver.RunUntilFrame(215));
    bool menuMode = true;
    driver.OnGameThread([&](CGameManager& game) {
        MenuManager& manager = game.GetDungeon()->GetMenus()->GetManager();
        menuMode = manager.IsMenuOpen();
        manager.Open(StairMenu::kType, StairMenu::kDownOrReturn);
    });
    EXPECT_FALSE(menuMode);  // letting go of the menu button closed the cross menu
    ASSERT_TRUE(driver.RunUntilFrame(240));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "stair-menu-picture.png"));
}

// A run of the first route with the player and two partners on its first floor: the status panel
// and a hit partner's face show, and holding the turn button points the panel's red arrow at a
// sleeping enemy beside the player; the menu button opens the cross menu through the player's
// controller, down on the staircase opens the stair menu and decide takes the player's turn down to
// the next floor. There the accent button held shows the minimap over the menus with every face,
// and the suspend button's menu asks before it suspends: no returns to its choice, and cancel
// leaves the floor as it was.
TEST_F(GamePlayTest, ThePanelAndFacesShowTheFloorsPartyAndTheCrossMenuTakesTheStairs) {
    constexpr int kMenuKey = 30;
    constexpr int kDownKey = 125;
    constexpr int kDecideKey = 43;
    constexpr int kTurnKey = 44;
    constexpr int kCancelKey = 29;
    constexpr int kAccentKey = 56;
    constexpr int kSuspendKey = 17;
    constexpr int kFirstDungeon = 2;
    constexpr int kKeys = 860;  // the frame the keys begin at, once the first floor plays
    PlayDriver::Options options;
    options.keys = {{kKeys - 35, kTurnKey, true},
                    {kKeys - 10, kTurnKey, false},
                    {kKeys, kMenuKey, true},
                    {kKeys + 15, kDownKey, true},
                    {kKeys + 17, kDownKey, false},
                    {kKeys + 22, kMenuKey, false},
                    {kKeys + 40, kDecideKey, true},
                    {kKeys + 42, kDecideKey, false},
                    // on the next floor
                    {kKeys + 800, kAccentKey, true},
                    {kKeys + 830, kAccentKey, false},
                    {kKeys + 860, kSuspendKey, true},
                    {kKeys + 862, kSuspendKey, false},
                    {kKeys + 880, kDecideKey, true},
                    {kKeys + 882, kDecideKey, false},
                    {kKeys + 900, kCancelKey, true},
                    {kKeys + 902, kCancelKey, false},
                    {kKeys + 920, kCancelKey, true},
                    {kKeys + 922, kCancelKey, false}};
    PlayDriver& driver = Start(std::move(options));
    const auto playsFloor = [&](int dungeonIndex, int floor, int untilFrame) {
        for (int frame = driver.FramesRun() + 10; frame <= untilFrame; frame += 10) {
            bool playing = false;
            EXPECT_TRUE(driver.RunUntilFrame(frame));
            driver.OnGameThread([&](CGameManager& game) {
                CDungeon& dungeon = *game.GetDungeon();
                playing = dungeon.GetRecord().dungeon_index == dungeonIndex &&
                          dungeon.GetRecord().floor_index == floor &&
                          dungeon.GetPhase() == CDungeon::kFloorPlay;
            });
            if (playing) {
                return true;
            }
        }
        return false;
    };
    const auto panelFlags = [&driver] {
        std::uint32_t flags = 0;
        driver.OnGameThread([&flags](CGameManager& game) {
            flags = game.GetDungeon()->GetMenus()->GetStatusPanel().GetFlags();
        });
        return flags;
    };
    // The base plays; the route question into the first dungeon, as the base's stairs ask it, is
    // read once the resting player has decided its turn; the first floor's loading and reveal take
    // their frames before play begins.
    ASSERT_TRUE(playsFloor(0, 0, kKeys - 60));
    driver.OnGameThread([this](CGameManager& game) {
        game.GetProgress().head.dungeon_index = kFirstDungeon;
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
        resting_.Hold(*game.GetVirtualKeys());
    });
    ASSERT_TRUE(playsFloor(kFirstDungeon, 0, kKeys - 50));
    int enemyDirection = -1;
    driver.OnGameThread([this, &enemyDirection](CGameManager& game) {
        resting_.Release();
        CDungeon& dungeon = *game.GetDungeon();
        CDungeonMap& map = *dungeon.GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        player.GetStatus().hitPoints = player.GetStatus().maxHitPoints / 4;
        LayStairsUnderfoot(map, player);
        enemyDirection = LaySleepingEnemyBeside(map, player);
        const std::vector<CActor*> partners = JoinPartners(map, player, {19, 24});
        ASSERT_EQ(partners.size(), 2u);
        partners[0]->GetStatus().hitPoints = partners[0]->GetStatus().maxHitPoints / 2;
        game.GetProgress().head.money = 4321;
        DungeonMenus& menus = *dungeon.GetMenus();
        menus.GetFaceStrip().ShowFace(19, FacecutStrip::kHurtSeconds);
        menus.GetFaceStrip().AddRecentDamage(19, partners[0]->GetStatus().maxHitPoints / 4);
        EXPECT_TRUE(menus.GetItemUnderfoot(&player).present);
    });
    ASSERT_GE(enemyDirection, 0) << "no free cell beside the player";
    ASSERT_TRUE(driver.RunUntilFrame(kKeys - 15));
    EXPECT_EQ(panelFlags() & (HeadupDisplay::kShowDanger | HeadupDisplay::DangerBit(enemyDirection)),
              HeadupDisplay::kShowDanger | HeadupDisplay::DangerBit(enemyDirection));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "status-panel-picture.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kKeys - 5));
    EXPECT_EQ(panelFlags() & HeadupDisplay::kSurroundings, 0u)
        << "letting go of the turn button hides the arrows";
    ASSERT_TRUE(driver.RunUntilFrame(kKeys + 12));
    bool minimapShown = true;
    driver.OnGameThread([&minimapShown](CGameManager& game) {
        minimapShown = game.GetDungeon()->GetMap()->GetMiniMap()->IsShown();
    });
    EXPECT_FALSE(minimapShown) << "the menus hide the minimap";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "cross-menu-in-a-dungeon-picture.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kKeys + 35));
    int current = -1;
    driver.OnGameThread([&](CGameManager& game) { current = CurrentMenuType(game); });
    EXPECT_EQ(current, StairMenu::kType);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "stair-menu-in-a-dungeon-picture.png"));
    // The stair menu's answer ends the player's turn, and the floor with it.
    ASSERT_TRUE(playsFloor(kFirstDungeon, 1, kKeys + 780));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "next-floor-picture.png"));

    const auto menuState = [&driver](int& current, bool& minimapShown, bool& asking) {
        driver.OnGameThread([&](CGameManager& game) {
            MenuManager& manager = game.GetDungeon()->GetMenus()->GetManager();
            current = CurrentMenuType(game);
            minimapShown = game.GetDungeon()->GetMap()->GetMiniMap()->IsShown();
            asking = manager.GetMessageWindow().IsShown();
        });
    };
    bool minimapShownNow = false;
    bool asking = false;
    ASSERT_TRUE(driver.RunUntilFrame(kKeys + 820));
    menuState(current, minimapShownNow, asking);
    EXPECT_EQ(current, eMenuType::MinimapAccent);
    EXPECT_TRUE(minimapShownNow) << "the accent shows the minimap over the menus";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "minimap-accent-picture.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kKeys + 875));
    menuState(current, minimapShownNow, asking);
    EXPECT_EQ(current, eMenuType::Suspend);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "suspend-menu-picture.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kKeys + 895));
    menuState(current, minimapShownNow, asking);
    EXPECT_TRUE(asking) << "decide asks before suspending";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "suspend-question-picture.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kKeys + 915));
    menuState(current, minimapShownNow, asking);
    EXPECT_FALSE(asking);
    EXPECT_EQ(current, eMenuType::Suspend) << "no returns to the choice";
    ASSERT_TRUE(driver.RunUntilFrame(kKeys + 950));
    menuState(current, minimapShownNow, asking);
    EXPECT_EQ(current, -1);
    EXPECT_TRUE(minimapShownNow);
    EXPECT_TRUE(playsFloor(kFirstDungeon, 1, kKeys + 960)) << "cancel leaves the floor as it was";
}

// Presses used to be lost in frames whose drawing is skipped (frame skip 3 skips three frames in
// four), a second tap between the same two polls was lost, a Ctrl+F12 whose Ctrl was let go before
// the poll that saw F12 saved a JPEG, and shots of one second overwrote each other. Here every tap
// lasts less than a frame (its press and release reach the same poll), and all fall within one
// second of the game's clock.
TEST_F(GamePlayTest, EveryTapOfF12OrCtrlF12SavesAShotOfItsOwnWhateverFramesAreSkipped) {
    PlayDriver::Options options;
    options.config = "[Graphics]\nFrameSkip=3\n";
    const std::uint32_t firstTap = 130;  // once the base is revealed after the loading screen
    int taps = 6;
    for (std::uint32_t frame = firstTap; frame < firstTap + 5 * 6; frame += 5) {
        options.keys.push_back({frame, kF12, true});
        options.keys.push_back({frame, kF12, false});
    }
    const std::uint32_t doubleTap = firstTap + 5 * 6;
    for (int tap = 0; tap < 2; ++tap, ++taps) {
        options.keys.push_back({doubleTap, kF12, true});
        options.keys.push_back({doubleTap, kF12, false});
    }
    const std::uint32_t pngTap = doubleTap + 5;
    options.keys.push_back({pngTap, kLeftCtrl, true});
    options.keys.push_back({pngTap, kF12, true});
    options.keys.push_back({pngTap, kF12, false});
    options.keys.push_back({pngTap, kLeftCtrl, false});
    const std::uint32_t lateCtrlTap = pngTap + 5;
    options.keys.push_back({lateCtrlTap - 1, kLeftCtrl, true});
    options.keys.push_back({lateCtrlTap, kLeftCtrl, false});
    options.keys.push_back({lateCtrlTap, kF12, true});
    options.keys.push_back({lateCtrlTap, kF12, false});
    PlayDriver& driver = Start(std::move(options));
    ASSERT_TRUE(driver.RunUntilFrame(lateCtrlTap + 10));
    const std::vector<std::string> files = driver.FilesIn("snapshot");
    std::vector<std::string> pngs;
    int jpegs = 0;
    for (const std::string& file : files) {
        EXPECT_TRUE(IsScreenshotName(file)) << file;
        jpegs += file.ends_with(".jpg") ? 1 : 0;
        if (file.ends_with(".png")) {
            pngs.push_back(file);
        }
    }
    EXPECT_EQ(jpegs, taps);
    ASSERT_EQ(pngs.size(), 2u);
    EXPECT_GT(Summarise(driver.GameFolder() / "snapshot" / pngs[0]).lit, 0.9);
}

// A shot that could not be written used to fail without a word.
TEST_F(GamePlayTest, AShotThatCannotBeWrittenSaysSoOnStandardErrorAndInTheLog) {
    PlayDriver::Options options;
    options.keys.push_back({40, kF12, true});
    options.keys.push_back({41, kF12, false});
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    PlayDriver& driver = *driver_;
    // A file where the folder would go: nothing can be written below it, even by root.
    std::ofstream(driver.GameFolder() / "snapshot") << "in the way";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(driver.RunUntilFrame(60));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        errors.find("the screenshot cannot be written to " + (driver.GameFolder() / "snapshot").string()),
        std::string::npos)
        << errors;
    const std::vector<std::string> lines = driver.LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Utf8(u8"スクリーンショットを保存できませんでした。"));
}

TEST_F(GamePlayTest, ADeviceRestoreSuspendsTheGameThreadResetsTheDeviceAndTheFramesGoOn) {
    // The device is looked at after each drawn frame.
    PlayDriver::Options options;
    options.drawEveryFrame = true;
    PlayDriver& driver = Start(std::move(options));
    ASSERT_TRUE(driver.RunUntilFrame(100));
    // As when the program comes back to the front in full screen.
    Talos::System::singleton<CMainApp>::GetInstance()->RequestDeviceRestore();
    ASSERT_TRUE(driver.RunUntilFrame(200));
    EXPECT_EQ(Talos::System::singleton<CMainApp>::GetInstance()->GetDeviceState(), DeviceState::Normal);
    const std::filesystem::path picture = pictures_ / "after-reset.png";
    ASSERT_TRUE(driver.SaveScreenshot(picture));
    EXPECT_GT(Summarise(picture).lit, 0.9);
}

}  // namespace
