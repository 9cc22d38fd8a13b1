// The water dweller on a text-drawn room beside a pool: she moves only through water unless she is a
// boss, warps away silenced when stranded, dives and surfaces beside a distant target, and her water
// accident soaks one carried item and washes the victim up elsewhere or sweeps the player down.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Peleth.h"
#include "rules/character/WaterAccident.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// A room of floor, 1..4 × 1..3, beside a pool of water, 5..8 × 1..3.
constexpr const char* kShore =
    "%%%%%%%%%%\n"
    "%....~~~~%\n"
    "%....~~~~%\n"
    "%....~~~~%\n"
    "%%%%%%%%%%\n";

// The floor the run is on, and the next floors it was sent to.
class CountingRun final : public IPlayerRun {
public:
    int GetTimeLimitMinutes() const override { return 0; }
    std::uint64_t GetPlayTimeSeconds() const override { return 0; }
    float GetHealingRatio() const override { return 0; }
    // Does nothing and is not counted, so only RequestNextFloor shows up in nextFloors.
    void ThrowToNextFloor() override {}
    // Counts the request without moving anybody, so a player who is swept down stays on his cell
    // in these tests.
    void RequestNextFloor() override { ++nextFloors; }
    bool IsOnLastFloor() const override { return lastFloor; }

    bool lastFloor = false;
    int nextFloors = 0;
};

// Fixture with a shore and recorded behaviour actions: what her behaviour asks for is noted in
// actions, while attacks pushed onto the queue are really played.
class PelethTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "水娘", hp = 200, atk = 10, def = 10 })";
        // One and the same record serves as friend, as boss and as each of four enemy entries, so
        // differences between ranks and categories come from her rules and not from her values.
        chunks[eActorType::Peleth] = "Status = { friend = " + record + ", enemy = { " + record + ", " +
                                     record + ", " + record + ", " + record + " }, boss = " + record + " }";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // The room covers only the floor, x 1 to 4. The pool lies outside it, so a random cell of
        // the room is never water.
        Layout(kShore, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
        services = std::make_unique<ScopedBehaviorServices>(
            BehaviorServices{objects.get(), &actions, nullptr, false, nullptr, &run});
    }
    void TearDown() override {
        // Pending actions go first, while the services they may use are still installed.
        queue.Clear();
        services.reset();
        CharacterTest::TearDown();
    }
    CActor* Diver(TaPoint cell, int rank = Rank::Rank01, int category = Category::Enemy) {
        return PlaceRanked(eActorType::Peleth, category, cell, rank);
    }
    // The index is not checked. Use the constants of Peleth, or 0 for her strike.
    CAttackMethod& Method(CActor& peleth, int index) { return *ActorImplOf(peleth)->GetMethods()[index]; }
    bool CanStandOn(const CActor& actor, int x, int y) {
        // Asks the movement rule about a cell without moving the actor, so one placement can be
        // tested against water and land.
        return CCell::CanEnter(map->GetCell(x, y), actor, *map, true);
    }
    // Runs the water accident of the diver on the target: the destination as drawn by the map.
    void Accident(CActor& peleth, CActor& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&peleth, &target, &Method(peleth, Peleth::kWaterAccident))));
        PlayQueue(0.01f);
    }

    RecordingBehaviorActions actions;
    CountingRun run;
    std::unique_ptr<ScopedBehaviorServices> services;
};

TEST_F(PelethTest, OutsideTheBossCategorySheMovesOnlyThroughWater) {
    struct Case {
        int category;
        bool walks;
    };
    const Case cases[] = {{Category::Enemy, false}, {Category::Friend, false}, {Category::Boss, true}};
    int row = 1;
    for (const Case& c : cases) {
        // Each category gets its own row in column 6, which leaves both probed cells, {7, 2} in
        // the water and {2, 2} on land, unoccupied.
        CActor* peleth = Diver({6, row++}, Rank::Rank01, c.category);
        EXPECT_TRUE(CanStandOn(*peleth, 7, 2)) << "category " << c.category;
        EXPECT_EQ(CanStandOn(*peleth, 2, 2), c.walks) << "category " << c.category;
        const auto& methods = ActorImplOf(*peleth)->GetMethods();
        // An ASSERT, since the constants index this list in the lines after it.
        ASSERT_EQ(methods.size(), 4u);
        EXPECT_EQ(methods[Peleth::kHideOut]->GetKind(), HideOut::kKind);
        EXPECT_EQ(methods[Peleth::kDivingMove]->useRate, 100);
        EXPECT_EQ(methods[Peleth::kWaterAccident]->useRate, WaterAccident::kUseRate);
    }
}

