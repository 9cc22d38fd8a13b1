// The beast tamer on a text-drawn room: her methods by category and rank, the pull that lands its
// target on the outermost free ring (resisted by Heavy up to Rank04), the jump beside her target,
// the draw of the animals' conditions, and the nine animals' hits summed up.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/DirectionType.h"
#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/AnimalAttack.h"
#include "rules/character/ThorvildHands.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/ScriptedRandom.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// One room 1..11 × 1..3.
constexpr const char* kRoom =
    "%%%%%%%%%%%%%\n"
    "%...........%\n"
    "%...........%\n"
    "%...........%\n"
    "%%%%%%%%%%%%%\n";

// Runs her pull, jump and animal volley on a map and checks what they leave behind: cells, hit
// points, power and backlog lines. Tamer places her with a category and rank, which decide the
// methods in her list; MethodOf takes one out by type, and RunHidden carries it out. The volley's
// draw of conditions is tested apart, from scripted numbers.
class ThorvildTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Thorvild] = R"(Status = {
            friend = { name = "獣使い", hp = 200, atk = 10, def = 10 },
            enemy = { { name = "獣使い", hp = 200, atk = 10, def = 10 } },
            boss = { { name = "獣使い", hp = 400, atk = 10, def = 10 } } })";
        // A player who outlasts the nine animals.
        chunks[0] = R"(Status = {
            player = { name = "勇者", texture = 5, hp = 999, pow = 8, atk = 10, def = 4 },
            friend = { name = "相棒", texture = 5, hp = 100, pow = 8, atk = 200, def = 40 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // The rectangle repeats the dots of kRoom, 11 cells by 3 from (1, 1), so a change to one
        // needs the other.
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 11, 3)});
        InstallBehaviorActions(actions);
    }
    // Boss is the default because a boss holds the pull, the jump and the animals already at
    // Rank01, so a test may pick a rank for its reach alone.
    CActor* Tamer(TaPoint cell, int rank, int category = Category::Boss) {
        return PlaceRanked(eActorType::Thorvild, category, cell, rank);
    }
    // Searches by type, since the place in the list shifts with category: a friend's list starts
    // with an extra kind 0. The reference points into her own list, so it must not outlive a
    // rebuild of that list.
    template <typename M>
    static M& MethodOf(CActor& thorvild) {
        for (const auto& method : ActorImplOf(thorvild)->GetMethods()) {
            if (auto* found = dynamic_cast<M*>(method.get())) {
                return *found;
            }
        }
        throw std::logic_error("no such method");
    }

    // A member, not a local of SetUp, because the installed object has to last through the test
    // body.
    QueuedActions actions{queue};
};

// The lists are compared with their order. A friend gains 155 at Rank04 and 156 at Rank05, a boss
// has all four at Rank01 but no kind 0, and an enemy stays at three kinds even at Rank06.
TEST_F(ThorvildTest, HerMethodsFollowHerCategoryAndRank) {
    const struct {
        int category;
        int rank;
        std::vector<int> kinds;
    } cases[] = {
        {Category::Boss, eActorRank::Rank01, {153, 154, 155, 156}},
        {Category::Friend, eActorRank::Rank03, {0, 153, 154}},
        {Category::Friend, eActorRank::Rank04, {0, 153, 154, 155}},
        {Category::Friend, eActorRank::Rank05, {0, 153, 154, 155, 156}},
        {Category::Enemy, eActorRank::Rank06, {0, 153, 154}},
    };
    int x = 1;
    for (const auto& c : cases) {
        CActor* thorvild = Tamer({x++, 1}, c.rank, c.category);
        std::vector<int> kinds;
        for (const auto& method : ActorImplOf(*thorvild)->GetMethods()) {
            kinds.push_back(method->GetKind());
        }
        EXPECT_EQ(kinds, c.kinds) << "category " << c.category << " rank " << c.rank;
    }
    // Reaches by rank: the hand max(2 r, 1), the pull max(2 r, 2), the jump 2, 2, 3, 4, 5, 5.
    const int handReach[] = {1, 2, 4, 6, 8, 10};
    const int pullReach[] = {2, 2, 4, 6, 8, 10};
    const int jumpReach[] = {2, 2, 3, 4, 5, 5};
    // The rank is itself the index into the three tables, which works because Rank01 is 0 and
    // Rank06 is 5.
    for (int rank = eActorRank::Rank01; rank <= eActorRank::Rank06; ++rank) {
        EXPECT_EQ(HandRelease(rank).range, handReach[rank]);
        EXPECT_EQ(HandGravitate(rank).range, pullReach[rank]);
        EXPECT_EQ(Teleport(rank).range, jumpReach[rank]);
    }
    EXPECT_EQ(AnimalAttack(Category::Friend).useRate, 1);
    EXPECT_EQ(AnimalAttack(Category::Boss).useRate, 10);
}

