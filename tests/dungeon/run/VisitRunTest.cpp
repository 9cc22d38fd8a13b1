// Visits of dungeon 1 over the whole game on the data set: its floor scripts' phase functions on fresh
// and resumed floors, the suspend save read back, and suspend saves that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "persist/CarryOver.h"
#include "persist/Saves.h"
#include "persist/Serializer.h"
#include "platform/MessageBox.h"
#include "rules/items/trap/SummoningTraps.h"
#include "script/enums/DungeonEnums.h"
#include "support/GameFolder.h"
#include "support/RestingPlayer.h"

namespace {

constexpr std::uint16_t kFirstDungeon = 2;

class VisitRunTest : public RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(RunFrames(1));
        game.GetProgress().head.dungeon_index = kFirstDungeon;
    }

    std::unique_ptr<CDungeon> Visit() {
        auto visit = std::make_unique<CDungeon>(game);
        EXPECT_TRUE(visit->Init());
        return visit;
    }
    // Until the floor of the visit is played.
    bool PlayUntilFloorIsPlayed(CDungeon& visit, int floor = 0) {
        return RunVisitUntil(visit, [&] {
            return visit.IsFloorReady() && visit.GetPhase() == CDungeon::kFloorPlay &&
                   visit.GetRecord().floor_index == floor;
        });
    }
    // A request of the stairs or a menu once the floor's play has begun (its first frame clears
    // them), read when the resting player has decided its turn.
    void Request(CDungeon& visit, std::uint32_t flags) {
        visit.Update(1 / 60.0f);
        visit.RequestGameFlags(flags);
        resting.Hold(*game.GetVirtualKeys());
    }
    // The phases the floor scripts of the data set noted on the current floor.
    static std::vector<std::string> PhasesRun(CDungeon& visit) {
        lua_State* L = visit.GetScripts()->GetState();
        std::vector<std::string> phases;
        lua_getglobal(L, "FloorPhaseLog");
        for (int i = 1; lua_istable(L, -1); ++i) {
            lua_rawgeti(L, -1, i);
            if (!lua_isstring(L, -1)) {
                lua_pop(L, 1);
                break;
            }
            phases.emplace_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return phases;
    }
    // Writes the visit's suspend save and ends the visit; a new visit that has read the save back and
    // set the dungeon up, or null when that fails.
    std::unique_ptr<CDungeon> SuspendAndResume(std::unique_ptr<CDungeon> visit) {
        SaveContext context = game.GetSaveContext();
        const bool written = WriteSuspendSave(context, visit->GetSuspendSections());
        visit->Terminate();
        std::unique_ptr<CDungeon> resumed = Visit();
        Deserializer body;
        if (!written || !ReadSuspendSave(context, body) || !resumed->LoadSuspendSave(body) ||
            !resumed->SetupDungeon()) {
            return nullptr;
        }
        return resumed;
    }
    // The suspend save's body of the visit as it stands.
    static std::vector<std::uint8_t> SuspendBody(CDungeon& visit) {
        Serializer body;
        const SuspendSections sections = visit.GetSuspendSections();
        for (const SerializeObject* section :
             {sections.statistics, sections.items, sections.objects, sections.map}) {
            section->Serialize(body);
        }
        return body.Data();
    }

    RestingPlayer resting;
};

