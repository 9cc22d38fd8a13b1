// The puppeteer and her doll on a text-drawn room: who may summon, where the doll appears and on
// whose side, and the summon that answers a hit in the reaction phase.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/SummonDoll.h"
#include "rules/character/Tirsane.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// One room, 1..8 × 1..3, and a closet at (11, 2) walled in on every side.
constexpr const char* kRoom =
    "%%%%%%%%%%%%%\n"
    "%........%%%%\n"
    "%........%%.%\n"
    "%........%%%%\n"
    "%%%%%%%%%%%%%\n";

// Checks the summon from both ends: as her own action pushed into the queue, and as an answer to a
// hit, through OnAttacked and ResolveReaction. Counted puts an actor on the map and in
// world.actors, where the doll limit is counted, while Place alone leaves that count unchanged.
// DollsOf reads the map instead, so it also finds dolls that a summon made.
class TirsaneTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Tirsane] = R"(Status = {
            friend = { name = "人形遣い", hp = 30 }, enemy = { { name = "人形遣い", hp = 30 } },
            boss = { name = "人形遣い", hp = 30 } })";
        chunks[eActorType::Doll] = R"(Status = {
            friend = { name = "人形", hp = 20 }, enemy = { { name = "人形", hp = 20 } },
            boss = { name = "人形", hp = 20 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 8, 3)});
        InstallBehaviorActions(actions);
    }
    // An actor the floor's counts see.
    CActor* Counted(int type, int category, TaPoint cell, int rank = 0) {
        // The rank is written after Place and the method list is not rebuilt here, so a limit by
        // rank has to be read from the status when CanUse runs.
        CActor* actor = Place(type, category, cell);
        actor->GetStatus().rank = static_cast<std::uint8_t>(rank);
        world.actors.push_back(actor);
        return actor;
    }
    // Index 1 holds the summon, behind the strike. A NonPlayer has one method, and at() throws
    // there instead of reading past the end.
    CAttackMethod& Summon(CActor& actor) { return *ActorImplOf(actor)->GetMethods().at(1); }
    std::vector<CActor*> DollsOf(int category) const {
        std::vector<CActor*> dolls;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
            // The unchecked cast relies on GetObjects being asked for Actor objects alone.
            auto* actor = static_cast<CActor*>(object);
            if (actor->GetStatus().type == eActorType::Doll && actor->GetStatus().category == category) {
                dolls.push_back(actor);
            }
        }
        return dolls;
    }

    QueuedActions actions{queue};
};

TEST_F(TirsaneTest, TheMethodsFollowTypeAndCategory) {
    struct Case {
        int type;
        int category;
        std::vector<int> kinds;
        int summonRate;
    };
    // A rate of -1 marks the rows without a summon. A doll has one too, but at rate 0, so the list
    // and the rate are checked separately.
    const Case cases[] = {
        {eActorType::Tirsane, Category::Enemy, {0, SummonDoll::kKind}, Tirsane::kSummonRate},
        {eActorType::Tirsane, Category::Friend, {0, SummonDoll::kKind}, Tirsane::kSummonRate},
        {eActorType::Doll, Category::Boss, {0, SummonDoll::kKind}, 0},
        {eActorType::Tirsane, Category::NonPlayer, {0}, -1},
        {eActorType::Doll, Category::NonPlayer, {0}, -1},
    };
    int row = 0;
    for (const Case& c : cases) {
        CActor* actor = Place(c.type, c.category, {1 + row, 1});
        std::vector<int> kinds;
        for (const auto& method : ActorImplOf(*actor)->GetMethods()) {
            kinds.push_back(method->GetKind());
        }
        EXPECT_EQ(kinds, c.kinds) << "row " << row;
        // The size test keeps Summon from throwing when a list came out too short, so the
        // remaining rows still run.
        if (c.summonRate >= 0 && kinds.size() > 1) {
            EXPECT_EQ(Summon(*actor).useRate, c.summonRate) << "row " << row;
        }
        ++row;
    }
}

TEST_F(TirsaneTest, ThePlayersSideAndBossesSummonWithinTheirDollLimitEnemiesWithoutOne) {
    CActor* partner = Counted(eActorType::Tirsane, Category::Friend, {2, 2}, eActorRank::Rank03);
    Counted(eActorType::Doll, Category::Friend, {6, 1});
    EXPECT_TRUE(Summon(*partner).CanUse(partner)) << "Rank03 allows two dolls";
    Counted(eActorType::Doll, Category::Friend, {7, 1});
    EXPECT_FALSE(Summon(*partner).CanUse(partner));

    CActor* boss = Counted(eActorType::Tirsane, Category::Boss, {2, 3}, eActorRank::Rank01);
    // Two Friend dolls stand on the floor by now and Rank01 allows one, so this passes just
    // because the count goes by the user's category.
    EXPECT_TRUE(Summon(*boss).CanUse(boss)) << "the Friend dolls are not the boss's";
    Counted(eActorType::Doll, Category::Boss, {8, 3});
    EXPECT_FALSE(Summon(*boss).CanUse(boss)) << "Rank01 allows one";

    CActor* enemy = Counted(eActorType::Tirsane, Category::Enemy, {5, 3}, eActorRank::Rank01);
    for (int x = 1; x <= 4; ++x) {
        Counted(eActorType::Doll, Category::Enemy, {x, 1});
    }
    EXPECT_TRUE(Summon(*enemy).CanUse(enemy)) << "an enemy puppeteer has no limit";

    // An enemy has no doll limit, so a refusal here can come from the missing free cell alone.
    CActor* walledIn = Counted(eActorType::Tirsane, Category::Enemy, {11, 2});
    EXPECT_FALSE(Summon(*walledIn).CanUse(walledIn)) << "no free cell beside her";
}

