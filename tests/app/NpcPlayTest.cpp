// The base's characters played through the play driver: each stands at the base with its service
// event; talked to, the smith offers to talk, to forge and to join, and forges the weapon chosen
// from the bag; the butler joins the party, and talked to again as a partner offers to part, which
// he does with his line; the seal remover sends a sealed weapon's seals and the weapon to the
// warehouse, and Floriel takes over as the player; on dungeon 1's second floor Gwenna, talked to,
// joins the party. The pictures go to "npc-play-pictures/".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/EventRecord.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"
#include "ui/flow/NpcMenu.h"

namespace {

constexpr int kDownKey = 125;
// Facings count clockwise from north in eighths of a turn, so the four straight directions are 0,
// 2, 4 and 6, as the table in FaceFromAFreeSide pairs them.
constexpr int kNorth = 0;
constexpr int kVendra = 18;
constexpr int kDorveth = 50;
constexpr int kFloriel = 51;
constexpr int kVantine = 69;
constexpr int kGwenna = 25;

// Gives the first actor of the type that is not the player, or null when the floor has none.
// Partners count too, so the butler is found both before and after he joins; a character who has
// become the player is no longer found this way. The unchecked cast rests on the list being asked
// for actors alone.
CActor* CharacterOf(CGameManager& game, int type) {
    for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
        auto* actor = static_cast<CActor*>(object);
        if (actor->GetStatus().type == type && actor->GetStatus().category != eActorCategory::Player) {
            return actor;
        }
    }
    return nullptr;
}

// The player stands south of the character, facing it.
void FaceFromTheSouth(CGameManager& game, int type) {
    // Rows count southward: a character at (4, 2) puts the player at (4, 3), looking back with
    // facing 0. The cell is not tested for being free, so callers use this for characters whose
    // south side is known to be open.
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    const CActor* character = CharacterOf(game, type);
    // A fatal assertion leaves just this helper; the calling lambda and the test run on and fail
    // later at their own checks.
    ASSERT_NE(character, nullptr) << type;
    const TaPoint at = character->GetCellPosition();
    auto& player = *static_cast<CActor*>(map.GetPlayer());
    map.PlaceObject(at.x, at.y + 1, player);
    player.GetStatus().facing = kNorth;
}

// The player stands on a free cell beside the character, facing it.
void FaceFromAFreeSide(CGameManager& game, const CActor& character) {
    // The offset is where the player stands as seen from the character, and the facing looks back
    // along it: one cell west, (-1, 0), goes with facing 2, east. The two must be changed
    // together, or the talk key meets an empty cell.
    constexpr struct {
        TaPoint offset;
        int facing;
    } kSides[] = {{{0, 1}, 0}, {{-1, 0}, 2}, {{0, -1}, 4}, {{1, 0}, 6}};
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    const TaPoint at = character.GetCellPosition();
    // The sides are tried south, west, north, east, and the first free one is taken.
    for (const auto& side : kSides) {
        if (IsFreeFloor(map, at.x + side.offset.x, at.y + side.offset.y)) {
            auto& player = *static_cast<CActor*>(map.GetPlayer());
            map.PlaceObject(at.x + side.offset.x, at.y + side.offset.y, player);
            player.GetStatus().facing = static_cast<std::uint8_t>(side.facing);
            return;
        }
    }
    ADD_FAILURE() << "no free cell beside the character";
}

// The driver is a member and not a local of the test, so that it still lives in TearDown after a
// fatal assertion has left the test body.
class NpcPlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        // The picture needs the running driver, so it is taken before the reset; the driver is
        // null when the test ended before making one. The driver then goes before the base fixture
        // tears down its own part.
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }
    // Talks from the frame on, moves the cursor down and decides the choice.
    static void AddTalkKeys(PlayDriver::Options& options, std::uint32_t from, int down) {
        // With from = 300 and down = 1 the talk is pressed at 300, down at 320 and the decision at
        // 350. Down presses come 8 frames apart and last 2, so each is released before the next.
        // Four fit; a fifth would fall at from + 52, after the decision.
        HoldKey(options, kAttackKey, from, 2);
        for (int n = 0; n < down; ++n) {
            HoldKey(options, kDownKey, from + 20 + 8 * static_cast<std::uint32_t>(n), 2);
        }
        HoldKey(options, kAttackKey, from + 50, 2);
    }
    // The tests read -1 as no open menu. The result can be returned straight away because
    // OnGameThread has run the lambda by the time it comes back.
    int OpenMenu() {
        int type = -1;
        driver_->OnGameThread([&](CGameManager& game) { type = OpenMenuType(game); });
        return type;
    }
    // Matches a part of a line, so names and numbers around the text do not matter; a text split
    // over two log lines would not be found.
    bool LogSays(const std::string& text) {
        const std::vector<std::string> lines = driver_->BacklogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("npc-play-pictures");
    std::unique_ptr<PlayDriver> driver_;
};

