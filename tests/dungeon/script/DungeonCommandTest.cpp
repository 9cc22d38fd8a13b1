// The Dungeon script table as floor scripts call it: over a small text floor with its object
// manager, a progress record and doubles of the run, the party and the items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/script/DungeonCommand.h"
#include "map/FloorSource.h"
#include "persist/GameData.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/DungeonScriptFakes.h"

namespace {

// A room x 1..6, y 1..3; a corridor cell at (7, 2).
constexpr const char* kFloor =
    "%%%%%%%%%%\n"
    "%......%%%\n"
    "%.......%%\n"
    "%......%%%\n"
    "%%%%%%%%%%\n";

// Binds the Dungeon table to a real map, object manager and progress record, with doubles for the
// run, party and items. Tests call it through Run and Eval as a floor script would, then check the
// C++ side. The table is bound in the constructor and the floor laid out in SetUp, so a derived
// fixture can bring another floor and keep the table.
class DungeonCommandTest : public MapFixture {
protected:
    // The checks are EXPECT because ASSERT returns from the function, which a constructor does not
    // allow. The enums are registered last, as they need the Lua state; the chunks below name
    // them, for example eGameFlags.NextFloor.
    DungeonCommandTest() {
        scripts.AddCommand(
            std::make_unique<DungeonCommand>(DungeonScriptWorld{run, map, objects, progress, party, items}));
        EXPECT_TRUE(scripts.Open());
        EXPECT_TRUE(scripts.OpenTableLibrary());
        RegisterDungeonLuaEnums(scripts.GetState());
    }
    // Room 0 covers x 1 to 6 and y 1 to 3. The corridor cell (7, 2) is left out of it, which gives
    // the tests a walkable cell without a room.
    void SetUp() override { Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 6, 3)}); }

    // A failed ASSERT leaves this helper and not the test that called it, so the test goes on to
    // its own checks; the message names the chunk.
    void Run(const std::string& code) { ASSERT_TRUE(scripts.RunChunk(code)) << code; }
    // The value of a Lua expression as tostring shows it.
    std::string Eval(const std::string& expression) {
        // The value passes through the global named result, which each call overwrites. Lua's
        // tostring raises an error when it gets no value at all, so an expected "nil" also proves
        // that the function returned an explicit nil.
        if (!scripts.RunChunk("result = tostring(" + expression + ")")) {
            return "error";
        }
        lua_State* L = scripts.GetState();
        lua_getglobal(L, "result");
        // Copied before the pop, because Lua may free the string once it has left the stack.
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }
    // Scripts know objects by number, so the id is pasted into the chunk as text.
    std::string Id(const IGameObj* object) { return std::to_string(object->GetId()); }

    FakeRun run;
    GameData progress;
    FakeParty party{*this};
    FakeItems items{world};
    // Owns the command, which works on the members above. Being declared last, it is destroyed
    // before them.
    ScriptManager scripts;
};

// One Lua expression and its answer as Eval shows it, so numbers are written as text, such as
// "-1".
struct EdgeCase {
    const char* expression;
    const char* expected;
};

class DungeonEdgeCases : public DungeonCommandTest, public ::testing::WithParamInterface<EdgeCase> {};

// Positions, indices, ids and kinds out of their ranges answer −1, nil, false or 0.
TEST_P(DungeonEdgeCases, FailQuietly) {
    // Eval answers "error" when a chunk fails, so a function that raises a Lua error cannot pass
    // for one that fails quietly.
    EXPECT_EQ(Eval(GetParam().expression), GetParam().expected) << GetParam().expression;
}

