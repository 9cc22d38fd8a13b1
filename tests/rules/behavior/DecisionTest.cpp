/*
 * Tests how an actor's behaviour object picks a target and a method, and what it remembers of that
 * choice. Most tests lay out a floor, place actors, give one its methods with Arm and call
 * WillAttack, which gathers the candidates and answers 1 or 0. ChooseAttack settles the method and
 * AttackStep pushes the attack to the recorder. A target out of reach leaves a destination, and
 * later tests follow that memory through its fading, a death, a reset and a save. Queued draws
 * steer the random choices, and the draw counter shows where none was made.
 */
#include <gtest/gtest.h>

#include "BehaviorFloor.h"
#include "map/Cell.h"
#include "persist/Serializer.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

// One room over the whole floor, (1..7, 1..3).
constexpr const char* kHall =
    "%%%%%%%%%\n"
    "%.......%\n"
    "%.......%\n"
    "%.......%\n"
    "%%%%%%%%%\n";

class DecisionTest : public BehaviorFloor {
protected:
    void UseHall() { Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 7, 3)}); }
    static IActorImpl& Impl(CActor& actor) { return *ActorImplOf(actor); }
    // Null when the decision chose nobody, so it can be compared directly with an expected actor.
    static const CActor* Chosen(CActor& actor) {
        const TargetCandidate* chosen = Impl(actor).GetChosenCandidate();
        return chosen != nullptr ? chosen->actor : nullptr;
    }
    // Puts the given number of each orb on one amulet, the up orbs first.
    void WearAmulet(CActor& actor, int up, int down) {
        std::vector<int> seals(static_cast<std::size_t>(up), eOrbType::UseSkillUP);
        seals.insert(seals.end(), static_cast<std::size_t>(down), eOrbType::UseSkillDown);
        actor.EquipAmulet(&GiveAmulet(actor, seals), true);
    }
};

TEST_F(DecisionTest, EquallyNearTargetsGoToTheFirstInActorOrder) {
    // The player stands at (3, 2) and the partner at (5, 2) in both passes, each one cell from the
    // enemy; only the order of creation changes. So neither the cell nor the category can explain
    // the choice.
    for (bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst);
        UseHall();
        CActor* first = Place(playerFirst ? TaPoint{3, 2} : TaPoint{5, 2},
                              playerFirst ? Category::Player : Category::Friend);
        Place(playerFirst ? TaPoint{5, 2} : TaPoint{3, 2}, playerFirst ? Category::Friend : Category::Player);
        CActor* enemy = Place({4, 2}, Category::Enemy);
        Arm(*enemy, RangeAdjacent);
        EXPECT_EQ(Impl(*enemy).WillAttack(), 1);
        EXPECT_EQ(Chosen(*enemy), first);
        // The method is chosen in a second look at the targets, and the tie must fall the same way
        // there, or the attack would go to someone other than the target announced.
        Impl(*enemy).ChooseAttack(false);
        EXPECT_EQ(Chosen(*enemy), first);
        EXPECT_TRUE(Impl(*enemy).AttackStep());
        ASSERT_FALSE(actions.pushed.empty());
        EXPECT_EQ(actions.pushed.back().target, first);
        // The next layout destroys these actors, and the recorder would keep pointers to them.
        actions.pushed.clear();
    }
}

