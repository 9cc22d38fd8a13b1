// The party menus played headless: the route challenge's party organisation chooses who sets out; in
// the first dungeon, entered from the base's stairs, the tactics
// panel gives the whole party one order and takes it back; the cross menu's left chooses a partner
// on the face strip and steps its own tactic, and its page puts an accessory found in the player's bag
// on the partner and attaches a skill orb to it. The pictures go to "party-play-pictures/"
// in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "dungeon/route/ResultRecord.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/EventRecord.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RestingPlayer.h"
#include "support/Utf8.h"
#include "ui/flow/ExtraRouteMenu.h"
#include "ui/flow/ResultSummaryMenu.h"
#include "ui/party/OperationSelectMenu.h"
#include "ui/party/PartnerCrossMenu.h"
#include "ui/party/PartnerMenu.h"
#include "ui/party/PartnerOrganizationMenu.h"
#include "ui/party/PartnerPlacementMenu.h"
#include "ui/party/PartnerSaveMenu.h"
#include "ui/party/PartnerSelectMenu.h"
#include "ui/party/ResultPartnerMenus.h"
#include "ui/party/StrongholdPartnerMenu.h"

namespace {

constexpr int kTacticsKey = 1;  // virtual button 9
constexpr int kUpKey = 120;
constexpr int kDownKey = 125;
constexpr int kDecideKey = kAttackKey;  // virtual button 5
constexpr int kMenuKey = 30;            // virtual button 4
constexpr int kCancelKey = 29;          // virtual button 6
constexpr int kFinishKey = 17;          // virtual button 13
constexpr int kSavePresetKey = 15;      // virtual button 8
constexpr int kLoadPresetKey = 16;      // virtual button 10
constexpr int kStorageViewKey = 44;     // virtual button 7
constexpr std::uint32_t kStairsFrom = 200;
constexpr std::uint32_t kFloorKeys = 560;

struct PartyTactics {
    int player = -1;
    std::vector<int> partners;
    bool shared = false;
};

PartyTactics TacticsOf(PlayDriver& driver) {
    PartyTactics tactics;
    driver.OnGameThread([&tactics](CGameManager& game) {
        CDungeon& dungeon = *game.GetDungeon();
        tactics.player = static_cast<CActor*>(dungeon.GetMap()->GetPlayer())->GetStatus().tactics;
        for (IGameObj* member : dungeon.GetMap()->GetParty()) {
            tactics.partners.push_back(static_cast<CActor*>(member)->GetStatus().tactics);
        }
        tactics.shared = dungeon.SharesTactics();
    });
    return tactics;
}

int CurrentMenu(PlayDriver& driver) {
    int type = -1;
    driver.OnGameThread([&type](CGameManager& game) { type = CurrentMenuType(game); });
    return type;
}

// Game thread: the visit's menu of the class.
template <typename MenuClass>
const MenuClass& MenuOf(CGameManager& game) {
    return static_cast<const MenuClass&>(
        *game.GetDungeon()->GetMenus()->GetManager().GetMenu(MenuClass::kType));
}

// With the keys given, enters dungeon 1 by the base's stairs early enough for the keys pressed on its
// floor from `kFloorKeys` on.
::testing::AssertionResult EnterBeforeTheFloorKeys(PlayDriver& driver) {
    if (!EnterFirstDungeonByStairs(driver, kStairsFrom)) {
        return ::testing::AssertionFailure() << "dungeon 1's floor did not play";
    }
    if (driver.FramesRun() >= kFloorKeys - 20) {
        return ::testing::AssertionFailure() << "the floor played at frame " << driver.FramesRun();
    }
    return ::testing::AssertionSuccess();
}

// The keys up onto the base terminal and into its partner settings.
void AddTerminalKeys(PlayDriver::Options& options) {
    HoldKey(options, kUpKey, 150, 80);
    HoldKey(options, kDecideKey, 350, 2);  // the partner settings
}

// Boots the game and, once the base plays, lets the player have met the character of the type.
::testing::AssertionResult BootHavingMet(PlayDriver& driver, int type) {
    if (!driver.Boot() || !driver.RunUntilFrame(140)) {
        return ::testing::AssertionFailure() << "the base did not play";
    }
    driver.OnGameThread([type](CGameManager& game) { game.GetProgress().GetOrAddActorEntry(type); });
    return ::testing::AssertionSuccess();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A non-player character of the type that offers to join the party when talked to.
std::function<bool(const CActor*)> StandsOffering(int type) {
    return [type](const CActor* actor) {
        const EventRecord* event = actor->GetEvent(0);
        return actor->GetStatus().type == type && actor->GetStatus().category == eActorCategory::NonPlayer &&
               event != nullptr && event->type == eEventType::Partner;
    };
}

class PartyPlayTest : public BuiltGamePlay {
protected:
    const std::filesystem::path pictures_ = std::filesystem::absolute("party-play-pictures");
};

// Button 9 opens the panel, up orders everyone to follow and names it in the log, and the menu
// button in the panel gives each partner its own order back.
TEST_F(PartyPlayTest, TheTacticsPanelOrdersThePartyToFollowAndTakesTheOrderBack) {
    PlayDriver::Options options;
    AddStairsTourKeys(options, kStairsFrom);
    HoldKey(options, kTacticsKey, kFloorKeys, 3);
    HoldKey(options, kUpKey, kFloorKeys + 40, 3);
    HoldKey(options, kTacticsKey, kFloorKeys + 100, 3);
    HoldKey(options, kMenuKey, kFloorKeys + 140, 3);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterBeforeTheFloorKeys(driver));
    const PartyTactics before = TacticsOf(driver);
    ASSERT_FALSE(before.partners.empty()) << "dungeon 1 starts with a partner";

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 20));
    EXPECT_EQ(CurrentMenu(driver), COperationSelectMenu::kType);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tactics-panel.png"));

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 80));
    const PartyTactics ordered = TacticsOf(driver);
    EXPECT_EQ(ordered.player, 0);
    EXPECT_EQ(ordered.partners, std::vector<int>(before.partners.size(), 0));
    EXPECT_TRUE(ordered.shared);
    EXPECT_TRUE(HasLine(driver.BacklogLines(), Utf8(u8"はパートナー全員に『同行』の指示を出した")));

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 200));
    const PartyTactics restored = TacticsOf(driver);
    EXPECT_EQ(restored.partners, before.partners) << "each partner's own order again";
    EXPECT_FALSE(restored.shared);
    EXPECT_TRUE(HasLine(driver.BacklogLines(), Utf8(u8"全体さくせんの指示前の個別さくせんに戻った！")));
}