// The argument count selects the meaning: get_room_id takes two numbers as a cell and one as an
// object's id, and answers nil for none or three. Negative handles differ from missing ones:
// get_npcs_handle(-3) gives the -3 back, while index 0 of the empty list gives -1.
INSTANTIATE_TEST_SUITE_P(
    Table, DungeonEdgeCases,
    ::testing::Values(
        EdgeCase{"Dungeon.get_floor_count()", "1"},
        EdgeCase{"Dungeon.get_max_floor_count()", "-1"},  // the base has no route
        EdgeCase{"Dungeon.get_room_id()", "nil"}, EdgeCase{"Dungeon.get_room_id(2, 2)", "0"},
        EdgeCase{"Dungeon.get_room_id(7, 2)", "-1"}, EdgeCase{"Dungeon.get_room_id(40, 2)", "-1"},
        EdgeCase{"Dungeon.get_room_id(12345)", "-1"}, EdgeCase{"Dungeon.get_room_id(1, 2, 3)", "nil"},
        EdgeCase{"Dungeon.get_cell_type(2, 2)", "1"}, EdgeCase{"Dungeon.get_cell_type(-1, 0)", "-1"},
        EdgeCase{"Dungeon.get_layer_priority(0)", "-1"},
        EdgeCase{"Dungeon.get_layer_visibility(-1)", "false"}, EdgeCase{"Dungeon.get_npcs_handle(-3)", "-3"},
        EdgeCase{"Dungeon.get_npcs_handle(-2.6)", "-3"},  // arguments round to the nearest integer
        EdgeCase{"Dungeon.get_npcs_handle(0)", "-1"}, EdgeCase{"Dungeon.get_boss_handle(2)", "-1"},
        EdgeCase{"Dungeon.get_global_value(128)", "0"}, EdgeCase{"Dungeon.get_global_value(-1)", "0"},
        EdgeCase{"Dungeon.get_global_flags(512)", "false"}, EdgeCase{"Dungeon.get_weapon_maxrank(45)", "0"},
        EdgeCase{"Dungeon.get_weapon_maxrevision(3, 200)", "0"},
        EdgeCase{"Dungeon.get_shield_maxrank(38)", "0"},
        EdgeCase{"Dungeon.get_shield_maxrevision(-1, 0)", "0"},
        EdgeCase{"Dungeon.get_friends_handle(0)", "nil"}, EdgeCase{"Dungeon.get_player_handle()", "-1"},
        EdgeCase{"Dungeon.get_player_data(77)", "nil"}, EdgeCase{"Dungeon.is_join_partner(nil)", "false"},
        EdgeCase{"Dungeon.get_partner_data(11)", "nil"},
        EdgeCase{"Dungeon.create_actor(3, 15, 0, 5, 0)", "nil"},  // the eradicated type
        EdgeCase{"Dungeon.create_actor(3, 93, 0, 5, 0)", "nil"},
        EdgeCase{"Dungeon.create_actor(7, 2, 0, 5, 0)", "nil"}, EdgeCase{"Dungeon.create_friend(93)", "nil"},
        EdgeCase{"Dungeon.create_item(14, 0, 0)", "nil"}, EdgeCase{"Dungeon.find_actor(3, 2)", "nil"},
        EdgeCase{"Dungeon.find_item(3, 0)", "nil"}));

TEST_F(DungeonCommandTest, TheRunsFactsAndFloorEndingRequests) {
    run.record.dungeon_index = 2;
    run.record.floor_index = 4;
    run.record.floor_turns = 37;
    run.record.flags = DungeonStatisticsFields::kBackFloor;
    run.record.turn_count = 1234;
    // Keyed by the dungeon index set above; the script reads this 10 back as the highest floor
    // count.
    run.routes[2].currentFloorCount = 10;
    Run("Dungeon.set_game_flags(eGameFlags.NextFloor + eGameFlags.Suspend) "
        "Dungeon.clear_game_flags(eGameFlags.Suspend)"
        " Dungeon.set_transit_time()");
    EXPECT_EQ(run.gameFlags, std::uint32_t{eGameFlags::NextFloor});
    // One matching bit is enough: NextFloor is set and GiveUp is not, yet the answer for both
    // together is true.
    EXPECT_EQ(Eval("Dungeon.is_game_flags(eGameFlags.NextFloor + eGameFlags.GiveUp)"), "true");
    EXPECT_EQ(Eval("Dungeon.is_game_flags(eGameFlags.GiveUp)"), "false");
    // Floors are stored from 0 and told to scripts from 1, so floor_index 4 reads as 5. The turn
    // count is passed on as it is.
    EXPECT_EQ(Eval("Dungeon.get_dungeon_id() .. ' ' .. Dungeon.get_floor_count() .. ' ' .. "
                   "Dungeon.get_max_floor_count() .. ' ' .. Dungeon.get_floor_turn()"),
              "2 5 10 37");
    // The first true comes from the kBackFloor bit of the record, the second from the
    // set_transit_time call above.
    EXPECT_EQ(Eval("tostring(Dungeon.is_backfloor()) .. tostring(Dungeon.is_transit_time()) .. "
                   "tostring(Dungeon.is_skindrive()) .. tostring(Dungeon.is_prevfloor_robber())"),
              "truetruefalsefalse");
    EXPECT_EQ(Eval("Dungeon.get_dungeon_data().turn_count"), "1234");
    EXPECT_EQ(Eval("Dungeon.game_speed()"), "1.5");
}