TEST_F(DecisionTest, AScapegoatWithinFourOfTheRoomDrawsTheEnemyFromThePlayerBesideIt) {
    struct Case {
        const char* floor;
        bool scapegoatChosen;
    };
    const Case cases[] = {
        {"%%%%%%%%%%%%%%\n%...   ....  %\n%...   ....  %\n%...   ....  %\n%%%%%%%%%%%%%%\n", true},
        {"%%%%%%%%%%%%%%\n%...     ....%\n%...     ....%\n%...     ....%\n%%%%%%%%%%%%%%\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scapegoatChosen);
        // The first room ends at column 3. A scapegoat at column 7 is four away from it and draws
        // the enemy; at column 9 it is six away and the player is chosen.
        const int roomB = c.scapegoatChosen ? 7 : 9;
        Layout(c.floor, {MakeRoom(eRoomType::Normal, 1, 1, 3, 3),
                         MakeRoom(eRoomType::Normal, roomB, 1, roomB + 3, 3)});
        CActor* player = Place({1, 2}, Category::Player);
        CActor* scapegoat = Place({roomB, 2}, Category::Enemy);
        ASSERT_TRUE(scapegoat->GetConditions().SetCondition(C::Scapegoat, -1));
        CActor* enemy = Place({2, 2}, Category::Enemy);
        Arm(*enemy, RangeAdjacent);
        // The scapegoat is chosen but out of reach, so the answer is 0 even though the player
        // stands right beside the enemy.
        EXPECT_EQ(Impl(*enemy).WillAttack(), c.scapegoatChosen ? 0 : 1);
        EXPECT_EQ(Chosen(*enemy), c.scapegoatChosen ? scapegoat : player);
        // A target known only from afar leaves no destination behind.
        EXPECT_EQ(Impl(*enemy).GetDestinationCell() == nullptr, c.scapegoatChosen);
    }
}

TEST_F(DecisionTest, APartnersSkillsAreWeightedTwiceTheUpOrbsPlusFourLessTheDownOrbs) {
    struct Case {
        int up;
        int down;
        int weight;  // of a skill of rate 20
    };
    // The factor is (2 * up + 4 - down) / 4. For rate 20: no orbs give 20 * 4 / 4 = 20, one down
    // orb 20 * 3 / 4 = 15, one up orb 20 * 6 / 4 = 30. Five down orbs make the factor negative,
    // and the weight stops at 0.
    for (const Case& c : {Case{0, 0, 20}, Case{0, 1, 15}, Case{1, 0, 30}, Case{0, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.up << " up, " << c.down << " down");
        UseHall();
        CActor* partner = Place({1, 2}, Category::Friend);
        Place({7, 2}, Category::Enemy);
        WearAmulet(*partner, c.up, c.down);
        std::vector<TestMethod*> methods = Arm(*partner, RangeAdjacent, {20});
        // The only enemy is six columns away, out of the basic attack's reach. A skill that needs
        // no target stays available, so the result depends on its weight alone.
        methods[1]->needsNoTarget = true;
        const int drawsBefore = world.random.draws;
        // A weight of 0 takes the skill out before the roll, so no draw may be used.
        if (c.weight == 0) {
            EXPECT_EQ(Impl(*partner).WillAttack(), 0);
            EXPECT_EQ(world.random.draws, drawsBefore);
            continue;
        }
        // The skill is used for draws below its weight: with 15, a draw of 14 attacks and 15 does
        // not.
        world.random.Queue({static_cast<std::uint32_t>(c.weight - 1), static_cast<std::uint32_t>(c.weight)});
        EXPECT_EQ(Impl(*partner).WillAttack(), 1);
        EXPECT_EQ(Impl(*partner).WillAttack(), 0);
    }
}

TEST_F(DecisionTest, WithSkillWeightOfAHundredOrNoBasicInReachTheBasicAttackIsNeverChosen) {
    UseHall();
    CActor* enemy = Place({4, 2}, Category::Enemy);
    Place({5, 2}, Category::Player);
    std::vector<TestMethod*> methods = Arm(*enemy, RangeAdjacent, {60, 40});
    methods[1]->needsNoTarget = methods[2]->needsNoTarget = true;
    // The skills share the roll in their order: 0 to 59 goes to the rate of 60, 60 to 99 to the
    // rate of 40. Nothing is left for the basic attack, although the player is within its reach.
    for (std::uint32_t draw : {0u, 59u, 60u, 99u}) {
        world.random.Queue({draw});
        Impl(*enemy).ChooseAttack(false);
        EXPECT_EQ(Impl(*enemy).GetChosenMethod(), draw < 60 ? methods[1] : methods[2]) << draw;
    }
    // Below a hundred the rest of the roll is the basic attack's.
    methods[2]->useRate = 10;
    world.random.Queue({75});
    Impl(*enemy).ChooseAttack(false);
    EXPECT_EQ(Impl(*enemy).GetChosenMethod(), methods[0]);
}

TEST_F(DecisionTest, ConfusedOrBlindActorsChooseDifferently) {
    UseHall();
    CActor* other = Place({3, 2}, Category::Enemy);
    CActor* enemy = Place({4, 2}, Category::Enemy);
    Arm(*enemy, RangeAdjacent);
    EXPECT_EQ(Impl(*enemy).WillAttack(), 0);  // another enemy is no target
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Confusion, -1));
    // Confusion makes the neighbour of its own side a target. No player is on the floor yet, so
    // nobody else could have been chosen.
    EXPECT_EQ(Impl(*enemy).WillAttack(), 1);
    EXPECT_EQ(Chosen(*enemy), other);

    CActor* blind = Place({1, 1}, Category::Enemy);
    // The method itself has no limit of range, so the refusal below can come only from the
    // blindness.
    Arm(*blind, RangeAnywhere);
    ASSERT_TRUE(blind->GetConditions().SetCondition(C::Blind, -1));
    CActor* player = Place({3, 1}, Category::Player);
    EXPECT_EQ(Impl(*blind).WillAttack(), 0);  // two cells away: out of a blind actor's reach
    Walk(*player, {2, 1});
    EXPECT_EQ(Impl(*blind).WillAttack(), 1);
}

