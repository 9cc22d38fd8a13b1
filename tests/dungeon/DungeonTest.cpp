// The dungeon run controller of the dungeon scene, over the whole game started on the test's thread
// with the data set's home base.
#include "dungeon/Dungeon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameManager.h"
#include "map/MiniMap.h"
#include "script/enums/ItemEnums.h"
#include "support/FloorPartyFixture.h"
#include "support/GameFolder.h"
#include "ui/flow/SuspendMenu.h"

namespace {

using Talos::Graphics::TextureCacheEntry;

class DungeonTest : public RealGameTest {
protected:
    // The first frame makes the dungeon scene with its run controller.
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(RunFrames(1));
        dungeon = game.GetDungeon();
        ASSERT_NE(dungeon, nullptr);
    }

    bool RevealFloor(CDungeon& visit) {
        return RunVisitUntil(visit, [&visit] { return visit.IsFloorReady(); });
    }

    const TextureCacheEntry* MapChips() const {
        return dungeon->GetResources()->GetSlot(DungeonResources::kFloorMapChipSlot);
    }

    CDungeon* dungeon = nullptr;
};

TEST_F(DungeonTest, TheFirstFloorIsBuiltAroundThePlayersStartAndRevealedAfterTheLoadingScreen) {
    // The first frame builds the floor and fades the loading screen in.
    EXPECT_FALSE(dungeon->IsFloorReady());
    EXPECT_EQ(dungeon->GetPhase(), CDungeon::kFloorBegin);
    EXPECT_EQ(game.GetFade().state, ScreenFade::kFadingIn);
    game.GetRenderQueue()->Clear();
    dungeon->Draw();
    EXPECT_EQ(game.GetRenderQueue()->Size(), 1u);  // the loading screen alone
    const FloorDesc& floor = dungeon->GetResources()->GetPackage().GetFloorDesc();
    EXPECT_EQ(dungeon->GetMap()->GetWidth(), floor.width);
    EXPECT_FALSE(dungeon->GetMap()->GetLayers().empty());
    EXPECT_FLOAT_EQ(dungeon->GetCamera().GetCentre()[0], floor.playerX * 100 + 50.0f);
    EXPECT_FLOAT_EQ(dungeon->GetCamera().GetCentre()[1], floor.playerY * 100 + 50.0f);
    ASSERT_NE(MapChips(), nullptr);
    EXPECT_GT(MapChips()->GetCount(), 0u);

    ASSERT_TRUE(RunFrames(120));
    EXPECT_TRUE(dungeon->IsFloorReady());
    EXPECT_TRUE(game.GetFade().IsClear());
    EXPECT_EQ(dungeon->GetPhase(), CDungeon::kFloorPlay);
}

TEST_F(DungeonTest, EachFrameQueuesTheVisibleLayersTheObjectPassesAndTheInterfacePass) {
    ASSERT_TRUE(RunFrames(120));
    const auto& layers = dungeon->GetMap()->GetLayers();
    const auto visible =
        std::count_if(layers.begin(), layers.end(), [](const CLayer& layer) { return layer.visible; });
    // The objects, their pop-ups and the screen effects are three passes.
    EXPECT_EQ(game.GetRenderQueue()->Size(), static_cast<std::size_t>(visible) + 3 + 1);
}

TEST_F(DungeonTest, TheFloorBannerSweepsInOnlyOnTheFloorsOfARoute) {
    using Talos::Graphics::CFloorAnnounce;
    EXPECT_EQ(dungeon->GetPresentations()->GetBanner().GetState(), CFloorAnnounce::kIdle);

    game.GetProgress().head.dungeon_index = 2;  // the first route
    CDungeon route(game);
    ASSERT_TRUE(route.Init());
    ASSERT_TRUE(route.SetupDungeon());
    game.GetFade().Clear();
    ASSERT_TRUE(RevealFloor(route));
    const CFloorAnnounce& banner = route.GetPresentations()->GetBanner();
    EXPECT_EQ(banner.GetState(), CFloorAnnounce::kRunning);
    EXPECT_EQ(banner.GetParameters()[4], 1);    // floor 1
    EXPECT_EQ(banner.GetParameters()[10], 98);  // the first route's notice
    // The banner's pass is queued while it shows, and no longer once it has gone idle.
    const auto queued = [this, &route] {
        game.GetRenderQueue()->Clear();
        route.Draw();
        return game.GetRenderQueue()->Size();
    };
    const std::size_t showing = queued();
    route.GetPresentations()->GetBanner().Update(10);
    route.GetPresentations()->GetBanner().Update(0);
    EXPECT_EQ(queued() + 1, showing);
}

