/*
 * Checks that a line skill gathers the actors straight ahead within its range and leaves out those
 * beside or behind the user. A bare subclass makes the skill concrete, and Setup has to run before
 * the collecting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "map/DirectionType.h"
#include "rules/attacks/SkillAttack.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"

namespace {

using Category = eActorCategory;

// A skill that only collects its line.
class LineSkill final : public CSkillAttack {
public:
    int GetKind() const override { return 500; }
};

constexpr const char* kRoom =
    "%%%%%%%%%\n"
    "%.......%\n"
    "%.......%\n"
    "%.......%\n"
    "%%%%%%%%%\n";

class SkillAttack : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 7, 3)});
    }
};

TEST_F(SkillAttack, ALineSkillTakesOnlyTheActorsInRangeAlongTheFacing) {
    CActor* user = Place(0, Category::Player, {2, 2});
    user->GetStatus().facing = eDirectionType::East;
    CActor* ahead = Place(3, Category::Enemy, {4, 2});
    CActor* further = Place(3, Category::Enemy, {6, 2});
    Place(3, Category::Enemy, {3, 3});  // in range, but not along the facing
    Place(3, Category::Enemy, {1, 2});  // behind
    LineSkill skill;
    skill.rangeType = RangeLine;
    skill.range = 5;
    // Without this flag the enemy at (4, 2) could block the one at (6, 2), four cells on and
    // within the range of 5.
    skill.flags = MethodPassesActors;
    skill.reach = CAttackMethod::kUnlimitedReach;
    skill.Setup(user, nullptr, nullptr);
    // Setup alone has already picked the clip from the facing.
    EXPECT_EQ(skill.poseClip, 8 + eDirectionType::East);
    skill.CollectLineTargets();
    // Compared as a vector, so the order counts too: nearest first.
    EXPECT_EQ(skill.GetAffected(), (std::vector<IGameObj*>{ahead, further}));
}

}  // namespace