TEST_F(DecisionTest, ASeenDestinationIsKeptNineStepsThenSevenTimesInEight) {
    UseHall();
    CActor* enemy = Place({1, 2}, Category::Enemy);
    CActor* player = Place({7, 2}, Category::Player);
    Arm(*enemy, RangeAdjacent);
    // The player is in sight but six columns away: no attack, yet the player's cell is kept as the
    // destination.
    ASSERT_EQ(Impl(*enemy).WillAttack(), 0);
    ASSERT_NE(Impl(*enemy).GetDestinationCell(), nullptr);
    const int drawsBefore = world.random.draws;
    // Each GetDestination counts as one step, and the first nine must keep the goal without a
    // draw.
    for (int step = 0; step < 9; ++step) {
        ASSERT_TRUE(Impl(*enemy).GetDestination().has_value());
    }
    EXPECT_EQ(world.random.draws, drawsBefore);
    // Only the lowest three bits of the draw matter: 1 leaves one of them set and keeps the goal,
    // 8 is 1000 in binary and leaves them clear. One value in eight forgets.
    world.random.Queue({1, 8});  // low bits set: kept; all clear: forgotten
    EXPECT_TRUE(Impl(*enemy).GetDestination().has_value());
    EXPECT_NE(Impl(*enemy).GetDestinationCell(), nullptr);
    Impl(*enemy).GetDestination();
    EXPECT_EQ(Impl(*enemy).GetDestinationCell(), nullptr);
    // The target is forgotten together with its cell, so the two never disagree.
    EXPECT_EQ(Impl(*enemy).GetTargetId(), -1);
    (void)player;
}

TEST_F(DecisionTest, TheTargetsDeathForgetsTheDestinationButAnotherDeathDoesNot) {
    UseHall();
    CActor* enemy = Place({1, 2}, Category::Enemy);
    CActor* player = Place({7, 2}, Category::Player);
    CActor* bystander = Place({7, 3}, Category::NonPlayer);
    Arm(*enemy, RangeAdjacent);
    Impl(*enemy).WillAttack();
    ASSERT_EQ(Impl(*enemy).GetTargetId(), player->GetId());
    std::vector<DeadInfo> bystanderDeath{DeadInfo{bystander}};
    // The list of the dead is matched against the remembered target, so a death elsewhere must
    // leave the destination alone.
    Impl(*enemy).ForgetTarget(bystanderDeath);
    EXPECT_NE(Impl(*enemy).GetDestinationCell(), nullptr);
    std::vector<DeadInfo> playerDeath{DeadInfo{player}};
    Impl(*enemy).ForgetTarget(playerDeath);
    EXPECT_EQ(Impl(*enemy).GetDestinationCell(), nullptr);
    EXPECT_EQ(Impl(*enemy).GetTargetId(), -1);
}

