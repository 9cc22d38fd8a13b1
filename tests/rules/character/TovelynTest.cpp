// The sleeping thief on text-drawn floors: her methods by category and rank, the beams' lines
// through walls, their cost and power, the walls of their band, the boss's charge, her saved flags
// and her theft.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/attacks/StrikeWorld.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Tovelyn.h"
#include "rules/character/TovelynBeams.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// A hall cut in two by a wall column at x = 5.
constexpr const char* kSplitHall =
    "%%%%%%%%%%%%\n"
    "%....%.....%\n"
    "%....%.....%\n"
    "%....%.....%\n"
    "%%%%%%%%%%%%\n";

// The bands the beams ask the run to break.
class BandRecordingWorld final : public RecordingStrikeWorld {
public:
    // Notes the request and leaves the map as it is, so one floor serves several beams. The calls
    // keep their order: front() is the beam's first cell and back() its last.
    void BreakWallsBeside(int direction, TaPoint cell, int count) override {
        bands.push_back({direction, cell, count});
    }
    // count is the number of cells to each side of the line, not the band's width: 1 stands for a
    // band 3 wide.
    struct Band {
        int direction;
        TaPoint cell;
        int count;
    };
    std::vector<Band> bands;
};

// Places a thief facing East in a hall whose wall column lies across her beams, then runs her
// methods and reads what they changed. Two recorders stand at the edges: bands takes the wall
// breaks, and actions takes requests such as her warp. Thief builds an actor with the list for its
// rank, Method finds a method by kind, and RunHidden drives it past CanUse and CanTarget, which
// the tests ask separately.
class TovelynTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        // Her 50 hit points are the base of the costs tested below, while type 0 gets 999 so that
        // targets survive the beams. The enemy entry takes a list of records, the others a single
        // one.
        const std::string record = R"({ name = "眠り姫", hp = 50, atk = 10, def = 10 })";
        const std::string sturdy = R"({ name = "的", hp = 999, atk = 10, def = 10 })";
        chunks[eActorType::Tovelyn] = "Status = { player = " + record + ", friend = " + record +
                                      ", enemy = { " + record + " }, boss = " + record + " }";
        chunks[0] = "Status = { player = " + sturdy + ", friend = " + sturdy + ", enemy = { " + sturdy +
                    " }, boss = " + sturdy + " }";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kSplitHall, {MakeRoom(eRoomType::Normal, 1, 1, 10, 3)});
        SetStrikeWorld(&bands);
        InstallBehaviorActions(actions);
        InstallParallelItemActions();
    }
    void TearDown() override {
        // The installed pointer leads to a member of this fixture, so it is cleared before the
        // fixture goes.
        SetStrikeWorld(nullptr);
        CharacterTest::TearDown();
    }
    CActor* Thief(int category, int rank, TaPoint cell) {
        CActor* tovelyn = Place(eActorType::Tovelyn, category, cell);
        tovelyn->GetStatus().rank = static_cast<std::uint8_t>(rank);
        tovelyn->GetStatus().facing = eDirectionType::East;
        // The method list depends on the rank, which is set after Place, so it is built anew here.
        // Without this an enemy of Rank04 would keep the list of the rank it was placed with.
        ActorImplOf(*tovelyn)->SetupAttackMethods();
        return tovelyn;
    }
    static Tovelyn& Of(CActor& actor) { return static_cast<Tovelyn&>(*ActorImplOf(actor)); }
    // Throws when nothing matches, as a reference cannot be null; asking for a kind that her
    // category and rank do not grant ends the test there.
    static CAttackMethod& Method(CActor& actor, int kind) {
        for (const auto& method : ActorImplOf(actor)->GetMethods()) {
            if (method->GetKind() == kind) {
                return *method;
            }
        }
        throw std::runtime_error("no such method");
    }
    // Setup gives the method its user and target, Prepare must accept them, and shown is cleared
    // last so that a value set by Prepare does not reach Execute. A failed ASSERT leaves this
    // helper alone: the calling test goes on.
    static void RunHidden(CAttackMethod& method, CActor* user, IGameObj* target) {
        method.Setup(user, target, nullptr);
        ASSERT_TRUE(method.Prepare());
        method.shown = 0;
        method.Execute();
    }

    BandRecordingWorld bands;
    RecordingBehaviorActions actions;
};