TEST_F(DungeonCommandTest, GotoDungeonAndTheScreenEffectsReachTheRun) {
    Run("Dungeon.goto_dungeon(1) Dungeon.goto_dungeon(29) Dungeon.goto_dungeon(-1)"
        " Dungeon.play_pandaemonium() Dungeon.play_dungeon_effect(2, 1) Dungeon.stop_dungeon_effect()");
    // The list is compared whole, so it also shows that dungeons 29 and -1 left no request behind.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"goto 1", "pandaemonium", "effect 2 1", "stop effect"}));
}

TEST_F(DungeonCommandTest, ProgressRecordTables) {
    progress.head.money = 1500;
    progress.head.player_type = 40;
    // Makes the record for type 40 the current one. The clear count written next goes into it, and
    // both current_player_data and get_player_data(40) read it.
    progress.SelectPlayerRecord(40);
    progress.GetCurrentPlayerRecord().clear_count = 3;
    EXPECT_EQ(Eval("Dungeon.get_game_data().money .. ' ' .. Dungeon.get_game_data().player_type"), "1500 40");
    EXPECT_EQ(Eval("Dungeon.current_player_data().clear_count"), "3");
    EXPECT_EQ(Eval("Dungeon.get_player_data(40).player_type"), "40");
    EXPECT_EQ(Eval("Dungeon.get_player_type()"), "40");
}

TEST_F(DungeonCommandTest, CellKindsChangeOnlyInsideTheMapAndToCellKinds) {
    // Cell (3, 2) is given two numbers that are not cell kinds, one above the range and one below,
    // so a single look at it afterwards covers both. Column 99 is off the map and must be ignored
    // without an error.
    Run("Dungeon.set_cell_type(2, 2, eCellType.Water) Dungeon.set_cell_type(3, 2, 10)"
        " Dungeon.set_cell_type(3, 2, -1) Dungeon.set_cell_type(99, 2, eCellType.Floor)");
    EXPECT_EQ(map.GetCell(2, 2)->GetKind(), eCellType::Water);
    EXPECT_EQ(map.GetCell(3, 2)->GetKind(), eCellType::Floor);
}

// A floor source of one fixed floor with two tile layers and no cells laid out.
class LayeredFloor : public IFloorSource {
public:
    // The two layers differ in both priority and visibility, so a test can tell which one an index
    // reached. They start as 3 and shown, and 5 and hidden.
    LayeredFloor() {
        layout.mapType = eMapType::FixedMap;
        layout.width = 20;
        layout.height = 20;
        layout.layers = {LayerDesc{3, true, 0, 0, {}}, LayerDesc{5, false, 1, 0, {}}};
    }
    const FloorLayout& GetFloorLayout() const override { return layout; }
    // This and the rolls below give fixed answers, so chance adds nothing to the floor.
    int PickGeneratorType() override { return 0; }
    bool RollMonsterHouse() override { return false; }
    bool RollShop() override { return false; }
    bool RollTreasure() override { return false; }

