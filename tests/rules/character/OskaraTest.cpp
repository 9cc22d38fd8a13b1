// The strong-armed thrower on text-drawn rooms: her reach by rank, whom she may grab, the collision
// that hurts both actors by the thrown one's defence, the heavy test, the unentered monster house
// she aims at first, a throw whose landing survives the next use, and her power-up at turn end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/LongCast.h"
#include "rules/character/OgrePower.h"
#include "rules/character/Oskara.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

constexpr int kSturdy = 999;
// A normal room (1, 1)–(8, 3) and a monster house (12, 1)–(15, 3) joined by a corridor.
constexpr const char* kTwoRooms =
    "%%%%%%%%%%%%%%%%%\n"
    "%........%%%....%\n"
    "%........+#+....%\n"
    "%........%%%....%\n"
    "%%%%%%%%%%%%%%%%%\n";

// Stands in for the floor's room services. The one answer that tests vary is whether the monster
// house has been entered; the others are fixed, and the announcements and music do nothing.
class RoomStageDouble final : public IRoomStage {
public:
    bool AnnouncesRooms() const override { return true; }
    void AnnounceMonsterHouse() override {}
    bool IsMonsterHouseEntered() const override { return entered; }
    bool WasThief() const override { return false; }
    void PlayShopVoice(int) override {}
    void PlayMusic(int) override {}
    void RestoreFloorMusic() override {}
    bool CheckShoplifting() override { return false; }

    // Read on every call, so a test can change it while the services are already installed.
    bool entered = false;
};

// Distance with diagonal steps counted as one, so all eight neighbours of a cell are at 1 and the
// cell itself is at 0.
int Chebyshev(TaPoint a, TaPoint b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

class OskaraTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "鬼", hp = 200, atk = 50, def = 10 })";
        chunks[eActorType::Oskara] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kTwoRooms,
               {MakeRoom(eRoomType::Normal, 1, 1, 8, 3), MakeRoom(eRoomType::MonsterHouse, 12, 1, 15, 3)});
        // Comes after the base SetUp because it takes the object store from there, and it points
        // at members of this fixture, which therefore have to outlive the installed services.
        BehaviorServices installed{objects.get(), &actions};
        installed.rooms = &rooms;
        services = std::make_unique<ScopedBehaviorServices>(installed);
    }
    void TearDown() override {
        // Takes things down in the reverse of their use: waiting actions hold pointers to actors,
        // so they go first, then the services and the list of actors, and the base fixture last.
        queue.Clear();
        services.reset();
        world.actors.clear();
        CharacterTest::TearDown();
    }
    CActor* Thrower(int category, TaPoint cell, int rank = eActorRank::Rank03) {
        CActor* oskara = Put(eActorType::Oskara, category, cell);
        // The rank goes in before the methods are set up, because the reach of the throw is taken
        // from it.
        oskara->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*oskara)->SetupAttackMethods();
        return oskara;
    }
    CActor* Put(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        actor->SetBaseMaxHitpoint(kSturdy);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(kSturdy);
        // Also lists the actor in the test world, so a test that reuses the cells has to clear
        // this list as well as the map, or a removed actor would still be on it.
        world.actors.push_back(actor);
        return actor;
    }
    static LongCast& ThrowOf(CActor& oskara) {
        // A list without a throw at this index ends in an exception from at() or from the
        // reference cast, rather than in a call on the wrong type.
        return dynamic_cast<LongCast&>(*ActorImplOf(oskara)->GetMethods().at(Oskara::kThrow));
    }
    // Takes the two routes a throw can go: shown, through the queue and its pictures, or unshown,
    // with the steps called by hand. A failed assertion in here ends this helper but not the test
    // that called it.
    void Throw(CActor& oskara, CActor& target, bool shown) {
        LongCast& cast = ThrowOf(oskara);
        if (shown) {
            ASSERT_TRUE(queue.Push(new CAttackAction(&oskara, &target, &cast)));
            PlayQueue(0.01f);
            return;
        }
        cast.Setup(&oskara, &target, nullptr);
        ASSERT_TRUE(cast.Prepare());
        // Switched off after Prepare and just before Execute, so the throw is carried out at once
        // with no picture to wait for.
        cast.shown = 0;
        cast.Execute();
    }
    // Relies on Put having started the actor at 999.
    static int Lost(const CActor& actor) { return kSturdy - actor.GetStatus().hitPoints; }

    RecordingBehaviorActions actions;
    RoomStageDouble rooms;
    std::unique_ptr<ScopedBehaviorServices> services;
};