TEST_F(TovelynTest, HerMethodsFollowHerCategoryAndRank) {
    constexpr int kStrike = 0;
    struct Case {
        int category;
        int rank;
        std::vector<int> kinds;
        int beamRate;
    };
    // An enemy has a single beam that changes with rank: 165 at Rank01, 166 at Rank04, 167 from
    // Rank05. The player has all three but neither 168 nor 169, and of these rows the boss alone
    // has 169.
    const Case cases[] = {
        {Category::Player, Rank::Rank01, {kStrike, 165, 166, 167}, 1},
        {Category::Friend, Rank::Rank03, {kStrike, 165, 168}, 1},
        {Category::Enemy, Rank::Rank01, {kStrike, 165, 168}, 1},
        {Category::Enemy, Rank::Rank04, {kStrike, 166, 168}, 1},
        {Category::Enemy, Rank::Rank05, {kStrike, 167, 168}, 1},
        {Category::Enemy, Rank::Rank06, {kStrike, 167, 168}, 1},
        {Category::Boss, Rank::Rank02, {kStrike, 165, 168, 169}, 100},
    };
    int column = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + " rank " + std::to_string(c.rank));
        // Braces evaluate left to right, so the second value sees column already raised: 1 gives
        // (2, 3), the next (3, 1). x stays within 1..4, west of the wall.
        CActor* tovelyn = Thief(c.category, c.rank, {column++ % 4 + 1, 1 + column % 3});
        std::vector<int> kinds = Kinds(*tovelyn);
        // The first method's own kind is overwritten, so the comparison checks that a method
        // stands there, not which kind it has.
        kinds[0] = kStrike;
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(ActorImplOf(*tovelyn)->GetMethods()[1]->useRate, c.beamRate);
        map->RemoveObject(*tovelyn);
    }
}

TEST_F(TovelynTest, ABeamStrikesThroughTheWallAlongItsLinesOnly) {
    CActor* behindWall = Place(0, Category::Player, {8, 2});
    CActor* besideLine = Place(0, Category::Friend, {8, 1});
    // She, the wall at (5, 2) and the target at (8, 2) share row 2; (8, 1) lies one row off,
    // outside a band of 1 and inside one of 3.
    CActor* tovelyn = Thief(Category::Enemy, Rank::Rank01, {1, 2});
    ASSERT_TRUE(
        queue.Push(new CAttackAction(tovelyn, behindWall, &Method(*tovelyn, PrismBeamMethod::kKind))));
    EXPECT_LT(PlayQueue(0.01f), 10001) << "the shown beam plays to its end";
    EXPECT_TRUE(Logged(Utf8(u8"眠り姫の光技「プリズムビーム」！")));
    EXPECT_LT(behindWall->GetStatus().hitPoints, 999);
    EXPECT_EQ(besideLine->GetStatus().hitPoints, 999) << "a 1-wide beam misses the next row";

    CActor* grand = Thief(Category::Enemy, Rank::Rank04, {1, 2});
    map->RemoveObject(*tovelyn);
    const int before = behindWall->GetStatus().hitPoints;
    RunHidden(Method(*grand, GrandBeamMethod::kKind), grand, behindWall);
    EXPECT_LT(behindWall->GetStatus().hitPoints, before);
    EXPECT_LT(besideLine->GetStatus().hitPoints, 999) << "a 3-wide beam takes the next rows";
    EXPECT_TRUE(Logged(Utf8(u8"平均")));
}

TEST_F(TovelynTest, TheBeamCostsAShareOfHerHitPointsAndGrowsWithIt) {
    struct Case {
        int kind;
        int rank;
        int hitPoints;
        int cost;
    };
    // The shares are a fifth, a half and nine tenths of her current hit points: 50 gives 10, 25
    // and 45, and 1 gives 0. In these rows the cost alone does not bring her down to 0.
    const Case cases[] = {
        {PrismBeamMethod::kKind, Rank::Rank01, 1, 0},
        {PrismBeamMethod::kKind, Rank::Rank01, 50, 10},
        {GrandBeamMethod::kKind, Rank::Rank04, 50, 25},
        {GrandPrismBeamMethod::kKind, Rank::Rank05, 50, 45},
    };
    // Nobody stands on her lines: the only hurt is her own.
    Place(0, Category::Player, {1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " hp " + std::to_string(c.hitPoints));
        CActor* tovelyn = Thief(Category::Enemy, c.rank, {2, 2});
        tovelyn->GetStatus().hitPoints = static_cast<std::uint16_t>(c.hitPoints);
        auto& beam = static_cast<TovelynSkill&>(Method(*tovelyn, c.kind));
        // The cost comes from the user's hit points, so those are set first, and Setup names the
        // user before the cost is asked.
        beam.Setup(tovelyn, nullptr, nullptr);
        EXPECT_EQ(beam.GetHitPointCost(), c.cost);
        const int lines = CountBacklogLines(Utf8(u8"のダメージをうけた"));
        RunHidden(beam, tovelyn, nullptr);
        EXPECT_EQ(tovelyn->GetStatus().hitPoints, c.hitPoints - c.cost);
        EXPECT_EQ(CountBacklogLines(Utf8(u8"眠り姫は")) - lines, c.cost > 0 ? 1 : 0)
            << "the self-damage line";
        map->RemoveObject(*tovelyn);
    }
    CActor* weak = Thief(Category::Enemy, Rank::Rank01, {1, 2});
    const auto& prism = static_cast<const TovelynSkill&>(Method(*weak, PrismBeamMethod::kKind));
    // The power is random, so forty draws check its bounds, 10 to 20 for an argument of 0.
    for (int draw = 0; draw < 40; ++draw) {
        const int power = prism.GetBeamPower(0);
        ASSERT_GE(power, 10);
        ASSERT_LE(power, 20);
    }
}