TEST_F(VisitRunTest, FreshFloorsRunEverySetUpFunctionAndResumedOnesOnlyTheirFlagsAndSetup) {
    // No story player is ready: the prologue scene is skipped.
    const std::vector<std::string> fresh = {"setup_flags", "init", "retrieve_items", "supply_items", "setup"};
    std::unique_ptr<CDungeon> visit = Visit();
    ASSERT_TRUE(visit->SetupDungeon());
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*visit));
    EXPECT_EQ(PhasesRun(*visit), fresh);
    EXPECT_EQ(visit->GetRecord().floor_music, 34);  // the floor's bgm_id
    Request(*visit, eGameFlags::NextFloor);
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*visit, 1));
    EXPECT_EQ(PhasesRun(*visit), fresh);
    EXPECT_EQ(visit->GetRecord().max_floor, 1);
    EXPECT_TRUE(game.GetProgress().IsRunInProgress());  // the floor begin autosaved

    // The program starts again on the saves the floor begin wrote.
    const std::vector<int> cells = [&] {
        std::vector<int> types;
        for (const CCell& cell : visit->GetMap()->GetCells().Cells()) {
            types.push_back(cell.GetKind());
        }
        return types;
    }();
    const CMiniMap& plan = *visit->GetMap()->GetMiniMap();
    const TaPoint planOrigin{plan.GetOriginX(), plan.GetOriginY()};
    visit->Terminate();
    std::unique_ptr<CDungeon> resumed = Visit();
    SaveContext context = game.GetSaveContext();
    Deserializer body;
    ASSERT_TRUE(ReadSuspendSave(context, body));
    ASSERT_TRUE(resumed->LoadSuspendSave(body));
    ASSERT_TRUE(resumed->SetupDungeon());
    EXPECT_EQ(resumed->GetRecord().load_count, 1u);
    EXPECT_EQ(resumed->GetRecord().illegal_load_count, 1u);  // closed without suspending
    EXPECT_FALSE(game.GetProgress().IsRunInProgress());
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*resumed, 1));
    EXPECT_EQ(PhasesRun(*resumed), (std::vector<std::string>{"setup_flags", "setup"}));
    EXPECT_EQ(resumed->GetRecord().floor_music, 34);  // kept from the save
    std::vector<int> resumedCells;
    for (const CCell& cell : resumed->GetMap()->GetCells().Cells()) {
        resumedCells.push_back(cell.GetKind());
    }
    EXPECT_EQ(resumedCells, cells);
    const CMiniMap& resumedPlan = *resumed->GetMap()->GetMiniMap();
    EXPECT_EQ((TaPoint{resumedPlan.GetOriginX(), resumedPlan.GetOriginY()}), planOrigin)
        << "the minimap stands where it stood";
}

// A taboo trap fired on the floor before it was suspended: its descending kind stays among the floor's
// enemies after the resume, at the floor's number.
TEST_F(VisitRunTest, AResumedFloorWhereTheTabooFiredKeepsTheDescendingEnemies) {
    auto descending = [](CDungeon& visit) {
        const std::vector<EnemyRow>& rows = visit.GetResources()->GetPackage().GetFloorDesc().enemies;
        return std::count_if(rows.begin(), rows.end(), [](const EnemyRow& row) {
            return row.type == CTabooTrap::kDescendingType && row.level == 1;
        });
    };
    for (const bool fired : {false, true}) {
        game.GetProgress().head.dungeon_index = kFirstDungeon;
        std::unique_ptr<CDungeon> visit = Visit();
        ASSERT_TRUE(visit->SetupDungeon());
        ASSERT_TRUE(PlayUntilFloorIsPlayed(*visit));
        ASSERT_EQ(descending(*visit), 0);
        if (fired) {
            visit->GetRecord().floor_flags |= CTabooTrap::kCandidateOfferedBit;
        }
        CarryOver::Instance().menuMemory[3] = 2;
        std::unique_ptr<CDungeon> resumed = SuspendAndResume(std::move(visit));
        ASSERT_NE(resumed, nullptr);
        EXPECT_EQ(CarryOver::Instance().menuMemory[3], -1) << "a resume forgets the route menu's choices";
        ASSERT_TRUE(PlayUntilFloorIsPlayed(*resumed));
        EXPECT_EQ(descending(*resumed), fired ? 1 : 0);
        resumed->Terminate();
    }
}

// A floor script's dungeon effect (numbered from 1 by the scripts) plays on, is started again on the
// resumed floor and stops when the floor changes.
TEST_F(VisitRunTest, ADungeonEffectAScriptPlaysComesBackOnTheResumedFloorAndStopsOnTheNext) {
    const auto effectOf = [](CDungeon& visit) {
        const CDungeonEffect& effect = visit.GetPresentations()->GetDungeonEffect();
        return std::pair{effect.GetEffect(), effect.GetVariant()};
    };
    std::unique_ptr<CDungeon> visit = Visit();
    ASSERT_TRUE(visit->SetupDungeon());
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*visit));
    ASSERT_TRUE(visit->GetScripts()->RunChunk("Dungeon.play_dungeon_effect(7, 0)"));
    EXPECT_EQ(effectOf(*visit), (std::pair{-1, -1})) << "there is no seventh effect";
    EXPECT_EQ(visit->GetRecord().dungeon_effect, 0);
    ASSERT_TRUE(visit->GetScripts()->RunChunk("Dungeon.play_dungeon_effect(4, 1)"));
    EXPECT_EQ(effectOf(*visit), (std::pair{3, 1}));
    EXPECT_EQ(visit->GetRecord().dungeon_effect, 4);
    EXPECT_EQ(visit->GetRecord().effect_variant, 2);
    std::unique_ptr<CDungeon> resumed = SuspendAndResume(std::move(visit));
    ASSERT_NE(resumed, nullptr);
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*resumed));
    EXPECT_EQ(effectOf(*resumed), (std::pair{3, 1}));
    EXPECT_EQ(resumed->GetRecord().dungeon_effect, 4);
    EXPECT_EQ(resumed->GetRecord().effect_variant, 2);
    Request(*resumed, eGameFlags::NextFloor);
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*resumed, 1));
    EXPECT_EQ(effectOf(*resumed), (std::pair{-1, -1}));
    EXPECT_EQ(resumed->GetRecord().dungeon_effect, 0);
    resumed->Terminate();
}

