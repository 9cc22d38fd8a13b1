#pragma once
// A character's fight for the tests: the battle fixture on one room of 8 x 3 cells, the character
// placed at a rank with its methods set up, sturdy bystanders, the decisions' services, its methods
// found and used through the action queue or run hidden, and the item lying on a cell.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/battle/AttackMethod.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "support/BattleFixtures.h"

// The database chunk of a type whose every side shares the record: friend, enemy (one rank) and boss.
std::string StatusOfEverySide(const std::string& record);
// The same without a boss record.
std::string StatusOfFriendAndEnemy(const std::string& record);

class CharacterTest : public BattleTest {
protected:
    // The test database's plain enemy type, the bystander of the fights.
    static constexpr int kOther = 3;

    // The battle fixture on the one room, (1, 1) to (8, 3); a fixture with a floor of its own lays
    // it over this one.
    void SetUp() override;
    void TearDown() override;

    // A new actor of the type standing on the cell at the rank, its methods set up for that rank.
    CActor* PlaceRanked(int type, int category, TaPoint cell, int rank);
    // A bystander of the category with 999 hit points.
    CActor* Sturdy(int category, TaPoint cell);
    // The decisions reach the objects and push their actions to these until the test ends.
    void InstallBehaviorActions(IBehaviorActions& actions);
    // The item actions push their parallel actions on the queue, and answer the rest from
    // `services`, until the test ends.
    void InstallParallelItemActions(ItemActionServices services = {});
    // Pushes the attack and plays the queue until it is idle.
    void Use(CActor& user, CAttackMethod& method, IGameObj* target = nullptr);
    // The method set up with no command list, prepared (it must succeed) and executed as not shown.
    static void RunHidden(CAttackMethod& method, CActor& user, IGameObj* target);
    // The item lying on the cell, or null.
    const IItemImpl* ItemOn(TaPoint cell) const;

    // The kinds of the actor's methods, in order.
    static std::vector<int> Kinds(const CActor& actor);
    // The actor's first method of the class, or null.
    template <typename Method>
    static Method* Find(const CActor& actor) {
        for (const auto& method : ActorImplOf(actor)->GetMethods()) {
            if (auto* found = dynamic_cast<Method*>(method.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // The actor's first method of the kind; throws when it has none.
    static CAttackMethod& MethodOfKind(const CActor& actor, int kind);

    std::unique_ptr<ScopedBehaviorServices> behaviorServices;
    std::unique_ptr<ScopedItemActionServices> itemActions;
};
