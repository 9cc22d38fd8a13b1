// The treasure hunter on a one-room floor: an enemy of hers pulls seals off the player's equipment
// (as many as her rank index, never the expansion seal, none past a guarding amulet) into orbs in
// her bag and warps away; one of the player's side draws a foe's orb of the floor's table once; her
// count goes through a save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/carry/Inventory.h"
#include "item/model/ItemImpl.h"
#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Bengrove.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"
#include "world/SpawnTables.h"

namespace {

using Category = eActorCategory;
using O = eOrbType::Value;

class BengroveTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "宝探し", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Bengrove] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
        // The dropped orb and the warp run through queued actions, so the item actions are
        // installed beside the behaviour actions before a test plays the queue.
        InstallParallelItemActions();
    }
    CActor* Hunter(int category, int rank, TaPoint cell) {
        return PlaceRanked(eActorType::Bengrove, category, cell, rank);
    }
    // Both accessors cast without a check, so the actor must be a Bengrove with her methods set up
    // and the absorber at index 1.
    static Bengrove& Impl(CActor& actor) { return *static_cast<Bengrove*>(ActorImplOf(actor)); }
    static OrbAbsorber& Absorber(CActor& actor) {
        return static_cast<OrbAbsorber&>(*ActorImplOf(actor)->GetMethods().at(1));
    }
    // Runs her skill on the target through the queue, warp and drop included.
    void Absorb(CActor& bengrove, CActor& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&bengrove, &target, &Absorber(bengrove))));
        PlayQueue(0.02f);
    }
    // Lists the kinds of the orbs in bag order and skips other items, so each entry can be
    // compared directly with a seal number.
    static std::vector<int> OrbsIn(const CActor& actor) {
        std::vector<int> orbs;
        for (const IItemImpl* item : actor.Inventory().Items()) {
            if (item->Category() == eItemCategory::Orb) {
                orbs.push_back(item->Kind());
            }
        }
        return orbs;
    }

    QueuedActions actions{queue};
};

// Three cases: index 0 may take nothing, index 2 takes two, and index 4 would be allowed more but
// meets a guarding amulet.
TEST_F(BengroveTest, AnEnemyTakesSealsUpToHerRankIndexAndNoneFromAGuardedWearer) {
    struct Case {
        int rank;
        bool guarded;
        std::size_t taken;
    };
    for (const Case c : {Case{0, false, 0}, Case{2, false, 2}, Case{4, true, 0}}) {
        CActor* player = Place(0, Category::Player, {4, 2});
        IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
        // Three of the four seals can be taken, as Expand stays. With index 2 one more remains
        // within reach, so it is the rank that stops her and not a lack of seals.
        SetSeals(weapon, {O::Heal, O::Expand, O::LifeBoosterLow, O::Ogre});
        player->EquipWeapon(&weapon, true);
        if (c.guarded) {
            player->EquipAmulet(&GiveAmulet(*player, {OrbAbsorber::kGuardingSeal}), true);
        }
        CActor* bengrove = Hunter(Category::Enemy, c.rank, {3, 2});
        // The backlog carries over from case to case, so lines are counted before and after and
        // only the difference is judged.
        const int warpsBefore = CountBacklogLines(Utf8(u8"宝探しは次の宝を探しにワープした"));
        const int emptyBefore = CountBacklogLines(Utf8(u8"近くに財宝はないようだ"));
        // CanUse ends the loop once her count reaches her rank index: at once for 0, after two
        // uses for 2. Against the guard nothing is counted, so the limit of four uses is what ends
        // the loop.
        for (int use = 0; use < 4 && Absorber(*bengrove).CanUse(bengrove); ++use) {
            Absorb(*bengrove, *player);
        }
        const std::vector<int> orbs = OrbsIn(*bengrove);
        EXPECT_EQ(orbs.size(), c.taken) << "rank " << c.rank;
        // Each orb in her bag must be matched by a seal gone from the weapon: for index 2, 4 - 2 =
        // 2 remain.
        EXPECT_EQ(weapon.Seals().size(), 4 - c.taken);
        EXPECT_TRUE(weapon.HasSeal(O::Expand)) << "the expansion seal stays";
        for (const int orb : orbs) {
            EXPECT_FALSE(weapon.HasSeal(orb)) << orb << " left the weapon";
        }
        // One warp line for each seal taken; a use that finds nothing must not warp her.
        EXPECT_EQ(CountBacklogLines(Utf8(u8"宝探しは次の宝を探しにワープした")) - warpsBefore,
                  static_cast<int>(c.taken));
        EXPECT_EQ(CountBacklogLines(Utf8(u8"近くに財宝はないようだ")) > emptyBefore, c.guarded);
        // Both actors are taken off the map so that the next case can use their cells again and
        // meets a single player.
        map->RemoveObject(*bengrove);
        map->RemoveObject(*player);
    }
}

