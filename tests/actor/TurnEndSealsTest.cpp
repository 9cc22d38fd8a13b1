/*
 * Calls FinishAction on a player whose weapon carries chosen seals and checks what the seals bring
 * about. Level steps and burn-outs arrive at a recorder installed through SetActorActions, while
 * hit points and weapon correction are read from the actor itself. Where a seal depends on chance,
 * the test queues the draw in the world's random source before the call.
 */
#include <gtest/gtest.h>

#include "actor/ActorActions.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"

namespace {

using O = eOrbType;

class TurnEndSeals : public ActorTest {
protected:
    // The recorder notes the requests without carrying them out, so the player's level and life
    // stay as the test set them.
    class Recorded : public IActorActions {
    public:
        void PushBurnOut(CActor&) override { ++burnOuts; }
        void PushLevelChange(CActor&, int steps) override { levelSteps.push_back(steps); }
        int burnOuts = 0;
        std::vector<int> levelSteps;
    };

    void SetUp() override {
        ActorTest::SetUp();
        SetActorActions(&actions);
    }
    void TearDown() override {
        // The recorder is a member of the fixture, so the pointer to it is cleared before the
        // fixture goes away.
        SetActorActions(nullptr);
        ActorTest::TearDown();
    }
    // A player whose weapon carries the seals.
    std::unique_ptr<CActor> Sealed(const std::vector<int>& seals) {
        auto player = Make(0, eActorCategory::Player);
        IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
        SetSeals(weapon, seals);
        player->EquipWeapon(&weapon, true);
        return player;
    }

    Recorded actions;
};

TEST_F(TurnEndSeals, HappinessAndMiseryDriftTheLevelOnlyAlone) {
    const struct {
        std::vector<int> seals;
        std::vector<int> steps;
    } cases[] = {
        {{O::Happiness}, {1}},
        {{O::Misery}, {-1}},
        {{O::Happiness, O::Misery}, {}},
        {{}, {}},
    };
    // Both seals together must send nothing at all; a step of 1 followed by one of -1 would fail,
    // since the lists are compared whole.
    for (const auto& row : cases) {
        actions.levelSteps.clear();
        auto player = Sealed(row.seals);
        player->FinishAction();
        EXPECT_EQ(actions.levelSteps, row.steps) << row.seals.size();
    }
    world.strongholdFloor = true;
    actions.levelSteps.clear();
    Sealed({O::Happiness})->FinishAction();
    EXPECT_TRUE(actions.levelSteps.empty()) << "the stronghold keeps the seals quiet";
}

TEST_F(TurnEndSeals, DangerDrainsOneHitPointAndEndsTheHookAtZero) {
    auto player = Sealed({O::Danger, O::Happiness});
    // From 2 hit points the first call leaves 1 and Happiness still sends its step. The second
    // call leaves 0 and ends before Happiness is reached, so the count stays at 1.
    player->SetHitpoint(2);
    player->FinishAction();
    EXPECT_EQ(player->GetStatus().hitPoints, 1);
    EXPECT_EQ(actions.levelSteps.size(), 1u);
    player->FinishAction();
    EXPECT_EQ(player->GetStatus().hitPoints, 0) << "one hit point is not enough";
    EXPECT_EQ(actions.levelSteps.size(), 1u) << "the fallen drift no more";
}

TEST_F(TurnEndSeals, WeakeningWearsTheWeaponUnlessAntiDeteriorationGuardsIt) {
    auto player = Sealed({O::Weakening});
    auto& weapon = dynamic_cast<CEquipmentImpl&>(*player->Weapon());
    const int before = weapon.Correction();
    // One draw serves each call: 10 is the lowest value seen to spare the weapon and 9 wears it by
    // one.
    world.random.Queue({10, 9});
    player->FinishAction();
    EXPECT_EQ(weapon.Correction(), before) << "a draw of 10 spares it";
    player->FinishAction();
    EXPECT_EQ(weapon.Correction(), before - 1);

    weapon.SetCorrection(weapon.GetMinCorrection());
    // A draw of 0 would wear the weapon, so here it is the lower limit that holds the correction.
    world.random.Queue({0});
    player->FinishAction();
    EXPECT_EQ(weapon.Correction(), weapon.GetMinCorrection()) << "the correction never wraps";

    auto guarded = Sealed({O::Weakening, O::AntiDeterioration});
    auto& kept = dynamic_cast<CEquipmentImpl&>(*guarded->Weapon());
    const int keptBefore = kept.Correction();
    world.random.Queue({0});
    guarded->FinishAction();
    EXPECT_EQ(kept.Correction(), keptBefore);
}

TEST_F(TurnEndSeals, BurnoutStopsTheHookForTheNearlyDead) {
    auto player = Sealed({O::Burnout, O::Misery});
    // A draw of 19 sets off the burn-out, yet a healthy player goes on to Misery's level step.
    // With 1 hit point the burn-out is sent again but the step is not, which leaves one step
    // against two burn-outs.
    world.random.Queue({19});
    player->FinishAction();
    EXPECT_EQ(actions.burnOuts, 1);
    EXPECT_EQ(actions.levelSteps.size(), 1u);
    player->SetHitpoint(1);
    world.random.Queue({0});
    player->FinishAction();
    EXPECT_EQ(actions.burnOuts, 2);
    EXPECT_EQ(actions.levelSteps.size(), 1u);
}

}  // namespace