TEST_F(NpcPlayTest, TheSmithForgesAChosenWeaponAndTheButlerJoinsAndParts) {
    std::filesystem::create_directories(pictures_);
    // The whole key schedule is fixed before the boot, so every check below has to stop between
    // the right two presses, and the player has to be placed before the talk at 300, 560 and 900.
    // Moving one key means moving the frames that depend on it.
    PlayDriver::Options options;
    AddTalkKeys(options, 300, 1);          // the smith: "装備を鍛える"
    HoldKey(options, kAttackKey, 420, 2);  // the first weapon of the list
    HoldKey(options, kAttackKey, 470, 2);  // yes
    AddTalkKeys(options, 560, 2);          // the butler: "一緒に行く"
    AddTalkKeys(options, 900, 2);          // the partner: "お別れする"
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    ASSERT_TRUE(driver_->RunUntilFrame(250));

    CEquipmentImpl* sword = nullptr;
    driver_->OnGameThread([&](CGameManager& game) {
        for (int type : {18, 50, 45, 58, 2, 30, 60}) {
            const CActor* character = CharacterOf(game, type);
            ASSERT_NE(character, nullptr) << type;
            EXPECT_EQ(character->GetStatus().category, eActorCategory::NonPlayer) << type;
            EXPECT_NE(character->GetEvent(eEventMode::Actor), nullptr) << type;
        }
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        sword = static_cast<CEquipmentImpl*>(GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 0));
        sword->Identify();
        // A correction of 0 gives a known start, so anything above 0 after the forging comes from
        // the smith. The pointer is kept for that check, which reads this same item.
        sword->SetCorrection(0);
        player.Inventory().AddItem(sword);
        FaceFromTheSouth(game, kVendra);
    });
    // Frame 330 lies between the down press at 320 and the decision at 350, while the choices are
    // still open.
    ASSERT_TRUE(driver_->RunUntilFrame(330));
    EXPECT_EQ(OpenMenu(), NpcMenu::kType);
    driver_->OnGameThread([&](CGameManager& game) {
        const auto* menu =
            static_cast<const NpcMenu*>(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu());
        // Compared as a whole, so an option too many fails as well as a missing one.
        EXPECT_EQ(menu->GetOptionMask(), NpcMenu::kTalk | NpcMenu::kService | NpcMenu::kJoin);
    });
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "smith-choices.png"));
    // The weapon is chosen at 420 and the yes pressed at 470, so the question is on screen here.
    ASSERT_TRUE(driver_->RunUntilFrame(440));
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "smith-question.png"));
    ASSERT_TRUE(driver_->RunUntilFrame(500));
    EXPECT_EQ(OpenMenu(), -1);
    driver_->OnGameThread([&](CGameManager&) { EXPECT_GT(sword->Correction(), 0) << "forged"; });
    EXPECT_TRUE(LogSays(Utf8(u8"攻撃力が"))) << testing::PrintToString(driver_->BacklogLines());

    driver_->OnGameThread([&](CGameManager& game) { FaceFromTheSouth(game, kDorveth); });
    // The choice to join is decided at frame 610. Starting from 500, the 300 frames allowed end at
    // 800 at the latest, which leaves the stop at 880 and the talk at 900 in reach.
    ASSERT_TRUE(RunUntil(
        *driver_,
        [](CGameManager& game) {
            const CActor* butler = CharacterOf(game, kDorveth);
            return butler != nullptr && butler->GetStatus().category == eActorCategory::Friend;
        },
        300))
        << "the butler joins";
    ASSERT_TRUE(driver_->RunUntilFrame(880));
    // As a partner he need not stand where he stood before, so his cell is looked up again shortly
    // before the talk at 900.
    driver_->OnGameThread([&](CGameManager& game) { FaceFromTheSouth(game, kDorveth); });
    ASSERT_TRUE(RunUntil(
        *driver_,
        [](CGameManager& game) {
            return CharacterOf(game, kDorveth)->GetStatus().category == eActorCategory::NonPlayer;
        },
        200))
        << "the butler parts";
    EXPECT_TRUE(LogSays(Utf8(u8"とわかれた"))) << testing::PrintToString(driver_->BacklogLines());
    driver_->OnGameThread([&](CGameManager& game) {
        // The category and the party list are separate state: he must be gone from the list as
        // well as being a non-player character again.
        const std::vector<IGameObj*>& party = game.GetDungeon()->GetMap()->GetParty();
        EXPECT_TRUE(std::none_of(party.begin(), party.end(), [](IGameObj* member) {
            return static_cast<CActor*>(member)->GetStatus().type == kDorveth;
        })) << "the butler left the party";
    });
    driver_->Shutdown();
}