    FloorLayout layout;
};

class DungeonLayerTest : public DungeonCommandTest {
protected:
    // Replaces the text floor instead of adding to it: the base SetUp is not called. The layer
    // count is asserted so that 0 and 1 are known to be valid and 2 is the first index past the
    // end.
    void SetUp() override {
        map.CreateGenerators(floor);
        ASSERT_TRUE(map.Build());
        ASSERT_EQ(map.GetLayers().size(), 2U);
    }
    LayeredFloor floor;
};

TEST_F(DungeonLayerTest, LayersByIndexInTheFloorsOrder) {
    // Each change is the reverse of what the layer started with, so a call without effect would
    // show. A nil visibility counts as false, and the indices 2 and -1 change nothing.
    Run("Dungeon.set_layer_priority(1, 9) Dungeon.set_layer_visibility(1, true) "
        "Dungeon.set_layer_visibility(0, nil)"
        " Dungeon.set_layer_priority(2, 1) Dungeon.set_layer_visibility(-1, true)");
    EXPECT_EQ(Eval("Dungeon.get_layer_priority(0) .. ' ' .. Dungeon.get_layer_priority(1)"), "3 9");
    EXPECT_EQ(Eval("Dungeon.get_layer_visibility(1)"), "true");
    EXPECT_EQ(Eval("Dungeon.get_layer_visibility(0)"), "false");
    EXPECT_EQ(Eval("Dungeon.get_layer_priority(2)"), "-1");
}

TEST_F(DungeonCommandTest, ActorsArePlacedAtTheirPositionOnlyWithSevenArguments) {
    const std::string atCell = Eval("Dungeon.create_actor(eActorCategory.NonPlayer, 15, 0, 5, 0, 4, 2)");
    // Stops here on a failed creation, since std::stoi throws on the text "nil".
    ASSERT_NE(atCell, "nil");
    const IGameObj* actor = objects.FindObject(std::stoi(atCell));
    EXPECT_EQ(actor->GetCellPosition(), (TaPoint{4, 2}));
    EXPECT_EQ(Eval("Dungeon.find_actor(eActorCategory.NonPlayer, 15)"), atCell);
    // With one argument the room is that of the object: the actor stands at (4, 2), inside room 0.
    EXPECT_EQ(Eval("Dungeon.get_room_id(" + atCell + ")"), "0");

    // Six arguments: the lone 4 is not a position, so the cell is left to the game. The check asks
    // just that the actor was placed somewhere, with x other than -1.
    const std::string anywhere = Eval("Dungeon.create_actor(eActorCategory.Enemy, 2, 0, 5, 0, 4)");
    ASSERT_NE(anywhere, "nil");
    EXPECT_NE(objects.FindObject(std::stoi(anywhere))->GetCellPosition().x, -1);
}

TEST_F(DungeonCommandTest, ItemsAreMadeAndPlacedNearTheirPositionWithFiveArguments) {
    const std::string placed = Eval("Dungeon.create_item(eItemCategory.Food, 3, 0, 4, 2)");
    ASSERT_NE(placed, "nil");
    // The cell was free, so the nearest place is the cell itself.
    EXPECT_EQ(objects.FindObject(std::stoi(placed))->GetCellPosition(), (TaPoint{4, 2}));
    EXPECT_EQ(Eval("Dungeon.find_item(eItemCategory.Food, 3)"), placed);
    // The kind must match as well as the category: there is food on the floor, but of kind 3.
    EXPECT_EQ(Eval("Dungeon.find_item(eItemCategory.Food, 4)"), "nil");
    const std::string chosen = Eval("Dungeon.create_item(eItemCategory.Drug, 1, 0, 4)");
    ASSERT_NE(chosen, "nil");
    EXPECT_NE(objects.FindObject(std::stoi(chosen))->GetCellPosition(), (TaPoint{-1, -1}));
}

