// The corpse carrier on a text-drawn room: which deaths she takes off the round's list (an enemy's
// body beside her, while she can act), the body leaving the map as she carries it away, her warp, and
// her never attacking of her own judgement.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "map/Cell.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Kessie.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;

// Puts one enemy Kessie at {4, 2} in the character room and installs a recorder for the behaviour
// actions her code asks for. Tests call her implementation directly and then read what was
// recorded; where the effect itself matters, they push an attack onto the queue and play it.
class KessieTest : public CharacterTest {
protected:
    // Only an enemy record is given for Kessie, so these tests place her on that side alone. The
    // name in it is the one the backlog count searches for.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Kessie] =
            R"(Status = { enemy = { { name = "運び屋", hp = 200, atk = 10, def = 10 } } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
        kessie = Place(eActorType::Kessie, Category::Enemy, {4, 2});
        ActorImplOf(*kessie)->SetupAttackMethods();
    }
    // The body is placed as a living actor and then brought to 0 hit points, so it still occupies
    // its cell. A test that reuses the cell has to get the body off the map first.
    DeadInfo Fallen(int type, int category, TaPoint cell) {
        CActor* body = Place(type, category, cell);
        body->SetHitpoint(0);
        return DeadInfo{body};
    }
    // A body has left the map if it is missing from the actor list or its x is negative. The
    // pointer is looked up first, so the object is read only when the list still holds it.
    bool OnMap(const IGameObj* object) const {
        const auto& actors = objects->GetObjects(eGameObjType::Actor);
        return std::find(actors.begin(), actors.end(), object) != actors.end() &&
               object->GetCellPosition().x >= 0;
    }

    RecordingBehaviorActions actions;
    CActor* kessie = nullptr;
};

TEST_F(KessieTest, SheTakesTheFirstEnemyBodyBesideHerOffTheDeathList) {
    const DeadInfo far = Fallen(3, Category::Enemy, {8, 2});
    const DeadInfo partner = Fallen(0, Category::Friend, {3, 2});
    const DeadInfo near = Fallen(3, Category::Enemy, {5, 2});
    const DeadInfo second = Fallen(3, Category::Enemy, {5, 3});
    // The order matters: far comes first but lies 4 cells away, partner is beside her but on the
    // other side, and near and second both qualify, second diagonally at {5, 3}. Only near may go,
    // leaving 3 of 4.
    std::vector<DeadInfo> deaths{far, partner, near, second};
    ActorImplOf(*kessie)->ForgetTarget(deaths);
    ASSERT_EQ(deaths.size(), 3u) << "one body a round";
    // The size alone would not tell which entry went, so the victims are compared by pointer.
    EXPECT_EQ(std::count_if(deaths.begin(), deaths.end(),
                            [&](const DeadInfo& d) { return d.victim == near.victim; }),
              0);
    ASSERT_EQ(actions.attacks.size(), 1u);
    EXPECT_EQ(actions.attacks[0].target, near.victim);
    EXPECT_EQ(actions.attacks[0].method->GetKind(), CorpseCarrier::kKind);
}

TEST_F(KessieTest, ASleepingOrSilencedKessieLeavesTheBody) {
    for (const int condition : {eConditionType::Sleep, eConditionType::Silence}) {
        ASSERT_TRUE(kessie->GetConditions().SetCondition(condition, -1));
        std::vector<DeadInfo> deaths{Fallen(3, Category::Enemy, {5, 2})};
        ActorImplOf(*kessie)->ForgetTarget(deaths);
        EXPECT_EQ(deaths.size(), 1u) << condition;
        // The condition is lifted and the body removed after each pass, so that Silence is tested
        // without Sleep still in force and {5, 2} is free for the next body.
        kessie->GetConditions().RemoveCondition(condition);
        map->RemoveObject(*deaths[0].victim);
    }
    // The record is not cleared between passes, so this covers both conditions.
    EXPECT_TRUE(actions.attacks.empty());
}

TEST_F(KessieTest, TheCarriedBodyLeavesTheMapShownOrNotAndSheWarps) {
    for (const bool seen : {true, false}) {
        const DeadInfo body = Fallen(3, Category::Enemy, {5, 2});
        if (!seen) {
            // Both cells are hidden, hers and the body's, so that neither end of the carrying is
            // in view.
            world.unseen = {{4, 2}, {5, 2}};
        }
        // The push must succeed when seen, while either result is accepted when unseen. It stands
        // on the left of the || so that it runs in both passes; with !seen first, the unseen pass
        // would push nothing.
        ASSERT_TRUE(
            queue.Push(new CAttackAction(kessie, static_cast<CActor*>(body.victim),
                                         ActorImplOf(*kessie)->GetMethods()[Kessie::kCorpseCarrier].get())) ||
            !seen);
        PlayQueue(0.01f);
        EXPECT_FALSE(OnMap(body.victim)) << "seen " << seen;
        world.unseen.clear();
    }
    // Two passes give two lines and two warps in total, so the unseen carrying is logged and warps
    // as well.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"運び屋が")), 2);
    EXPECT_EQ(std::count(actions.actionTypes.begin(), actions.actionTypes.end(), ActionWarp), 2);
}

TEST_F(KessieTest, SheNeverAttacksOfHerOwnJudgementUnlessImpaired) {
    // The player stands right beside her, so distance cannot be the reason she holds back.
    CActor* player = Place(0, Category::Player, {5, 2});
    IActorImpl& impl = *ActorImplOf(*kessie);
    TargetClass target;
    EXPECT_FALSE(impl.ClassifyAsEnemy(target, *player));
    impl.ChooseAttack(false);
    EXPECT_FALSE(impl.AttackStep());
    // The same player, now classified by a confused Kessie, counts as an enemy: it is the
    // condition that changes the answer, not the target.
    ASSERT_TRUE(kessie->GetConditions().SetCondition(eConditionType::Confusion, -1));
    EXPECT_TRUE(impl.ClassifyAsEnemy(target, *player)) << "confused, anyone";
}

}  // namespace
