// The memory eater on a text-drawn room: her methods and pose, the level she eats by the target's
// side, level and seals (a weak enemy erased), and her change into a Velkhorn, alone or copying
// another enemy.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dungeon/turn/TurnManager.h"
#include "rules/action/AttackAction.h"
#include "rules/character/HeadButt.h"
#include "rules/character/Ostrel.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// The level changes asked for, by actor.
class RecordedLevelChanges : public ILevelChanges {
public:
    // Records the request without applying it, so the target keeps its level and the test sees the
    // exact amount asked for.
    void Push(CActor& actor, std::int64_t change) override { changes.push_back({&actor, change}); }
    std::vector<std::pair<CActor*, std::int64_t>> changes;
};

// Fixture whose level changes are recorded, and whose actors are entered both on the map and in
// the world's actor list.
class OstrelTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Ostrel] = R"(Status = {
            friend = { name = "記憶喰い", hp = 40, atk = 10, def = 10 },
            enemy = { { name = "記憶喰い", hp = 40, atk = 10, def = 10 } } })";
        // The type she changes into needs a record of its own. Its power of 6 lies well below the
        // 15 of the enemy she copies later, which makes the limit on copied power visible.
        chunks[eActorType::Velkhorn] = R"(Status = {
            friend = { name = "角獣", hp = 60, pow = 6, atk = 12, def = 8 },
            enemy = { { name = "角獣", hp = 60, pow = 6, atk = 12, def = 8 } } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // Only a pointer to the fixture's member is installed, so TearDown takes it back before
        // the member is destroyed.
        InstallLevelChanges(&levels);
    }
    void TearDown() override {
        InstallLevelChanges(nullptr);
        CharacterTest::TearDown();
    }
    // Sets up her attack methods explicitly, because the tests pick them by index: 0 strike, 1
    // memory eating, 2 change.
    CActor* Eater(TaPoint cell, int category) {
        CActor* ostrel = Place(eActorType::Ostrel, category, cell);
        ActorImplOf(*ostrel)->SetupAttackMethods();
        world.actors.push_back(ostrel);
        return ostrel;
    }
    CActor* Counted(int category, TaPoint cell, int level) {
        CActor* actor = Place(3, category, cell);
        // The level is stored in eight bits, so a value above 255 would wrap around.
        actor->GetStatus().level = static_cast<std::uint8_t>(level);
        world.actors.push_back(actor);
        return actor;
    }

    RecordedLevelChanges levels;
};

TEST_F(OstrelTest, HerMethodsAreTheStrikeTheMemoryEatingAndTheChange) {
    CActor* ostrel = Eater({2, 2}, Category::Enemy);
    const auto& methods = ActorImplOf(*ostrel)->GetMethods();
    // An ASSERT, since the lines below index up to 2 and would read past a shorter list.
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[0]->GetKind(), 0);
    EXPECT_EQ(methods[1]->GetKind(), LevelDown::kKind);
    EXPECT_EQ(methods[1]->useRate, 20);
    EXPECT_EQ(methods[2]->GetKind(), Transformation::kKind);
    EXPECT_EQ(methods[2]->useRate, 10);
    EXPECT_EQ(methods[2]->rangeType, RangeInSight);
    const ClipRecord* pose = ostrel->GetClip(Ostrel::kPoseClip);
    // Stops the test on a missing clip, as the pose is dereferenced right after.
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->cells.size(), 20u);
    EXPECT_EQ(pose->pages.front(), 4);
    EXPECT_EQ(pose->repeat, 0);
}

TEST_F(OstrelTest, SheEatsALevelByTheTargetsSideLevelAndSeals) {
    // Each row is one target, with the change requested, whether it is erased, and the line
    // logged. All have 350 experience points: the partner's -51 is 299 - 350, while the enemy's -1
    // does not follow from the points.
    const struct {
        const char* name;
        int category;
        int level;
        bool guarded;
        std::int64_t change;  // 0: none asked for
        bool erased;
        const char8_t* line;
    } cases[] = {
        // 350 points at level 10 (from 300): one point below 300 is a change of −51.
        {"a level-10 partner", Category::Friend, 10, false, -51, false, u8"はレベルが"},
        {"a level-1 partner", Category::Friend, 1, false, 0, false, u8"しかし何もおこらなかった。"},
        {"a guarded partner", Category::Friend, 10, true, 0, false, u8"しかし何もおこらなかった。"},
        {"a level-5 enemy", Category::Enemy, 5, false, -1, false, u8"はレベルが"},
        {"a level-1 enemy", Category::Enemy, 1, false, 0, true, u8"は記憶から抹消された！"},
        {"a neutral", Category::NonPlayer, 5, false, 0, false, u8"しかし何もおこらなかった。"},
    };
    CActor* ostrel = Eater({1, 1}, Category::Enemy);
    for (const auto& c : cases) {
        levels.changes.clear();
        // Deaths and log lines pile up over the cases, so both are compared with a count taken
        // beforehand. One of the lines is shared by three cases.
        const std::size_t dead = turns->GetDeaths().size();
        const int logged = CountBacklogLines(Utf8(c.line));
        CActor* target = Counted(c.category, {2, 2}, c.level);
        target->GetStatus().experience = 350;
        if (c.guarded) {
            // The guard works through equipment: the seal sits on a shield which the target wears.
            IItemImpl& shield = Give(*target, eItemCategory::Shield);
            SetSeals(shield, {eOrbType::AntiLeveldown});
            target->EquipShield(&shield, true);
        }
        // Called directly rather than through an attack action, so its effect is complete on
        // return and no queue has to be played.
        LevelDown::EatHistory(ostrel, target, true);
        if (c.change == 0) {
            EXPECT_TRUE(levels.changes.empty()) << c.name;
        } else {
            ASSERT_EQ(levels.changes.size(), 1u) << c.name;
            EXPECT_EQ(levels.changes[0].second, c.change) << c.name;
        }
        // An ASSERT, because back() below needs at least one recorded death.
        ASSERT_EQ(turns->GetDeaths().size(), dead + (c.erased ? 1 : 0)) << c.name;
        if (c.erased) {
            // An erased enemy counts as killed by the eater with this very method, not merely as
            // removed from the map.
            EXPECT_EQ(turns->GetDeaths().back().attackId, LevelDown::kKind);
            EXPECT_EQ(turns->GetDeaths().back().killer, ostrel);
        }
        EXPECT_EQ(CountBacklogLines(Utf8(c.line)), logged + 1) << c.name;
        map->RemoveObject(*target);
        // The target was the last actor pushed by Counted, so pop_back drops exactly that one and
        // the eater stays. The next case then reuses the cell {2, 2} without the old target in the
        // list.
        world.actors.pop_back();
    }
}