TEST_F(DungeonCommandTest, PutAndInactivateMoveOnlyObjectsTheyFindToCellsOfTheMap) {
    TestObj* actor = Actor({1, 1});
    // Starts hidden and with flag bit 0 set, so the checks below prove that placing the object
    // undoes both.
    actor->SetVisible(false);
    actor->SetFlags(1);
    // The first call moves the actor. The second names a column off the map and the third an
    // unknown id; neither may raise an error or disturb the first move.
    Run("Dungeon.put_gameobj(" + Id(actor) + ", 5, 3) Dungeon.put_gameobj(" + Id(actor) +
        ", 50, 3) Dungeon.put_gameobj(9999, 2, 2)");
    EXPECT_EQ(actor->GetCellPosition(), (TaPoint{5, 3}));
    EXPECT_EQ(map.GetCell(5, 3)->GetOccupant(eGameObjType::Actor), actor);
    EXPECT_TRUE(actor->IsVisible());
    EXPECT_EQ(actor->GetFlags() & 1U, 0U);
    EXPECT_EQ(actor->GetPixelPosition()[0], 550.0f);  // the cell's centre
    Run("Dungeon.inactivate_gameobj(9999) Dungeon.inactivate_gameobj(" + Id(actor) + ")");
    // Inactivating takes the object out of its cell as well, so the cell is free for another
    // actor.
    EXPECT_EQ(map.GetCell(5, 3)->GetOccupant(eGameObjType::Actor), nullptr);
}

TEST_F(DungeonCommandTest, NeutralCharacterAndBossLists) {
    // The handles are kept as plain numbers: no object with these ids was made in this test.
    Run("Dungeon.add_npcs_handle(41) Dungeon.add_npcs_handle(42) Dungeon.add_boss_handle(7)");
    // Indices count from 0, so 1 gives the second handle added, 42, and 2 is past the end and
    // gives -1.
    EXPECT_EQ(
        Eval(
            "Dungeon.get_npcs_count() .. ' ' .. Dungeon.get_npcs_handle(1) .. ' ' .. Dungeon.get_boss_count()"
            " .. ' ' .. Dungeon.get_boss_handle(0) .. ' ' .. Dungeon.get_npcs_handle(2)"),
        "2 42 1 7 -1");
}

TEST_F(DungeonCommandTest, ThePartyOnTheFloor) {
    const std::string first = Eval("Dungeon.create_friend(20)");
    EXPECT_EQ(Eval("Dungeon.get_friends_handle(0)"), first);
    Eval("Dungeon.create_friend(21)");
    EXPECT_EQ(Eval("Dungeon.get_friends_count()"), "2");
    // Friends join the map's party in the order they were created, which makes 21 the second
    // entry.
    EXPECT_EQ(Eval("Dungeon.find_friend(21)"), Id(map.GetParty()[1]));
    EXPECT_EQ(Eval("Dungeon.find_friend(22)"), "nil");
    EXPECT_EQ(Eval("Dungeon.get_friends_handle(2)"), "nil");
    progress.partyTypes = {20, 21};
    Run("Dungeon.change_player(41) Dungeon.change_player(93) Dungeon.remove_friend(20) "
        "Dungeon.clear_friends()"
        " Dungeon.eliminate_partners() Dungeon.clear_party_member()");
    // Type 93 leaves no call. The two "clear" entries are one from clear_friends and one from
    // clear_party_member.
    EXPECT_EQ(party.calls,
              (std::vector<std::string>{"player 41", "remove 20", "clear", "eliminate", "clear"}));
    EXPECT_TRUE(progress.partyTypes.empty());
}