// The cross menu's left opens the partner selection on the first partner; down steps its own
// order, kept in its character's entry, and cancel leaves.
TEST_F(PartyPlayTest, TheCrossMenusLeftChoosesAPartnerWhoseOwnTacticDownSteps) {
    PlayDriver::Options options;
    AddStairsTourKeys(options, kStairsFrom);
    HoldKey(options, kMenuKey, kFloorKeys, 30);
    HoldKey(options, kLeftKey, kFloorKeys + 20, 3);
    HoldKey(options, kDownKey, kFloorKeys + 60, 3);
    HoldKey(options, kCancelKey, kFloorKeys + 100, 3);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterBeforeTheFloorKeys(driver));
    const PartyTactics before = TacticsOf(driver);
    ASSERT_FALSE(before.partners.empty());

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 50));
    EXPECT_EQ(CurrentMenu(driver), CPartnerSelectMenu::kType);
    driver.OnGameThread([](CGameManager& game) {
        const auto& select = MenuOf<CPartnerSelectMenu>(game);
        EXPECT_EQ(select.GetCursor(), 0);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "partner-selection.png"));

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 140));
    EXPECT_EQ(CurrentMenu(driver), -1) << "cancel leaves";
    const PartyTactics stepped = TacticsOf(driver);
    EXPECT_EQ(stepped.partners[0], (before.partners[0] + 1) % 4);
    driver.OnGameThread([&stepped](CGameManager& game) {
        const auto& partner = static_cast<const CActor&>(*game.GetDungeon()->GetMap()->GetParty().front());
        const ActorEntry* entry = game.GetProgress().FindActorEntry(partner.GetStatus().type);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->tactic, stepped.partners[0]) << "kept as the partner's own order";
    });
}

