// The judge on a text-drawn room: the strike power her sins lend her by side and rank, the thief
// she condemns, whom her verdict may address, and the verdict's drain of the barrage stock shown
// and hidden.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Gorwen.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/LastAttack.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// A run whose only adjustable answer is the side kill count. The other queries return fixed zeros
// or false and ThrowToNextFloor does nothing, so a case steers the judge through the kill count
// alone.
class KillsRun final : public IPlayerRun {
public:
    int GetTimeLimitMinutes() const override { return 0; }
    std::uint64_t GetPlayTimeSeconds() const override { return 0; }
    float GetHealingRatio() const override { return 0; }
    void ThrowToNextFloor() override {}
    bool IsOnLastFloor() const override { return false; }
    std::uint32_t GetSideKillCount() const override { return kills; }

    // Written directly by a test between cases. The behaviour services are given the address of
    // this run, so they need no reinstalling after a change.
    std::uint32_t kills = 0;
};

// Adds the judge's status record and a swappable set of behaviour actions to the common character
// fixture. The tests mostly drive her method objects by hand in the order Setup, Prepare, Execute,
// with shown at 0, and use the queue where the shown course matters.
class GorwenTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Gorwen] = R"(Status = {
            friend = { name = "判事", hp = 40 }, enemy = { { name = "判事", hp = 40 } },
            boss = { name = "判事", hp = 40 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // Comes after the base set-up because Install passes on the raw pointer held by objects.
        Install(&queued);
    }
    void TearDown() override {
        // The queue goes first, since its attack actions were built from raw pointers to actors
        // and methods. The services follow, before the base fixture takes down the rest.
        queue.Clear();
        services.reset();
        CharacterTest::TearDown();
    }
    void Install(IBehaviorActions* actions) {
        // The old scope has to end before the new one starts. Assigning over it directly would
        // construct the new scope first and run the old destructor last.
        services.reset();
        services = std::make_unique<ScopedBehaviorServices>(
            BehaviorServices{objects.get(), actions, nullptr, false, nullptr, &run});
    }
    CActor* GorwenOf(int category, int rank, TaPoint cell) {
        return PlaceRanked(eActorType::Gorwen, category, cell, rank);
    }
    static Judgement& JudgementOf(CActor& gorwen) {
        // The judgement sits at position 0 and the verdict at position 1. The cast is unchecked,
        // so a change in the order of her methods must be matched in both helpers.
        return static_cast<Judgement&>(*ActorImplOf(gorwen)->GetMethods().at(0));
    }
    static FinalVerdict& VerdictOf(CActor& gorwen) {
        return static_cast<FinalVerdict&>(*ActorImplOf(gorwen)->GetMethods().at(1));
    }
    // The judgement prepared hidden on the target.
    Judgement& PreparedJudgement(CActor& gorwen, CActor& target) {
        Judgement& judgement = JudgementOf(gorwen);
        judgement.shown = 0;
        judgement.Setup(&gorwen, &target, nullptr);
        // EXPECT is used because ASSERT can only return from a void function, and this one has to
        // return a reference.
        EXPECT_TRUE(judgement.Prepare());
        return judgement;
    }
    // Gives all four stocks the same start, so a drain of one kind stands out against the others.
    void SetStocks(CActor& actor, int value) {
        for (int kind = 0; kind < 4; ++kind) {
            actor.SetBarrageStock(kind, value);
        }
    }

    // Members are destroyed in reverse order, so the run and the queued actions declared here
    // outlive the services that point at them.
    KillsRun run;
    QueuedActions queued{queue};
    std::unique_ptr<ScopedBehaviorServices> services;
};