TEST_F(PelethTest, StrandedOnLandSheWarpsAwaySilencedAndWalksFromThenOn) {
    CActor* peleth = Diver({6, 2});
    // Taken in the pool first as a control: the answer is 1 here as on land, so only the recorded
    // actions tell the two situations apart.
    EXPECT_EQ(ActorImplOf(*peleth)->DecideAttack(), 1);
    EXPECT_TRUE(actions.actionTypes.empty()) << "in the water she stays";

    // Puts her on land directly, past the movement rule that would keep her in the water.
    ASSERT_TRUE(map->PutObject(*peleth, 2, 2));
    EXPECT_EQ(ActorImplOf(*peleth)->DecideAttack(), 1);
    // Exactly one warp is requested, however many other actions the decision may have recorded.
    EXPECT_EQ(std::count(actions.actionTypes.begin(), actions.actionTypes.end(), ActionWarp), 1);
    EXPECT_TRUE(peleth->HasCondition(eConditionType::Silence));
    // With the silence lifted, land must still be open to her. This shows that the change of
    // movement is lasting and not a side effect of the condition.
    peleth->GetConditions().RemoveCondition(eConditionType::Silence);
    EXPECT_TRUE(CanStandOn(*peleth, 3, 2)) << "the default movement stays after the silence";
}

TEST_F(PelethTest, SheDivesAndSurfacesBesideADistantTargetToStrikeIt) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* peleth = Diver({8, 2}, Rank::Rank01, Category::Boss);  // a boss may land on the floor
    CAttackMethod& diving = Method(*peleth, Peleth::kDivingMove);
    // The player is six cells away, so the move may be aimed at him. The last check of this test
    // repeats the question from an adjacent cell.
    EXPECT_TRUE(diving.CanTarget(peleth, player));

    // The dive concerns only herself, hence the null target.
    ASSERT_TRUE(queue.Push(new CAttackAction(peleth, nullptr, &Method(*peleth, Peleth::kHideOut))));
    PlayQueue(0.01f);
    EXPECT_TRUE(IsDiving(*peleth));
    EXPECT_TRUE(Logged(Utf8(u8"水娘は潜水した！")));

    queue.Push(new CAttackAction(peleth, player, &diving));  // nothing of the move itself is shown
    PlayQueue(0.01f);
    const TaPoint at = peleth->GetCellPosition();
    // The larger of the two axis distances, so diagonal neighbours count as beside him. From {3,
    // 3} to {2, 2} it is max(1, 1) = 1.
    EXPECT_LE(std::max(std::abs(at.x - 2), std::abs(at.y - 2)), 1) << "beside the player";
    EXPECT_FALSE(IsDiving(*peleth));
    EXPECT_TRUE(Logged(Utf8(u8"水娘は浮上した")));
    // The strike after surfacing is requested through the behaviour actions, so it is recorded
    // here and not played. The dive above was pushed straight onto the queue and does not count.
    ASSERT_EQ(actions.attacks.size(), 1u);
    EXPECT_EQ(actions.attacks[0].target, player);
    EXPECT_EQ(actions.attacks[0].method, &Method(*peleth, 0));
    EXPECT_FALSE(diving.CanTarget(peleth, player)) << "never on an adjacent actor";
}

TEST_F(PelethTest, WithNoLandingCellBesideTheTargetSheDivesInstead) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* peleth = Diver({8, 2});  // only water takes her, and none lies beside the player
    queue.Push(new CAttackAction(peleth, player, &Method(*peleth, Peleth::kDivingMove)));
    PlayQueue(0.01f);
    // The pool begins at x = 5 and the player's neighbours reach only x = 3, so there is no cell
    // for her to land on and she does not move.
    EXPECT_EQ(peleth->GetCellPosition().x, 8);
    ASSERT_EQ(actions.attacks.size(), 1u);
    // The fallback is again only a request: her hiding method, with no target.
    EXPECT_EQ(actions.attacks[0].method, &Method(*peleth, Peleth::kHideOut));
    EXPECT_EQ(actions.attacks[0].target, nullptr);
}

