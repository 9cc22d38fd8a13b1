// The spell attacks on a small floor: whom they reach, the end of each scene, the hits and their
// lines, the doubling seal, the gruel's heals and the unseen form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "command/CommandController.h"
#include "map/Room.h"
#include "rules/attacks/spell/SpellAttackSet.h"
#include "rules/attacks/spell/SpellAttacks.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using C = eConditionType;

// A room x 1..5, y 1..3, and a corridor far to the right.
constexpr const char* kFloor =
    "%%%%%%%%%%%%\n"
    "%.....%%%%%%\n"
    "%..........%\n"
    "%.....%%%%%%\n"
    "%%%%%%%%%%%%\n";

// Every test starts with the player at (2, 2) inside the room, an own set of spells and an empty
// command queue; enemies and partners are placed by the test that needs them. The queue decides
// what can be observed: a shown spell leaves its effects in `commands` until Play runs them, an
// unseen one leaves nothing there.
class SpellAttacks : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A skip in the base SetUp returns only from that function, so the check is repeated here;
        // without it the floor would be laid out on a fixture that was not fully set up.
        if (IsSkipped()) {
            return;
        }
        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 5, 3)});
        player = Place(0, eActorCategory::Player, {2, 2});
        CreateSpellAttackSet(spells);
    }
    // Sets the method up for the user, collects its targets and runs it shown or not.
    void Cast(CAttackSpellMethod& method, CActor* user, bool shown) {
        method.Setup(user, nullptr, &commands);
        // A failed ASSERT returns from Cast alone, and the calling test goes on with its own
        // expectations.
        ASSERT_TRUE(method.Prepare());
        method.shown = shown ? 1 : 0;
        method.ExecuteShown(0);
    }
    // Steps the queue by 0.02 s until it is finished, at most 2000 times, which is 40 s of scene.
    // The limit keeps a scene that never ends from hanging the run; reaching it reports nothing by
    // itself, so the expectations after Play have to notice.
    void Play() {
        commands.Arm();
        for (int i = 0; i < 2000 && !commands.IsFinished(); ++i) {
            commands.Update(0.02f);
        }
    }
    // Counts the lines that contain the text, not its occurrences: a line holding it twice counts
    // once.
    int Count(const std::vector<std::string>& lines, std::u8string_view text) {
        const std::string part = Utf8(text);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    CActor* player = nullptr;
    SpellAttackSet spells;
    CCommandController commands;
};

TEST_F(SpellAttacks, TheSetHoldsTheSixKindsInItsOrder) {
    // The two arrays are matched by index, so a new kind needs its entry at the same place in
    // both. Find must hand back the very object the set owns, as the pointers are compared.
    const int kinds[] = {270, 117, 162, 259, 262, 271};
    const CAttackSpellMethod* methods[] = {spells.guestStar.get(),    spells.earthquake.get(),
                                           spells.gruel.get(),        spells.greatPillar.get(),
                                           spells.earthSerpent.get(), spells.waterfall.get()};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(methods[i]->GetKind(), kinds[i]);
        EXPECT_EQ(spells.Find(kinds[i]), methods[i]);
    }
    EXPECT_EQ(spells.Find(0), nullptr);
}

