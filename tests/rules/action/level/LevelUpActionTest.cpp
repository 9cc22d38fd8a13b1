/*
 * Plays CLevelUpAction on the battle fixture's queue and checks when levels and experience change,
 * which lines appear and which jingles sound. An action is built either from a list of deaths or
 * from a direct amount, which is experience for party members and levels for enemies. Sound goes
 * through a real AudioSystem over a recording device, so a jingle is checked by the id of the
 * stream opened for it. Takers in view change partway through the picture, unseen ones already
 * inside Push().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "media/AudioSystem.h"
#include "media/NullAudioDevice.h"
#include "rules/action/level/LevelUpAction.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Jingle sources that play until the test ends them; every jingle started is recorded.
class JingleDevice : public NullAudioDevice {
public:
    class Source : public NullAudioSource {
    public:
        using NullAudioSource::NullAudioSource;
        bool IsPlaying() override { return true; }
    };

    // The jingle channel is recorded and other channels are let through unrecorded, so music or
    // other streams cannot disturb the expected lists.
    std::unique_ptr<IAudioSource> CreateStreamSource(int channel, int soundId,
                                                     std::unique_ptr<DecoderBase>) override {
        if (channel == AudioSystem::kJingles) {
            jingles->push_back(soundId);
        }
        return std::make_unique<Source>(channel, soundId);
    }

    // Points to the fixture's list and must be set before the first jingle, since it is used
    // without a null check.
    std::vector<int>* jingles = nullptr;
};

constexpr float kFrame = 0.01f;

class LevelUpAction : public BattleTest {
protected:
    // The current command services are copied and only the audio is replaced, so whatever the base
    // fixture installed stays in use. The device gets its list before it is moved into the
    // AudioSystem, because it cannot be reached from here afterwards.
    void SetUp() override {
        BattleTest::SetUp();
        LayoutOneRoom();
        auto device = std::make_unique<JingleDevice>();
        device->jingles = &jingles;
        audio = std::make_unique<AudioSystem>(std::move(device));
        CommandServices installed = GetCommandServices();
        installed.audio = audio.get();
        withAudio = std::make_unique<ScopedCommandServices>(installed);
    }
    // The order matters: first the queued actions go, then the services that hold a raw pointer to
    // the audio system, then the audio system itself, and the base fixture last.
    void TearDown() override {
        queue.Clear();
        withAudio.reset();
        audio.reset();
        BattleTest::TearDown();
    }

    CActor* Member(int category, TaPoint cell) {
        CActor* actor = Place(0, category, cell);
        actor->GetStatus().level = 1;
        actor->GetStatus().experience = 0;
        return actor;
    }
    // For a victim the experience is what the kill is worth; for an enemy that gains or loses,
    // only the level counts in these tests.
    CActor* Enemy(TaPoint cell, int level, int experience = 0) {
        CActor* enemy = Place(3, Category::Enemy, cell);
        enemy->GetStatus().level = static_cast<std::uint8_t>(level);
        enemy->GetStatus().experience = experience;
        return enemy;
    }
    // A death that counts: flags is 1, and a test that wants it ignored sets it back to 0.
    static DeadInfo Death(CActor* victim, CActor* killer) {
        DeadInfo death;
        death.victim = victim;
        death.killer = killer;
        death.visible = 1;
        death.flags = 1;
        return death;
    }
    // Counts the lines that contain the text, so names or other words around it do not matter.
    int Count(const std::vector<std::string>& lines, const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    std::vector<int> jingles;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<ScopedCommandServices> withAudio;
};

// All members start at level 1 with no experience, and the enemy's 30 points are enough for level
// 4. Push() only starts the action, so the player still has 0 right after it. The friend with 0
// hit points gets nothing.
TEST_F(LevelUpAction, AKillGivesEveryLivingMemberTheFullExperienceWhenThePictureReachesIt) {
    CActor* player = Member(Category::Player, {2, 2});
    CActor* partner = Member(Category::Friend, {3, 2});
    CActor* fallen = Member(Category::Friend, {4, 3});
    fallen->SetHitpoint(0);
    CActor* enemy = Enemy({4, 2}, 5, 30);

    ASSERT_TRUE(queue.Push(new CLevelUpAction(player, std::vector<DeadInfo>{Death(enemy, player)})));
    EXPECT_EQ(player->GetStatus().experience, 0U) << "nothing changes before the picture";
    PlayQueue(kFrame);

    EXPECT_EQ(player->GetStatus().experience, 30U);
    EXPECT_EQ(partner->GetStatus().experience, 30U);
    EXPECT_EQ(fallen->GetStatus().experience, 0U);
    EXPECT_EQ(player->GetStatus().level, 4);
    EXPECT_EQ(partner->GetStatus().level, 4);
    // The killer's line only, on screen; the partner's gain makes no line at all.
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"30の経験値を手にいれた")), 1);
    EXPECT_EQ(Count(BacklogLines(), Utf8(u8"30の経験値を手にいれた")), 1);
    // The player's rise plays jingle 0, and the partner's rise in the same moment no jingle 5.
    EXPECT_EQ(jingles, std::vector<int>{0});
}

// The screen is searched without a number, so a gain line of whatever amount would fail the test,
// while the backlog must hold exactly one line for the 3 points.
TEST_F(LevelUpAction, APartnersOwnKillIsAnnouncedInTheBacklogOnly) {
    Member(Category::Player, {2, 2});
    CActor* partner = Member(Category::Friend, {3, 2});
    CActor* enemy = Enemy({4, 2}, 5, 3);
    ASSERT_TRUE(queue.Push(new CLevelUpAction(partner, std::vector<DeadInfo>{Death(enemy, partner)})));
    PlayQueue(kFrame);
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"の経験値を手にいれた")), 0);
    EXPECT_EQ(Count(BacklogLines(), Utf8(u8"3の経験値を手にいれた")), 1);
}

// Neither death counts: the first has its flags cleared, and the second victim is a friend of the
// killer. The action then has no takers and Execute() reports that there is nothing to run.
TEST_F(LevelUpAction, NoCountedVictimMakesNoTakers) {
    CActor* player = Member(Category::Player, {2, 2});
    CActor* partner = Member(Category::Friend, {3, 2});
    DeadInfo unflagged = Death(Enemy({4, 2}, 5, 30), player);
    unflagged.flags = 0;
    CLevelUpAction fromNothing(player, std::vector<DeadInfo>{unflagged, Death(partner, player)});
    EXPECT_TRUE(fromNothing.GetTakers().empty());
    EXPECT_FALSE(fromNothing.Execute());
}

TEST_F(LevelUpAction, AnEnemyTakesItsLevelsUnderTheSmokeAThirdOfASecondIn) {
    Member(Category::Player, {2, 2});
    CActor* enemy = Enemy({5, 2}, 97);
    CActor* killed = Member(Category::Friend, {6, 2});
    CActor* other = Member(Category::Friend, {6, 3});

    // Two victims: two levels, held at 99.
    ASSERT_TRUE(queue.Push(
        new CLevelUpAction(enemy, std::vector<DeadInfo>{Death(killed, enemy), Death(other, enemy)})));
    float elapsed = 0;
    // Stops at least a frame before the change is due, so that rounding in the summed float time
    // cannot carry the queue past it. If the change comes at a third of a second, the loop ends at
    // about 0.32.
    while (elapsed + kFrame < CLevelUpAction::kEnemyChangeTime - kFrame) {
        queue.Update(kFrame);
        elapsed += kFrame;
    }
    EXPECT_EQ(enemy->GetStatus().level, 97);
    PlayQueue(kFrame);
    EXPECT_EQ(enemy->GetStatus().level, 99);
    EXPECT_EQ(jingles, std::vector<int>{1}) << "an enemy's rise plays jingle 1";
    EXPECT_FALSE(effects.kept.empty()) << "the smoke was shown";
}

// The members stand at level 4 with 30 experience before losing one point; the enemy at level 10
// loses one whole level. The same two jingle ids serve both sides with opposite meaning: 1 marks a
// party member's loss, but an enemy's rise.
TEST_F(LevelUpAction, LossesAndFallsPlayTheirJingles) {
    const struct {
        int category;
        int amount;
        int jingle;
    } cases[] = {
        {Category::Player, -1, 1},  // a loss of the player's side
        {Category::Friend, -1, 1},
        {Category::Enemy, -1, 5},  // an enemy's fall
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "category " << row.category);
        // The list is cleared for each row, so the comparison sees only the jingles of the current
        // action.
        jingles.clear();
        CActor* actor = row.category == Category::Enemy ? Enemy({3, 1}, 10) : Member(row.category, {3, 1});
        if (row.category != Category::Enemy) {
            actor->GetStatus().experience = 30;
            actor->GetStatus().level = 4;
        }
        ASSERT_TRUE(queue.Push(new CLevelUpAction(actor, row.amount)));
        PlayQueue(kFrame);
        EXPECT_EQ(jingles, std::vector<int>{row.jingle});
        // Each row uses cell {3, 1}, so the actor has to leave it before the next one is placed.
        map->RemoveObject(*actor);
    }
}

// Without rooms and on a dim map the enemy is out of the player's view. Its two levels, 5 to 7,
// are given inside Push(), which returns false as nothing remains to be played, and no effect is
// shown.
TEST_F(LevelUpAction, UnseenTakersChangeAtOnceWithoutPresentation) {
    Member(Category::Player, {1, 1});
    map->SetDimness(true);
    map->ReplaceRooms({});
    CActor* enemy = Enemy({8, 3}, 5);
    CLevelUpAction* action = new CLevelUpAction(enemy, 2);
    EXPECT_FALSE(queue.Push(action));
    EXPECT_EQ(enemy->GetStatus().level, 7);
    EXPECT_TRUE(effects.kept.empty());
}

}  // namespace