TEST_F(GorwenTest, TheStrikePowerFollowsTheKillsForAHostileJudgeAndTheFallenForAPartner) {
    // Each expected power is a share from the kills plus five times the roll. In the second row,
    // draw 3 at Rank05 rolls 1 + 3 mod 5 = 4, so the power is 4 + 5 * 4 = 24; the third row has no
    // kills and keeps only 5 * 2 = 10.
    struct Case {
        int category;
        int rank;
        std::uint32_t kills;
        std::uint32_t draw;
        int power;
    };
    // Draws d give NextInt(1, rank value) = 1 + d mod rank value (0 or 1 for Rank01).
    const Case cases[] = {
        {Category::Enemy, eActorRank::Rank05, 64, 0, 4 + 5},
        {Category::Enemy, eActorRank::Rank05, 64, 3, 4 + 5 * 4},
        {Category::Enemy, eActorRank::Rank05, 0, 1, 5 * 2},
        {Category::Boss, eActorRank::Rank03, 64, 0, 2 + 5},
        {Category::Enemy, eActorRank::Rank01, 31, 0, 0},
        {Category::Enemy, eActorRank::Rank01, 31, 1, 5},
    };
    int row = 0;
    for (const Case& c : cases) {
        CActor* player = Place(0, Category::Player, {2, 2});
        CActor* gorwen = GorwenOf(c.category, c.rank, {3, 2});
        run.kills = c.kills;
        // Queued before the judgement is prepared, so that the power roll finds this draw waiting.
        world.random.Queue({c.draw});
        const Judgement& judgement = PreparedJudgement(*gorwen, *player);
        EXPECT_EQ(judgement.damageKind, DamageStrike) << "row " << row;
        EXPECT_EQ(judgement.fixedPower, c.power) << "row " << row;
        // Both actors leave so that the next row can use the same two cells.
        map->RemoveObject(*player);
        map->RemoveObject(*gorwen);
        ++row;
    }
}

TEST_F(GorwenTest, APartnersBlowsGrowWithTheFallenPartnersAndTurnPlainWhileImpaired) {
    CActor* enemy = Place(0, Category::Enemy, {5, 2});
    // An invincible target takes no weapon damage: the power is the bonus alone.
    enemy->GetConditions().SetCondition(eConditionType::Invincible, -1);
    CActor* gorwen = GorwenOf(Category::Friend, eActorRank::Rank03, {4, 2});
    CActor* fallen = Place(0, Category::Friend, {1, 1});
    CActor* alsoFallen = Place(0, Category::Friend, {1, 3});
    // Zero hit points make a partner count as fallen while the party still lists them, and the
    // bonus depends on that difference.
    fallen->GetStatus().hitPoints = 0;
    alsoFallen->GetStatus().hitPoints = 0;
    for (CActor* member : {gorwen, fallen, alsoFallen}) {
        map->AddPartyMember(member);
    }
    // The product comes to 20. The target is invincible, so no weapon damage is mixed into it.
    EXPECT_EQ(PreparedJudgement(*gorwen, *enemy).fixedPower, 2 * 2 * 5 / 1) << "three listed, one alive";

    // The actors and the party stay as they were, so Confusion alone accounts for the change from
    // strike to physical damage.
    gorwen->GetConditions().SetCondition(eConditionType::Confusion, -1);
    EXPECT_EQ(PreparedJudgement(*gorwen, *enemy).damageKind, DamagePhysical) << "impaired";
}

TEST_F(GorwenTest, APartnersLandedBlowCondemnsAThiefAndAMissCondemnsNoOne) {
    CActor* thief = Place(0, Category::Enemy, {5, 2});
    // The races are a bit mask, so the Steal bit is added and the others stay set.
    thief->GetStatus().race |= 1U << eActorRace::Steal;
    thief->GetStatus().hitPoints = 30;
    CActor* gorwen = GorwenOf(Category::Friend, eActorRank::Rank01, {4, 2});

    // With missEnabled false the blow does not land, and the thief keeps all 30 hit points. This
    // half has to run first, because the landed blow below leaves no hit points to compare.
    world.missEnabled = false;
    PreparedJudgement(*gorwen, *thief).Execute();
    EXPECT_EQ(thief->GetStatus().hitPoints, 30);
    EXPECT_FALSE(Logged(Utf8(u8"冥府の裁き")));

    world.missEnabled = true;
    PreparedJudgement(*gorwen, *thief).Execute();
    EXPECT_EQ(thief->GetStatus().hitPoints, 0);
    EXPECT_TRUE(Logged(Utf8(u8"に冥府の裁きをあたえた")));
}

