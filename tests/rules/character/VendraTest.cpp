// The pillar maiden on text-drawn rooms: her methods by category and rank, how far her pillar lines
// reach, where the homing pillars fall, what the penetrating pillar strikes, and the rain's strike.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "map/DirectionType.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "rules/character/ExpandedPillarfall.h"
#include "rules/character/HomingPillarfall.h"
#include "rules/character/PillarLines.h"
#include "rules/character/Vendra.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// One long room, 1..18 × 1..3, with a pillar of wall at (6, 1), and a closet at 20..21 × 1..3
// behind a wall.
constexpr const char* kHall =
    "%%%%%%%%%%%%%%%%%%%%%%%\n"
    "%.....%............%..%\n"
    "%..................%..%\n"
    "%..................%..%\n"
    "%%%%%%%%%%%%%%%%%%%%%%%\n";

// Fixture for the long hall with its closet. Maiden places a Vendra of a given rank and Sturdy
// places an actor whose damage can be measured. Use then plays one attack through the shared
// queue, and Lost reads what it took. Tests that check target choice alone skip the queue and call
// Setup and Prepare on the method.
class VendraTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Vendra] = R"(Status = {
            friend = { name = "巫女", hp = 40 }, enemy = { { name = "巫女", hp = 40 } },
            boss = { name = "巫女", hp = 40 } })";
        return chunks;
    }
    // The base set-up runs first and the hall is laid out after it. The two room rectangles name
    // inclusive corners and must match the drawing: 1..18 and 20..21, with the wall column at x =
    // 19 between them belonging to neither.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 18, 3), MakeRoom(eRoomType::Normal, 20, 1, 21, 3)});
    }
    // Her method list depends on her rank, so SetupAttackMethods runs after the rank has been
    // written. The default facing, East, points down the length of the hall, which the line
    // attacks rely on.
    CActor* Maiden(int category, TaPoint cell, int rank, int facing = eDirectionType::East) {
        CActor* vendra = Place(eActorType::Vendra, category, cell);
        vendra->GetStatus().rank = static_cast<std::uint8_t>(rank);
        vendra->GetStatus().facing = static_cast<std::uint8_t>(facing);
        ActorImplOf(*vendra)->SetupAttackMethods();
        return vendra;
    }
    // Makes an actor tough enough to survive the attacks, so that damage can be read as missing
    // hit points. The maximum is raised and recalculated before the hit points are set, which
    // keeps 999 within it. Players get type 0 and everyone else type 3.
    CActor* Sturdy(int category, TaPoint cell) {
        CActor* actor = Place(category == Category::Player ? 0 : 3, category, cell);
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        return actor;
    }
    static std::vector<int> Kinds(CActor& actor) {
        std::vector<int> kinds;
        for (const auto& method : ActorImplOf(actor)->GetMethods()) {
            kinds.push_back(method->GetKind());
        }
        return kinds;
    }
    // Returns the first method whose dynamic type is Method or derives from it. The throw makes a
    // missing method fail the test with a message instead of leaving a reference to nothing. The
    // reference is good for as long as the actor keeps that method in its list.
    template <class Method>
    Method& Find(CActor& actor) {
        for (const auto& method : ActorImplOf(actor)->GetMethods()) {
            if (auto* found = dynamic_cast<Method*>(method.get())) {
                return *found;
            }
        }
        throw std::logic_error("no such method");
    }
    // Plays the attack to its end before returning, so callers can check damage and log lines
    // straight away. A failed ASSERT leaves this helper but not the calling test. The target may
    // stay null, as for a pillar fired along her facing.
    void Use(CActor& user, CAttackMethod& method, CActor* target = nullptr) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&user, target, &method)));
        PlayQueue(0.01f);
    }
    // Meaningful for actors made by Sturdy, since it subtracts from their 999.
    static int Lost(const CActor& actor) { return 999 - actor.GetStatus().hitPoints; }
};