TEST_F(SpellAttacks, ReachesTheHostileLivingActorsInTheRoomOrNextToTheUser) {
    // (4, 1) is two columns from the player, so this enemy is reached through the shared room
    // alone. The one at (10, 2) stands in the corridor, neither in the room nor next to the
    // player, and drops out.
    CActor* near = Place(3, eActorCategory::Enemy, {4, 1});
    CActor* dead = Place(3, eActorCategory::Enemy, {5, 3});
    CActor* far = Place(3, eActorCategory::Enemy, {10, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    dead->GetStatus().hitPoints = 0;
    CAttackSpellMethod& method = *spells.guestStar;
    method.Setup(player, nullptr, &commands);
    method.Prepare();
    EXPECT_EQ(method.GetAffected(), (std::vector<IGameObj*>{near}));

    // An enemy's spell strikes the player's side, and an ally of its own under Scapegoat.
    CActor* other = Place(3, eActorCategory::Enemy, {3, 3});
    other->GetConditions().SetCondition(C::Scapegoat, -1);
    ASSERT_TRUE(other->HasCondition(C::Scapegoat));
    // The same method object is set up again for another user; Prepare has to replace the list
    // gathered for the player, not add to it. The user `near` is missing from its own targets, and
    // the vectors are compared in order, which here is the order of placing.
    method.Setup(near, nullptr, &commands);
    method.Prepare();
    EXPECT_EQ(method.GetAffected(), (std::vector<IGameObj*>{player, partner, other}));
    (void)far;
}

// Both times are in seconds on the same clock: `end` is the moment the scene is over, not its
// length. Kind 117 started at 2 therefore ends at 3.4333334, not at 1.4333334.
struct SceneEnd {
    int kind;
    float start;
    float end;
};

class SpellSceneEnds : public SpellAttacks, public ::testing::WithParamInterface<SceneEnd> {};

// With draws of 0 the guest star's stars fall 0.022223 + 0.02 s apart.
TEST_P(SpellSceneEnds, EndAtTheirTime) {
    // Find's result is dereferenced unchecked, so each kind in the table must be one the set
    // holds.
    CAttackSpellMethod& method = *spells.Find(GetParam().kind);
    method.Setup(player, nullptr, &commands);
    EXPECT_FLOAT_EQ(method.AppendScene(GetParam().start), GetParam().end);
}

// For kind 270 the sum is 18 gaps of 0.042223 s, about 0.76 s, plus 0.6 s, so about 1.36 s from a
// start at 0. Kind 162 adds no time: started at 2, it ends at 2.
INSTANTIATE_TEST_SUITE_P(Table, SpellSceneEnds,
                         ::testing::Values(SceneEnd{270, 0, 18 * (0.022223f + 0.02f) + 0.6f},
                                           SceneEnd{270, 1, 1 + 18 * (0.022223f + 0.02f) + 0.6f},
                                           SceneEnd{117, 0, 1.4333334f}, SceneEnd{117, 2, 3.4333334f},
                                           SceneEnd{259, 0, 1.4f}, SceneEnd{259, 1, 2.4f},
                                           SceneEnd{262, 0, 4.666667f}, SceneEnd{262, 1, 5.666667f},
                                           SceneEnd{271, 0, 1.6f}, SceneEnd{271, 3, 4.6f},
                                           SceneEnd{162, 2, 2}));

TEST_F(SpellAttacks, WithNoTargetTheWholeSceneRunsWithoutAnAverage) {
    Cast(*spells.waterfall, player, true);
    // The picture is queued even though nobody is there to be hit; only the line with 平均, the
    // average, has to stay away.
    EXPECT_FALSE(commands.IsEmpty());
    Play();
    EXPECT_EQ(Count(BacklogLines(), u8"平均"), 0);
}

TEST_F(SpellAttacks, SeveralTargetsShowOneAverageAndKeepTheirLinesInTheBacklog) {
    CActor* a = Place(3, eActorCategory::Enemy, {4, 1});
    CActor* b = Place(3, eActorCategory::Enemy, {4, 3});
    const int before = a->GetStatus().hitPoints + b->GetStatus().hitPoints;
    Cast(*spells.guestStar, player, true);
    // A shown cast only queues the hits, so the sum of hit points is still the old one here and
    // may fall only once Play has run the queue.
    EXPECT_EQ(a->GetStatus().hitPoints + b->GetStatus().hitPoints, before) << "applied with the picture";
    Play();
    EXPECT_LT(a->GetStatus().hitPoints + b->GetStatus().hitPoints, before);
    const std::vector<std::string> screen = ScreenLines();
    EXPECT_EQ(Count(screen, u8"平均"), 1);
    // The single match on the screen is the average's own line. The backlog holds at least three:
    // one for each of the two targets and the average.
    EXPECT_EQ(Count(screen, u8"ダメージをあたえた"), 1) << "the damage lines are backlog-only";
    EXPECT_GE(Count(BacklogLines(), u8"ダメージ"), 3);
}

TEST_F(SpellAttacks, OneTargetGetsItsOwnLineAndNoAverage) {
    Place(3, eActorCategory::Enemy, {4, 1});
    Cast(*spells.earthquake, player, true);
    Play();
    EXPECT_EQ(Count(BacklogLines(), u8"平均"), 0);
    EXPECT_GE(Count(ScreenLines(), u8"ダメージ"), 1);
}

TEST_F(SpellAttacks, InvincibleAndShelteredTargetsTakeNothing) {
    for (int condition : {C::Invincible, C::Sheltered}) {
        CActor* enemy = Place(3, eActorCategory::Enemy, {4, 1});
        enemy->GetConditions().SetCondition(condition, -1);
        ASSERT_TRUE(enemy->HasCondition(condition));
        const int hitPoints = enemy->GetStatus().hitPoints;
        // Each pass runs with its own queue, which is gone when the pass ends; Setup gives the
        // method the new one before it is used again.
        CCommandController fresh;
        spells.greatPillar->Setup(player, nullptr, &fresh);
        spells.greatPillar->Prepare();
        // DamageValue still answers 10 for a protected target. The condition takes effect when the
        // hit is applied, so the hit points are what has to be checked.
        EXPECT_EQ(spells.greatPillar->DamageValue(*enemy), 10) << "the bonus only, with draws of 0";
        spells.greatPillar->shown = 0;
        spells.greatPillar->ExecuteShown(0);
        EXPECT_EQ(enemy->GetStatus().hitPoints, hitPoints) << condition;
        // The next pass places its enemy on the same cell and expects it to be the one under test,
        // so this one leaves both the map and the object list.
        map->InactivateObject(*enemy);
        objects->RemoveObject(enemy);
    }
}

struct Doubling {
    bool bagua;
    bool mochel;
    bool doubled;
};

class SpellDoubling : public SpellAttacks, public ::testing::WithParamInterface<Doubling> {};

// The seal on the player's amulet doubles the strike power before the strike formula.
TEST_P(SpellDoubling, OnlyTheSealWithoutMochelDoubles) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 1});
    if (GetParam().bagua) {
        player->EquipAmulet(&GiveAmulet(*player, {eOrbType::Bagua}), true);
    }
    if (GetParam().mochel) {
        player->GetConditions().SetCondition(C::Mochel, -1);
        // Without this check a condition that failed to take hold would show up only as an
        // unexpected doubling below.
        ASSERT_TRUE(player->HasCondition(C::Mochel));
    }
    CAttackSpellMethod& method = *spells.waterfall;
    method.Setup(player, nullptr, &commands);
    // The value is read with the amulet already worn, so the doubling is not part of DamageValue;
    // it appears in `fixedPower` after the cast. With a value v the three rows expect v, 2v and v.
    const int value = method.DamageValue(*enemy);  // draws of 0: the same value every time
    // With a value of 0 the doubled and the plain result would be equal and no row could tell them
    // apart.
    ASSERT_GT(value, 0);
    Cast(method, player, false);
    EXPECT_EQ(method.fixedPower, GetParam().doubled ? 2 * value : value);
}

