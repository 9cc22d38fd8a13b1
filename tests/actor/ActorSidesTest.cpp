/*
 * Checks the lists of actors by side that ActorSides gives for a manager's actor list: the
 * player's side, the hostile side, and the player's side together with scapegoats. Actors are
 * created through a CGameObjManager, then changed by category, condition or removal, and the lists
 * are asked for again after each change. Since the answer comes back by reference, the tests ask
 * anew for every expectation instead of holding on to an earlier one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actor/ActorSides.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"

namespace {

using C = eConditionType;
using Actors = std::vector<CActor*>;

class ActorSidesTest : public ActorTest {
protected:
    // Type, level and cell are the same for all, so only the category decides an actor's side. The
    // manager owns what it returns.
    CActor* Create(CGameObjManager& manager, int category) {
        return static_cast<CActor*>(manager.CreateActor(1, category, 3, 0, 0));
    }
    static const ActorSides& SidesOf(const CGameObjManager& manager) {
        return ActorSides::Of(manager.GetObjects(eGameObjType::Actor));
    }

    // Fixture members, so they outlive the managers, which are locals of the tests and built on
    // them.
    ActorClasses classes;
    FakeTextures textures;
};

}  // namespace

// Each step asks the index first, so that a change it missed would show as the list of before.
TEST_F(ActorSidesTest, FollowsEveryChangeOfTheListAndOfTheSidesInTheListsOrder) {
    CGameObjManager manager(classes, textures);
    CActor* player = Create(manager, eActorCategory::Player);
    CActor* first = Create(manager, eActorCategory::Enemy);
    CActor* second = Create(manager, eActorCategory::Boss);
    // The neutral character belongs to neither side and must be missing from both lists below.
    Create(manager, eActorCategory::NonPlayer);
    EXPECT_EQ(SidesOf(manager).playerSide, (Actors{player}));
    EXPECT_EQ(SidesOf(manager).hostile, (Actors{first, second}));

    CActor* partner = Create(manager, eActorCategory::Friend);
    EXPECT_EQ(SidesOf(manager).playerSide, (Actors{player, partner})) << "a partner joins";

    // The converted enemy comes before the partner, because it was created earlier; the order of
    // joining a side does not count.
    first->SetCategory(eActorCategory::Friend);
    EXPECT_EQ(SidesOf(manager).playerSide, (Actors{player, first, partner})) << "an enemy becomes a partner";
    EXPECT_EQ(SidesOf(manager).hostile, (Actors{second}));

    ASSERT_TRUE(second->GetConditions().SetCondition(C::Scapegoat, -1));
    EXPECT_EQ(SidesOf(manager).playerSideAndScapegoats, (Actors{player, first, second, partner}))
        << "an enemy becomes a scapegoat";
    // A scapegoat is listed twice over: it stays hostile while it also stands among the player's
    // side and scapegoats.
    EXPECT_EQ(SidesOf(manager).hostile, (Actors{second}));
    second->GetConditions().RemoveCondition(C::Scapegoat);
    EXPECT_EQ(SidesOf(manager).playerSideAndScapegoats, (Actors{player, first, partner}));

    manager.RemoveObject(partner);
    EXPECT_EQ(SidesOf(manager).playerSide, (Actors{player, first})) << "a partner falls";
}

TEST_F(ActorSidesTest, TwoListsAskedInTurnEachGiveTheirOwnActors) {
    CGameObjManager floor(classes, textures);
    CGameObjManager other(classes, textures);
    CActor* player = Create(floor, eActorCategory::Player);
    CActor* partner = Create(other, eActorCategory::Friend);
    EXPECT_EQ(SidesOf(floor).playerSide, (Actors{player}));
    EXPECT_EQ(SidesOf(other).playerSide, (Actors{partner}));
    // Going back to the first list shows that an answer belongs to the list asked about, not to
    // the one asked last.
    EXPECT_EQ(SidesOf(floor).playerSide, (Actors{player}));
}