TEST_F(DungeonCommandTest, JoiningRegistersThePartnerOnceAndQueuesItsPlacement) {
    progress.partyTypes.clear();
    progress.placementTypes.clear();
    // Counted beforehand so that the check does not depend on how many entries a new progress
    // record holds.
    const std::size_t entries = progress.actorEntries.size();
    // The second 11 must add nothing, and the other values are no partners. The lists hold 16-bit
    // types, in which 65555 would wrap to 19 (65555 - 65536), a valid type, so the range has to be
    // checked before the value is narrowed.
    Run("Dungeon.join_partner(11) Dungeon.join_partner(11) Dungeon.join_partner(93) Dungeon.join_partner(-1)"
        " Dungeon.join_partner(65555) Dungeon.join_partner(nil)");
    // The partner's entry is kept under 19, while the party and placement lists checked below keep
    // the 11 that was joined.
    EXPECT_EQ(Eval("Dungeon.get_partner_data(11).player_type"), "19");
    EXPECT_EQ(Eval("Dungeon.is_join_partner(11)"), "true");
    EXPECT_EQ(Eval("Dungeon.is_join_partner(93)"), "false");
    EXPECT_EQ(Eval("Dungeon.get_join_partner_count()"), std::to_string(entries + 1));
    EXPECT_EQ(progress.partyTypes, std::vector<std::uint16_t>{11});
    EXPECT_EQ(progress.placementTypes, std::vector<std::uint16_t>{11});

    // A type that has a play record by now leaves the placement list.
    progress.placementTypes = {11, 23, 24};
    progress.SelectPlayerRecord(23);
    // Asking for the list also changes it: 23 is dropped from the progress record itself, not just
    // from the answer.
    EXPECT_EQ(Eval("table.concat(Dungeon.get_partner_placement(), ',')"), "11,24");
    EXPECT_EQ(progress.placementTypes, (std::vector<std::uint16_t>{11, 24}));

    Run("Dungeon.remove_partner_data(11)");
    EXPECT_EQ(Eval("Dungeon.is_join_partner(11)"), "false");
    // Removing the partner's data takes it out of the party list too.
    EXPECT_TRUE(progress.partyTypes.empty());
}

TEST_F(DungeonCommandTest, GlobalValuesAndFlags) {
    // Ranges include both ends and are cut to 0..511: -4 to 2 sets three flags, and so does 509 to
    // 100000. The reversed range 15 to 12 clears nothing. Flag 12 is cleared last, after the range
    // that set it.
    Run("Dungeon.set_global_value(127, -5) Dungeon.set_global_value(128, 9) Dungeon.set_global_flags(511, "
        "true)"
        " Dungeon.set_global_flags(512, true) Dungeon.set_global_flags_range(10, 20, true)"
        " Dungeon.set_global_flags_range(15, 12, false) Dungeon.set_global_flags_range(-4, 2, true)"
        " Dungeon.set_global_flags_range(509, 100000, true) Dungeon.set_global_flags(12, false)");
    EXPECT_EQ(Eval("Dungeon.get_global_value(127)"), "-5");
    int set = 0;
    // Counts all 512 flags, so one set by mistake outside the expected ranges shows up as well.
    for (int bit = 0; bit < 512; ++bit) {
        set += progress.IsGlobalFlagSet(bit) ? 1 : 0;
    }
    EXPECT_EQ(set, 10 + 3 + 3);  // 10..20 but 12, 0..2, 509..511
    // Byte 1 holds flags 8 to 15, lowest bit first: 10, 11, 13, 14 and 15 are set and 12 is the
    // gap. Byte 2 begins at flag 16, so 16 to 20 fill its five low bits.
    EXPECT_EQ(progress.globalFlags[1], 0b11101100);
    EXPECT_EQ(progress.globalFlags[2], 0b00011111);
    EXPECT_EQ(Eval("Dungeon.get_global_flags(20)"), "true");
}