INSTANTIATE_TEST_SUITE_P(Table, SpellDoubling,
                         ::testing::Values(Doubling{false, false, false}, Doubling{true, false, true},
                                           Doubling{true, true, false}));

TEST_F(SpellAttacks, UnseenTheHitsApplyAtOnceAndNothingIsAppended) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 1});
    const int hitPoints = enemy->GetStatus().hitPoints;
    Cast(*spells.earthSerpent, player, false);
    // No Play follows: the loss of hit points and the damage line must both be there as soon as
    // the cast returns.
    EXPECT_TRUE(commands.IsEmpty());
    EXPECT_LT(enemy->GetStatus().hitPoints, hitPoints);
    EXPECT_GE(Count(ScreenLines(), u8"ダメージ"), 1);
}

TEST_F(SpellAttacks, TheGruelHealsTheUserAndItsAlliesInReachWithALineEach) {
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    CActor* farPartner = Place(0, eActorCategory::Friend, {10, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 1});
    // The enemy and the distant partner are lowered to 1 as well, so that a heal reaching them by
    // mistake would show.
    player->GetStatus().hitPoints = 1;
    enemy->GetStatus().hitPoints = 1;
    farPartner->GetStatus().hitPoints = 1;
    Cast(*spells.gruel, player, true);
    EXPECT_EQ(spells.gruel->GetAffected(), (std::vector<IGameObj*>{player, partner}));
    Play();
    EXPECT_EQ(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 1);
    EXPECT_EQ(farPartner->GetStatus().hitPoints, 1);
    // The two lines belong to the player, healed from 1, and to the partner, who had nothing to
    // regain.
    EXPECT_EQ(Count(ScreenLines(), u8"ＨＰが全回復した！"), 2) << "also for the partner already at full";
}

TEST_F(SpellAttacks, AnEnemysGruelHealsItsSideAndAnnouncesItselfUnseen) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 1});
    CActor* other = Place(3, eActorCategory::Enemy, {4, 3});
    other->GetStatus().hitPoints = 1;
    // The player is passed as the target, yet the heal goes to the user's side: the list comes
    // from Prepare, not from this argument.
    spells.gruel->Setup(enemy, player, &commands);
    spells.gruel->Prepare();
    spells.gruel->shown = 0;
    spells.gruel->ExecuteShown(0);
    EXPECT_TRUE(commands.IsEmpty());
    EXPECT_EQ(other->GetStatus().hitPoints, other->GetStatus().maxHitPoints);
    // The searched text begins after the user's name, so the test does not depend on what the
    // enemy is called.
    EXPECT_EQ(Count(ScreenLines(), u8"の椀粥「天の粥」！"), 1);
}

}  // namespace