TEST_F(TovelynTest, TheBandsWallsBreakOnANormalFloorOnly) {
    CActor* tovelyn = Thief(Category::Enemy, Rank::Rank04, {1, 2});
    RunHidden(Method(*tovelyn, GrandBeamMethod::kKind), tovelyn, nullptr);
    // The map is 12 wide, so x = 1 to 11 makes 11 cells. The wall at x = 5 does not end the line,
    // and the border column counts too.
    ASSERT_EQ(bands.bands.size(), 11u) << "her cell and every cell east of it to the map's end";
    EXPECT_EQ(bands.bands.front().cell, (TaPoint{1, 2}));
    EXPECT_EQ(bands.bands.back().cell, (TaPoint{11, 2}));
    EXPECT_EQ(bands.bands.front().count, 1) << "a 3-wide band across an orthogonal facing";
    EXPECT_EQ(bands.bands.front().direction, eDirectionType::East);

    // The beams' bands are 1, 3 and 5 cells wide: 0, 1 and 2 cells to each side.
    struct Row {
        int rank;
        int kind;
        int perSide;
    };
    // Rank and kind go together: an enemy holds the narrow beam at Rank01 and the widest at
    // Rank05, and Method throws for a kind she lacks.
    for (const Row& row :
         {Row{Rank::Rank01, PrismBeamMethod::kKind, 0}, Row{Rank::Rank05, GrandPrismBeamMethod::kKind, 2}}) {
        bands.bands.clear();
        CActor* beamer = Thief(Category::Enemy, row.rank, {1, 3});
        RunHidden(Method(*beamer, row.kind), beamer, nullptr);
        ASSERT_FALSE(bands.bands.empty()) << "kind " << row.kind;
        EXPECT_EQ(bands.bands.front().count, row.perSide) << "kind " << row.kind;
        map->RemoveObject(*beamer);
    }

    bands.bands.clear();
    tovelyn->GetStatus().facing = eDirectionType::SouthEast;
    RunHidden(Method(*tovelyn, GrandBeamMethod::kKind), tovelyn, nullptr);
    ASSERT_FALSE(bands.bands.empty());
    EXPECT_EQ(bands.bands.front().count, 2) << "a diagonal band is one wider on each side";

    bands.bands.clear();
    // The same beam on the same facing has just asked for bands, so the empty list is due to the
    // floor type alone.
    map->SetFloorType(eFloorType::Boss);
    RunHidden(Method(*tovelyn, GrandBeamMethod::kKind), tovelyn, nullptr);
    EXPECT_TRUE(bands.bands.empty());
}

TEST_F(TovelynTest, ABossFiresOnlyChargedAndADisablingHitEndsTheCharge) {
    CActor* player = Place(0, Category::Player, {8, 2});
    CActor* boss = Thief(Category::Boss, Rank::Rank01, {1, 2});
    CAttackMethod& beam = Method(*boss, PrismBeamMethod::kKind);
    CAttackMethod& charge = Method(*boss, BeamCharge::kKind);
    EXPECT_FALSE(beam.CanUse(boss));
    EXPECT_EQ(Of(*boss).DecideAttack(), -1);
    RunHidden(charge, boss, player);
    EXPECT_TRUE(Of(*boss).IsCharged());
    EXPECT_FALSE(charge.CanUse(boss)) << "charged already";
    EXPECT_TRUE(beam.CanUse(boss));
    // DecideAttack gives an index into her list, where the beam stands second, or -1 for no
    // attack.
    EXPECT_EQ(Of(*boss).DecideAttack(), 1);
    EXPECT_EQ(boss->GetCurrentClip(), Tovelyn::kChargeClip + eDirectionType::East);

    AttackInfo slow;
    slow.damageKind = DamageEffectOnly;
    slow.condition = eConditionType::Slow;
    DamageResult result;
    Of(*boss).OnAttacked(slow, result);
    EXPECT_TRUE(Of(*boss).IsCharged()) << "Slow does not disable her";
    AttackInfo sleep = slow;
    sleep.condition = eConditionType::Sleep;
    Of(*boss).OnAttacked(sleep, result);
    EXPECT_FALSE(Of(*boss).IsCharged());
    EXPECT_FALSE(beam.CanUse(boss));

    // The first charge was lost to Sleep. RunHidden skips CanUse, so without this new charge the
    // beam would leave her uncharged anyway and prove nothing about spending it.
    RunHidden(charge, boss, player);
    RunHidden(beam, boss, player);
    EXPECT_FALSE(Of(*boss).IsCharged()) << "the beam spends the charge";
}