TEST_F(ThorvildTest, APullLandsItsTargetOnTheOutermostFreeRingAndAHeavyShieldResistsItUpToRank04) {
    CActor* thorvild = Tamer({2, 2}, eActorRank::Rank03);
    CActor* target = Place(0, Category::Player, {6, 2});
    HandGravitate& pull = MethodOf<HandGravitate>(*thorvild);
    // This enemy stays at (4, 3) and takes one of the three cells at distance 2 inside the room;
    // (4, 1) and (4, 2) remain for the pull.
    EXPECT_FALSE(pull.CanTarget(thorvild, Place(3, Category::Enemy, {4, 3}))) << "two cells away";
    EXPECT_TRUE(pull.CanTarget(thorvild, target));

    RunHidden(pull, *thorvild, target);
    EXPECT_EQ(GetDistance(target->GetCellPosition(), thorvild->GetCellPosition()), 2);
    EXPECT_TRUE(Logged(Utf8(u8"は不思議な力で")));

    // The outer ring filled: one cell away.
    map->PlaceObject(6, 2, *target);
    // With (4, 3) taken already, these two close the ring. The target has to be put back first,
    // since the first pull left it on one of these cells.
    for (const int y : {1, 2}) {
        Place(3, Category::Enemy, {4, y});
    }
    RunHidden(pull, *thorvild, target);
    EXPECT_EQ(GetDistance(target->GetCellPosition(), thorvild->GetCellPosition()), 1);

    IItemImpl& shield = Give(*target, eItemCategory::Shield);
    SetSeals(shield, {eOrbType::Heavy});
    target->EquipShield(&shield, true);
    const struct {
        int rank;
        bool pulled;
    } ranks[] = {{eActorRank::Rank04, false}, {eActorRank::Rank05, true}};
    // Her status rank changes but the method object is still the one fetched at Rank03, so the
    // resistance must follow the rank in her status at the moment of the pull.
    for (const auto& c : ranks) {
        map->PlaceObject(9, 2, *target);
        thorvild->GetStatus().rank = static_cast<std::uint8_t>(c.rank);
        RunHidden(pull, *thorvild, target);
        EXPECT_EQ(target->GetCellPosition() != (TaPoint{9, 2}), c.pulled) << "rank " << c.rank;
    }
    EXPECT_EQ(CountBacklogLines(Utf8(u8"を引きよせるのに失敗した")), 1);
}

TEST_F(ThorvildTest, TheJumpLandsOnAFreeCellBesideItsTarget) {
    CActor* thorvild = Tamer({1, 2}, eActorRank::Rank04);  // reaches 4 cells
    CActor* target = Place(0, Category::Player, {6, 2});
    Place(3, Category::Enemy, {5, 1});
    Place(3, Category::Enemy, {5, 2});
    Teleport& jump = MethodOf<Teleport>(*thorvild);
    // From (1, 2) a reach of 4 ends at x = 5, and of the target's neighbours there (5, 1) and (5,
    // 2) are taken, so (5, 3) is left.
    RunHidden(jump, *thorvild, target);
    const TaPoint landed = thorvild->GetCellPosition();
    EXPECT_EQ(landed, (TaPoint{5, 3})) << "the one free cell beside it within reach";
    EXPECT_EQ(target->GetCellPosition(), (TaPoint{6, 2}));
}