TEST_F(OskaraTest, HerMethodsAndHerReachFollowHerRank) {
    // Indexed by the rank's own value, so the six ranks have to run from 0 without gaps. The
    // lowest two share a reach of 5 and the highest two share 20.
    const int reaches[] = {5, 5, 10, 15, 20, 20};
    for (int rank = eActorRank::Rank01; rank <= eActorRank::Rank06; ++rank) {
        CActor* oskara = Thrower(Category::Enemy, {2, 2}, rank);
        const auto& methods = ActorImplOf(*oskara)->GetMethods();
        ASSERT_EQ(methods.size(), 3u);
        EXPECT_EQ(methods[0]->GetKind(), 0);
        EXPECT_EQ(methods[Oskara::kPowerUp]->GetKind(), OgrePower::kKind);
        EXPECT_EQ(methods[Oskara::kPowerUp]->useRate, 5);
        // The power-up is refused as an ordinary choice; in the last test of this suite it is
        // started by the upkeep at turn end.
        EXPECT_FALSE(methods[Oskara::kPowerUp]->CanUse(oskara));
        EXPECT_EQ(methods[Oskara::kThrow]->useRate, 30);
        EXPECT_EQ(methods[Oskara::kThrow]->range, reaches[rank]) << "rank " << rank;
        EXPECT_EQ(methods[Oskara::kThrow]->reach, reaches[rank]) << "rank " << rank;
        // Frees (2, 2), where the Oskara of the next rank is placed.
        map->RemoveObject(*oskara);
    }
}

TEST_F(OskaraTest, AThrownActorAndTheOneItStrikesLoseTheSameMeasuredOnTheThrownOnesDefence) {
    // Both routes have to leave the same result, so every check is made once for each.
    for (const bool shown : {true, false}) {
        CActor* oskara = Thrower(Category::Enemy, {2, 2});
        CActor* player = Put(0, Category::Player, {3, 2});
        // Three cells beyond the player on the same row, inside the Rank03 reach of 15 and far
        // enough for the landing to differ from the start.
        CActor* partner = Put(0, Category::Friend, {6, 2});
        Throw(*oskara, *player, shown);
        EXPECT_GT(Lost(*player), 0) << "shown " << shown;
        // The partner's defence (40) is ten times the player's: its own would have spared it.
        EXPECT_EQ(Lost(*partner), Lost(*player)) << "shown " << shown;
        // The thrown one comes down beside the actor it struck, not on its cell.
        EXPECT_EQ(Chebyshev(player->GetCellPosition(), partner->GetCellPosition()), 1) << "shown " << shown;
        // The actor's own position and the map's occupants are separate records, so the old cell
        // has to be empty and the new one has to hold the player.
        EXPECT_EQ(map->GetCell(3, 2)->GetOccupant(eGameObjType::Actor), nullptr);
        const TaPoint landed = player->GetCellPosition();
        EXPECT_EQ(map->GetCell(landed.x, landed.y)->GetOccupant(eGameObjType::Actor), player);
        for (CActor* actor : {oskara, player, partner}) {
            map->RemoveObject(*actor);
        }
        world.actors.clear();
    }
    // One line for each route: the unshown throw is reported as well.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"鬼は勇者を相棒に投げつけた！")), 2);
}