// The vectors are compared whole, so the order of the methods counts as well as their presence. An
// enemy gains 157 and 158 by rank 2, while a friend has 157 from rank 0 and still lacks 158 and
// 160 at rank 4.
TEST_F(VendraTest, HerMethodsFollowHerCategoryAndRank) {
    const struct {
        int category;
        int rank;
        std::vector<int> kinds;
    } rows[] = {
        {Category::Enemy, 0, {0, 162, 161}},
        {Category::Enemy, 2, {0, 162, 161, 157, 158}},
        {Category::Boss, 4, {0, 162, 161, 157, 158, 159, 160}},
        {Category::NonPlayer, 3, {0, 162, 161, 157, 158, 159}},
        {Category::Friend, 0, {0, 162, 161, 157}},
        {Category::Friend, 4, {0, 162, 161, 157, 159}},
    };
    int x = 1;
    for (const auto& row : rows) {
        CActor* vendra = Maiden(row.category, {x++, 1}, row.rank);
        EXPECT_EQ(Kinds(*vendra), row.kinds) << "category " << row.category << ", rank " << row.rank;
    }
}

// The controller replaces the barrages a Vendra sets up for herself: 161 and 162 are gone from the
// first five places, and all four pillars are there even at rank 0.
TEST_F(VendraTest, APlayerVendrasBarragesAreHerFourPillarsFollowedOnlyByTheCounters) {
    CActor* vendra = Maiden(Category::Player, {2, 2}, 0);
    CPlayerController(*vendra).OnAttackMethodsChanged();
    const std::vector<int> kinds = Kinds(*vendra);
    // This has to be an ASSERT, because the iterator range below and the reads of kinds[5] and
    // kinds[6] need seven entries.
    ASSERT_EQ(kinds.size(), 7U) << "the strike, four pillars and two counters";
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 5), (std::vector<int>{0, 157, 158, 159, 160}));
    CActor* plain = Place(0, Category::Enemy, {4, 2});
    // Rebuilds the list from empty, so that the controller starts from this actor's own methods.
    // The two counters are then compared with those found on the Vendra, which shows that both
    // actors get the same pair without writing their numbers down.
    ActorImplOf(*plain)->ClearAttackMethods();
    ActorImplOf(*plain)->SetupAttackMethods();
    CPlayerController(*plain).OnAttackMethodsChanged();
    EXPECT_EQ(Kinds(*plain), (std::vector<int>{0, 1, 2, 3, 4, kinds[5], kinds[6]})) << "everyone else's four";
}

// The target is 14 − 2 = 12 cells away with the wall at (6, 1) between. The second shot can land
// only if the line both reaches twelve cells and passes the wall; a reach of ten would end at x =
// 12.
TEST_F(VendraTest, ACannonShotSealLengthensThePillarLineToTwelveThroughWalls) {
    CActor* vendra = Maiden(Category::Player, {2, 1}, 0);
    CActor* behindThePillar = Sturdy(Category::Enemy, {14, 1});
    GreatPillar& pillar = Find<GreatPillar>(*vendra);
    Use(*vendra, pillar);
    EXPECT_EQ(pillar.range, 10);
    EXPECT_EQ(Lost(*behindThePillar), 0) << "the wall stops the line";

    vendra->EquipAmulet(&GiveAmulet(*vendra, {eOrbType::CannonShot}), true);
    // The same method object is used again after equipping, so its range has to be worked out anew
    // from what she wears rather than fixed at creation. The log keeps both shots, which is why
    // two lines are expected although the first hit nobody.
    Use(*vendra, pillar);
    EXPECT_EQ(pillar.range, 12);
    EXPECT_GT(Lost(*behindThePillar), 0);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は弾幕をはなった")), 2);
}

