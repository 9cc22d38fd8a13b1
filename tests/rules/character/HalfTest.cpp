// The spirit on a text-drawn room: whom it aims at, the possession of an enemy (levels) and of a
// partner (healing, blessings, power), and the partner that leaves the floor while a Kestra lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/action/QueuedActorActions.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Half.h"
#include "rules/character/Possession.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Installs queued behaviour actions and queued actor actions over one queue, then lets the spirit
// possess a neighbour or runs its upkeep, targeting and wandering directly. Results are read from
// the floor's object list, the party and the backlog.
class HalfTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Half] = R"(Status = {
            friend = { name = "半霊", hp = 20 }, enemy = { { name = "半霊", hp = 20 } },
            boss = { name = "半霊", hp = 20 } })";
        // Kestra gets no boss record, so a test may place her only as a friend or an enemy.
        chunks[eActorType::Kestra] = R"(Status = {
            friend = { name = "剣士", hp = 40 }, enemy = { { name = "剣士", hp = 40 } } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
        SetActorActions(&actorActions);
    }
    // Pending actions hold raw pointers to actors and are dropped first. The actor actions are
    // then reset to null, since they point at a member of this fixture that is about to be
    // destroyed.
    void TearDown() override {
        queue.Clear();
        SetActorActions(nullptr);
        CharacterTest::TearDown();
    }
    // An actor the floor's lists see.
    CActor* Counted(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        world.actors.push_back(actor);
        return actor;
    }
    // A partner must be in both lists, the floor's actors and the party, because the tests check
    // that the spirit leaves the party as well as the floor.
    CActor* Partner(int type, TaPoint cell) {
        CActor* partner = Counted(type, Category::Friend, cell);
        map->AddPartyMember(partner);
        return partner;
    }
    // Possession is the second method. The base reference is enough for building an attack action,
    // so no cast is needed.
    static CAttackMethod& Possess(CActor& half) { return *ActorImplOf(half)->GetMethods().at(1); }
    void Run(CActor& half, CActor& target) {
        // An ASSERT in a helper ends only the helper. The calling test goes on and fails at its
        // own expectations.
        ASSERT_TRUE(queue.Push(new CAttackAction(&half, &target, &Possess(half))));
        PlayQueue(0.01f);
    }
    // Compares addresses only and reads nothing from the actor, so it can be asked about one that
    // has already left the list. InParty works the same way.
    bool OnFloor(const CActor& actor) const {
        const auto& listed = objects->GetObjects(eGameObjType::Actor);
        return std::find(listed.begin(), listed.end(), &actor) != listed.end();
    }
    bool InParty(const CActor& actor) const {
        const auto& party = map->GetParty();
        return std::find(party.begin(), party.end(), &actor) != party.end();
    }
    bool Logged(const std::string& piece) {
        const std::vector<std::string> lines = BacklogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(piece) != std::string::npos; });
    }

    // Both sets of actions feed the same queue, so the attack and whatever it makes the actors do
    // run in one sequence.
    QueuedActions actions{queue};
    QueuedActorActions actorActions{queue};
};

TEST_F(HalfTest, ItStrikesAndPossessesWithItsOwnClips) {
    CActor* half = Place(eActorType::Half, Category::Enemy, {2, 2});
    const auto& methods = ActorImplOf(*half)->GetMethods();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->GetKind(), 0);
    EXPECT_EQ(methods[1]->GetKind(), Possession::kKind);
    EXPECT_EQ(methods[1]->useRate, 100);
    EXPECT_EQ(half->GetClip(0)->fps, Half::kWalkRate);
    EXPECT_EQ(half->GetClip(8)->fps, Half::kPoseRate);
    EXPECT_EQ(half->GetClip(Possession::kPossessionClip)->frameCount, 36);
}