// Selection, page, list: an accessory carried by the player is put on the first partner, then a
// skill orb is attached to it; cancel twice leaves.
TEST_F(PartyPlayTest, ThePartnersPageEquipsACarriedAccessoryAndAttachesASkillOrbToIt) {
    constexpr std::uint32_t kPage = kFloorKeys + 50;
    PlayDriver::Options options;
    AddStairsTourKeys(options, kStairsFrom);
    HoldKey(options, kMenuKey, kFloorKeys, 30);
    HoldKey(options, kLeftKey, kFloorKeys + 20, 3);
    for (const std::uint32_t at : {0u, 20u, 40u, 50u, 70u, 90u, 100u}) {
        HoldKey(options, kDecideKey, kPage + at, 3);
    }
    HoldKey(options, kCancelKey, kPage + 140, 3);
    HoldKey(options, kCancelKey, kPage + 160, 3);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterBeforeTheFloorKeys(driver));
    IItemImpl* accessory = nullptr;
    driver.OnGameThread([&accessory](CGameManager& game) {
        CDungeon& dungeon = *game.GetDungeon();
        auto& player = *static_cast<CActor*>(dungeon.GetMap()->GetPlayer());
        auto& partner = *static_cast<CActor*>(dungeon.GetMap()->GetParty().front());
        partner.UnequipAmulet(true);
        accessory = player.AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Amulet, 38));
        player.AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Orb, 189));
    });
    ASSERT_NE(accessory, nullptr);

    ASSERT_TRUE(driver.RunUntilFrame(kPage + 35));
    EXPECT_EQ(CurrentMenu(driver), CPartnerMenu::kType);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "partner-page-list.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kPage + 130));
    driver.OnGameThread([accessory](CGameManager& game) {
        const auto& partner = static_cast<const CActor&>(*game.GetDungeon()->GetMap()->GetParty().front());
        EXPECT_EQ(partner.GetEquipment(SlotAmulet), accessory) << "the partner wears the accessory";
        EXPECT_TRUE(accessory->HasSeal(189)) << "the skill is attached to it";
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "partner-page.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kPage + 200));
    EXPECT_EQ(CurrentMenu(driver), -1);
}

// Facing the partner board north of the first room, the talk and the menu button go down together:
// the board's event opens the partner cross menu, grey while no partner stands at the base, and
// letting go of the menu button closes it.
TEST_F(PartyPlayTest, ThePartnerBoardTalkedToWithTheMenuButtonHeldOpensThePartnerCross) {
    constexpr std::uint32_t kTalk = kStairsFrom + 20;
    PlayDriver::Options options;
    HoldKey(options, kDecideKey, kTalk, 3);
    HoldKey(options, kMenuKey, kTalk, 30);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(RunUntil(driver, PlaysFloorOf(0), 600));
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom));
    driver.OnGameThread([](CGameManager& game) { StandFacingNorth(game, 4, 2); });
    ASSERT_TRUE(driver.RunUntilFrame(kTalk + 20));
    EXPECT_EQ(CurrentMenu(driver), CPartnerCrossMenu::kType);
    driver.OnGameThread([](CGameManager& game) {
        const auto& cross = MenuOf<CPartnerCrossMenu>(game);
        EXPECT_TRUE(cross.IsPartyAble()) << "Solvina, who joined at the first visit, stands at the base";
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "partner-cross.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kTalk + 60));
    EXPECT_EQ(CurrentMenu(driver), -1) << "closed once the menu button is let go";
}

// The first route's challenge screen opens the party organisation with the route's limit; the first
// character met joins Solvina (who joined at the first visit), finishing goes back to the challenge,
// and the run sets out with that party.
TEST_F(PartyPlayTest, TheChallengesOrganisationChoosesThePartyThatSetsOut) {
    static constexpr int kChosen = 30;
    PlayDriver::Options options;
    HoldKey(options, kRightKey, kStairsFrom, 10);
    HoldKey(options, kDecideKey, kStairsFrom + 40, 3);   // the route list: the first route
    HoldKey(options, kMenuKey, kStairsFrom + 80, 3);     // the challenge: the party organisation
    HoldKey(options, kDecideKey, kStairsFrom + 120, 3);  // the first character met joins
    HoldKey(options, kFinishKey, kStairsFrom + 150, 3);
    HoldKey(options, kDecideKey, kStairsFrom + 190, 3);  // the challenge again: set out
    HoldKey(options, kDecideKey, kStairsFrom + 230, 3);  // yes
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(StandBesideBaseStairs(driver, kStairsFrom));
    driver.OnGameThread([](CGameManager& game) {
        game.GetProgress().GetOrAddActorEntry(kChosen);
        ResultRecord cleared;  // the first route cleared once, for its best time and score
        cleared.route = 0;
        cleared.outcome = 1;
        cleared.score = 4321;
        cleared.playTime = 3725;
        cleared.player.actorType = 40;
        const RouteTable& routes = game.GetDungeon()->GetRoutes();
        game.GetRouteRankings().Insert(cleared, routes.Count() - routes.GetBeginId());
    });
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom + 70));
    ASSERT_EQ(CurrentMenu(driver), ExtraRouteMenu::kType);
    driver.OnGameThread([](CGameManager& game) {
        const auto& challenge = MenuOf<ExtraRouteMenu>(game);
        EXPECT_EQ(challenge.GetBest().time, "1時間 2分 5秒");
        EXPECT_EQ(challenge.GetBest().score, "4321点");
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "challenge.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom + 110));
    ASSERT_EQ(CurrentMenu(driver), CPartnerOrganizationMenu::kType);
    driver.OnGameThread([](CGameManager& game) {
        const auto& organisation = MenuOf<CPartnerOrganizationMenu>(game);
        EXPECT_EQ(organisation.GetLimit(), 3) << "the first route's limit";
    });
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom + 140));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "organisation-grid.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom + 180));
    EXPECT_EQ(CurrentMenu(driver), ExtraRouteMenu::kType) << "finishing goes back to the challenge";
    driver.OnGameThread([](CGameManager& game) {
        EXPECT_EQ(game.GetProgress().partyTypes, (std::vector<std::uint16_t>{eActorType::Solvina, kChosen}));
    });
    ASSERT_TRUE(RunUntil(driver, PlaysFloorOf(2), 900));
    driver.OnGameThread([](CGameManager& game) {
        const auto& party = game.GetDungeon()->GetMap()->GetParty();
        std::vector<int> types;
        for (const IGameObj* partner : party) {
            types.push_back(static_cast<const CActor*>(partner)->GetStatus().type);
        }
        EXPECT_EQ(types, (std::vector<int>{eActorType::Solvina, kChosen})) << "sets out with it";
    });
}

