// The quick one on a text-drawn hall: how far she runs in a turn by rank, and her call for more of
// her kind, which nobody answers on a full floor or where the player would see them arrive.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Increase.h"
#include "rules/character/Pimmet.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// The floor inside the walls is columns 1 to 20 and rows 1 to 3, the same rectangle SetUp declares
// as the room, so a run along row 2 has no wall near it.
constexpr const char* kHall =
    "%%%%%%%%%%%%%%%%%%%%%%\n"
    "%....................%\n"
    "%....................%\n"
    "%....................%\n"
    "%%%%%%%%%%%%%%%%%%%%%%\n";

// A floor whose enemy maximum the test sets.
class EnemyLimit final : public ITrapWorld {
public:
    int MaxEnemyCount() const override { return limit; }
    int limit = 0;
};

class PimmetTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "駆", hp = 50, atk = 10, def = 10 })";
        chunks[eActorType::Pimmet] = "Status = { enemy = { " + record + " } }";
        return chunks;
    }
    // The behaviour actions and the floor are members of the fixture handed over by address, so
    // what is installed here must not be used after the fixture is gone.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 20, 3)});
        InstallBehaviorActions(actions);
        SetTrapWorld(&floor);
    }
    // The floor is unhooked first because the trap world is reached through a global that would
    // outlive it. The queue and the actor list are emptied before the base fixture takes down what
    // they refer to.
    void TearDown() override {
        SetTrapWorld(nullptr);
        queue.Clear();
        world.actors.clear();
        CharacterTest::TearDown();
    }
    // The rank is written before SetupAttackMethods, so the methods are built for that rank. The
    // actor goes to the end of the world's list, and the running test relies on that when it pops
    // the last entry.
    CActor* Runner(TaPoint cell, int rank) {
        CActor* pimmet = Place(eActorType::Pimmet, Category::Enemy, cell);
        pimmet->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*pimmet)->SetupAttackMethods();
        world.actors.push_back(pimmet);
        return pimmet;
    }

    // Built on the fixture's own queue, so a move chosen by the behaviour takes effect when
    // PlayQueue runs.
    QueuedActions actions{queue};
    EnemyLimit floor;
};

TEST_F(PimmetTest, SheRunsTwoCellsATurnAtRank01AndSixAtRank05AndOneWhenImpaired) {
    struct Case {
        int rank;
        int condition;
        int steps;
    };
    // A condition of -1 means that none is set. The last case keeps Rank05, so the fall from six
    // cells to one comes from the Silence alone.
    const Case cases[] = {{eActorRank::Rank01, -1, 2},
                          {eActorRank::Rank03, -1, 4},
                          {eActorRank::Rank05, -1, 6},
                          {eActorRank::Rank05, eConditionType::Silence, 1}};
    // On the same row but far off: the longest run ends at column 1 + 6 = 7, well short of column
    // 20, so the player never blocks her.
    CActor* player = Place(0, Category::Player, {20, 2});
    world.actors.push_back(player);
    for (const Case& c : cases) {
        CActor* pimmet = Runner({1, 2}, c.rank);
        if (c.condition >= 0) {
            ASSERT_TRUE(pimmet->GetConditions().SetCondition(c.condition, -1));
        }
        IActorImpl& impl = *ActorImplOf(*pimmet);
        impl.WillAttack();
        // The position is read after the queue has played, since the step is carried out by the
        // queued actions.
        ASSERT_TRUE(impl.MoveStep());
        PlayQueue(0.05f);
        EXPECT_EQ(pimmet->GetCellPosition(), (TaPoint{1 + c.steps, 2})) << "rank " << c.rank;
        // Frees cell (1, 2) for the next runner and drops this one from the list, where it is the
        // last entry because the player was added before the loop.
        map->RemoveObject(*pimmet);
        world.actors.pop_back();
    }
}

TEST_F(PimmetTest, NobodyAnswersHerCallOnAFullFloorOrWhereThePlayerWouldSeeThemArrive) {
    CActor* pimmet = Runner({2, 2}, eActorRank::Rank01);
    CActor* player = Place(0, Category::Player, {3, 2});
    world.actors.push_back(player);
    auto& call = *ActorImplOf(*pimmet)->GetMethods().at(1);
    ASSERT_EQ(call.GetKind(), Increase::kKind);
    EXPECT_EQ(call.useRate, 15);
    // With a limit of 1 the floor is already full, as she is on it herself. With 10 there is room,
    // so there the call fails because the arrivals would be seen.
    for (const int limit : {1, 10}) {
        floor.limit = limit;
        const int before = objects->GetObjects(eGameObjType::Actor).Count();
        ASSERT_TRUE(queue.Push(new CAttackAction(pimmet, player, &call)));
        PlayQueue(0.01f);
        // This floor has no camera: every cell is on screen, so those called are taken away again.
        EXPECT_EQ(objects->GetObjects(eGameObjType::Actor).Count(), before) << "limit " << limit;
    }
    // The log is not cleared between the two rounds, so one call and one unanswered line in each
    // make 2 of both.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"しかし仲間はこたえなかった")), 2);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"駆は仲間を呼んだ！")), 2);
}

}  // namespace
