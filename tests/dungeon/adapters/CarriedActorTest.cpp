// The carry-over over real actors: a player's values, worn pieces and bag leave with the base's
// floor and come back on the fresh actor of the dungeon's first floor.
#include "dungeon/adapters/CarriedActor.h"

#include <gtest/gtest.h>

#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"

namespace {

// Moves values and items between fixture-made actors through one PartyCarry. A test gives items to
// a leaving actor, wraps it in a CarriedActor, takes a snapshot, then restores into a fresh actor
// and compares item addresses and status fields. The snapshot has to come before the restore,
// because the carry holds the items in between. Items the carry lets go are recorded in a list
// that the tests can inspect.
class CarriedActorTest : public ActorTest {
protected:
    // The carry is emptied while the callback's vector still exists: released is declared after
    // carry, so it is destroyed first.
    void TearDown() override {
        carry.ClearSnapshots();
        ActorTest::TearDown();
    }

    // The callback stores only the item's address and destroys nothing. It captures this before
    // released is constructed, which works because it runs later.
    PartyCarry carry{[this](IItemImpl& item) { released.push_back(&item); }};
    std::vector<IItemImpl*> released;
};

TEST_F(CarriedActorTest, ThePlayersValuesAndWornPiecesReachTheNewActor) {
    std::unique_ptr<CActor> leaving = Make(0, 0, 7);
    IItemImpl& sword = Give(*leaving, eItemCategory::Weapon, 1);
    IItemImpl& shield = Give(*leaving, eItemCategory::Shield, 1);
    IItemImpl& food = Give(*leaving, eItemCategory::Food, 0);
    leaving->EquipWeapon(&sword, true);
    leaving->EquipShield(&shield, true);
    leaving->SetBaseMaxHitpoint(48);
    leaving->GetStatus().experience = 1234;
    CarriedActor from(*leaving);

    carry.SnapshotParty(true, from, {});
    // Taking the snapshot strips the actor: its bag is emptied, its weapon slot is cleared and the
    // sword reports itself as held.
    EXPECT_TRUE(leaving->Inventory().Items().empty());
    EXPECT_EQ(leaving->Weapon(), nullptr);
    EXPECT_EQ(sword.Location(), ItemLocation::Held);
    // The bag that held the items goes away with its actor.
    leaving.reset();

    std::unique_ptr<CActor> arriving = Make(0, 0, 1);
    CarriedActor to(*arriving);
    carry.RestoreParty(to, {});
    // Pointers are compared, so the same three objects must arrive, in their old bag order, and
    // not equal copies.
    EXPECT_EQ(arriving->Inventory().Items(), (std::vector<IItemImpl*>{&sword, &shield, &food}));
    EXPECT_EQ(arriving->Weapon(), &sword);
    EXPECT_EQ(arriving->Shield(), &shield);
    EXPECT_EQ(sword.OwnerActor(), arriving.get());
    // The arriving actor was made at level 1, so the 7 can only come from the snapshot.
    EXPECT_EQ(arriving->GetStatus().level, 7);
    EXPECT_EQ(arriving->GetStatus().baseMaxHitPoints, 48);
    EXPECT_EQ(arriving->GetStatus().maxHitPoints, 48);
    EXPECT_EQ(arriving->GetStatus().experience, 1234u);
    // Each carried item found its place on the new actor, so the carry had none to let go.
    EXPECT_TRUE(released.empty());
}

TEST_F(CarriedActorTest, APartnerThatBecameThePlayerGetsItsBelongingsButNotItsValues) {
    std::unique_ptr<CActor> partner = Make(0, 1, 9);
    IItemImpl& food = Give(*partner, eItemCategory::Food, 0);
    std::unique_ptr<CActor> player = Make(0, 0, 1);
    CarriedActor leavingPlayer(*player);
    CarriedActor leavingPartner(*partner);
    carry.SnapshotParty(true, leavingPlayer, {&leavingPartner});

    // The partner leads now: the player's snapshot lands on an actor of the player's category.
    std::unique_ptr<CActor> newPlayer = Make(0, 0, 1);
    std::unique_ptr<CActor> newPartner = Make(0, 0, 2);
    CarriedActor arrivingPlayer(*newPlayer);
    CarriedActor arrivingPartner(*newPartner);
    carry.RestoreParty(arrivingPlayer, {&arrivingPartner});
    // The snapshot came from an actor of category 1 and lands on one of category 0. The food still
    // arrives, but the level stays at 2 and does not become 9.
    EXPECT_EQ(newPartner->Inventory().Items(), std::vector<IItemImpl*>{&food});
    EXPECT_EQ(newPartner->GetStatus().level, 2);
}

TEST_F(CarriedActorTest, ThePlayersBelongingsComeHomeWithoutItsValues) {
    std::unique_ptr<CActor> leaving = Make(0, 0, 6);
    IItemImpl& food = Give(*leaving, eItemCategory::Food, 0);
    CarriedActor from(*leaving);
    carry.SnapshotPlayerItems(from);
    ASSERT_EQ(carry.GetSnapshots().size(), 1u);
    // The marker sits in the category field, where a full snapshot has the actor's own category.
    EXPECT_EQ(carry.GetSnapshots()[0].values.category, MemberSnapshot::kBelongingsOnly);

    std::unique_ptr<CActor> arriving = Make(0, 0, 1);
    CarriedActor to(*arriving);
    carry.RestorePlayerItems(to);
    EXPECT_EQ(arriving->Inventory().Items(), std::vector<IItemImpl*>{&food});
    EXPECT_EQ(arriving->Weapon(), nullptr);
    EXPECT_EQ(arriving->Shield(), nullptr);
    EXPECT_EQ(arriving->GetStatus().level, 1);
}

}  // namespace