TEST_F(DungeonTest, PlayTimeCountsWholeSecondsOnlyOnceTheFloorIsReady) {
    CDungeon fresh(game);
    ASSERT_TRUE(fresh.Init());
    ASSERT_TRUE(fresh.SetupDungeon());
    // While the screen fades, the floor begin waits and the floor is not ready.
    game.GetFade().Start(ScreenFade::kFadingOut, 60, 0, 0, 0);
    fresh.Update(2.5f);
    EXPECT_FALSE(fresh.IsFloorReady());
    EXPECT_EQ(fresh.GetRecord().play_time, 0u);

    game.GetFade().Clear();
    const std::uint64_t before = game.GetProgress().GetCurrentPlayerRecord().play_time;
    ASSERT_TRUE(RevealFloor(fresh));  // counted from the frame that showed it: 1/60 s
    EXPECT_EQ(fresh.GetRecord().play_time, 0u);
    for (int frame = 0; frame < 3; ++frame) {
        fresh.Update(0.4f);
    }
    EXPECT_EQ(fresh.GetRecord().play_time, 1u);
    fresh.Update(0.8f);  // the 0.2 s left over and 0.8 s more
    EXPECT_EQ(fresh.GetRecord().play_time, 2u);
    EXPECT_EQ(game.GetProgress().GetCurrentPlayerRecord().play_time, before + 2);
}

TEST_F(DungeonTest, TheMapChipsAreReleasedWithTheDeviceAndLoadedAgainAfterItsReset) {
    ASSERT_NE(MapChips()->TryGetTexture(0), nullptr);
    dungeon->OnDeviceLost();
    EXPECT_EQ(MapChips()->TryGetTexture(0), nullptr);
    dungeon->OnDeviceReset();
    EXPECT_NE(MapChips()->TryGetTexture(0), nullptr);
}