TEST_F(BengroveTest, OneOfThePlayersSideDrawsAFoesOrbOnceAndItLandsWhereSheWarps) {
    // The table has one row, an Ogre orb, so the draw has one possible result.
    world.dropTables[SpawnItems] = {{10, eItemCategory::Orb, O::Ogre, 0, 0, 1, 0}};
    Place(kOther, Category::Player, {8, 3});
    // Rank index 0 would allow a hostile one no seal at all; on the player's side CanUse still
    // says yes.
    CActor* bengrove = Hunter(Category::Friend, 0, {3, 2});
    CActor* foe = Place(kOther, Category::Enemy, {4, 2});
    EXPECT_TRUE(Absorber(*bengrove).CanUse(bengrove)) << "her side never runs out";
    EXPECT_TRUE(Absorber(*bengrove).CanTarget(bengrove, foe));
    EXPECT_FALSE(Absorber(*bengrove).CanTarget(bengrove, map->GetPlayer()));

    Absorb(*bengrove, *foe);
    EXPECT_TRUE(Logged(Utf8(u8"宝探しは毘沙門天の力を開放した！！")));
    EXPECT_TRUE(Logged(Utf8(u8"印が集まってきた！！")));
    EXPECT_FALSE(Logged(Utf8(u8"印印"))) << "the seal's mark is named once";
    const IGameObj* orb = nullptr;
    // The loop keeps the last item found, which is enough because one orb at most is expected on
    // the floor.
    for (IGameObj* item : objects->GetObjects(eGameObjType::Item)) {
        orb = item;
    }
    ASSERT_NE(orb, nullptr) << "the orb lies on the floor";
    // Compared after the queue has run, so this is the cell she warped to and not the one she
    // acted from.
    EXPECT_EQ(orb->GetCellPosition(), bengrove->GetCellPosition());
    EXPECT_TRUE(OrbsIn(*bengrove).empty());

    // The same foe a second time: the skill can still be used, but the foe has been drawn from
    // already, so the empty line is written and no second orb appears.
    Absorb(*bengrove, *foe);
    EXPECT_TRUE(Logged(Utf8(u8"近くに財宝はないようだ"))) << "a foe yields one orb";
    EXPECT_EQ(CountBacklogLines(Utf8(u8"印が集まってきた！！")), 1);
}

TEST_F(BengroveTest, HerSealCountComesBackFromTheSaveAndAShortRecordIsRefused) {
    CActor* bengrove = Hunter(Category::Enemy, 2, {3, 2});
    Impl(*bengrove).CountSeal();
    Impl(*bengrove).CountSeal();
    // Two counted seals meet the limit of rank index 2, so she is used up without having touched a
    // weapon.
    EXPECT_FALSE(Absorber(*bengrove).CanUse(bengrove));
    Serializer out;
    Impl(*bengrove).Serialize(out);
    CActor* copy = Hunter(Category::Enemy, 2, {5, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(Impl(*copy).Deserialize(in));
    EXPECT_EQ(Impl(*copy).GetSealsTaken(), 2U);

    Serializer shortRecord;
    // Writes the base part alone; the seal count that should follow is absent, and the load must
    // report failure rather than make up a count.
    Impl(*bengrove).IActorImpl::Serialize(shortRecord);
    Deserializer cut(shortRecord.Data());
    EXPECT_FALSE(Impl(*copy).Deserialize(cut));
}

}  // namespace