TEST_F(TirsaneTest, TheDollAppearsOnTheFirstFreeShuffledCellOnTheUsersSide) {
    CActor* player = Counted(0, Category::Player, {6, 2});
    CActor* puppeteer = Counted(eActorType::Tirsane, Category::Friend, {2, 2});
    CActor* enemy = Counted(3, Category::Enemy, {3, 2});
    Place(3, Category::Enemy, {2, 1});  // takes the first neighbour, North
    // Seven numbers settle a shuffle of eight neighbours; with zeros the order starts North,
    // South. (2, 1) is blocked, so the doll goes to (2, 3).
    world.random.Queue({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(queue.Push(new CAttackAction(puppeteer, enemy, &Summon(*puppeteer))));
    PlayQueue(0.01f);

    const std::vector<CActor*> dolls = DollsOf(Category::Friend);
    ASSERT_EQ(dolls.size(), 1u);
    EXPECT_EQ(dolls[0]->GetCellPosition(), (TaPoint{2, 3})) << "South, the next cell of the order";
    EXPECT_NE(dolls[0]->GetStatus().stateFlags & ActorKeepTactics, 0);
    EXPECT_EQ(dolls[0]->GetStatus().tactics, 2);
    EXPECT_TRUE(dolls[0]->IsVisible()) << "shown together with its effect";
    EXPECT_TRUE(Logged(Utf8(u8"人形遣いは人形をくりだした！")));
    EXPECT_EQ(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints);
}

// A draw below 20 queues the summon, so 19 does and 20 does not; Unhinged lets even 99 through.
// The last two rows draw 0, which would pass the chance, so what stops them is the loss: 0 is no
// damage, and 15 takes all of her 15 hit points.
TEST_F(TirsaneTest, ADamagingHitSheSurvivesQueuesTheSummonOneTimeInFiveOrEveryTimeWhileUnhinged) {
    struct Case {
        int loss;
        std::uint32_t draw;
        bool unhinged;
        bool queued;
    };
    const Case cases[] = {
        {5, 19, false, true},   //
        {5, 20, false, false},  //
        {5, 99, true, true},    //
        {0, 0, false, false},   // no damage
        {15, 0, false, false},  // a fatal hit
    };
    // The player's side is never Unhinged: the puppeteer here is an enemy.
    CActor* attacker = Counted(0, Category::Friend, {3, 2});
    CActor* puppeteer = Counted(eActorType::Tirsane, Category::Enemy, {2, 2});
    int row = 0;
    for (const Case& c : cases) {
        // OnAttacked compares the loss with hit points from which it has not been taken off: with
        // 15 left, 5 is survived and 15 is fatal. Hit points and conditions are reset so that no
        // row depends on the one before.
        puppeteer->SetHitpoint(15);
        puppeteer->GetConditions().ClearAll();
        if (c.unhinged) {
            ASSERT_TRUE(puppeteer->GetConditions().SetCondition(eConditionType::Unhinged, -1));
        }
        world.random.Queue({c.draw});
        AttackInfo attack;
        attack.effectKind = EffectHitPoints;
        DamageResult result;
        result.attacker = attacker;
        result.hitPointsLost = c.loss;
        // A new recorder for each row starts with an empty list. It is not passed to OnAttacked,
        // so it must exist before that call to receive the reaction.
        RecordingTurnOrder recorder;
        ActorImplOf(*puppeteer)->OnAttacked(attack, result);
        ASSERT_EQ(recorder.reactions.size(), c.queued ? 1u : 0u) << "row " << row;
        if (c.queued) {
            const TurnReaction& reaction = recorder.reactions[0];
            EXPECT_EQ(reaction.kind, 4);
            EXPECT_EQ(reaction.other, attacker);
            // The reaction carries the address of the method in her present list, not just its
            // kind.
            EXPECT_EQ(reaction.method, &Summon(*puppeteer));
        }
        ++row;
    }
}

TEST_F(TirsaneTest, TheQueuedSummonRunsInTheReactionPhaseUnlessTheListWasRebuilt) {
    CActor* enemy = Counted(3, Category::Enemy, {3, 2});
    CActor* puppeteer = Counted(eActorType::Tirsane, Category::Friend, {2, 2});
    const TurnReaction reaction{puppeteer, enemy, 4, 0, false, &Summon(*puppeteer)};
    EXPECT_TRUE(puppeteer->ResolveReaction(reaction));
    PlayQueue(0.01f);
    EXPECT_EQ(DollsOf(Category::Friend).size(), 1u);

    // Rebuilding gives her a new summon of the same kind, but the reaction still holds the address
    // of the former object. It has to be matched by address, or a turn would act on a method she
    // no longer has.
    ActorImplOf(*puppeteer)->ClearAttackMethods();
    ActorImplOf(*puppeteer)->SetupAttackMethods();
    EXPECT_FALSE(puppeteer->ResolveReaction(reaction)) << "the method it named is retired";
}

}  // namespace