TEST_F(DecisionTest, AnEnemyHeadingForItsTargetStaysAwakeUntilItForgetsTheDecision) {
    UseHall();  // the actor world knows no party, which would keep every enemy awake
    CActor* enemy = Place({1, 2}, Category::Enemy);
    Place({7, 2}, Category::Player);
    Arm(*enemy, RangeAdjacent);
    enemy->GetStatus().dozingRate = 200;  // every draw below 20 dozes, and the script draws zeros
    ASSERT_EQ(Impl(*enemy).WillAttack(), 0);
    ASSERT_NE(Impl(*enemy).GetDestinationCell(), nullptr);
    // A draw of 0 would send the enemy to sleep at this rate; the destination it holds is the only
    // thing that prevents it. Once ResetDecision has cleared that, the same call dozes.
    enemy->EndTurn();
    EXPECT_FALSE(enemy->HasCondition(C::Dozing));
    Impl(*enemy).ResetDecision();
    enemy->EndTurn();
    EXPECT_TRUE(enemy->HasCondition(C::Dozing));
}

TEST_F(DecisionTest, TheDecisionMemorySavesAsTwentyOneBytesAndReadsCellsOffTheMapAsNone) {
    UseHall();
    // A character that keeps no state of its own after the decision memory.
    constexpr int kPlainType = eActorType::Moonhop1;
    CActor* enemy = Place({1, 2}, Category::Enemy, kPlainType);
    // Setting up the methods reset the decision, which leaves the target id 0.
    Serializer empty;
    // Saved before the player is placed and before any decision, so these bytes are the state of
    // an actor that is heading nowhere.
    Impl(*enemy).Serialize(empty);
    const std::vector<std::uint8_t> none = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0,    0,   0,
                                            0,    0,    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(empty.Data(), none);

    Place({7, 2}, Category::Player);
    Arm(*enemy, RangeAdjacent);
    Impl(*enemy).WillAttack();
    // Advances the step count to 1, so the copy can be checked for a value other than the initial
    // one.
    Impl(*enemy).GetDestination();
    Serializer out;
    Impl(*enemy).Serialize(out);
    ASSERT_EQ(out.Size(), 21u);
    // The reader must be of the same type, as the data carries only the fields and a type with
    // more state would expect more bytes.
    CActor* copy = Place({2, 2}, Category::Enemy, kPlainType);
    Deserializer in(out.Data());
    ASSERT_TRUE(Impl(*copy).Deserialize(in));
    ASSERT_NE(Impl(*copy).GetDestinationCell(), nullptr);
    EXPECT_EQ(Impl(*copy).GetDestinationCell()->GetX(), 7);
    EXPECT_EQ(Impl(*copy).GetDestinationSteps(), 1);

    std::vector<std::uint8_t> far = out.Data();
    far[0] = 90;  // x outside the map
    Deserializer farIn(far);
    // The copy still holds the cell from the read before, so a null cell shows that the old goal
    // was cleared and not merely left alone. An unusable cell does not make the read fail.
    ASSERT_TRUE(Impl(*copy).Deserialize(farIn));
    EXPECT_EQ(Impl(*copy).GetDestinationCell(), nullptr);
    // One byte short of the 21: this is a failed read, unlike a cell off the map.
    Deserializer cut(std::vector<std::uint8_t>(out.Data().begin(), out.Data().begin() + 20));
    EXPECT_FALSE(Impl(*copy).Deserialize(cut));
}

}  // namespace