// The player is 9 − 2 = 7 cells away, outside a reach of five and inside one of ten. IsInRange
// must therefore be asked once before the first use and once after it, on the same method object.
TEST_F(VendraTest, TheSpreadReachesFiveCellsUntilItsFirstUseThenTen) {
    CActor* vendra = Maiden(Category::Enemy, {2, 2}, 2);
    CActor* player = Sturdy(Category::Player, {9, 2});
    SpreadPillarfall& spread = Find<SpreadPillarfall>(*vendra);
    EXPECT_FALSE(spread.IsInRange(player, vendra)) << "seven cells on";
    CActor* above = Sturdy(Category::Friend, {3, 1});
    CActor* ahead = Sturdy(Category::Friend, {4, 2});
    CActor* below = Sturdy(Category::Friend, {3, 3});
    // She faces East from (2, 2), so the three lines start through (3, 1), (3, 2) and (3, 3). Each
    // meets one friend, and the middle line ends at the one on (4, 2), leaving the player behind
    // unhurt.
    Use(*vendra, spread, ahead);
    EXPECT_TRUE(spread.IsInRange(player, vendra));
    for (const CActor* struck : {above, ahead, below}) {
        EXPECT_GT(Lost(*struck), 0) << "the lines of facing − 1, facing and facing + 1";
    }
    EXPECT_EQ(Lost(*player), 0) << "behind the one ahead";
    // Three victims share a single average line.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"平均")), 1);
}

// With three pillars for two candidates, each gets one before the third is given out. The order of
// the first two is left open, hence the set, and the third may go to either. The other enemy in
// the room is no candidate.
TEST_F(VendraTest, ARank2EnemysHomingPillarsFallOnEachOfTwoCandidatesThenOnOneOfThem) {
    CActor* vendra = Maiden(Category::Enemy, {2, 2}, 2);
    CActor* player = Sturdy(Category::Player, {8, 1});
    CActor* partner = Sturdy(Category::Friend, {12, 3});
    Sturdy(Category::Enemy, {10, 2});
    // Built directly rather than taken from her list, and never executed, because Prepare alone
    // already chooses where the pillars fall.
    HomingPillarfall homing(vendra);
    homing.Setup(vendra, nullptr, nullptr);
    ASSERT_TRUE(homing.Prepare());
    const std::vector<CActor*>& pillars = homing.GetPillars();
    ASSERT_EQ(pillars.size(), 3U);
    EXPECT_EQ((std::set<CActor*>{pillars[0], pillars[1]}), (std::set<CActor*>{player, partner}));
    EXPECT_TRUE(pillars[2] == player || pillars[2] == partner);
}

TEST_F(VendraTest, ALoneCandidateTakesEveryHomingPillarAndHearsTheTotal) {
    CActor* vendra = Maiden(Category::Enemy, {2, 2}, 3);
    CActor* player = Sturdy(Category::Player, {8, 1});
    HomingPillarfall& homing = Find<HomingPillarfall>(*vendra);
    Use(*vendra, homing, player);
    // At rank 3 there are four pillars, and with nobody to share them they all go to the player.
    // Several hits on one target are summed up as a total, so no average may appear.
    EXPECT_EQ(homing.GetPillars(), (std::vector<CActor*>(4, player)));
    EXPECT_GT(Lost(*player), 0);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"合計")), 1);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"平均")), 0);

    // This maiden stands in the closet, cut off from the player by the wall at x = 19. The shot
    // count of 2 below is her shot plus the first maiden's, as the log runs on through the test.
    CActor* alone = Maiden(Category::Enemy, {21, 2}, 3);
    HomingPillarfall& none = Find<HomingPillarfall>(*alone);
    Use(*alone, none);
    EXPECT_TRUE(none.GetPillars().empty()) << "no opponent in sight: the skill still fires";
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は弾幕をはなった")), 2);
}

