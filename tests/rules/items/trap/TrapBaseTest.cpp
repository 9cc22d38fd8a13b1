/*
 * The behaviour shared by trap kinds is tested here: the firing roll, the removal roll, the found
 * flag, saving and copying, and being struck. Most steps go through the floor item that holds the
 * trap, as in play, and scripted draws decide each roll. A trap that goes away is deleted, so
 * tests keep its address and ask Alive before they use the trap again. The last test runs whole
 * turns to show that stepping reaches the trap through the turn manager.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TrapFixture.h"
#include "dungeon/turn/TurnManager.h"
#include "item/model/FloorItem.h"
#include "map/Room.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/Utf8.h"

namespace {

using T = eTrapType;

constexpr const char* kRoom =
    "%%%%%%%\n"
    "%.....%\n"
    "%.....%\n"
    "%.....%\n"
    "%%%%%%%\n";

class TrapBase : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 5, 3)});
        player = Place(0, eActorCategory::Player, {3, 2});
    }
    CActor* player = nullptr;
};

TEST_F(TrapBase, TheRollFollowsTheKindsRatesTheSealAndTheFixedFloor) {
    struct Case {
        const char* what;
        int kind;
        bool found;
        int floorFlags;
        int fullness;  // with TrapEvasion on the amulet; -1 without
        int maxFullness;
        bool fixedMap;
        std::uint32_t draw;
        bool fires;
    };
    // The roll is the draw modulo 100, as 174 counts as 74 and fires below 75. TrapEvasion
    // replaces the kind's own rate, even that of a warp trap, with one that follows fullness: 50
    // at 100 of 100, nothing at 1 of 100, and nothing when the maximum is 0. A fixed floor
    // overrides all of this and fires even on 99.
    const Case cases[] = {
        {"hidden fires below 75", T::Hunger, false, 0, -1, 100, false, 174, true},
        {"hidden holds at 75", T::Hunger, false, 0, -1, 100, false, 75, false},
        {"found fires below 50", T::Hunger, true, 0, -1, 100, false, 49, true},
        {"found holds at 50", T::Hunger, true, 0, -1, 100, false, 50, false},
        {"clear sight uses the found rate", T::Hunger, false, 0x08, -1, 100, false, 50, false},
        {"warp always fires", T::Warp, true, 0, -1, 100, false, 99, true},
        {"evasion at full fullness", T::Hunger, false, 0, 100, 100, false, 49, true},
        {"evasion at full fullness holds at 50", T::Warp, false, 0, 100, 100, false, 50, false},
        {"evasion at fullness 1 never fires", T::Hunger, false, 0, 1, 100, false, 0, false},
        {"evasion without a maximum never fires", T::Hunger, false, 0, 0, 0, false, 0, false},
        {"fixed floors always fire", T::Hunger, false, 0, 1, 100, true, 99, true},
    };
    IItemImpl& amulet = GiveAmulet(*player, {eOrbType::TrapEvasion});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fullness >= 0) {
            player->EquipAmulet(&amulet, true);
            player->GetStatus().maxFullness = static_cast<std::uint16_t>(c.maxFullness);
            player->GetStatus().fullness = static_cast<std::uint16_t>(c.fullness);
        } else {
            // One amulet serves the whole table, so the cases without evasion must take it off
            // again.
            player->UnequipAmulet(true);
        }
        world.floorFlags = c.floorFlags;
        trapWorld.fixedMap = c.fixedMap;
        CTrapImpl& trap = Lay(c.kind, {1, 1});
        // Set after laying, because a new trap's state depends on its kind: warp starts found,
        // hunger hidden.
        trap.SetFound(c.found);
        world.random.Queue({c.draw});
        EXPECT_EQ(trap.RollTrigger(*player), c.fires);
        // RollTrigger only answers whether the trap fires and leaves it lying, so the cell has to
        // be cleared for the next case.
        map->DestroyItemObject(FloorItemOf(trap));
    }
}

TEST_F(TrapBase, AMissShowsTheTrapAndSaysNothingHappened) {
    CTrapImpl& trap = Lay(T::Hunger, {3, 2});
    const IItemImpl* live = &trap;
    EXPECT_FALSE(FloorItemOf(trap).IsRevealed(false));
    // 99 is above the hidden rate of 75, so the step misses.
    world.random.Queue({99});
    Step(trap, *player);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
    // Stops the test if the trap was removed, since the lines after it read the trap itself.
    ASSERT_TRUE(Alive(live));
    EXPECT_TRUE(trap.IsFound());
    EXPECT_TRUE(FloorItemOf(trap).IsRevealed(false));
    EXPECT_EQ(player->GetStatus().fullness, 100);
}

TEST_F(TrapBase, OnlyThePlayerSetsATrapOffByStepping) {
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    CActor* enemy = Place(3, eActorCategory::Enemy, {5, 3});
    CTrapImpl& trap = Lay(T::Slow, {1, 1});
    for (CActor* walker : {partner, enemy}) {
        // Step hands the actor straight to the floor item, so the enemy counts as a walker
        // although it stands at (5, 3).
        Step(trap, *walker);
        EXPECT_FALSE(trap.IsFound());
    }
    EXPECT_TRUE(BacklogLines().empty());
}

TEST_F(TrapBase, RemovalFollowsTheRateAndAForcedFiringAlwaysRemoves) {
    struct Case {
        const char* what;
        int kind;
        bool forced;
        std::uint32_t removalDraw;
        bool stays;
    };
    // Hunger has a removal rate of 20: 19 removes it and 20 does not. Falling stays even on 0 when
    // unforced, yet a forced firing removes it whatever the draw. Warp stays in both cases.
    const Case cases[] = {
        {"hunger stays at 20", T::Hunger, false, 20, true},
        {"hunger goes below 20", T::Hunger, false, 19, false},
        {"forced always goes", T::Falling, true, 99, false},
        {"falling stays unforced", T::Falling, false, 0, true},
        {"warp never goes, even forced", T::Warp, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTrapImpl& trap = Lay(c.kind, {3, 2});
        const IItemImpl* live = &trap;
        // An unforced step draws its firing roll (0 fires), then the removal roll.
        world.random.Queue({0, c.removalDraw});
        Step(trap, *player, c.forced);
        // After the step the trap may be deleted, so the saved address is compared first and the
        // reference is used only if it is still alive.
        EXPECT_EQ(Alive(live), c.stays);
        if (Alive(live)) {
            map->DestroyItemObject(FloorItemOf(trap));
        }
    }
}

TEST_F(TrapBase, TheFoundFlagSurvivesASaveAndTrapsNeverCopyAcrossKinds) {
    CTrapImpl& trap = Lay(T::Hunger, {1, 1});
    // Filled with 9 so that the zeros expected after the flag prove that all four bytes are
    // written.
    std::array<std::uint8_t, 4> bytes{9, 9, 9, 9};
    trap.SetFound(true);
    ASSERT_EQ(trap.GetExtraSize(), 4U);
    trap.WriteExtra(bytes);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));

    CTrapImpl& loaded = Lay(T::Hunger, {2, 1});
    const std::array<std::uint8_t, 4> saved{7, 5, 5, 5};  // any value but 0 is found
    EXPECT_TRUE(loaded.ReadExtra(saved));
    EXPECT_TRUE(loaded.IsFound());
    // Both are found hunger traps and still not equal: matching kind and state do not make two
    // traps the same.
    EXPECT_FALSE(loaded.Equals(trap));

    CTrapImpl& other = Lay(T::Poison, {3, 1});
    // A refused copy must also leave the target alone, so its found flag is checked next.
    EXPECT_FALSE(other.CopyFrom(trap));
    EXPECT_FALSE(other.IsFound());
    CTrapImpl& same = Lay(T::Hunger, {4, 1});
    EXPECT_TRUE(same.CopyFrom(trap));
    EXPECT_TRUE(same.IsFound());
}

TEST_F(TrapBase, AStrikeFindsAHiddenTrapWithSmokeOrSilentlyOutOfSight) {
    CTrapImpl& seen = Lay(T::Hunger, {4, 2});
    FloorItemOf(seen).OnStruck();
    EXPECT_FALSE(seen.IsFound());  // found when the smoke has played 0.1 s
    // The strike only queues the smoke; the flag changes while the queue plays, which is why the
    // trap was still hidden above.
    PlayQueue(0.05f);
    EXPECT_TRUE(seen.IsFound());
    EXPECT_EQ(std::count(trapWorld.sprites.begin(), trapWorld.sprites.end(), "Effect_LvUpSmoke"), 1);

    CTrapImpl& unseen = Lay(T::Hunger, {5, 3});
    world.unseen.insert({5, 3});
    FloorItemOf(unseen).OnStruck();
    // Nothing is played in between: out of sight the trap is found within the strike itself, and
    // the sprite count stays at 1.
    EXPECT_TRUE(unseen.IsFound());
    EXPECT_EQ(trapWorld.sprites.size(), 1U);

    FloorItemOf(seen).OnStruck();  // a found trap: nothing again
    EXPECT_EQ(trapWorld.sprites.size(), 1U);
}

TEST_F(TrapBase, WarpAndTheOtherKindsAreMadeHiddenButWarpIsFound) {
    EXPECT_TRUE(Lay(T::Warp, {1, 1}).IsFound());
    // Asked through the hidden check, which must hold for a freshly laid hunger trap.
    EXPECT_TRUE(Lay(T::Hunger, {2, 1}).IsUndiscoveredTrap());
}

// A player that steps where it stands each turn, as a move ending on its cell does.
class SteppingController : public IActorController {
public:
    SteppingController(TurnManager& turns, CActor& player) : turns_(turns), player_(player) {}
    bool DecidePlayerAction(float) override {
        // Queues the step on every decision and returns true at once, so the player never waits
        // for input.
        turns_.QueueSteppedActor(player_);
        return true;
    }

private:
    TurnManager& turns_;
    CActor& player_;
};

TEST_F(TrapBase, TheTurnSetsOffTheTrapUnderAPlayerThatDoesNotFloat) {
    CTrapImpl& trap = Lay(T::Hunger, {3, 2});
    EXPECT_FALSE(turns->QueueSteppedActor(*Place(3, eActorCategory::Enemy, {1, 1})));  // no trap there
    player->ReplaceController(std::make_unique<SteppingController>(*turns, *player));
    player->GetConditions().SetCondition(eConditionType::Float, -1);
    // A floating player is refused although the trap lies under it; the enemy above was refused
    // for lack of a trap on its cell.
    EXPECT_FALSE(turns->QueueSteppedActor(*player));

    player->GetConditions().RemoveCondition(eConditionType::Float);
    const int fullness = player->GetStatus().fullness;
    turns->Init(false, 0);
    world.random.Queue({0, 99});  // it fires and stays
    // Stops at the first change of fullness. The controller steps again each turn, so further
    // turns could take more than the 10 checked below; 200 frames bound the wait if nothing fires.
    for (int frame = 0; frame < 200 && player->GetStatus().fullness == fullness; ++frame) {
        turns->Step(0.05f);
    }
    EXPECT_EQ(player->GetStatus().fullness, fullness - 10);
    EXPECT_TRUE(trap.IsFound());
}

}  // namespace