TEST_F(DungeonCommandTest, TheItemsThePlayerHasComeFromTheBagOrTheSnapshotThenTheStorage) {
    items.snapshot.insert({eItemCategory::Food, 2, false});
    items.bag.insert({eItemCategory::Card, 5, true});
    items.storage.insert({eItemCategory::Drug, 1, false});
    EXPECT_EQ(Eval("Dungeon.player_has_item(eItemCategory.Food, 2, false)"), "true");  // no player: snapshot
    EXPECT_EQ(Eval("Dungeon.player_has_item(eItemCategory.Card, 5, true)"), "false");
    // From here on the bag is asked in place of the snapshot, so the answers for the card and the
    // food swap.
    map.SetPlayer(Actor({2, 2}, eActorCategory::Player));
    EXPECT_EQ(Eval("Dungeon.player_has_item(eItemCategory.Card, 5, true)"), "true");
    EXPECT_EQ(Eval("Dungeon.player_has_item(eItemCategory.Food, 2, false)"), "false");
    // The drug is in the storage alone, which is looked at after the bag.
    EXPECT_EQ(Eval("Dungeon.player_has_item(eItemCategory.Drug, 1, false)"), "true");
    Run("Dungeon.add_item_to_storage(eItemCategory.Tag, 3) Dungeon.add_item_to_storage(20, 3)");
    // The drug from the start and the new tag; category 20 is refused.
    EXPECT_EQ(items.storage.size(), 2U);
}

TEST_F(DungeonCommandTest, EquipmentRecords) {
    progress.weaponTables[3].Grow(2);
    progress.weaponTables[3].Raise(2, 7);
    progress.shieldTables[37].Grow(4);
    EXPECT_EQ(Eval("Dungeon.get_weapon_maxrank(3) .. ' ' .. Dungeon.get_weapon_maxrevision(3, 2)"), "2 7");
    // Rank 5 lies above the 4 this shield's table has grown to, so its revision is 0. Shield 37 is
    // the last valid index, as 38 answers 0 among the edge cases.
    EXPECT_EQ(Eval("Dungeon.get_shield_maxrank(37) .. ' ' .. Dungeon.get_shield_maxrevision(37, 5)"), "4 0");
}

TEST_F(DungeonCommandTest, CellEventsKeepTheExtrasOfTheirTypeInTheCellModes) {
    // The longest name an event stores. One more character and the whole name is dropped instead
    // of cut, though the event itself is still set.
    const std::string name31(31, 'f');
    Run("Dungeon.set_cell_event(1, 1, eEventType.CallScript, eEventMode.OnCell, '" + name31 +
        "') Dungeon.set_cell_event(2, 1, eEventType.CallScript, eEventMode.Talk, '" + name31 +
        "f') Dungeon.set_cell_event(3, 1, eEventType.RouteSelect, eEventMode.OnCell, 6)"
        " Dungeon.set_cell_event(4, 1, eEventType.OpenMenu, eEventMode.Talk, 15, 70000)"
        " Dungeon.set_cell_event(5, 1, eEventType.RouteSelect, 4, 6)"
        " Dungeon.set_cell_event(99, 1, eEventType.Stair, eEventMode.OnCell)");
    EXPECT_EQ(map.GetCell(1, 1)->GetEvent()->GetFunctionName(), name31);
    EXPECT_EQ(map.GetCell(2, 1)->GetEvent()->GetFunctionName(), "");  // 32 bytes: not stored
    EXPECT_EQ(map.GetCell(3, 1)->GetEvent()->routeArgument, 6);
    EXPECT_EQ(map.GetCell(4, 1)->GetEvent()->menuType, 15);
    // The argument is narrowed to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(map.GetCell(4, 1)->GetEvent()->menuArgument, static_cast<std::int16_t>(70000));
    EXPECT_EQ(map.GetCell(5, 1)->GetEvent()->routeArgument, 0);  // not a cell mode: no extras
    Run("Dungeon.remove_cell_event(1, 1) Dungeon.remove_cell_event(-1, 1)");
    EXPECT_EQ(map.GetCell(1, 1)->GetEvent(), nullptr);
}

// A question of 300 bytes of two-byte characters keeps 127 of them (254 bytes), never half of one.
TEST_F(DungeonCommandTest, AConfirmationQuestionIsCutOnAWholeCharacter) {
    std::string question;
    for (int i = 0; i < 150; ++i) {
        question += "あ";
    }
    lua_State* L = scripts.GetState();
    // Handed over with its length through a global, so the bytes need no quoting in the chunk's
    // source.
    lua_pushlstring(L, question.data(), question.size());
    lua_setglobal(L, "question");
    Run("Dungeon.set_cell_event(2, 2, eEventType.ConfirmDialog, eEventMode.OnCell, 1, question)");
    const EventRecord* event = map.GetCell(2, 2)->GetEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->target, 1);
    // 127 characters of two bytes each; a 255th byte would be the first half of the next
    // character.
    EXPECT_EQ(event->GetQuestion().size(), 254U);
    EXPECT_EQ(event->GetQuestion(), question.substr(0, 254));
}

