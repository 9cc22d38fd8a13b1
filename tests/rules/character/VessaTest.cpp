// The ice fairy on a text-drawn room: whom her freezing may address, how many items it freezes by
// rank and beside a Gwenna, when the frost lands, and her melting by a fire.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Vessa.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Fixture for the freezing tests. It connects the behaviour actions to the same queue the tests
// drive, so that a freezing runs with its timing.
class VessaTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Vessa] = R"(Status = {
            friend = { name = "氷精", hp = 30 }, enemy = { { name = "氷精", hp = 30 } },
            boss = { name = "氷精", hp = 30 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // The installed object is a member of this fixture, so it lives through the whole test.
        InstallBehaviorActions(actions);
    }
    // The rank is written after placing and the methods are not set up again, so the item count
    // has to be read from her current rank when the items are collected.
    CActor* VessaOfRank(int rank, TaPoint cell) {
        CActor* vessa = Place(eActorType::Vessa, Category::Enemy, cell);
        vessa->GetStatus().rank = static_cast<std::uint8_t>(rank);
        return vessa;
    }
    // Relies on Freezing being the second method in her list. at() throws if the list is shorter,
    // but the static_cast doesn't check the type, so a change in the order of her methods must be
    // followed here.
    static Freezing& FreezingOf(CActor& vessa) {
        return static_cast<Freezing&>(*ActorImplOf(vessa)->GetMethods().at(1));
    }
    // Counts the frozen items the actor carries, including any frozen before the attack.
    int FrozenCount(const CActor& actor) const {
        int frozen = 0;
        for (const IItemImpl* item : actor.Inventory().Items()) {
            frozen += item->HasFlag(ItemFlag::Frozen) ? 1 : 0;
        }
        return frozen;
    }

    // Base members are constructed first and destroyed last, so the queue exists for as long as
    // this refers to it.
    QueuedActions actions{queue};
};

// Player and partner both stand next to her, so a refusal can't come from distance. The bag is
// filled step by step: nothing, then one worn and one frozen weapon, then a loose unfrozen one,
// and that last item alone turns the answer.
TEST_F(VessaTest, OnlyAPlayerCarryingALooseUnfrozenItemIsATarget) {
    CActor* player = Place(0, Category::Player, {3, 2});
    CActor* partner = Place(0, Category::Friend, {5, 2});
    CActor* vessa = VessaOfRank(eActorRank::Rank01, {4, 2});
    Freezing& freezing = FreezingOf(*vessa);
    EXPECT_FALSE(freezing.CanTarget(vessa, player)) << "an empty bag";
    IItemImpl& worn = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&worn, true);
    Give(*player, eItemCategory::Weapon).SetFlags(ItemFlag::Frozen);
    EXPECT_FALSE(freezing.CanTarget(vessa, player)) << "worn and frozen items only";
    Give(*player, eItemCategory::Weapon);
    EXPECT_TRUE(freezing.CanTarget(vessa, player));
    Give(*partner, eItemCategory::Weapon);
    EXPECT_FALSE(freezing.CanTarget(vessa, partner)) << "never a partner";
}

// A Gwenna raises the three items of Rank05 to nine but leaves the single item of Rank01 at one.
// With four items in the bag, the nine are cut to four. Rank06 freezes nothing, Gwenna or not.
TEST_F(VessaTest, TheCountFollowsTheRankAndAGwennaNearbyAndStopsAtTheCandidates) {
    struct Case {
        int rank;
        bool gwenna;
        int items;
        int frozen;
    };
    const Case cases[] = {
        {eActorRank::Rank01, false, 10, 1}, {eActorRank::Rank01, true, 10, 1},
        {eActorRank::Rank04, false, 10, 2}, {eActorRank::Rank05, false, 10, 3},
        {eActorRank::Rank05, true, 10, 9},  {eActorRank::Rank05, true, 4, 4},
        {eActorRank::Rank06, true, 10, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        CActor* player = Place(0, Category::Player, {2, 2});
        for (int i = 0; i < c.items; ++i) {
            Give(*player, eItemCategory::Weapon);
        }
        CActor* vessa = VessaOfRank(c.rank, {3, 2});
        CActor* gwenna = c.gwenna ? Place(eActorType::Gwenna, Category::Enemy, {6, 3}) : nullptr;
        // Collecting only chooses the items, so the count can be checked without playing an
        // attack.
        FreezingOf(*vessa).CollectFreezableItems(vessa, player);
        EXPECT_EQ(static_cast<int>(FreezingOf(*vessa).GetChosenItems().size()), c.frozen) << "row " << row;
        // The next row uses the same cells, and a Gwenna left behind would still be nearby and
        // raise its count. In rows without her the pointer is null.
        for (CActor* actor : {player, vessa, gwenna}) {
            if (actor != nullptr) {
                map->RemoveObject(*actor);
            }
        }
        ++row;
    }
}

TEST_F(VessaTest, ShownTheFrostLandsWhenThePictureReachesItHiddenAtOnceWithTheSameLines) {
    CActor* player = Place(0, Category::Player, {3, 2});
    Give(*player, eItemCategory::Weapon);
    CActor* vessa = VessaOfRank(eActorRank::Rank01, {4, 2});
    auto* attack = new CAttackAction(vessa, player, &FreezingOf(*vessa));
    ASSERT_TRUE(queue.Push(attack));
    // Stops the attack partway: half a second is short of the moment the frost lands, so the item
    // must still be unfrozen. PlayQueue then runs the rest.
    queue.Update(0.5f);
    EXPECT_EQ(FrozenCount(*player), 0) << "not before 1.23 s";
    PlayQueue(0.1f);
    EXPECT_EQ(FrozenCount(*player), 1);
    EXPECT_TRUE(Logged(Utf8(u8"氷精は")));
    EXPECT_TRUE(Logged(Utf8(u8"を氷漬けにした！")));

    Give(*player, eItemCategory::Weapon);
    Freezing& freezing = FreezingOf(*vessa);
    // With the picture switched off, Prepare and Execute freeze the item without any queue update.
    // The first weapon is already frozen, so the new one is the sole candidate and the count goes
    // from 1 to 2.
    freezing.shown = 0;
    freezing.Setup(vessa, player, nullptr);
    ASSERT_TRUE(freezing.Prepare());
    freezing.Execute();
    EXPECT_EQ(FrozenCount(*player), 2) << "hidden, at once";
}

// AfterMove is called directly, without a real move, since the check looks at where she stands
// now.
TEST_F(VessaTest, AMoveOntoOrBesideAFireMeltsHer) {
    CActor* vessa = VessaOfRank(eActorRank::Rank01, {2, 2});
    RecordingTurnOrder recorder;
    ActorImplOf(*vessa)->AfterMove();
    EXPECT_TRUE(recorder.deaths.empty()) << "no fire near";
    // She stands at (2, 2), so the flagged cell is a diagonal neighbour, which is enough to melt
    // her. The death is reported with no killer.
    map->GetCell(3, 3)->SetBorderFlags(CellNextToFire);
    ActorImplOf(*vessa)->AfterMove();
    ASSERT_EQ(recorder.deaths.size(), 1u);
    EXPECT_EQ(recorder.deaths[0].victim, vessa);
    EXPECT_EQ(recorder.deaths[0].attackKind, 15);
    EXPECT_EQ(recorder.deaths[0].killer, nullptr);
}

}  // namespace