TEST_F(NpcPlayTest, TheSealRemoverStoresASealedWeaponAndFlorielTakesOverAsThePlayer) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    AddTalkKeys(options, 300, 1);          // the seal remover: "印をはずす"
    HoldKey(options, kAttackKey, 420, 2);  // the weapon, the bag's only item
    HoldKey(options, kAttackKey, 470, 2);  // yes
    HoldKey(options, kAttackKey, 560, 2);  // Floriel: her one option asks at once
    HoldKey(options, kAttackKey, 600, 2);  // yes
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    ASSERT_TRUE(driver_->RunUntilFrame(250));
    CEquipmentImpl* sword = nullptr;
    driver_->OnGameThread([&](CGameManager& game) {
        for (int type : {kVantine, kFloriel}) {
            const CActor* character = CharacterOf(game, type);
            ASSERT_NE(character, nullptr) << type;
            EXPECT_NE(character->GetEvent(eEventMode::Actor), nullptr) << type;
        }
        auto& player = *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
        // The bag is emptied so that the press at 420 can land on nothing but the sealed sword,
        // and so that an empty bag afterwards proves the sword left it. The loop ends because
        // RemoveItem also takes the item out of the bag.
        while (!player.Inventory().Items().empty()) {
            GetDungeonItemManager()->RemoveItem(player.Inventory().Items().back(), false);
        }
        sword = static_cast<CEquipmentImpl*>(GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 0));
        sword->Identify();
        // If the seal is refused, the assertion leaves the lambda before the sword reaches the
        // bag. The same number 94 is looked up below as the kind of the orb.
        ASSERT_TRUE(sword->AddSeal(94));
        player.Inventory().AddItem(sword);
        FaceFromTheSouth(game, kVantine);
    });
    ASSERT_TRUE(driver_->RunUntilFrame(440));
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "seal-remover-question.png"));
    ASSERT_TRUE(driver_->RunUntilFrame(500));
    EXPECT_EQ(OpenMenu(), -1);
    driver_->OnGameThread([&](CGameManager& game) {
        // The weapon is matched by its pointer, so the very item must have moved; the orb, to
        // which the test holds no pointer, is matched by category and kind.
        const auto& entries = GetStorageItemManager()->Entries();
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const StorageDatum& entry) {
            return entry.item == sword;
        })) << "the weapon is in the warehouse";
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const StorageDatum& entry) {
            return entry.item->Category() == eItemCategory::Orb && entry.item->Kind() == 94;
        })) << "its seal as an orb";
        EXPECT_TRUE(
            static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer())->Inventory().Items().empty());
        FaceFromTheSouth(game, kFloriel);
    });
    // Between the talk at 560 and the yes at 600.
    ASSERT_TRUE(driver_->RunUntilFrame(590));
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "floriel-question.png"));
    ASSERT_TRUE(RunUntil(
        *driver_,
        [](CGameManager& game) {
            // CharacterOf passes over the player, so the type is read from the map's player. The
            // null check lets the wait go on through a frame without one.
            const auto* player = static_cast<const CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
            return player != nullptr && player->GetStatus().type == kFloriel;
        },
        120))
        << "Floriel is the player";
    driver_->Shutdown();
}

TEST_F(NpcPlayTest, TheCandidateOnTheSecondFloorJoinsWhenTalkedTo) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    WalkRightAndLeft(options, 1100);
    // Ten presses, from 1200 to 1560, stand in for a timed dialogue: they carry the talk forward
    // wherever it is. No down press is among them, so a menu gets the choice its cursor starts on.
    for (std::uint32_t frame = 1200; frame < 1600; frame += 40) {
        HoldKey(options, kAttackKey, frame, 2);
    }
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(EnterFirstDungeon(*driver_));
    // Floors count from 0, so 1 is the second floor.
    ASSERT_TRUE(PlayDownToFloor(*driver_, 1, 600)) << "the second floor";
    // A slower descent would run into the frames planned for the meeting. Stopping at 1150 then
    // leaves 50 frames to place the player before the first press at 1200.
    ASSERT_LT(driver_->FramesRun(), 1100u);
    ASSERT_TRUE(driver_->RunUntilFrame(1150));
    driver_->OnGameThread([](CGameManager& game) {
        const CActor* gwenna = CharacterOf(game, kGwenna);
        ASSERT_NE(gwenna, nullptr) << "the candidate stands on the floor";
        EXPECT_EQ(gwenna->GetStatus().category, eActorCategory::NonPlayer);
        const EventRecord* event = gwenna->GetEvent(eEventMode::Actor);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->type, eEventType::Partner);
        // The cells around her are not known beforehand on a dungeon floor, so a free side is
        // searched for instead of taking the south.
        FaceFromAFreeSide(game, *gwenna);
    });
    // The 400 frames allowed run from 1150 to 1550 and cover nine of the presses, the last at
    // 1520.
    ASSERT_TRUE(RunUntil(
        *driver_,
        [](CGameManager& game) {
            const CActor* gwenna = CharacterOf(game, kGwenna);
            return gwenna != nullptr && gwenna->GetStatus().category == eActorCategory::Friend;
        },
        400))
        << "Gwenna joins";
    EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / "candidate-joined.png"));
    driver_->Shutdown();
}

}  // namespace