// The portraits are a menu's picture: loaded when first asked for, ready on that frame, given back
// once unasked for a while and loaded again when asked again; none is loaded while the device is lost.
TEST_F(DungeonTest, OnDemandPicturesAreLoadedWhenAskedAndGivenBackOnceUnasked) {
    constexpr int kPortraits = 9;
    constexpr float kWait = DungeonResources::kUnaskedSecondsBeforeRelease;
    DungeonResources& resources = *dungeon->GetResources();
    EXPECT_TRUE(resources.HoldsSlot(DungeonResources::kWindowSkinSlot));
    EXPECT_FALSE(resources.HoldsSlot(kPortraits));
    ASSERT_NE(resources.GetSlot(kPortraits), nullptr);
    EXPECT_NE(resources.GetSlot(kPortraits)->TryGetTexture(0), nullptr);

    resources.ReleaseUnaskedPictures(kWait * 0.75f);
    resources.GetSlot(kPortraits);  // asked again: the count starts over
    resources.ReleaseUnaskedPictures(kWait * 0.75f);
    EXPECT_TRUE(resources.HoldsSlot(kPortraits));
    resources.ReleaseUnaskedPictures(kWait * 0.5f);
    EXPECT_FALSE(resources.HoldsSlot(kPortraits));
    EXPECT_TRUE(resources.HoldsSlot(DungeonResources::kWindowSkinSlot));  // kept by its users

    dungeon->OnDeviceLost();
    EXPECT_EQ(resources.GetSlot(kPortraits), nullptr);
    dungeon->OnDeviceReset();
    ASSERT_NE(resources.GetSlot(kPortraits), nullptr);
    EXPECT_NE(resources.GetSlot(kPortraits)->TryGetTexture(0), nullptr);
}
// A picture first asked for while a frame is being drawn is loaded there, inside the scene that holds
// the device, so that the frame draws it.
TEST_F(DungeonTest, APictureFirstAskedForWhileAFrameIsDrawnIsInThatFrame) {
    constexpr int kPortraits = 9;
    DungeonResources& resources = *dungeon->GetResources();
    ASSERT_FALSE(resources.HoldsSlot(kPortraits));
    Talos::Graphics::ITalosRenderer& renderer = *game.GetRenderer();
    ASSERT_FALSE(Talos::Graphics::TaFailed(renderer.BeginScene()));
    const TextureCacheEntry* portraits = resources.GetSlot(kPortraits);
    const bool drawn = portraits != nullptr && portraits->TryGetTexture(0) != nullptr;
    EXPECT_FALSE(Talos::Graphics::TaFailed(renderer.EndScene()));
    EXPECT_TRUE(drawn);
}
// The status panel, the faces and the cross menu read the floor's player and partners through the
// party the run hands to the menus; without one there is no panel.
TEST_F(DungeonTest, TheMenusReadTheFloorsPlayerAndPartners) {
    DungeonMenus& menus = *dungeon->GetMenus();
    // The floor's own player until another party is handed over.
    EXPECT_TRUE(menus.GetHudView().has_value());
    const FloorDesc& floor = dungeon->GetResources()->GetPackage().GetFloorDesc();
    TestFloorParty party(*dungeon->GetMap(), 18, 3, {floor.playerX, floor.playerY}, {19, 24});
    party.Partner(0).GetStatus().hitPoints = 0;
    menus.SetParty(&party);
    game.GetProgress().head.money = 1234;

    const std::optional<HudView> view = menus.GetHudView();
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->player.type, 18);
    EXPECT_EQ(view->player.level, 3);
    EXPECT_EQ(view->money, 1234u);
    EXPECT_EQ(view->floorNumber, 1);
    EXPECT_EQ(view->partySize, 2);
    EXPECT_EQ(view->partyStanding, 1);
    const std::vector<FaceMember> faces = menus.GetPartyFaces();
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].type, 19);
    EXPECT_EQ(faces[1].type, 24);

    EXPECT_TRUE(menus.AnyPartyMemberStanding());
    party.Partner(1).GetStatus().hitPoints = 0;
    EXPECT_FALSE(menus.AnyPartyMemberStanding());
    EXPECT_FALSE(menus.GetItemUnderfoot(party.GetPlayer()).present);
    party.LayStairsUnderfoot(1);
    const UnderfootItem underfoot = menus.GetItemUnderfoot(party.GetPlayer());
    EXPECT_TRUE(underfoot.present);
    EXPECT_EQ(underfoot.category, eItemCategory::Stair);
    EXPECT_EQ(underfoot.kind, 1);

    // A hit partner's face: its hurt face and the damage's share.
    menus.ShowPartnerFace(party.Partner(1), FacecutStrip::kHurtSeconds, 5);
    const FacecutStrip::Slot* slot = menus.GetFaceStrip().SlotOf(24);
    ASSERT_NE(slot, nullptr);
    EXPECT_FLOAT_EQ(slot->hurtTimer, FacecutStrip::kHurtSeconds);
    EXPECT_EQ(slot->recentDamage, 5);
    menus.SetParty(nullptr);
}

// The status panel's time limit comes from the current route (the tutorial's hour; none at the
// base), and its tactic label and the faces' tactic icons follow the party's shared-tactic flag.
TEST_F(DungeonTest, TheStatusPanelReadsTheRoutesTimeLimitAndTheSharedTacticFlag) {
    DungeonMenus& menus = *dungeon->GetMenus();
    ASSERT_TRUE(menus.GetHudView().has_value());
    EXPECT_EQ(menus.GetHudView()->timeLimitMinutes, 0);
    dungeon->GetRecord().dungeon_index = 1;
    EXPECT_EQ(dungeon->GetTimeLimitMinutes(), 60);
    EXPECT_EQ(menus.GetHudView()->timeLimitMinutes, 60);
    dungeon->GetRecord().dungeon_index = 0;

    EXPECT_FALSE(menus.GetHudView()->sharedTactics);
    dungeon->SetSharesTactics(true);
    EXPECT_TRUE(menus.GetHudView()->sharedTactics);
    EXPECT_TRUE(menus.SharesTactics());
    dungeon->SetSharesTactics(false);
    EXPECT_FALSE(menus.SharesTactics());
}

