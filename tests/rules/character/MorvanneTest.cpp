// The hermit and her jiang shi on a text-drawn room: her four methods and wall walking by rank, the
// Corlis she calls, the wall she opens, and the revival of a Corlis dying beside her.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "map/Cell.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/JiangShiSkills.h"
#include "rules/character/Morvanne.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;

// Plays the hermit's methods through the action queue and triggers the revival from the other end,
// by telling a Corlis that it is dying. Hermit places her as an enemy at a given rank and Use
// pushes one of her four methods by its index; effects are then read from the actors, the recorded
// broken walls and the backlog. The terrain class below is the attribute slot that tells whether
// she can enter walls: 1 means she can.
constexpr int kWallTerrain = 2;

class MorvanneTest : public CharacterTest {
protected:
    // Morvanne and Corlis get different names, since the backlog lines checked below contain both.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string hermit = R"({ name = "仙人", hp = 200, atk = 10, def = 10 })";
        const std::string corpse = R"({ name = "キョンシー", hp = 50, atk = 10, def = 10 })";
        chunks[eActorType::Morvanne] = StatusOfFriendAndEnemy(hermit);
        chunks[eActorType::Corlis] = StatusOfFriendAndEnemy(corpse);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    CActor* Hermit(TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Morvanne, Category::Enemy, cell, rank);
    }
    // The action only borrows the method from the user's list, so the user must stay alive until
    // the queue has been played. The target may be the user herself, as when she opens a wall.
    void Use(CActor& user, std::size_t method, CActor* target) {
        ASSERT_TRUE(
            queue.Push(new CAttackAction(&user, target, ActorImplOf(user)->GetMethods().at(method).get())));
        PlayQueue(0.01f);
    }
    // Counts through the object list instead of cells, so called actors are found wherever they
    // were placed.
    int CountType(int type) {
        int count = 0;
        for (const IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
            count += static_cast<const CActor*>(object)->GetStatus().type == type ? 1 : 0;
        }
        return count;
    }

    QueuedActions actions{queue};
};

// Rank03 changes two things together: the wall attribute becomes 1, and each of the four methods
// gains the flag to ignore corners. At Rank02 neither is set.
TEST_F(MorvanneTest, SheHasFourMethodsAndFromRank03WalksThroughWalls) {
    const std::pair<int, bool> ranks[] = {{eActorRank::Rank02, false}, {eActorRank::Rank03, true}};
    int x = 1;
    for (const auto& [rank, walls] : ranks) {
        CActor* morvanne = Hermit({x++, 1}, rank);
        const auto& methods = ActorImplOf(*morvanne)->GetMethods();
        ASSERT_EQ(methods.size(), 4U);
        EXPECT_EQ(methods[1]->GetKind(), SummonJiangShi::kKind);
        EXPECT_EQ(methods[1]->useRate, 10);
        EXPECT_EQ(methods[2]->GetKind(), ReviveJiangShi::kKind);
        EXPECT_EQ(methods[2]->useRate, 0);
        EXPECT_EQ(methods[3]->GetKind(), Caving::kKind);
        EXPECT_EQ(morvanne->GetAttribute(kWallTerrain) == 1, walls) << "rank " << rank;
        for (const auto& method : methods) {
            EXPECT_EQ((method->flags & MethodIgnoresCorners) != 0, walls) << "rank " << rank;
        }
    }
}

// The last queued draw decides the number: 2 + 1 gives three Corlis, the top of the range, and the
// logged line must name the same figure.
TEST_F(MorvanneTest, SheCallsOneToThreeCorlisAroundHerAndNamesThem) {
    CActor* morvanne = Hermit({4, 2}, eActorRank::Rank01);
    CActor* player = Place(kOther, Category::Player, {5, 2});
    // Seven shuffle draws, then the count: 2 + 1.
    world.random.Queue({0, 0, 0, 0, 0, 0, 0, 2});
    Use(*morvanne, 1, player);
    EXPECT_EQ(CountType(eActorType::Corlis), 3);
    EXPECT_TRUE(Logged(Utf8(u8"仙人はキョンシーを3体召喚した！")));
    for (const IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        const auto* actor = static_cast<const CActor*>(object);
        if (actor->GetStatus().type == eActorType::Corlis) {
            EXPECT_TRUE(actor->IsVisible());
            EXPECT_NE(actor->GetStatus().stateFlags & ActorKeepTactics, 0);
        }
    }
}

// She is her own target, and the cell reported as broken is the one she stands in, (4, 2).
TEST_F(MorvanneTest, SheOpensTheWallSheStandsIn) {
    CActor* morvanne = Hermit({4, 2}, eActorRank::Rank03);
    Use(*morvanne, 3, morvanne);
    ASSERT_EQ(strikeWorld.broken.size(), 1U);
    EXPECT_EQ(strikeWorld.broken[0].x, 4);
    EXPECT_EQ(strikeWorld.broken[0].y, 2);
}

// A draw of 50 revives and 49 does not, so survival starts at 50. The other rows show conditions
// overruling the draw: Unhinged revives even on 0, and a sleeping Morvanne does not revive even on
// 99.
TEST_F(MorvanneTest, ACorlisDyingBesideAnAwakeMorvanneSurvivesHalfTheTimeAndWakesAtFullHealthAsleep) {
    struct Case {
        std::uint32_t draw;
        bool unhinged;
        bool asleep;
        bool revived;
    };
    const Case cases[] = {{50, false, false, true},
                          {49, false, false, false},
                          {0, true, false, true},
                          {99, false, true, false}};
    for (const Case& c : cases) {
        CActor* morvanne = Hermit({4, 2}, eActorRank::Rank01);
        CActor* corlis = Place(eActorType::Corlis, Category::Enemy, {5, 2});
        CActor* far = Place(eActorType::Corlis, Category::Enemy, {8, 3});
        if (c.unhinged) {
            ASSERT_TRUE(morvanne->GetConditions().SetCondition(eConditionType::Unhinged, -1));
        }
        if (c.asleep) {
            ASSERT_TRUE(morvanne->GetConditions().SetCondition(eConditionType::Sleep, -1));
        }
        corlis->SetHitpoint(0);
        world.random.Queue({c.draw});
        // OnDying returns true when the death goes ahead, hence the negation. The health and sleep
        // of a revived Corlis are checked only after the queue has been played.
        EXPECT_EQ(!ActorImplOf(*corlis)->OnDying(DeadInfo{}), c.revived) << "draw " << c.draw;
        PlayQueue(0.01f);
        if (c.revived) {
            EXPECT_EQ(corlis->GetStatus().hitPoints, corlis->GetStatus().maxHitPoints);
            EXPECT_TRUE(corlis->HasCondition(eConditionType::Sleep));
        }
        // The second Corlis stands four columns from her and dies in every row, also in those
        // where the near one is saved.
        far->SetHitpoint(0);
        EXPECT_TRUE(ActorImplOf(*far)->OnDying(DeadInfo{})) << "too far to be revived";
        // Clears the three cells, since every row places its actors in the same ones.
        for (CActor* actor : {morvanne, corlis, far}) {
            map->RemoveObject(*actor);
        }
    }
    // Counted over all rows: two of the four revive, and the distant Corlis adds no line.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"仙人はキョンシーを復活させた！")), 2);
}

}  // namespace