namespace {

TEST_F(DecisionTest, ClearedMethodsOutliveTheClearUntilTheRetiredPartsAreFreed) {
    // Regression guard: an attack still queued used a method its owner had already deleted.
    UseHall();
    CActor* enemy = Place({4, 2}, Category::Enemy);
    Arm(*enemy, RangeAdjacent, {10});
    // Arm has already cleared the methods the actor came with, so the retired parts are freed
    // first and the count below covers only the basic attack and the skill.
    FreeRetiredActorParts();
    Impl(*enemy).ClearAttackMethods();
    EXPECT_EQ(CountRetiredActorParts(), 2);
    EXPECT_TRUE(Impl(*enemy).GetMethods().empty());
    FreeRetiredActorParts();
    EXPECT_EQ(CountRetiredActorParts(), 0);
}

}  // namespace

TEST_F(DecisionTest, EveryDecisionGathersItsTargetsAfreshAfterAMoveAHitOrAFall) {
    UseHall();
    CActor* enemy = Place({4, 2}, Category::Enemy);
    CActor* player = Place({5, 2}, Category::Player);
    CActor* partner = Place({1, 1}, Category::Friend);
    Arm(*enemy, RangeAdjacent);
    ASSERT_EQ(Impl(*enemy).WillAttack(), 1);
    ASSERT_EQ(Chosen(*enemy), player);

    // The player's object stays on its cell with 0 hit points. The partner is now the only
    // candidate, but it stands at (1, 1), out of reach, hence the 0.
    player->SetHitpoint(0);
    EXPECT_EQ(Impl(*enemy).WillAttack(), 0) << "the fallen player is no target";
    EXPECT_EQ(Chosen(*enemy), partner);
    ASSERT_EQ(Impl(*enemy).GetCandidates().size(), 1u);

    Walk(*partner, {3, 2});
    Impl(*enemy).ChooseAttack(false);
    // The first method is the basic attack, which became usable only through the partner's step to
    // (3, 2).
    EXPECT_EQ(Impl(*enemy).GetChosenMethod(), Impl(*enemy).GetMethods().front().get()) << "now beside it";
    EXPECT_EQ(Chosen(*enemy), partner);

    player->SetHitpoint(1);
    Walk(*partner, {1, 1});
    EXPECT_EQ(Impl(*enemy).WillAttack(), 1) << "the player, hit back to life, stands beside it again";
    EXPECT_EQ(Chosen(*enemy), player);
    // Both count again: the player within reach and the partner as the more distant candidate. A
    // list kept from an earlier decision would still hold one entry.
    EXPECT_EQ(Impl(*enemy).GetCandidates().size(), 2u);
}

TEST_F(DecisionTest, OnlyAMethodThatSearchesAWholeGroupReachesATargetOutOfSight) {
    // Two rooms apart: the player in the right one is out of the enemy's sight.
    Layout(
        "%%%%%%%%%\n"
        "%..%%%..%\n"
        "%..%%%..%\n"
        "%%%%%%%%%\n",
        {MakeRoom(eRoomType::Normal, 1, 1, 2, 2), MakeRoom(eRoomType::Normal, 6, 1, 7, 2)});
    CActor* enemy = Place({1, 1}, Category::Enemy);
    Place({7, 2}, Category::Player);
    struct Case {
        int basicRange;
        int skillRange;
        int attacks;
    };
    // The second row shows that a skill of rate 100 which reaches nobody does not block the basic
    // attack; the third shows that the skill's range is enough by itself.
    for (const Case c : {Case{RangeAdjacent, RangeAdjacent, 0}, Case{RangeAnywhere, RangeAdjacent, 1},
                         Case{RangeAdjacent, RangeAnywhere, 1}}) {
        SCOPED_TRACE(testing::Message() << c.basicRange << " " << c.skillRange);
        std::vector<TestMethod*> methods = Arm(*enemy, c.basicRange, {100});
        methods[1]->rangeType = c.skillRange;
        EXPECT_EQ(Impl(*enemy).WillAttack(), c.attacks);
        // Even where the answer is 1 the candidate list stays empty: the target was found by the
        // method's own search, not by sight.
        EXPECT_TRUE(Impl(*enemy).GetCandidates().empty()) << "the player is not seen";
    }
}