TEST_F(OskaraTest, AHeavyShieldKeepsTheTargetDownUnlessSheIsStrongOrItHasMochel) {
    struct Case {
        bool heavy;
        int userCondition;
        int targetCondition;
        bool thrown;
    };
    // The first row is the plain refusal, and the next two lift it from either side, by her
    // strength or by the target's condition. The last shows that without the heavy seal nothing is
    // needed.
    const Case cases[] = {{true, -1, -1, false},
                          {true, eConditionType::Strong, -1, true},
                          {true, -1, eConditionType::Mochel, true},
                          {false, -1, -1, true}};
    for (const Case& c : cases) {
        CActor* oskara = Thrower(Category::Enemy, {2, 2});
        CActor* player = Put(0, Category::Player, {3, 2});
        CActor* partner = Put(0, Category::Friend, {6, 2});
        if (c.heavy) {
            IItemImpl& shield = Give(*player, eItemCategory::Shield);
            // The seal is put on the shield before it is equipped, so it is already there when the
            // player takes the shield up.
            SetSeals(shield, {eOrbType::Heavy});
            player->EquipShield(&shield, true);
        }
        if (c.userCondition >= 0) {
            ASSERT_TRUE(oskara->GetConditions().SetCondition(c.userCondition, -1));
        }
        if (c.targetCondition >= 0) {
            ASSERT_TRUE(player->GetConditions().SetCondition(c.targetCondition, -1));
        }
        // The log runs on from one case to the next, so the refusal is measured as the growth from
        // this count.
        const int linesBefore = CountBacklogLines(Utf8(u8"勇者は重くて持ちあがらない！"));
        Throw(*oskara, *player, true);
        const bool moved = player->GetCellPosition() != TaPoint{3, 2};
        EXPECT_EQ(moved, c.thrown) << "heavy " << c.heavy << " user " << c.userCondition;
        // The partner is hurt by the collision, so a refused throw must leave it untouched.
        EXPECT_EQ(Lost(*partner) > 0, c.thrown);
        EXPECT_EQ(CountBacklogLines(Utf8(u8"勇者は重くて持ちあがらない！")) - linesBefore, c.thrown ? 0 : 1);
        for (CActor* actor : {oskara, player, partner}) {
            map->RemoveObject(*actor);
        }
        world.actors.clear();
    }
}

TEST_F(OskaraTest, APartnerThrowerGrabsOnlyFoesAndWithNobodyToThrowThereIsNoThrow) {
    CActor* oskara = Thrower(Category::Friend, {2, 2});
    // Every category is tried on the same cell diagonal to her, so only the side can make the
    // difference. For a partner thrower that leaves enemies and bosses.
    const struct {
        int category;
        bool candidate;
    } cases[] = {{Category::Player, false},
                 {Category::Friend, false},
                 {Category::NonPlayer, false},
                 {Category::Enemy, true},
                 {Category::Boss, true}};
    for (const auto& c : cases) {
        CActor* other = Put(kOther, c.category, {3, 3});
        EXPECT_EQ(LongCast::IsThrowCandidate(*other, *oskara), c.candidate) << "category " << c.category;
        map->RemoveObject(*other);
        // Takes off the entry that Put has just added, leaving her as the one actor listed.
        world.actors.pop_back();
    }
    // A foe two cells off, nobody beside her: nothing to grab and no target in her hands.
    CActor* foe = Put(kOther, Category::Enemy, {4, 2});
    LongCast& cast = ThrowOf(*oskara);
    // The foe is a valid kind of target and within reach, but at (4, 2) it is not next to her at
    // (2, 2), so she cannot take hold of it, and Prepare fails for the same reason.
    EXPECT_FALSE(cast.CanTarget(oskara, foe));
    cast.Setup(oskara, foe, nullptr);
    EXPECT_FALSE(cast.Prepare());
}

TEST_F(OskaraTest, AnUnenteredMonsterHouseIsHerFirstChoiceOfDestination) {
    for (const bool entered : {false, true}) {
        rooms.entered = entered;
        CActor* oskara = Thrower(Category::Enemy, {6, 2});
        CActor* player = Put(0, Category::Player, {7, 2});
        CActor* nearby = Put(kOther, Category::Enemy, {4, 2});
        // Seven columns from the player, against three for the one nearby, so being chosen shows
        // that the unentered house counts for more than closeness.
        CActor* housed = Put(kOther, Category::Enemy, {14, 2});
        LongCast& cast = ThrowOf(*oskara);
        // The draw (0) picks the first of a list: the actor outside the house once it is entered.
        cast.Setup(oskara, player, nullptr);
        ASSERT_TRUE(cast.Prepare());
        EXPECT_EQ(cast.GetThrow().thrown, player);
        // Before the house is entered the actor inside it is the destination; afterwards the
        // preference is gone and the first in the list is taken.
        EXPECT_EQ(cast.GetThrow().destination, entered ? nearby : housed) << "entered " << entered;
        for (CActor* actor : {oskara, player, nearby, housed}) {
            map->RemoveObject(*actor);
        }
        world.actors.clear();
    }
}