// The first number sets how many draws follow: 63 gives two, 64 three, 99 nine. The others run
// through the weights in table order, where 14 still hits Berserk at the front. A hit removes its
// entry and shrinks the range, from 125 to 110 after Berserk; a miss such as 124 changes nothing,
// so in the last case eight zeros take eight conditions from the front.
TEST_F(ThorvildTest, TheVolleyDrawsOverTenMoreThanItsWeightsAndNeverPicksAConditionTwice) {
    const struct {
        std::vector<std::uint32_t> draws;
        std::vector<int> picked;
    } cases[] = {
        {{0, 0, 0}, {eConditionType::Berserk, eConditionType::Debility}},     // 2 draws; the second over 110
        {{63, 115, 124}, {}},                                                 // both fall past the table
        {{64, 14, 15, 85}, {eConditionType::Berserk, eConditionType::Slow}},  // 3 draws, the last past it
        {{99, 124, 0, 0, 0, 0, 0, 0, 0, 0},
         {eConditionType::Berserk, eConditionType::Debility, eConditionType::Slow, eConditionType::Strong,
          eConditionType::Blind, eConditionType::Freeze, eConditionType::Melancholic,
          eConditionType::Silence}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random(std::deque<std::uint32_t>(c.draws.begin(), c.draws.end()));
        std::vector<int> picked;
        for (const AnimalAttack::Condition& condition : AnimalAttack::PickConditions(random)) {
            picked.push_back(condition.type);
        }
        EXPECT_EQ(picked, c.picked) << "first draw " << c.draws.front();
    }
}

TEST_F(ThorvildTest, NineAnimalsStrikeTheTargetWhoseLossesAddUpToTheSummary) {
    CActor* thorvild = Tamer({2, 2}, eActorRank::Rank06);
    CActor* target = Place(0, Category::Player, {5, 2});
    const int before = target->GetStatus().hitPoints;
    const int powerBefore = target->GetStatus().power;
    AnimalAttack& animals = MethodOf<AnimalAttack>(*thorvild);
    RunHidden(animals, *thorvild, target);
    // This equals the summed hits only while the target survives, hence the 999 hit points of type
    // 0.
    const int lost = before - target->GetStatus().hitPoints;
    EXPECT_TRUE(Logged(Utf8(u8"の動物使役攻撃！")));
    for (const char8_t* animal : {u8"犬に", u8"猿に", u8"白蛇に", u8"虎に", u8"ソリューに", u8"ホグラの",
                                  u8"雷獣で", u8"龍の子に", u8"ウミウシモドキたんに"}) {
        EXPECT_EQ(CountBacklogLines(Utf8(animal)), 1) << Utf8(animal);
    }
    EXPECT_GE(lost, 50 + 5 + 15 + 30 + 1) << "the fixed hits at least";
    EXPECT_TRUE(Logged(Utf8(u8"は合計") + std::to_string(lost) + Utf8(u8"のダメージを受けた")));
    EXPECT_EQ(target->GetStatus().power, powerBefore - 1) << "the white snake's poison";

    // A hit whose amount is 0 still takes a hit point.
    animals.Setup(thorvild, target, nullptr);
    // The call names no target, so Setup has to supply it first. It comes after the volley's
    // checks so that this extra point stays out of the sum.
    EXPECT_EQ(animals.DealAnimalHit(0, DamageStrike, 0, false), 1);
}

// The set-up matches the volley test before it apart from the seal, so the unchanged power is due
// to Antibody, where the unsealed target lost one point.
TEST_F(ThorvildTest, AnAntibodySealKeepsThePowerTheSnakeWouldTake) {
    CActor* thorvild = Tamer({2, 2}, eActorRank::Rank06);
    CActor* target = Place(0, Category::Player, {5, 2});
    IItemImpl& shield = Give(*target, eItemCategory::Shield);
    SetSeals(shield, {eOrbType::Antibody});
    target->EquipShield(&shield, true);
    const int powerBefore = target->GetStatus().power;
    RunHidden(MethodOf<AnimalAttack>(*thorvild), *thorvild, target);
    EXPECT_EQ(target->GetStatus().power, powerBefore);
}

}  // namespace