// The verdict is the chosen method in both cases. The exchange for the judgement happens later, in
// AttackStep, so the test checks the choice first and then the method actually pushed.
TEST_F(GorwenTest, TheVerdictAddressesOnlyThePlayerAndTurnsIntoTheJudgementElse) {
    LastAttack attacks;
    Install(&attacks);
    struct Case {
        int category;
        bool verdict;
    };
    for (const Case c : {Case{Category::Player, true}, Case{Category::Friend, false}}) {
        CActor* target = Place(0, c.category, {2, 2});
        CActor* gorwen = GorwenOf(Category::Enemy, eActorRank::Rank05, {3, 2});
        IActorImpl& impl = *ActorImplOf(*gorwen);
        impl.WillAttack();
        impl.ChooseAttack(true);
        ASSERT_EQ(impl.GetChosenMethod(), &VerdictOf(*gorwen)) << "the forced skill";
        ASSERT_TRUE(impl.AttackStep());
        // The casts give both branches the common base pointer type that the conditional
        // expression needs.
        EXPECT_EQ(attacks.pushed, c.verdict ? static_cast<CAttackMethod*>(&VerdictOf(*gorwen))
                                            : static_cast<CAttackMethod*>(&JudgementOf(*gorwen)))
            << "category " << c.category;
        EXPECT_EQ(attacks.pushedTarget, target);
        map->RemoveObject(*target);
        map->RemoveObject(*gorwen);
    }
    CActor* partner = GorwenOf(Category::Friend, eActorRank::Rank05, {6, 2});
    EXPECT_EQ(VerdictOf(*partner).useRate, 20);
    // Built from a rank alone, without an actor: at Rank02 the verdict has a use rate of 0,
    // against 20 for the Rank05 partner above.
    EXPECT_EQ(FinalVerdict(eActorRank::Rank02).useRate, 0);
}

TEST_F(GorwenTest, TheVerdictDrainsOnceMoreShownThanHiddenFromARunningCopyNeverBelowZero) {
    // Zero draws: every drain picks stock 0, whose cost is 1.
    CActor* player = Place(0, Category::Player, {3, 2});
    player->GetStatus().hitPoints = 500;
    CActor* gorwen = GorwenOf(Category::Enemy, eActorRank::Rank05, {4, 2});
    SetStocks(*player, 12);
    FinalVerdict& verdict = VerdictOf(*gorwen);
    verdict.shown = 0;
    verdict.Setup(gorwen, player, nullptr);
    ASSERT_TRUE(verdict.Prepare());
    // Hidden, the verdict takes effect within this call: stock 0 falls from 12 to 10, with one
    // line for each drain and a single summary line.
    verdict.Execute();
    EXPECT_EQ(player->BarrageStock(0), 10) << "hidden: two drains of stock 0";
    EXPECT_EQ(player->BarrageStock(1), 12);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"発分さがった！")), 2);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は弾幕の使用回数がさがった！")), 1);

    // The same verdict object now goes through the queue, where it runs as shown although the test
    // last set shown to 0.
    ASSERT_TRUE(queue.Push(new CAttackAction(gorwen, player, &verdict)));
    // Three seconds pass in a single update and the stock is still 10, so the drains wait for a
    // later step of the queued action.
    queue.Update(3.0f);
    EXPECT_EQ(player->BarrageStock(0), 10) << "not before the sentence";
    PlayQueue(0.1f);
    EXPECT_EQ(player->BarrageStock(0), 7) << "shown: three drains";
    // The backlog keeps the lines of the hidden run, so the counts add up: two drains and then
    // three give 5, and the sentence appears once for each run.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"発分さがった！")), 2 + 3);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"の裁定「ファイナルベルディクト」！")), 2);

    // With every stock empty, the two hidden drains must leave stock 0 at 0 and not take it to -2.
    SetStocks(*player, 0);
    verdict.shown = 0;
    verdict.Setup(gorwen, player, nullptr);
    ASSERT_TRUE(verdict.Prepare());
    verdict.Execute();
    EXPECT_EQ(player->BarrageStock(0), 0) << "never below 0";
}

}  // namespace