TEST_F(DungeonCommandTest, ObjectEventsOnePerModeWithTheItemsKindForTakeItem) {
    TestObj* item = Item({2, 2}, world.MakeContent(eItemCategory::Orb, 12));
    TestObj* actor = Actor({3, 2});
    const std::string id = Id(item);
    // Mode 6 and the id 9999 match nothing and must be passed over without an error. The actor
    // gets two events that stay side by side because their modes differ.
    Run("Dungeon.set_gameobj_event(" + id +
        ", eEventType.CallScript, eEventMode.TakeItem, 'on_take')"
        " Dungeon.set_gameobj_event(" +
        Id(actor) +
        ", eEventType.CallScript, eEventMode.Actor, 42)"
        " Dungeon.set_gameobj_event(" +
        Id(actor) +
        ", eEventType.CallScript, eEventMode.TakeExp, 'on_exp')"
        " Dungeon.set_gameobj_event(" +
        Id(actor) +
        ", eEventType.CallScript, 6, 'nope')"
        " Dungeon.set_gameobj_event(9999, eEventType.CallScript, 0, 'nope')");
    const EventRecord* taken = item->GetEvent(eEventMode::TakeItem);
    ASSERT_NE(taken, nullptr);
    // The category and kind come from the item itself: the script passed just the function name.
    EXPECT_EQ(taken->argumentA, eItemCategory::Orb);
    EXPECT_EQ(taken->argumentB, 12);
    EXPECT_EQ(taken->GetFunctionName(), "on_take");
    ASSERT_NE(actor->GetEvent(eEventMode::Actor), nullptr);
    EXPECT_EQ(actor->GetEvent(eEventMode::Actor)->GetFunctionName(), "");  // not a string
    EXPECT_EQ(actor->GetEvent(eEventMode::TakeExp)->GetFunctionName(), "on_exp");
    // Removal works on one mode at a time, so the Actor event stays, and the unknown mode 7 is
    // ignored.
    Run("Dungeon.remove_gameobj_event(" + Id(actor) + ", eEventMode.TakeExp) Dungeon.remove_gameobj_event(" +
        Id(actor) + ", 7)");
    EXPECT_EQ(actor->GetEvent(eEventMode::TakeExp), nullptr);
    EXPECT_NE(actor->GetEvent(eEventMode::Actor), nullptr);
}

// The command object is out of the scripts' reach: a global of its name is only a global, and the
// functions go on acting on the real floor.
TEST_F(DungeonCommandTest, AGlobalOfTheCommandObjectsNameChangesNothing) {
    EXPECT_EQ(Eval("DungeonCommand"), "nil");
    // The global is replaced before set_cell_event runs in the same chunk, so a function that
    // looked its command up by that name would fail here.
    Run("DungeonCommand = 5 Dungeon.set_cell_event(1, 1, 0, 0, 'f')");
    EXPECT_NE(map.GetCell(1, 1)->GetEvent(), nullptr);
    EXPECT_EQ(Eval("Dungeon.get_floor_count()"), "1");
    EXPECT_EQ(Eval("Dungeon.get_room_id(2, 2)"), "0");
}

TEST_F(DungeonCommandTest, TheTableHoldsItsSeventyThreeFunctions) {
    // Counts the entries of function type alone, so constants in the table would not matter. The
    // number has to follow when a function is added to the table or taken out.
    EXPECT_EQ(Eval("(function() local n = 0 for _, f in pairs(Dungeon) do if type(f) == 'function' then n = "
                   "n + 1 end "
                   "end return n end)()"),
              "73");
}

}  // namespace