// No other enemy is added, so there is nothing to copy and the new form rests on her own level.
TEST_F(OstrelTest, AloneSheTurnsIntoAVelkhornOfHerLevel) {
    CActor* ostrel = Eater({2, 2}, Category::Enemy);
    ostrel->GetStatus().level = 5;
    TransformIntoVelkhorn(ostrel);
    EXPECT_EQ(ostrel->GetStatus().type, eActorType::Velkhorn);
    // Asked for after the change, since the list now belongs to the new type: two methods instead
    // of three, with the head butt at index 1.
    const auto& methods = ActorImplOf(*ostrel)->GetMethods();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_NE(dynamic_cast<HeadButt*>(methods[1].get()), nullptr);
    // The digit is the level 5 set above, carried over into the new form and named in the log.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"5にその姿を変貌させた！")), 1);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"から記憶を写しとった！")), 0);
    EXPECT_EQ(ostrel->GetStatus().hitPoints, ostrel->GetStatus().maxHitPoints);
}

TEST_F(OstrelTest, BesideAnotherEnemySheCopiesItsValuesButNotMorePowerThanHerOwn) {
    CActor* ostrel = Eater({2, 2}, Category::Enemy);
    CActor* model = Counted(Category::Enemy, {5, 2}, 5);
    ActorStatus& values = model->GetStatus();
    // Values found in neither record, so a match afterwards can only come from the copied enemy.
    values.baseMaxHitPoints = 77;
    values.baseAttack = 21;
    values.baseDefence = 9;
    // Current and maximum power are both 15, so a plain copy would give her 15. The checks below
    // rule that out.
    values.basePower = 15;
    values.baseMaxPower = 15;
    TransformIntoVelkhorn(ostrel);
    const ActorStatus& status = ostrel->GetStatus();
    EXPECT_EQ(status.type, eActorType::Velkhorn);
    EXPECT_EQ(status.baseMaxHitPoints, 77);
    EXPECT_EQ(status.baseAttack, 21);
    EXPECT_EQ(status.baseDefence, 9);
    EXPECT_LE(status.basePower, status.baseMaxPower) << "never more than her own maximum";
    EXPECT_LT(status.basePower, 15);
    // She ends at full health measured by the new maximum, not with the hit points she had before.
    EXPECT_EQ(status.hitPoints, status.maxHitPoints);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"から記憶を写しとった！")), 1);
}

TEST_F(OstrelTest, HerChangeUsedInBattleLeavesHerAVelkhornThatFightsOn) {
    CActor* ostrel = Eater({2, 2}, Category::Enemy);
    CActor* player = Counted(Category::Player, {3, 2}, 1);
    CAttackMethod& change = *ActorImplOf(*ostrel)->GetMethods().at(2);
    // Here the change runs as a queued attack using one of the methods she holds, so it covers her
    // list of methods being replaced while an action is using it.
    ASSERT_TRUE(queue.Push(new CAttackAction(ostrel, player, &change)));
    PlayQueue(0.01f);
    // Must hold before index 1 is used: in her old form that index is the memory eating, in the
    // new one the head butt.
    ASSERT_EQ(ostrel->GetStatus().type, eActorType::Velkhorn);
    // Fetched anew, because the earlier reference came from the list she had before the change.
    CAttackMethod& butt = *ActorImplOf(*ostrel)->GetMethods().at(1);
    ASSERT_TRUE(queue.Push(new CAttackAction(ostrel, player, &butt)));
    PlayQueue(0.01f);
    EXPECT_GT(CountBacklogLines(Utf8(u8"の頭突き攻撃！")), 0);
}

}  // namespace