TEST_F(HalfTest, ItAimsOnlyAtItsOwnSideWithItsSkillUnlessConfused) {
    struct Case {
        int halfCategory;
        int otherType;
        int otherCategory;
        bool scapegoat;
        bool target;
    };
    // The spirit accepts its own side only, and even there refuses another Half and anyone with
    // Scapegoat. The first and third rows differ in that condition alone.
    const Case cases[] = {
        {Category::Enemy, 3, Category::Enemy, false, true},
        {Category::Enemy, eActorType::Half, Category::Enemy, false, false},
        {Category::Enemy, 3, Category::Enemy, true, false},
        {Category::Enemy, 0, Category::Friend, false, false},
        {Category::Friend, 0, Category::Friend, false, true},
        {Category::Friend, 3, Category::Enemy, false, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        // Nobody is removed between rows, so each pair takes a new column. The six rows fill
        // columns 1 to 6 and leave column 8 free for the confused spirit.
        CActor* half = Place(eActorType::Half, c.halfCategory, {1 + row, 1});
        CActor* other = Place(c.otherType, c.otherCategory, {1 + row, 2});
        if (c.scapegoat) {
            ASSERT_TRUE(other->GetConditions().SetCondition(eConditionType::Scapegoat, -1));
        }
        TargetClass kind;
        EXPECT_EQ(ActorImplOf(*half)->IsValidTarget(*other, kind), c.target) << "row " << row;
        // The target class is looked at only after an acceptance, since a refusal gives no reason
        // to expect it filled in.
        if (c.target) {
            EXPECT_EQ(kind.flag, 1) << "row " << row << ": for its skill only";
            EXPECT_EQ(kind.group, 0) << "row " << row;
        }
        ++row;
    }
    CActor* confused = Place(eActorType::Half, Category::Enemy, {8, 1});
    CActor* player = Place(0, Category::Player, {8, 2});
    // The fourth row shows an enemy spirit refusing the other side. With Confusion it accepts the
    // player, so the restriction to its own side no longer applies.
    ASSERT_TRUE(confused->GetConditions().SetCondition(eConditionType::Confusion, -1));
    TargetClass kind;
    EXPECT_TRUE(ActorImplOf(*confused)->IsValidTarget(*player, kind)) << "the base rule";
}

TEST_F(HalfTest, AnEnemyHalfBesideALevelFiveEnemyVanishesIntoItAndLiftsItToLevel25) {
    Counted(0, Category::Player, {8, 3});
    CActor* half = Counted(eActorType::Half, Category::Enemy, {2, 2});
    CActor* enemy = Counted(3, Category::Enemy, {3, 2});
    enemy->GetController()->SetLevel(5);
    // Confirms the starting level, so that the 25 below is known to come from the possession.
    ASSERT_EQ(enemy->GetStatus().level, 5);
    Run(*half, *enemy);
    EXPECT_EQ(enemy->GetStatus().level, 25);
    // The spirit spends itself: its hit points are 0 and it is off the floor's list, while the
    // possessed enemy stays.
    EXPECT_EQ(half->GetStatus().hitPoints, 0);
    EXPECT_FALSE(OnFloor(*half));
    EXPECT_TRUE(Logged(Utf8(u8"に憑依した！")));
}

TEST_F(HalfTest, APartnerHalfHealsAndBlessesAWoundedPartnerAndLeavesThePartyList) {
    Counted(0, Category::Player, {8, 3});
    CActor* half = Partner(eActorType::Half, {2, 2});
    CActor* partner = Partner(0, {3, 2});
    // Wounded by 30 and down to 1 power, so that both the healing and the restored power show as a
    // change.
    partner->SetHitpoint(partner->GetStatus().maxHitPoints - 30);
    partner->SetPower(1);
    Run(*half, *partner);
    EXPECT_FALSE(OnFloor(*half));
    // Leaving the floor is not enough for a partner: the party holds raw pointers too, and an
    // entry left behind would outlive its actor.
    EXPECT_FALSE(InParty(*half)) << "no party entry points at the flushed spirit";
    EXPECT_TRUE(InParty(*partner));
    EXPECT_EQ(partner->GetStatus().hitPoints, partner->GetStatus().maxHitPoints);
    for (const int blessing : {eConditionType::Quick, eConditionType::Strong, eConditionType::Strengthening,
                               eConditionType::Invincible}) {
        EXPECT_TRUE(partner->HasCondition(blessing)) << "condition " << blessing;
    }
    EXPECT_EQ(partner->GetStatus().basePower, partner->GetStatus().baseMaxPower);
}

TEST_F(HalfTest, APartnerHalfLeavesTheFloorAtItsUpkeepOnlyWhileAKestraLives) {
    Counted(0, Category::Player, {8, 3});
    CActor* half = Partner(eActorType::Half, {2, 2});
    CActor* kestra = Counted(eActorType::Kestra, Category::Enemy, {6, 2});
    // A Kestra with no hit points is still listed on the floor but does not count as living. This
    // case comes first because the spirit cannot leave and then be tested again.
    kestra->SetHitpoint(0);
    ActorImplOf(*half)->OnUpkeep();
    EXPECT_TRUE(OnFloor(*half)) << "a fallen Kestra";
    // Only her hit points change between the two upkeeps, so they alone decide whether the spirit
    // goes.
    kestra->SetHitpoint(10);
    ActorImplOf(*half)->OnUpkeep();
    EXPECT_FALSE(InParty(*half));
    EXPECT_FALSE(OnFloor(*half));
}

TEST_F(HalfTest, AnEnemyHalfInARoomWithThePlayersSideHeadsForTheNearestExit) {
    // The room covers columns 3 to 8 and rows 1 to 3, with an entrance at (2, 1) in the west and
    // one at (9, 2) in the east. The player at (8, 3) shares the room with the spirit, which is
    // what makes it look for a way out.
    Layout(
        "%%%%%%%%%%%%\n"
        "%#+......%%%\n"
        "%%%......+#%\n"
        "%%%......%%%\n"
        "%%%%%%%%%%%%\n",
        {MakeRoom(eRoomType::Normal, 3, 1, 8, 3)});
    Counted(0, Category::Player, {8, 3});
    CActor* half = Counted(eActorType::Half, Category::Enemy, {4, 2});
    world.random.Queue({1});  // a random pick would take the east entrance
    ActorImplOf(*half)->PickWanderDestination();
    const CCell* exit = ActorImplOf(*half)->GetWanderCell();
    ASSERT_NE(exit, nullptr);
    // From (4, 2) the west entrance is two columns and one row away, two steps with a diagonal,
    // while the east one is five columns away.
    EXPECT_EQ(exit, map->GetCell(2, 1)) << "the west entrance, two steps away";
}

}  // namespace