TEST_F(PelethTest, TheAccidentSoaksOneCarriedItemUnlessTheEquipmentWardsItOff) {
    struct Case {
        const char* name;
        int category;
        std::vector<int> amuletSeals;
        // The guard's draw and the item's, as far as the accident gets.
        std::vector<std::uint32_t> draws;
        bool soaked;
    };
    // Each list of draws shows how far the accident gets. Item protection ends it before any draw,
    // the guard's draw comes next, and an item is drawn only if one can be soaked. With a skill
    // guard 49 wards it off, while 50 lets it through to the second draw.
    const Case cases[] = {
        {"a weapon in the bag", eItemCategory::Weapon, {}, {0, 0}, true},
        {"only a trap", eItemCategory::Trap, {}, {0}, false},
        {"only power", eItemCategory::Power, {}, {0}, false},
        {"item protection", eItemCategory::Weapon, {eOrbType::ItemProtection}, {}, false},
        {"a skill guard, drawn below 50", eItemCategory::Weapon, {eOrbType::SkillGuard}, {49}, false},
        {"a skill guard, drawn at 50", eItemCategory::Weapon, {eOrbType::SkillGuard}, {50, 0}, true},
    };
    int column = 1;
    for (const Case& c : cases) {
        // Victims stay on the map, so each has a column of its own. The last two stand in the
        // pool, which makes no difference as Soak is called directly.
        CActor* victim = Place(3, Category::Enemy, {column, 1});
        IItemImpl& carried = Give(*victim, c.category);
        if (!c.amuletSeals.empty()) {
            victim->EquipAmulet(&GiveAmulet(*victim, c.amuletSeals), true);
        }
        for (const std::uint32_t draw : c.draws) {
            world.random.Queue({draw});
        }
        const int drawsBefore = world.random.draws;
        WaterAccident::Soak(*victim);
        const auto& items = victim->Inventory().Items();
        // The soaked item is replaced: a drug of natural water must turn up in the bag and the
        // original item, compared by address, must be gone.
        const bool soaked = std::any_of(items.begin(), items.end(), [](const IItemImpl* item) {
            return item->Category() == eItemCategory::Drug && item->Kind() == eDrugType::NaturalWater;
        });
        EXPECT_EQ(soaked, c.soaked) << c.name;
        EXPECT_EQ(std::count(items.begin(), items.end(), &carried), c.soaked ? 0 : 1) << c.name;
        // The number of draws must match too, so a guard that gave the right result after drawing
        // for an item would still fail.
        EXPECT_EQ(world.random.draws - drawsBefore, static_cast<int>(c.draws.size())) << c.name;
        ++column;
    }
    // Two of the six cases soak an item: the plain weapon and the skill guard drawn at 50.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"を水の中で落としてしまった！！")), 2);
}

TEST_F(PelethTest, AnEquippedItemNeverGoesToTheWater) {
    CActor* victim = Place(3, Category::Enemy, {2, 2});
    IItemImpl& weapon = Give(*victim, eItemCategory::Weapon);
    // The weapon is the only thing carried, so once it is equipped nothing is left that could be
    // soaked.
    victim->EquipWeapon(&weapon, true);
    WaterAccident::Soak(*victim);
    ASSERT_EQ(victim->Inventory().Items().size(), 1u);
    EXPECT_EQ(victim->Inventory().Items()[0], &weapon);
}

TEST_F(PelethTest, FromRank04SheSweepsThePlayerDownUnlessThisIsTheLastFloor) {
    struct Case {
        int rank;
        bool lastFloor;
        bool swept;
    };
    // Both conditions are tested from either side: Rank04 sweeps him down on an ordinary floor but
    // not on the last, and Rank03 does not even where a next floor exists.
    const Case cases[] = {
        {Rank::Rank04, false, true}, {Rank::Rank04, true, false}, {Rank::Rank03, false, false}};
    CActor* player = Place(0, Category::Player, {4, 2});
    for (const Case& c : cases) {
        // The accident may have washed him up elsewhere in the previous case, so he is put back
        // beside the water before each one.
        ASSERT_TRUE(map->PutObject(*player, 4, 2));
        CActor* peleth = Diver({5, 2}, c.rank);
        run.lastFloor = c.lastFloor;
        run.nextFloors = 0;
        Accident(*peleth, *player);
        EXPECT_EQ(run.nextFloors, c.swept ? 1 : 0) << "rank " << c.rank << ", last " << c.lastFloor;
        const TaPoint at = player->GetCellPosition();
        // When swept he is still at {4, 2}, as the counting run changes no floor. Otherwise he
        // must have left that cell.
        EXPECT_EQ(at.x != 4 || at.y != 2, !c.swept) << "washed up elsewhere in the room instead";
        EXPECT_LE(at.x, 4) << "on a room cell";
        // Frees {5, 2} for the diver of the next case.
        map->RemoveObject(*peleth);
    }
    // The announcement comes in each of the three cases, whichever way the victim is carried off.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"水娘は水難事故を引き起こした！！")), 3);
}

}  // namespace
