/*
 * Pushes CDemiseAction onto the action queue with hand-made death records and checks what it does
 * to victims, killers, the log and the run. RecordedRun and RecordedActions are installed through
 * global setters, so what the action reports ends up in plain fields the tests can read. Some
 * results are due as soon as Push returns, such as the dropped belongings, while others need the
 * queue to be played in 0.01 s frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actor/ActorActions.h"
#include "rules/action/death/DeathRun.h"
#include "rules/action/death/DemiseAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using O = eOrbType;

constexpr float kFrame = 0.01f;

// What the run is told of the deaths.
class RecordedRun : public IDeathRun {
public:
    bool IsPartnerDeadEnd() const override { return partnerDeadEnd; }
    void CountPlayerDefeat() override { ++playerDefeats; }
    void RequestGameOver(int hitKind, int attackId, const std::string& killer) override {
        gameOvers.push_back({hitKind, attackId, killer});
    }
    void CountPlayerKill() override { ++playerKills; }
    void CountPartnerKill(int type) override { partnerKills.push_back(type); }

    struct GameOver {
        int hitKind;
        int attackId;
        std::string killer;
    };
    // The one value that feeds back into the action; the fields below only record its calls.
    bool partnerDeadEnd = false;
    int playerDefeats = 0;
    int playerKills = 0;
    std::vector<int> partnerKills;
    std::vector<GameOver> gameOvers;
};

// The experience actions the deaths start.
class RecordedActions : public IActorActions {
public:
    void PushKillExperience(CActor& killer, const std::vector<DeadInfo>& deaths) override {
        experience.emplace_back(&killer, deaths.size());
    }
    std::vector<std::pair<CActor*, std::size_t>> experience;
};

class DemiseAction : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LayoutOneRoom();
        SetDeathRun(&run);
        SetActorActions(&actions);
        ItemActionServices services;
        // Lets actions started by the demise run beside it in the fixture's own queue; the
        // services stay installed as long as drops lives.
        services.pushParallel = [this](CAction* action) { return queue.PushParallel(action); };
        drops = std::make_unique<ScopedItemActionServices>(std::move(services));
    }
    void TearDown() override {
        // The queue is emptied first, while the services its actions may use are still installed.
        // The setters then go back to null, since run and actions die with the fixture.
        queue.Clear();
        drops.reset();
        SetActorActions(nullptr);
        SetDeathRun(nullptr);
        BattleTest::TearDown();
    }

    static DeadInfo Death(CActor* victim, CActor* killer, float time = 0, bool visible = true) {
        DeadInfo death;
        death.victim = victim;
        death.killer = killer;
        death.time = time;
        death.visible = visible ? 1 : 0;
        death.flags = 1;
        death.attackKind = 0;
        death.attackId = 1;
        return death;
    }
    CActor* Fallen(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        actor->SetHitpoint(0);
        return actor;
    }
    bool InGraveyard(const IGameObj* object) const {
        for (IGameObj* buried : objects->GetGraveyard()) {
            if (buried == object) {
                return true;
            }
        }
        return false;
    }
    static int CountLines(const std::vector<std::string>& lines, const std::string& part) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    RecordedRun run;
    RecordedActions actions;
    std::unique_ptr<ScopedItemActionServices> drops;
};

TEST_F(DemiseAction, VictimsOfOneStrikeFallAtTheirHitTimesStretched) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* first = Fallen(3, Category::Enemy, {3, 2});
    CActor* second = Fallen(3, Category::Enemy, {4, 2});

    ASSERT_TRUE(
        queue.Push(new CDemiseAction({Death(first, player, 0.1f), Death(second, player, 0.35f)}, player)));
    float fadeStart[2] = {-1, -1};
    float elapsed = 0;
    // PlayQueue would hide the moment a fade begins, so the frames are stepped by hand and the
    // alpha is sampled between them. The loop ends when the queue reports that it is done, or
    // after 400 frames, 4 s.
    for (int frame = 0; frame < 400 && !queue.Update(kFrame); ++frame) {
        elapsed += kFrame;
        const CActor* victims[] = {first, second};
        for (int n = 0; n < 2; ++n) {
            // Only the first frame with alpha below 255 is kept, -1 meaning not begun; a buried
            // victim is no longer sampled.
            if (fadeStart[n] < 0 && !InGraveyard(victims[n]) && victims[n]->GetAlpha() < 255) {
                fadeStart[n] = elapsed;
            }
        }
    }
    ASSERT_GE(fadeStart[0], 0);
    ASSERT_GE(fadeStart[1], 0);
    // Hits at 0.1 s and 0.35 s are 0.25 s apart, and the falls 1.6 times that. Two frames, 0.02 s,
    // are allowed because a start is noticed only after the frame it happens in.
    EXPECT_NEAR(fadeStart[1] - fadeStart[0], 0.4f, 2 * kFrame) << "0.25 s apart fall 0.4 s apart";
    EXPECT_EQ(CountLines(BacklogLines(), Utf8(u8"をたおした")), 2);
    ASSERT_EQ(actions.experience.size(), 1U);
    EXPECT_EQ(actions.experience[0].first, player);
    EXPECT_TRUE(InGraveyard(first));
    EXPECT_TRUE(InGraveyard(second));
    EXPECT_EQ(run.playerKills, 2);
}

TEST_F(DemiseAction, AnUnseenKillIsNamedAndDropsButIsNotShownFalling) {
    Place(0, Category::Player, {1, 1});
    CActor* partner = Place(0, Category::Friend, {2, 1});
    CActor* enemy = Fallen(3, Category::Enemy, {7, 3});
    Give(*enemy, eItemCategory::Food);
    enemy->SetAlpha(255);

    ASSERT_TRUE(queue.Push(new CDemiseAction({Death(enemy, partner, 0, false)}, partner)));
    // Read before the queue is played: Push alone has emptied the inventory and started one
    // parallel action.
    EXPECT_EQ(enemy->Inventory().Items().size(), 0U) << "the belongings fall at once";
    EXPECT_EQ(queue.GetParallelCount(), 1U);
    PlayQueue(kFrame);
    EXPECT_EQ(enemy->GetAlpha(), 255) << "no fall is shown";
    EXPECT_EQ(CountLines(BacklogLines(), Utf8(u8"をたおした")), 1);
    EXPECT_TRUE(InGraveyard(enemy));
    // The recorded number is the type of the partner who killed, 0, not that of the victim, 3.
    EXPECT_EQ(run.partnerKills, std::vector<int>{0});
}

TEST_F(DemiseAction, TheFallenPlayerEndsTheRunWithTheKillersNameAndGivesNoExperience) {
    CActor* player = Fallen(0, Category::Player, {2, 2});
    CActor* enemy = Place(3, Category::Enemy, {3, 2});
    enemy->GetStatus().level = 5;
    DeadInfo death = Death(player, enemy);
    // These values differ from the 0 and 1 that Death fills in, so the game over request proves
    // that it passes on the record's own.
    death.attackKind = 2;
    death.attackId = 7;

    ASSERT_TRUE(queue.Push(new CDemiseAction({death}, enemy)));
    EXPECT_TRUE(actions.experience.empty());
    PlayQueue(kFrame);
    EXPECT_EQ(run.playerDefeats, 1);
    ASSERT_EQ(run.gameOvers.size(), 1U);
    EXPECT_EQ(run.gameOvers[0].hitKind, 2);
    EXPECT_EQ(run.gameOvers[0].attackId, 7);
    std::string expected;
    ActorDatabase::Instance().GetDisplayName(3, expected, Category::Enemy, 0, 5);
    EXPECT_EQ(run.gameOvers[0].killer, expected);
    // Without this, two empty names would compare equal and pass.
    EXPECT_FALSE(run.gameOvers[0].killer.empty());
}

TEST_F(DemiseAction, AFallenPartnerLeavesTheMapButStaysUnlessTheRouteEndsWithIt) {
    for (bool deadEnd : {false, true}) {
        SCOPED_TRACE(deadEnd ? "partner_deadend" : "ordinary route");
        run = RecordedRun();
        run.partnerDeadEnd = deadEnd;
        actions.experience.clear();
        CActor* player = Place(0, Category::Player, {2, 2});
        CActor* partner = Fallen(0, Category::Friend, {3, 2});
        CActor* enemy = Place(3, Category::Enemy, {4, 2});
        partner->GetConditions().SetCondition(eConditionType::Sleep, 3);

        ASSERT_TRUE(queue.Push(new CDemiseAction({Death(partner, enemy)}, enemy)));
        PlayQueue(kFrame);
        EXPECT_FALSE(InGraveyard(partner));
        EXPECT_EQ(partner->GetCellPosition(), (TaPoint{-1, -1}));
        EXPECT_FALSE(partner->IsControlled());
        EXPECT_FALSE(partner->HasCondition(eConditionType::Sleep));
        EXPECT_EQ(run.gameOvers.size(), deadEnd ? 1U : 0U);
        EXPECT_EQ(actions.experience.size(), deadEnd ? 0U : 1U) << "the killer gains unless the party fell";
        // The partner has already left the map; the other two must go as well, so that the next
        // round can place its actors on the same cells.
        map->RemoveObject(*player);
        map->RemoveObject(*enemy);
    }
}

TEST_F(DemiseAction, TheBloodSuckerSealHealsItsWearerPerVictim) {
    // One BloodSucker gives 0.10 and a second adds 0.05. VitalityUp adds another 0.05 beside two
    // of them but heals nothing alone.
    const struct {
        std::vector<int> seals;
        double share;
    } cases[] = {
        {{O::BloodSucker}, 0.10},
        {{O::BloodSucker, O::BloodSucker}, 0.15},
        {{O::BloodSucker, O::BloodSucker, O::VitalityUp}, 0.20},
        {{O::VitalityUp}, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "seals " << row.seals.size() << " share " << row.share);
        CActor* player = Place(0, Category::Player, {2, 2});
        player->EquipAmulet(&GiveAmulet(*player, row.seals), true);
        // Read after the amulet is on, so that a change the seals make to the maximum is included.
        const int maximum = player->GetStatus().maxHitPoints;
        player->SetHitpoint(1);
        CActor* enemy = Fallen(3, Category::Enemy, {3, 2});

        ASSERT_TRUE(queue.Push(new CDemiseAction({Death(enemy, player)}, player)));
        PlayQueue(kFrame);
        // The heal is rounded to the nearest whole point: with a maximum of 44 and a share of
        // 0.15, 6.6 becomes 7 and the player ends at 8.
        EXPECT_EQ(player->GetStatus().hitPoints, 1 + static_cast<int>(std::lround(maximum * row.share)));
        // The map's objects, the map's player pointer and the world each refer to the player; all
        // three are cleared before the next row places a new one.
        map->RemoveObject(*player);
        map->SetPlayer(nullptr);
        world.player = nullptr;
    }
}

TEST_F(DemiseAction, AnEmptyListIsDiscarded) {
    // Push returns false for an action without deaths, and the killer may be null then.
    EXPECT_FALSE(queue.Push(new CDemiseAction({}, nullptr)));
}

}  // namespace
