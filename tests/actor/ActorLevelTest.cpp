/*
 * Changes actors' levels through their controllers and checks both the new level and the line
 * written to the log. The fixture swaps in a world that keeps the log lines as UTF-8, so the tests
 * can count and compare them: a real change writes a line, while a boss or a step of 0 writes
 * none.
 */
#include <gtest/gtest.h>

#include "actor/ActorParts.h"
#include "platform/Text.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "support/Utf8.h"

namespace {

class ActorLevel : public ActorTest {
protected:
    class LoggingWorld : public TestWorld {
    public:
        void WriteLog(const std::string& line) override { lines.push_back(platform::SjisToUtf8(line)); }
        std::vector<std::string> lines;
    };

    void SetUp() override {
        ActorTest::SetUp();
        SetActorWorld(&logging);
    }

    LoggingWorld logging;
};

TEST_F(ActorLevel, TheNameBeforeAndAfterTellsAnEnemysChange) {
    auto enemy = Make(3, eActorCategory::Enemy, 3);
    // The name is copied before the change because the log line quotes both the old and the new
    // one, with the level-up text between them.
    const std::string before = platform::SjisToUtf8(enemy->GetDisplayName());
    enemy->GetController()->ChangeLevel(*enemy, 1);
    EXPECT_EQ(enemy->GetStatus().level, 4);
    const std::string after = platform::SjisToUtf8(enemy->GetDisplayName());
    ASSERT_EQ(logging.lines.size(), 1u);
    EXPECT_EQ(logging.lines[0], before + Utf8(u8"はレベルが上がって") + after + Utf8(u8"になった！"));

    enemy->GetController()->ChangeLevel(*enemy, -2);
    EXPECT_EQ(enemy->GetStatus().level, 2);
    EXPECT_NE(logging.lines.back().find(Utf8(u8"レベルが下がって")), std::string::npos);
}

TEST_F(ActorLevel, BossesAndZeroStepsStayAndThePartyHearsItsNewLevel) {
    auto boss = Make(66, eActorCategory::Boss, 5);
    boss->GetController()->ChangeLevel(*boss, 1);
    EXPECT_EQ(boss->GetStatus().level, 5);
    auto partner = Make(0, eActorCategory::Friend, 3);
    partner->GetController()->ChangeLevel(*partner, 0);
    // One check covers both calls above: neither the boss nor the step of 0 wrote a line.
    EXPECT_TRUE(logging.lines.empty());

    partner->GetController()->ChangeLevel(*partner, 2);
    EXPECT_EQ(partner->GetStatus().level, 5);
    ASSERT_EQ(logging.lines.size(), 1u);
    EXPECT_NE(logging.lines[0].find(Utf8(u8"はレベル")), std::string::npos);
    EXPECT_NE(logging.lines[0].find("5"), std::string::npos);
}

}  // namespace