TEST_F(TovelynTest, HerFlagsAreSavedAfterTheBaseRecord) {
    CActor* boss = Thief(Category::Boss, Rank::Rank01, {1, 2});
    Of(*boss).OnCharged();
    Of(*boss).OnStolen();
    Serializer out;
    Of(*boss).Serialize(out);
    CActor* copy = Thief(Category::Boss, Rank::Rank01, {2, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(Of(*copy).Deserialize(in));
    EXPECT_TRUE(Of(*copy).IsCharged());
    EXPECT_TRUE(Of(*copy).HasStolen());

    Of(*copy).ResetDecision();
    EXPECT_FALSE(Of(*copy).HasStolen()) << "a new floor forgets the theft";
    EXPECT_TRUE(Of(*copy).IsCharged()) << "and keeps the charge";

    Serializer base;
    // The qualified call skips virtual dispatch and writes the base part alone. The record then
    // ends where her flags should begin, and Deserialize has to report that by returning false.
    static_cast<IActorImpl&>(Of(*boss)).IActorImpl::Serialize(base);
    Deserializer shortRecord(base.Data());
    EXPECT_FALSE(Of(*copy).Deserialize(shortRecord));
}

TEST_F(TovelynTest, SheStealsALooseItemOrAnAmuletSealAndWarpsAway) {
    CActor* player = Place(0, Category::Player, {3, 2});
    CActor* partner = Place(0, Category::Friend, {2, 1});
    CActor* thief = Thief(Category::Enemy, Rank::Rank01, {2, 2});
    CAttackMethod& snatch = Method(*thief, Snatch::kKind);
    EXPECT_FALSE(snatch.CanTarget(thief, player)) << "nothing loose in the bag";
    IItemImpl& food = ItemWorld::Make(eItemCategory::Food, 0);
    player->Inventory().AddItem(&food);
    EXPECT_TRUE(snatch.CanTarget(thief, player));

    IItemImpl& amulet = ItemWorld::Make(eItemCategory::Amulet, 0);
    partner->Inventory().AddItem(&amulet);
    partner->EquipAmulet(&amulet, true);
    EXPECT_FALSE(snatch.CanTarget(thief, partner)) << "an empty amulet";
    // An equipped amulet is not loose loot; what can be taken from it is a seal, so the partner
    // becomes a target once it has one.
    amulet.AppendSeal(eOrbType::Float);
    EXPECT_TRUE(snatch.CanTarget(thief, partner));

    RunHidden(snatch, thief, player);
    EXPECT_FALSE(player->Inventory().HasItem(eItemCategory::Food, 0, false, -1));
    EXPECT_TRUE(thief->Inventory().HasItem(eItemCategory::Food, 0, false, -1)) << "a hostile thief keeps it";
    EXPECT_TRUE(Logged(Utf8(u8"を盗った！")));
    EXPECT_TRUE(Of(*thief).HasStolen());
    EXPECT_FALSE(snatch.CanUse(thief)) << "one theft until she changes floor";
    EXPECT_TRUE(thief->HasCondition(eConditionType::Float));
    EXPECT_EQ(actions.actionTypes.size(), 1u) << "she warps away";

    // A new thief is needed, because the first may not steal again on this floor. The Float seal
    // arrives in her bag as an Orb of the same type.
    CActor* second = Thief(Category::Enemy, Rank::Rank01, {3, 1});
    RunHidden(Method(*second, Snatch::kKind), second, partner);
    EXPECT_TRUE(amulet.Seals().empty()) << "the seal left the amulet";
    EXPECT_TRUE(second->Inventory().HasItem(eItemCategory::Orb, eOrbType::Float, false, -1));

    // A thief whose bag is full drops her loot at her cell: it is neither lost nor in two places.
    CActor* laden = Thief(Category::Enemy, Rank::Rank01, {4, 2});
    while (!laden->Inventory().IsFull()) {
        Give(*laden, eItemCategory::Weapon);
    }
    // The food is gone already, so the drug is the loot she is expected to take.
    IItemImpl& drug = Give(*player, eItemCategory::Drug);
    RunHidden(Method(*laden, Snatch::kKind), laden, player);
    EXPECT_FALSE(player->Inventory().HasItem(eItemCategory::Drug, 0, false, -1));
    EXPECT_FALSE(laden->Inventory().HasItem(eItemCategory::Drug, 0, false, -1));
    // Compared by address: the very item that left the player was dropped once, and the earlier
    // thefts dropped nothing.
    EXPECT_EQ(world.dropped, std::vector<IItemImpl*>{&drug});
}

}  // namespace