// The first dungeon given up: once the result screen shows everything, decide opens the run's party
// on the library grid (the player first) and decide again the player's page; cancel twice goes back
// to the result screen.
TEST_F(PartyPlayTest, TheResultScreenShowsTheRunsPartyAndEachCharactersPage) {
    constexpr int kEndButton = 7;
    constexpr int kDecideButton = 5;
    constexpr int kCancelButton = 6;
    RestingPlayer resting;  // made before the driver, it outlives the game
    PlayDriver::Options options;
    AddStairsTourKeys(options, kStairsFrom);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterFirstDungeonByStairs(driver, kStairsFrom));
    driver.OnGameThread([&resting](CGameManager& game) {
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::GiveUp);
        resting.Hold(*game.GetVirtualKeys());
    });
    const auto press = [&driver, &resting](int button) {
        driver.OnGameThread(
            [&resting, button](CGameManager& game) { resting.HoldOnly(*game.GetVirtualKeys(), button); });
        driver.RunUntilFrame(driver.FramesRun() + 2);
        driver.OnGameThread([&resting](CGameManager&) { resting.Release(); });
        driver.RunUntilFrame(driver.FramesRun() + 10);
    };
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return ResultScreenStep(game) == 1; }, 600));
    press(kEndButton);  // everything shown at once
    press(kDecideButton);
    ASSERT_EQ(CurrentMenu(driver), CResultPartnerSelectMenu::kType);
    driver.OnGameThread([](CGameManager& game) {
        const auto& select = MenuOf<CResultPartnerSelectMenu>(game);
        ASSERT_NE(select.GetRecord(), nullptr);
        EXPECT_EQ(select.GetMembers().front(), 0) << "the player first";
        EXPECT_EQ(select.GetMembers().size(), select.GetRecord()->partners.size() + 1);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "result-party.png"));
    press(kDecideButton);
    ASSERT_EQ(CurrentMenu(driver), CResultPartnerMenu::kType);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "result-partner-page.png"));
    press(kCancelButton);
    press(kCancelButton);
    EXPECT_EQ(CurrentMenu(driver), CResultSummaryMenu::kType);
}

