/*
 * Extends the fight fixture for tests of characters and their attack methods. Each test starts on
 * the one-room floor; helpers place prepared actors and run a method through the action queue or
 * directly. Installed behaviour and item services last until TearDown, which drops them before the
 * base takes down the queue and objects they refer to.
 */
#include "support/CharacterFixtures.h"

#include <gtest/gtest.h>

#include "item/model/FloorItem.h"
#include "map/Cell.h"
#include "rules/action/AttackAction.h"

// The enemy side is a list, here of one record, while friend and boss take the record itself.
std::string StatusOfEverySide(const std::string& record) {
    return "Status = { friend = " + record + ", enemy = { " + record + " }, boss = " + record + " }";
}

std::string StatusOfFriendAndEnemy(const std::string& record) {
    return "Status = { friend = " + record + ", enemy = { " + record + " } }";
}

void CharacterTest::SetUp() {
    BattleTest::SetUp();
    LayoutOneRoom();
}

void CharacterTest::TearDown() {
    // Emptied before the services go, so no waiting action outlasts them.
    queue.Clear();
    itemActions.reset();
    behaviorServices.reset();
    BattleTest::TearDown();
}

CActor* CharacterTest::PlaceRanked(int type, int category, TaPoint cell, int rank) {
    CActor* actor = Place(type, category, cell);
    actor->GetStatus().rank = static_cast<std::uint8_t>(rank);
    // The methods are set up again after the rank is written, since Place made the actor before it
    // had this rank. The rank is stored in 8 bits, so it must lie in 0 to 255.
    ActorImplOf(*actor)->SetupAttackMethods();
    return actor;
}

CActor* CharacterTest::Sturdy(int category, TaPoint cell) {
    CActor* actor = Place(kOther, category, cell);
    actor->SetBaseMaxHitpoint(999);
    actor->RecalcMaxHitpoint();
    // Hit points are filled last, once the maximum has been recalculated from the new base.
    actor->SetHitpoint(999);
    return actor;
}

void CharacterTest::InstallBehaviorActions(IBehaviorActions& actions) {
    behaviorServices = std::make_unique<ScopedBehaviorServices>(BehaviorServices{objects.get(), &actions});
}

void CharacterTest::InstallParallelItemActions(ItemActionServices services) {
    // Replaces any pushParallel the caller has set, so parallel actions land on this fixture's
    // queue.
    services.pushParallel = [this](CAction* action) { return queue.PushParallel(action); };
    itemActions = std::make_unique<ScopedItemActionServices>(std::move(services));
}

void CharacterTest::Use(CActor& user, CAttackMethod& method, IGameObj* target) {
    ASSERT_TRUE(queue.Push(new CAttackAction(&user, target, &method)));
    // Steps of 0.01 for up to 10000 updates, which is 100 in the queue's time.
    PlayQueue(0.01f);
}

// Runs the method at once, without the queue. A method whose Prepare refuses fails the test and is
// not executed; shown stays 0 on the method afterwards.
void CharacterTest::RunHidden(CAttackMethod& method, CActor& user, IGameObj* target) {
    method.shown = 0;
    method.Setup(&user, target, nullptr);
    ASSERT_TRUE(method.Prepare());
    method.Execute();
}

const IItemImpl* CharacterTest::ItemOn(TaPoint cell) const {
    const auto* floorItem =
        dynamic_cast<CItem*>(map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Item));
    // A cell without an item gives null, as the cast passes null through.
    return floorItem != nullptr ? floorItem->Content() : nullptr;
}

std::vector<int> CharacterTest::Kinds(const CActor& actor) {
    std::vector<int> kinds;
    for (const auto& method : ActorImplOf(actor)->GetMethods()) {
        kinds.push_back(method->GetKind());
    }
    return kinds;
}

CAttackMethod& CharacterTest::MethodOfKind(const CActor& actor, int kind) {
    for (const auto& method : ActorImplOf(actor)->GetMethods()) {
        if (method->GetKind() == kind) {
            return *method;
        }
    }
    // The result is a reference and cannot be null, so a missing kind throws, which the test
    // framework reports as a failure.
    throw std::logic_error("no such method");
}