// The minimap used to stay on screen while a menu was open: menu mode set a flag of its own that
// the map never read. The floor's minimap hides with the menus and comes back, or stays hidden when
// it was hidden before, when they close.
TEST_F(DungeonTest, MenuModeHidesTheFloorsMinimapUntilTheMenusClose) {
    IPlayerMenus& menus = *dungeon->GetMenus();
    CMiniMap& minimap = *dungeon->GetMap()->GetMiniMap();
    ASSERT_TRUE(minimap.IsShown());
    menus.Open(SuspendMenu::kType);
    EXPECT_FALSE(minimap.IsShown());
    menus.Open(-1);
    EXPECT_TRUE(minimap.IsShown());

    minimap.SetShown(false);
    menus.Open(SuspendMenu::kType);
    menus.Open(-1);
    EXPECT_FALSE(minimap.IsShown());
    minimap.SetShown(true);
}

// The player's controller opens the menus, waits while they are open and learns whether a closed
// menu used the turn.
TEST_F(DungeonTest, ThePlayersControllerOpensTheMenusAndTakesTheirDoneFlag) {
    IPlayerMenus& menus = *dungeon->GetMenus();
    menus.Open(SuspendMenu::kType);
    EXPECT_TRUE(menus.IsOpen());
    EXPECT_EQ(dungeon->GetMenus()->GetManager().GetCurrentMenu()->GetType(), SuspendMenu::kType);
    menus.Open(-1);
    EXPECT_FALSE(menus.IsOpen());
    EXPECT_FALSE(menus.TakeDone());
}

TEST(DungeonUpgrade, AnOlderSaveLosesThePartnersThatLeftTheGame) {
    const std::vector<std::int16_t> alwaysRetired = {40, 87, 52, 22, 15};
    const std::vector<std::int16_t> retiredOutsideTutorial = {84, 85, 86, 27, 55, 57, 72,
                                                              88, 89, 90, 36, 38, 49, 26};
    struct Case {
        std::uint32_t version;
        std::uint16_t dungeon;
        bool losesAlways;
        bool losesOutsideTutorial;
    };
    const Case cases[] = {{2, 0, true, true},
                          {1, 0, true, true},
                          {2, 1, true, false},
                          {3, 0, false, false},
                          {0, 0, false, false}};
    for (const Case& c : cases) {
        ManualClock clock(1);
        CGameManager game(clock);
        GameData& progress = game.GetProgress();
        for (const auto* types : {&alwaysRetired, &retiredOutsideTutorial}) {
            for (const std::int16_t type : *types) {
                progress.AddActorType(type);
            }
        }
        progress.AddActorType(7);
        CDungeon dungeon(game);
        dungeon.GetRecord().dungeon_index = c.dungeon;
        dungeon.UpgradeSaveData(c.version);
        const auto kept = [&](std::int16_t type) {
            return progress.FindActorEntry(type) != nullptr &&
                   std::count(progress.partyTypes.begin(), progress.partyTypes.end(), type) == 1;
        };
        for (const std::int16_t type : alwaysRetired) {
            EXPECT_EQ(kept(type), !c.losesAlways) << "version " << c.version << " type " << type;
        }
        for (const std::int16_t type : retiredOutsideTutorial) {
            EXPECT_EQ(kept(type), !c.losesOutsideTutorial) << "version " << c.version << " type " << type;
        }
        EXPECT_TRUE(kept(7));
    }
}

// A save naming an actor type past the actor table put an index out of range into the party.
TEST(DungeonUpgrade, PartyEntriesOfUnknownActorTypesAreDropped) {
    ManualClock clock(1);
    CGameManager game(clock);
    GameData& progress = game.GetProgress();
    progress.partyTypes = {7, 93, 500, 92};
    progress.placementTypes = {65535, 3};
    CDungeon dungeon(game);
    dungeon.UpgradeSaveData(3);
    EXPECT_EQ(progress.partyTypes, (std::vector<std::uint16_t>{7, 92}));
    EXPECT_EQ(progress.placementTypes, std::vector<std::uint16_t>{3});
}

}  // namespace