// Up onto the base terminal, its partner settings, the placement: the first character met is placed
// and, once finished, stands at the base, offering to join when talked to.
TEST_F(PartyPlayTest, TheTerminalsPlacementStandsAPlacedCharacterAtTheBase) {
    static constexpr int kPlaced = 87;  // not one of the base's service characters
    PlayDriver::Options options;
    AddTerminalKeys(options);
    HoldKey(options, kDownKey, 430, 2);  // the placement, once the services show
    HoldKey(options, kDecideKey, 460, 2);
    HoldKey(options, kDecideKey, 500, 2);  // the first character met is placed
    HoldKey(options, kFinishKey, 530, 2);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(BootHavingMet(driver, kPlaced));
    ASSERT_TRUE(driver.RunUntilFrame(490));
    ASSERT_EQ(CurrentMenu(driver), CPartnerPlacementMenu::kType);
    ASSERT_TRUE(driver.RunUntilFrame(520));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "placement-grid.png"));
    ASSERT_TRUE(driver.RunUntilFrame(590));
    EXPECT_EQ(CurrentMenu(driver), -1);
    driver.OnGameThread([](CGameManager& game) {
        EXPECT_EQ(game.GetProgress().placementTypes, std::vector<std::uint16_t>{kPlaced});
        const std::vector<CActor*> actors = GetActorWorld().GetActors();
        EXPECT_TRUE(std::any_of(actors.begin(), actors.end(), StandsOffering(kPlaced)))
            << "the placed character stands at the base, offering to join";
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "placed-at-base.png"));
}

// A new game's first base visit lets Solvina join, wearing a corsage; a party the player then empties
// stays empty on the run and at the next visit.
TEST_F(PartyPlayTest, SolvinaJoinsAtTheFirstVisitOnlyAndAnEmptiedPartyStaysEmpty) {
    PlayDriver::Options options;
    WalkRightAndLeft(options, 2400);  // turns pass, so that the requests are read
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(driver.Boot());
    const auto playsFloorOf = [&driver](int dungeonIndex) {
        return RunUntil(driver, PlaysFloorOf(dungeonIndex), 900);
    };
    const auto setOutTo = [&driver](int dungeonIndex) {
        driver.OnGameThread(
            [dungeonIndex](CGameManager& game) { game.GetProgress().head.dungeon_index = dungeonIndex; });
        return RequestUntil(driver, eGameFlags::NextDungeon, PlaysFloorOf(dungeonIndex), 900);
    };
    const auto partyTypesOnFloor = [&driver] {
        std::vector<int> types;
        driver.OnGameThread([&types](CGameManager& game) {
            for (const IGameObj* partner : game.GetDungeon()->GetMap()->GetParty()) {
                const auto& actor = *static_cast<const CActor*>(partner);
                types.push_back(actor.GetStatus().type);
                EXPECT_TRUE(actor.Amulet() != nullptr && actor.Amulet()->Kind() == eAmuletType::Corsage);
            }
        });
        return types;
    };
    ASSERT_TRUE(playsFloorOf(0));
    EXPECT_EQ(partyTypesOnFloor(), std::vector<int>{eActorType::Solvina}) << "she joins at the first visit";
    driver.OnGameThread(EmptyTheParty);
    ASSERT_TRUE(setOutTo(2));
    EXPECT_TRUE(partyTypesOnFloor().empty()) << "the emptied party sets out empty";
    ASSERT_TRUE(setOutTo(0));
    EXPECT_TRUE(partyTypesOnFloor().empty()) << "nobody joins at a later visit";
    driver.OnGameThread([](CGameManager& game) { EXPECT_TRUE(game.GetProgress().partyTypes.empty()); });
}

// A character on the placement list stands at the base when the player comes home from a run.
TEST_F(PartyPlayTest, APlacedCharacterStandsAtTheBaseAtTheNextVisit) {
    static constexpr int kPlaced = 87;
    PlayDriver::Options options;
    WalkRightAndLeft(options, 1800);  // turns pass, so that the requests are read
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterFirstDungeon(driver));
    driver.OnGameThread([](CGameManager& game) {
        game.GetProgress().GetOrAddActorEntry(kPlaced);
        game.GetProgress().placementTypes = {kPlaced};
        game.GetProgress().head.dungeon_index = 0;
    });
    ASSERT_TRUE(RequestUntil(driver, eGameFlags::NextDungeon, PlaysFloorOf(0), 900));
    driver.OnGameThread([](CGameManager&) {
        const std::vector<CActor*> actors = GetActorWorld().GetActors();
        EXPECT_EQ(std::count_if(actors.begin(), actors.end(), StandsOffering(kPlaced)), 1);
    });
}