// Prepare already applies the hits, so the death is registered without Execute. All four pillars
// stay aimed at the partner, yet the three that follow the fatal one must not register him again.
// He comes from Place and not Sturdy because he has to die.
TEST_F(VendraTest, AWeakTargetOfSeveralHomingPillarsIsRegisteredDeadOnce) {
    // Has to exist before Prepare, which is when the death is reported.
    RecordingTurnOrder order;
    CActor* vendra = Maiden(Category::Enemy, {2, 2}, 3);
    CActor* partner = Place(3, Category::Friend, {8, 1});
    partner->SetHitpoint(1);
    HomingPillarfall homing(vendra);
    homing.Setup(vendra, partner, nullptr);
    ASSERT_TRUE(homing.Prepare());
    ASSERT_EQ(homing.GetPillars().size(), 4U);
    ASSERT_EQ(order.deaths.size(), 1U) << "the first landed pillar takes its last hit point";
    EXPECT_EQ(order.deaths[0].victim, partner);
}

// All four stand on row 2, with the targets 3, 10 and 19 cells away. The last lies beyond the wall
// at x = 19, so neither walls, nor earlier victims, nor a ten-cell reach end this line. Her own
// ally is hit as well.
TEST_F(VendraTest, ThePenetratingPillarStrikesAlliesAndActorsBehindWalls) {
    CActor* vendra = Maiden(Category::Enemy, {2, 2}, 4);
    CActor* ally = Sturdy(Category::Enemy, {5, 2});
    CActor* player = Sturdy(Category::Player, {12, 2});
    CActor* closeted = Sturdy(Category::Friend, {21, 2});
    PenetratePillarfall& penetrate = Find<PenetratePillarfall>(*vendra);
    Use(*vendra, penetrate, player);
    EXPECT_EQ(penetrate.GetAffected(), (std::vector<IGameObj*>{ally, player, closeted})) << "nearest first";
    EXPECT_FALSE(penetrate.IsFinishing());
    for (const CActor* struck : {ally, player, closeted}) {
        EXPECT_GT(Lost(*struck), 0);
    }
}

// The rows fit 2 + 2 × (stock / 10) in whole numbers, capped at 10: stock 39 gives 2 + 6 = 8, and
// 50 would give 12 but stays at 10. The pairs 9 and 10, and 39 and 40, sit on either side of a
// step.
TEST_F(VendraTest, FinishingHitsGrowWithTheFourthStock) {
    const std::pair<int, int> rows[] = {{0, 2}, {9, 2}, {10, 4}, {39, 8}, {40, 10}, {50, 10}};
    for (const auto& [stock, hits] : rows) {
        EXPECT_EQ(PenetratePillarfall::FinishingHits(stock), hits) << "stock " << stock;
    }
}

// Neither victim stands on a line from her at (2, 2), so it is the room that decides and not her
// facing. The ally is nearer than both and is spared, and so is the friend in the closet. Two
// victims again make one average line.
TEST_F(VendraTest, TheRainStrikesEveryOpponentInTheRoomWithTheSkillRollAndAnnouncesItself) {
    CActor* vendra = Maiden(Category::Enemy, {2, 2}, 0);
    CActor* player = Sturdy(Category::Player, {10, 1});
    CActor* partner = Sturdy(Category::Friend, {16, 3});
    CActor* ally = Sturdy(Category::Enemy, {4, 2});
    CActor* closeted = Sturdy(Category::Friend, {21, 2});
    ExpandedPillarfallVendra& rain = Find<ExpandedPillarfallVendra>(*vendra);
    Use(*vendra, rain, player);
    EXPECT_EQ(rain.GetAffected(), (std::vector<IGameObj*>{player, partner}));
    EXPECT_GT(Lost(*player), 0);
    EXPECT_GT(Lost(*partner), 0);
    EXPECT_EQ(Lost(*ally), 0);
    EXPECT_EQ(Lost(*closeted), 0);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"の柱祭「エクスパンデッド・ピラーズ」！")), 1);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"平均")), 1);
}

}  // namespace