TEST_F(OskaraTest, AShownThrowLandsWhereItWasAimedWhateverTheNextUseChooses) {
    CActor* oskara = Thrower(Category::Enemy, {2, 2});
    CActor* player = Put(0, Category::Player, {3, 2});
    CActor* partner = Put(0, Category::Friend, {7, 2});
    LongCast& cast = ThrowOf(*oskara);
    // Pushing the action already sets up and prepares the method, which is why the chosen throw
    // can be read below before anything has been played.
    ASSERT_TRUE(queue.Push(new CAttackAction(oskara, player, &cast)));
    // A copy, because the second Prepare overwrites the method's own record of the throw.
    const LongCast::Throw aimed = cast.GetThrow();
    ASSERT_EQ(aimed.destination, partner);
    // The landing is optional and is dereferenced at the end, so its absence has to stop the test
    // here.
    ASSERT_TRUE(aimed.landing.has_value());
    // Before the picture plays, the same method is prepared again: the player at a foe on her West.
    CActor* foe = Put(kOther, Category::Enemy, {1, 2});
    cast.Setup(oskara, foe, nullptr);
    ASSERT_TRUE(cast.Prepare());
    // Makes sure that the method now really holds another aim; otherwise the landing below would
    // prove nothing about keeping the first.
    ASSERT_EQ(cast.GetThrow().destination, foe);
    PlayQueue(0.01f);
    EXPECT_EQ(player->GetCellPosition(), *aimed.landing);
    EXPECT_GT(Lost(*partner), 0);
    // The later choice has no effect on the throw being played: the foe in the West is not struck.
    EXPECT_EQ(Lost(*foe), 0);
}

TEST_F(OskaraTest, AtTurnEndSheRollsHerPowerUpOnTheNearestFoeAndGrowsStrongThenStronger) {
    struct Case {
        int category;
        int condition;
        std::uint32_t roll;
        bool used;
    };
    // Rolls of 4 and 5 sit on either side of the use rate of 5. Being unhinged makes her use it
    // even on 99, sleep stops her even on 0, and a non-player does not use it although unhinged.
    const Case cases[] = {{Category::Enemy, -1, 4, true},
                          {Category::Enemy, -1, 5, false},
                          {Category::Enemy, eConditionType::Unhinged, 99, true},
                          {Category::Enemy, eConditionType::Sleep, 0, false},
                          {Category::NonPlayer, eConditionType::Unhinged, 0, false}};
    for (const Case& c : cases) {
        CActor* oskara = Thrower(c.category, {2, 2});
        Put(0, Category::Player, {7, 2});
        // Three cells from her, against five for the player placed before it, so the target must
        // be picked by distance and not by order.
        CActor* nearest = Put(0, Category::Friend, {5, 2});
        if (c.condition >= 0) {
            ASSERT_TRUE(oskara->GetConditions().SetCondition(c.condition, -1));
        }
        world.random.Queue({c.roll});
        // The recorder keeps the attacks of earlier cases, so it is emptied before the upkeep that
        // is to be counted.
        actions.attacks.clear();
        // The upkeep asks for the attack through the recording services, so nothing is carried out
        // here and her condition does not change.
        ActorImplOf(*oskara)->OnUpkeep();
        ASSERT_EQ(actions.attacks.size(), c.used ? 1u : 0u)
            << "roll " << c.roll << " condition " << c.condition;
        if (c.used) {
            EXPECT_EQ(actions.attacks[0].target, nearest);
            EXPECT_EQ(actions.attacks[0].method->GetKind(), OgrePower::kKind);
        }
        // The list is emptied after the loop and not inside it, as erasing entries while walking
        // over them would invalidate the iteration.
        for (CActor* actor : world.actors) {
            map->RemoveObject(*actor);
        }
        world.actors.clear();
    }
    CActor* oskara = Thrower(Category::Enemy, {2, 2});
    CAttackMethod& power = *ActorImplOf(*oskara)->GetMethods().at(Oskara::kPowerUp);
    // The first use finds her without a strengthening condition and gives Strong; it is played
    // through the queue so that the condition is in place before the second use.
    ASSERT_TRUE(queue.Push(new CAttackAction(oskara, oskara, &power)));
    PlayQueue(0.01f);
    EXPECT_TRUE(oskara->HasCondition(eConditionType::Strong));
    power.Setup(oskara, oskara, nullptr);
    // The second use goes the unshown way and meets her already Strong, which raises her to
    // Strengthening.
    power.shown = 0;
    power.Execute();
    EXPECT_TRUE(oskara->HasCondition(eConditionType::Strengthening));
    EXPECT_TRUE(Logged(Utf8(u8"鬼の剛技「剛力無双」！")));
    // One line from the shown use and one from the unshown, so both steps of the growth are
    // announced.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"鬼の鬼圧が急上昇した！")), 2);
}

}  // namespace