// Up onto the base terminal, its partner settings, the organisation: the first character met joins,
// the party is saved into the first preset, which is renamed; the character leaves again, the preset
// is loaded back and finishing sets out with it.
TEST_F(PartyPlayTest, TheOrganisationSavesRenamesAndLoadsBackAPartyPreset) {
    static constexpr int kChosen = 30;
    PlayDriver::Options options;
    AddTerminalKeys(options);
    HoldKey(options, kDecideKey, 460, 2);  // the organisation, once the services show
    HoldKey(options, kDecideKey, 500, 2);  // the first character met joins
    HoldKey(options, kSavePresetKey, 530, 2);
    HoldKey(options, kDecideKey, 570, 2);  // the empty first slot is written at once
    HoldKey(options, kFinishKey, 600, 2);  // its name entered: the first character becomes "あ"
    HoldKey(options, kDecideKey, 630, 2);
    HoldKey(options, kFinishKey, 660, 2);
    HoldKey(options, kCancelKey, 700, 2);  // back to the organisation
    HoldKey(options, kDecideKey, 740, 2);  // the character leaves
    HoldKey(options, kLoadPresetKey, 770, 2);
    HoldKey(options, kDecideKey, 810, 2);  // "このパーティ編成を読み込みますか？"
    HoldKey(options, kDecideKey, 850, 2);  // yes: back to the organisation with the party loaded
    HoldKey(options, kFinishKey, 900, 2);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(BootHavingMet(driver, kChosen));
    ASSERT_TRUE(driver.RunUntilFrame(520));
    ASSERT_EQ(CurrentMenu(driver), CPartnerOrganizationMenu::kType);
    ASSERT_TRUE(driver.RunUntilFrame(590));
    ASSERT_EQ(CurrentMenu(driver), CPartnerSaveMenu::kType);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "presets.png"));
    ASSERT_TRUE(driver.RunUntilFrame(650));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "preset-name-input.png"));
    ASSERT_TRUE(driver.RunUntilFrame(830));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "preset-load-question.png"));
    ASSERT_TRUE(driver.RunUntilFrame(880));
    EXPECT_EQ(CurrentMenu(driver), CPartnerOrganizationMenu::kType) << "a load goes back at once";
    ASSERT_TRUE(driver.RunUntilFrame(960));
    EXPECT_EQ(CurrentMenu(driver), -1);
    driver.OnGameThread([](CGameManager& game) {
        const GameData& progress = game.GetProgress();
        ASSERT_GE(progress.partyPresets.size(), 44u);
        EXPECT_EQ(progress.partyPresets[0].members,
                  (std::vector<std::uint16_t>{eActorType::Solvina, kChosen}));
        EXPECT_EQ(progress.partyPresets[0].name, "あーティー０１")
            << "renamed (the entry holds two-byte characters)";
        EXPECT_EQ(progress.partyTypes, (std::vector<std::uint16_t>{eActorType::Solvina, kChosen}))
            << "the loaded party";
    });
}

// Up onto the base terminal, its partner settings, the organisation: button 4 opens the page of the
// character under the cursor, whose accessory list turns to the warehouse, where an amulet is chosen
// as the character's kept accessory; cancel goes back to the organisation.
TEST_F(PartyPlayTest, TheOrganisationsCharacterPageKeepsAnAmuletFromTheWarehouse) {
    static constexpr int kChosen = 30;
    PlayDriver::Options options;
    AddTerminalKeys(options);
    HoldKey(options, kDecideKey, 460, 2);  // the organisation, once the services show
    HoldKey(options, kMenuKey, 500, 2);    // the page of the first character met
    HoldKey(options, kDecideKey, 540, 2);  // the accessory list over the bag
    HoldKey(options, kStorageViewKey, 570, 2);
    HoldKey(options, kDecideKey, 610, 2);  // the warehouse's amulet, confirmed
    HoldKey(options, kDecideKey, 640, 2);
    HoldKey(options, kCancelKey, 700, 2);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(BootHavingMet(driver, kChosen));
    driver.OnGameThread([](CGameManager&) {
        GetStorageItemManager()->AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Amulet, 38));
    });
    ASSERT_TRUE(driver.RunUntilFrame(530));
    ASSERT_EQ(CurrentMenu(driver), CStrongholdPartnerMenu::kType);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "base-partner-page.png"));
    ASSERT_TRUE(driver.RunUntilFrame(600));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "base-partner-storage-list.png"));
    ASSERT_TRUE(driver.RunUntilFrame(680));
    driver.OnGameThread([](CGameManager& game) {
        (void)game;
        const IItemImpl* kept = GetStorageItemManager()->AccessoryOf(kChosen);
        ASSERT_NE(kept, nullptr) << "the warehouse keeps it for the character";
        EXPECT_EQ(kept->Kind(), 38);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "base-partner-kept.png"));
    ASSERT_TRUE(driver.RunUntilFrame(720));
    EXPECT_EQ(CurrentMenu(driver), CPartnerOrganizationMenu::kType);
}

}  // namespace