TEST_F(VisitRunTest, ACutOrOutOfRangeSuspendSaveIsRefusedAndTheRunStartsAtTheBase) {
    std::unique_ptr<CDungeon> visit = Visit();
    ASSERT_TRUE(visit->SetupDungeon());
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*visit));
    const std::vector<std::uint8_t> whole = SuspendBody(*visit);
    visit->GetRecord().floor_index = 40;  // dungeon 1 has six floors
    const std::vector<std::uint8_t> pastTheLastFloor = SuspendBody(*visit);
    visit->Terminate();
    game.GetProgress().head.money = 1234;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
        std::uint16_t dungeon;
    };
    const Case cases[] = {
        {"cut in half", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2),
         kFirstDungeon},
        {"a floor past the route's last", pastTheLastFloor, kFirstDungeon},
        {"a dungeon without a route", whole, 77},
    };
    for (const Case& c : cases) {
        game.GetProgress().head.dungeon_index = c.dungeon;
        std::unique_ptr<CDungeon> refused = Visit();
        Deserializer body(c.body);
        EXPECT_FALSE(refused->LoadSuspendSave(body)) << c.what;
        EXPECT_EQ(game.GetProgress().head.dungeon_index, 0) << c.what;
        EXPECT_TRUE(refused->GetMap()->GetCells().Cells().empty()) << c.what;
        EXPECT_EQ(refused->GetRecord().floor_index, 0) << c.what;
        EXPECT_EQ(game.GetProgress().head.money, 1234u) << c.what;
        // The base is set up and played as on a new start.
        ASSERT_TRUE(refused->SetupDungeon()) << c.what;
        EXPECT_TRUE(PlayUntilFloorIsPlayed(*refused)) << c.what;
    }
}

// The base's floor script reaches the run through the Dungeon table: its setup puts the route
// selection on the plaza's stairs.
TEST_F(VisitRunTest, TheBasesSetupPutsTheRouteSelectionOnItsStairs) {
    game.GetProgress().head.dungeon_index = 0;
    std::unique_ptr<CDungeon> visit = Visit();
    ASSERT_TRUE(visit->SetupDungeon());
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*visit));
    const EventRecord* stairs = visit->GetMap()->GetCell(26, 16)->GetEvent();
    ASSERT_NE(stairs, nullptr);
    EXPECT_EQ(stairs->type, eEventType::RouteSelect);
}

TEST_F(VisitRunTest, ATargetDungeonWithoutARouteSendsTheRunToTheBase) {
    std::unique_ptr<CDungeon> visit = Visit();
    ASSERT_TRUE(visit->SetupDungeon());
    ASSERT_TRUE(PlayUntilFloorIsPlayed(*visit));
    Request(*visit, eGameFlags::NextDungeon);
    game.GetProgress().head.dungeon_index = 77;  // named by a script or a route
    EXPECT_TRUE(RunVisitUntil(*visit, [this] { return game.GetProgress().head.dungeon_index == 0; }));
}

TEST_F(VisitRunTest, ASaveThatCannotBeWrittenIsShownOnceAndPlayGoesOn) {
    std::filesystem::remove_all(folder.Path() / "save");
    folder.Write("save", "a file where the save folder goes");
    const platform::ScriptedMessageBoxes boxes;
    std::unique_ptr<CDungeon> visit = Visit();
    ASSERT_TRUE(visit->SetupDungeon());
    EXPECT_TRUE(PlayUntilFloorIsPlayed(*visit));
    EXPECT_EQ(boxes.ShownTexts(), std::vector<std::string>{"セーブに失敗しました。"});
    EXPECT_EQ(boxes.Shown()[0].caption, "ころころ大迷宮フェスタEX");
}

}  // namespace
