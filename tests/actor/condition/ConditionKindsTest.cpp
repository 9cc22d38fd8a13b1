/*
 * Checks how each condition kind takes hold, renews and ends, first from one table of expected
 * durations and then in scenarios for kinds with effects of their own. The tests drive an actor's
 * ConditionController through SetCondition and RemoveCondition, then through hooks such as
 * TickDurations, OnRoundStart, OnActorTurnEnd, OnDamaged and UpdateIcons. The surroundings come
 * from the fixture's world: its floor flags, corridors, actor list and queued random draws have to
 * be set before the call that reads them. Results are read back from the condition slots, the
 * actor's status and, for the counter kinds, the global holder lookups.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actor/ActorActions.h"
#include "actor/battle/DamageRecords.h"
#include "actor/condition/ConditionTable.h"
#include "actor/condition/CounterHolders.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "persist/Serializer.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"

namespace {

using C = eConditionType;

// Both markers lie outside the positive turn counts, so one number tells which of three outcomes
// to expect: Trip's 20 means twenty turns for the player, its kRefused that an enemy does not end
// up with Trip.
constexpr int kRefused = -1;
constexpr int kIndefinite = 0;

struct KindRow {
    int type;
    // The default duration for the player and for an enemy: kIndefinite, kRefused or turns.
    int player;
    int enemy;
    // Whether a repeated application (of a repeatable kind) restarts the elapsed turns.
    bool restarts;
};

// These durations hold for an actor with no other condition on an ordinary floor. Boss floors,
// boss races and conditions such as Speedrun change them and have tests of their own.
const KindRow kKinds[] = {
    {C::Confusion, 10, 20, false},
    {C::Drunk, 20, kIndefinite, true},
    {C::Quick, 10, kIndefinite, true},
    {C::Quick2, 10, kIndefinite, true},
    {C::Slow, 10, kIndefinite, true},
    {C::Blind, 15, 15, true},
    {C::Trip, 20, kRefused, true},
    {C::Sleep, 5, 5, false},
    {C::Freeze, 30, 30, true},
    {C::Flaccid, 10, 10, false},
    {C::Debility, 20, 20, false},
    {C::Mochel, 15, kIndefinite, false},
    {C::Strong, 20, kIndefinite, false},
    {C::Invincible, 15, 15, true},
    {C::Scapegoat, kRefused, 15, false},
    {C::Berserk, 20, kIndefinite, false},
    {C::Good, 30, kRefused, true},
    {C::Bad, 30, kRefused, true},
    {C::Armor, kIndefinite, kIndefinite, false},
    {C::Stealth, 20, 20, true},
    {C::Sheltered, 20, 50, false},
    {C::Dozing, kRefused, kIndefinite, false},
    {C::Slumber, kRefused, kIndefinite, false},
    {C::Hibernation, 5, kIndefinite, false},
    {C::Unhinged, kRefused, kIndefinite, false},
    {C::Melancholic, 5, 5, false},
    {C::StealthEx, kIndefinite, kIndefinite, false},
    {C::Neurotoxin, 30, 30, false},
    {C::Bind, 10, 10, false},
    {C::Silence, kIndefinite, kIndefinite, false},
    {C::CounterGrudge, kRefused, kIndefinite, false},
    {C::CounterCurse, kRefused, kIndefinite, false},
    {C::MightyGuard, kIndefinite, kIndefinite, false},
    {C::StandLongUse, kIndefinite, kIndefinite, false},
    {C::Speedrun, kIndefinite, kIndefinite, false},
    {C::Strengthening, 20, 20, false},
    {C::Hardening, 20, 20, false},
    {C::Amnesia, kIndefinite, kRefused, false},
    {C::Float, kIndefinite, kIndefinite, false},
    {C::Revival, kIndefinite, kIndefinite, false},
    {C::Caution, kIndefinite, kIndefinite, false},
    {C::Curse, 3, 3, false},
    {C::Soften, 5, 5, false},
    {C::Weaken, 5, 5, false},
};
// A kind added without a row stops the build here. Only the count is compared; that the rows name
// different kinds is up to whoever edits the table.
static_assert(std::size(kKinds) == C::MaxCondition);

class ConditionKinds : public ActorTest {
protected:
    // The installed actions are global and may point to an object on a test's stack, as in the
    // revival test, so the pointer is cleared after each test before the next one can reach it.
    void TearDown() override {
        SetActorActions(nullptr);
        ActorTest::TearDown();
    }

    // The attacker may be null, for damage with no actor behind it. Fields not set here keep their
    // defaults, under which a blow counts as its own last strike; the armour test clears
    // finalStrike to get the other case.
    static AttackInfo Blow(CActor* attacker, int damage) {
        AttackInfo attack;
        attack.attacker = attacker;
        attack.damageKind = DamagePhysical;
        attack.effectKind = EffectHitPoints;
        attack.damage = damage;
        return attack;
    }
    // Starts from a hit, since the damage rules under test apply to landed blows. A plain
    // DamageResult stands for a miss instead, as in the dozing test.
    static DamageResult Landed() {
        DamageResult result;
        result.landed = 1;
        return result;
    }
};

TEST_F(ConditionKinds, EveryKindTakesHoldRenewsAndEndsByItsRule) {
    for (const KindRow& row : kKinds) {
        for (int category : {int(eActorCategory::Player), int(eActorCategory::Enemy)}) {
            SCOPED_TRACE(testing::Message() << "type " << row.type << " category " << category);
            // A new actor for each row and side, because conditions drive out, replace or refuse
            // one another and would distort the next row.
            auto actor = Make(category == eActorCategory::Player ? 0 : 3, category);
            const std::uint16_t flagsBefore = actor->GetStatus().stateFlags;
            ConditionController& conditions = actor->GetConditions();
            const int expected = category == eActorCategory::Player ? row.player : row.enemy;
            // Passing -1 asks for the kind's default duration. The return value is not checked,
            // because it can be true although the kind itself is absent: an enemy given Trip gets
            // Confusion instead.
            conditions.SetCondition(row.type, -1);
            ASSERT_EQ(actor->HasCondition(row.type), expected != kRefused);
            if (expected == kRefused) {
                continue;
            }
            // A reference, so the checks below see what the tick and the renewal do to the slot
            // without fetching it again.
            const ConditionSlot& slot = conditions.GetSlot(row.type);
            if (expected == kIndefinite) {
                EXPECT_NE(slot.flags & ConditionSlot::Indefinite, 0);
                // An indefinite slot still stores a duration of 1, so the flag and not the number
                // tells it from a condition that lasts one turn.
                EXPECT_EQ(slot.duration, 1);
            } else {
                EXPECT_EQ(slot.flags & ConditionSlot::Indefinite, 0);
                EXPECT_EQ(slot.duration, expected);
                // One tick brings elapsed from 0 to 1, which makes a restart visible: a renewed
                // Drunk goes back to 0, while a kind with restarts false stays at 1. The shortest
                // duration in the table is 3, so this tick cannot end the condition.
                conditions.TickDurations();
                if ((GetConditionAttributes(row.type) & ConditionRepeatable) != 0) {
                    ASSERT_TRUE(conditions.SetCondition(row.type, -1));
                    EXPECT_EQ(slot.elapsed, row.restarts ? 0.0f : 1.0f);
                    EXPECT_EQ(slot.duration, expected) << "a renewal keeps the duration";
                }
            }
            // Explicit removal works on indefinite kinds too, which no number of ticks would end.
            conditions.RemoveCondition(row.type);
            EXPECT_FALSE(actor->HasCondition(row.type));
            EXPECT_EQ(actor->GetStatus().stateFlags, flagsBefore) << "its mark is gone with it";
        }
    }
}

TEST_F(ConditionKinds, SpeedConditionsDriveEachOtherOutAndAddActions) {
    world.bossFloor = true;
    auto partner = Make(0, eActorCategory::Friend);
    ASSERT_TRUE(partner->GetConditions().SetCondition(C::Quick, -1));
    EXPECT_EQ(partner->GetConditions().GetSlot(C::Quick).duration, 5) << "boss floors halve it";
    world.bossFloor = false;

    auto enemy = Make(3, eActorCategory::Enemy);
    // 100 points make one action. Quick raises the count to 2, and Quick2, measured from 100 again
    // further down, raises it to 3.
    enemy->SetActionPoints(100);
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Quick, -1));
    EXPECT_EQ(enemy->GetActionCount(), 2) << "a second action this round";
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Slow, -1));
    EXPECT_FALSE(enemy->HasCondition(C::Quick));
    // Puts the enemy back to one action, so that the count after Quick2 shows only what Quick2
    // adds and nothing left over from Quick or Slow.
    enemy->SetActionPoints(100);
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Quick2, -1));
    EXPECT_FALSE(enemy->HasCondition(C::Slow));
    EXPECT_EQ(enemy->GetActionCount(), 3);

    auto waiting = Make(3, eActorCategory::Enemy);
    waiting->SetActionPoints(0);
    ASSERT_TRUE(waiting->GetConditions().SetCondition(C::Quick, -1));
    EXPECT_EQ(waiting->GetActionPoints(), 0) << "only an actor with its last action left gains one";
}

TEST_F(ConditionKinds, SilenceClearsAllButTheGuardsAndCutsTheActions) {
    auto player = Make(0, eActorCategory::Player);
    ConditionController& conditions = player->GetConditions();
    for (int type : {C::Float, C::Quick, C::Confusion, C::Speedrun, C::Strong}) {
        ASSERT_TRUE(conditions.SetCondition(type, -1)) << type;
    }
    // Set after the loop, because Quick adds actions when it takes hold and would alter the
    // starting value. Silence then cuts these three actions to one, 300 to 100 points.
    player->SetActionPoints(300);
    ASSERT_TRUE(conditions.SetCondition(C::Silence, -1));
    EXPECT_TRUE(player->HasCondition(C::Speedrun)) << "the equipment's pace stays";
    EXPECT_FALSE(player->HasCondition(C::Strong));
    // MightyGuard refuses Silence itself, and Silence never refuses it.
    EXPECT_TRUE(conditions.SetCondition(C::MightyGuard, -1));
    EXPECT_FALSE(player->HasCondition(C::Float));
    EXPECT_FALSE(player->HasCondition(C::Quick));
    EXPECT_FALSE(player->HasCondition(C::Confusion));
    EXPECT_EQ(player->GetActionPoints(), 100);
    EXPECT_FALSE(conditions.SetCondition(C::Float, -1)) << "nothing floats while silenced";
    // The refusal lasts only as long as Silence does: the same Float call that failed a moment ago
    // now succeeds.
    conditions.RemoveCondition(C::Silence);
    EXPECT_TRUE(conditions.SetCondition(C::Float, -1));
}

TEST_F(ConditionKinds, ArmorOfARankTwoEnemyAbsorbsExactlyThirty) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    enemy->GetStatus().rank = 2;
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Armor, -1));
    const int before = enemy->GetStatus().hitPoints;
    // Traces the 30 points: the first two blows of 12 use up 24 and leave 6. The third needs 12,
    // more than is left, yet nothing passes through to the hit points, and the armour ends with
    // that blow.
    for (int blow = 0; blow < 3; ++blow) {
        ASSERT_TRUE(enemy->HasCondition(C::Armor)) << blow;
        DamageResult result = Landed();
        enemy->ResolveAttack(Blow(player.get(), 12), result);
        EXPECT_EQ(result.hitPointsLost, 0) << "the armour takes the whole hit, even the one that breaks it";
    }
    EXPECT_FALSE(enemy->HasCondition(C::Armor));
    // With the armour gone, the same blow of 12 counts in full. ResolveAttack only fills in the
    // result, so the enemy's own hit points still equal the value taken before the first blow.
    DamageResult result = Landed();
    enemy->ResolveAttack(Blow(player.get(), 12), result);
    EXPECT_EQ(result.hitPointsLost, 12);
    EXPECT_EQ(enemy->GetStatus().hitPoints, before) << "resolving applies nothing yet";

    // A swing that is not the last of its blow leaves the spent armour on until the last one.
    auto partner = Make(0, eActorCategory::Friend);
    ASSERT_TRUE(partner->GetConditions().SetCondition(C::Armor, -1));
    EXPECT_EQ(partner->GetConditions().GetSlot(C::Armor).value, 50);
    // 60 is more than the partner's 50 points of armour, so this swing alone spends it. Only the
    // missing final strike keeps the condition on, and the small blow of 5 that follows ends it.
    AttackInfo swing = Blow(enemy.get(), 60);
    swing.finalStrike = 0;
    DamageResult first = Landed();
    // Calls the hook directly instead of ResolveAttack, so that just the condition's reaction to
    // the strike is tested.
    partner->GetConditions().OnDamaged(first, swing);
    EXPECT_TRUE(partner->HasCondition(C::Armor));
    AttackInfo last = Blow(enemy.get(), 5);
    partner->GetConditions().OnDamaged(first, last);
    EXPECT_FALSE(partner->HasCondition(C::Armor));
}

// Unlike Armor, Invincible is not used up by what it absorbs: the hit of 9 is zeroed and the
// condition stays.
TEST_F(ConditionKinds, InvincibleZeroesLandedHits) {
    auto enemy = Make(3, eActorCategory::Enemy);
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Invincible, -1));
    DamageResult result = Landed();
    enemy->ResolveAttack(Blow(nullptr, 9), result);
    EXPECT_EQ(result.hitPointsLost, 0);
    EXPECT_TRUE(enemy->HasCondition(C::Invincible));
}

TEST_F(ConditionKinds, AFrozenActorThawsButActsOnlyWhenAnActorHitIt) {
    auto player = Make(0, eActorCategory::Player);
    // The cast gives both list entries the type CActor*. A bare nullptr beside player.get() would
    // leave the compiler without a common element type for the list.
    for (CActor* attacker : {static_cast<CActor*>(nullptr), player.get()}) {
        auto enemy = Make(3, eActorCategory::Enemy);
        enemy->SetActionPoints(100);
        ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Freeze, -1));
        EXPECT_TRUE(enemy->IsMotionPaused());
        EXPECT_EQ(enemy->GetActionPoints(), 0);
        // Both attacks use a result marked as landed and differ only in damage, 0 against 3, so
        // the damage of the attack is what decides the thaw.
        AttackInfo scratch = Blow(attacker, 0);
        DamageResult result = Landed();
        enemy->GetConditions().OnDamaged(result, scratch);
        EXPECT_TRUE(enemy->HasCondition(C::Freeze)) << "no damage, no thaw";
        AttackInfo blow = Blow(attacker, 3);
        enemy->GetConditions().OnDamaged(result, blow);
        EXPECT_FALSE(enemy->HasCondition(C::Freeze));
        EXPECT_FALSE(enemy->IsMotionPaused());
        EXPECT_EQ(enemy->GetConditions().turnFlags & ConditionController::CannotAct, 0u);
        // Freezing took the action points away. A thaw caused by an actor gives back one round's
        // worth, the action speed, while damage without an attacker leaves them at 0.
        EXPECT_EQ(enemy->GetActionPoints(), attacker != nullptr ? enemy->GetActionSpeed() : 0);
    }
}

TEST_F(ConditionKinds, ADozingEnemyWakesRarelyNextToThePartyAndAtOnceInACorridor) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    // (2,2) and (3,3) touch diagonally, which is near enough for the waking draw to be made.
    player->MoveTo({2, 2});
    enemy->MoveTo({3, 3});
    world.actors = {player.get(), enemy.get()};
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Dozing, -1));
    EXPECT_EQ(enemy->GetConditions().turnFlags & ConditionController::CannotAct, 1u);
    // The draws are handed out in order, one for each tick. They sit on both sides of the limit: 9
    // wakes the enemy, 10 does not.
    world.random.Queue({10, 9});
    enemy->GetConditions().TickDurations();
    EXPECT_TRUE(enemy->HasCondition(C::Dozing)) << "a draw of 10 sleeps on";
    enemy->GetConditions().TickDurations();
    EXPECT_FALSE(enemy->HasCondition(C::Dozing)) << "a draw of 9 wakes it";

    // The corridor tile is the one the enemy already stands on, so neither actor has to move for
    // this case.
    world.corridors.insert({3, 3});
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Dozing, -1));
    enemy->GetConditions().TickDurations();
    EXPECT_FALSE(enemy->HasCondition(C::Dozing));
    world.corridors.clear();

    // Slumber wakes for anyone in its room, however far.
    player->MoveTo({9, 9});
    // The world's actor list decides who is found in the room. With the player left out Slumber
    // goes on, and once the player is listed again it ends, although (9,9) is far from (3,3).
    world.actors = {enemy.get()};
    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Slumber, -1));
    enemy->GetConditions().TickDurations();
    EXPECT_TRUE(enemy->HasCondition(C::Slumber));
    world.actors = {player.get(), enemy.get()};
    enemy->GetConditions().TickDurations();
    EXPECT_FALSE(enemy->HasCondition(C::Slumber));

    ASSERT_TRUE(enemy->GetConditions().SetCondition(C::Dozing, -1));
    // Zero damage and a result that never landed: Dozing ends on the attempt alone, whereas Freeze
    // needs real damage.
    AttackInfo missed = Blow(player.get(), 0);
    DamageResult result;
    enemy->GetConditions().OnDamaged(result, missed);
    EXPECT_FALSE(enemy->HasCondition(C::Dozing)) << "any attack wakes it";
}

TEST_F(ConditionKinds, HibernationHealsAndEndsAtFullHitPoints) {
    auto player = Make(0, eActorCategory::Player);
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Hibernation, -1));
    EXPECT_EQ(player->GetMotion(), SleepCondition::kSleepingClip);
    // At full hit points the condition still takes hold and shows the sleeping clip; it is the
    // start of the next round that finds nothing to heal and ends it.
    player->GetConditions().OnRoundStart();
    EXPECT_FALSE(player->HasCondition(C::Hibernation)) << "at full hit points it ends";
    EXPECT_NE(player->GetMotion(), SleepCondition::kSleepingClip);

    const int max = player->GetStatus().maxHitPoints;
    // The hit points are lowered first so that there is something to heal. The first tenth arrives
    // on application, without a round start: a maximum of 50 would give 1 + 5 = 6.
    player->SetHitpoint(1);
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Hibernation, -1));
    EXPECT_EQ(player->GetStatus().hitPoints, 1 + static_cast<int>(std::lround(max * 0.1)));
}

TEST_F(ConditionKinds, CounterHoldersMoveOnAndComeBackAfterALoad) {
    auto first = Make(3, eActorCategory::Enemy);
    auto second = Make(3, eActorCategory::Enemy);
    ASSERT_TRUE(first->GetConditions().SetCondition(C::CounterCurse, -1));
    EXPECT_EQ(GetCounterCurseHolder(), first.get());
    ASSERT_TRUE(second->GetConditions().SetCondition(C::CounterCurse, -1));
    EXPECT_EQ(GetCounterCurseHolder(), second.get());
    EXPECT_FALSE(first->HasCondition(C::CounterCurse)) << "one holder at a time";
    // The two counter kinds keep separate holders, so the first enemy can take CounterGrudge while
    // the second holds CounterCurse.
    ASSERT_TRUE(first->GetConditions().SetCondition(C::CounterGrudge, -1));
    EXPECT_EQ(GetCounterGrudgeHolder(), first.get());

    // The record is written while the holder lives, and the holder is destroyed before the load.
    // The lookup is therefore empty in between, and the link found afterwards can only come from
    // Deserialize.
    Serializer out;
    second->GetConditions().Serialize(out);
    second.reset();
    EXPECT_EQ(GetCounterCurseHolder(), nullptr) << "a destroyed holder lets go";

    auto loaded = Make(3, eActorCategory::Enemy);
    Deserializer in(out.Data());
    ASSERT_TRUE(loaded->GetConditions().Deserialize(in));
    EXPECT_EQ(GetCounterCurseHolder(), loaded.get()) << "the load links the holder again";
    // A holder is let go on both paths: here by removing the condition, below by destroying an
    // actor that still has it.
    loaded->GetConditions().RemoveCondition(C::CounterCurse);
    EXPECT_EQ(GetCounterCurseHolder(), nullptr);
    first.reset();
    EXPECT_EQ(GetCounterGrudgeHolder(), nullptr);
}

TEST_F(ConditionKinds, RevivalSavesThePlayerOnce) {
    // Records who is to be revived and does nothing else, so the test sees the request without any
    // hit points being restored.
    class Revivals : public IActorActions {
    public:
        void PushRevive(CActor& actor, float, bool) override { revived.push_back(&actor); }
        std::vector<CActor*> revived;
    } revivals;
    SetActorActions(&revivals);
    auto player = Make(0, eActorCategory::Player);
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Revival, -1));
    DeadInfo death;
    death.victim = player.get();
    // False means that the death does not go through: Revival is used up and the revival is handed
    // to the installed actions. With the condition gone, the same DeadInfo gives true the second
    // time.
    EXPECT_FALSE(player->ResolveDeath(death));
    EXPECT_FALSE(player->HasCondition(C::Revival));
    EXPECT_EQ(revivals.revived, std::vector<CActor*>{player.get()});
    EXPECT_TRUE(player->ResolveDeath(death)) << "the second death stands";
}

TEST_F(ConditionKinds, FloatLiftsNineToThirtyOnePixelsOverWater) {
    auto partner = Make(0, eActorCategory::Friend);
    // The top bit of an attribute word is a flag separate from its number. Float adds 1 to the
    // number and later takes it away again, and the flag has to survive both.
    partner->SetAttributeWord(5, 0x80000000U);
    ASSERT_TRUE(partner->GetConditions().SetCondition(C::Float, 7));
    EXPECT_EQ(partner->GetConditions().GetSlot(C::Float).duration, 1) << "the parameter is ignored";
    EXPECT_EQ(partner->GetAttribute(5), 1);
    EXPECT_TRUE(partner->HasAttributeFlag(5));
    EXPECT_FLOAT_EQ(partner->GetLift(), 9);
    // One swing takes one second. From the low point of 9 at phase 0 it reaches the middle, 20,
    // after a quarter, the high point of 31 after a half, and 9 again at phase 1.
    partner->GetConditions().UpdateIcons(0.25f);
    EXPECT_NEAR(partner->GetLift(), 20, 1e-4);
    partner->GetConditions().UpdateIcons(0.25f);
    EXPECT_NEAR(partner->GetLift(), 31, 1e-4);
    partner->GetConditions().UpdateIcons(0.5f);
    EXPECT_NEAR(partner->GetLift(), 9, 1e-4) << "the phase wraps at one";
    partner->GetConditions().RemoveCondition(C::Float);
    EXPECT_EQ(partner->GetAttribute(5), 0);
    EXPECT_TRUE(partner->HasAttributeFlag(5));
}

TEST_F(ConditionKinds, DebilityWearsDownAtEachTurnEndButNotInTheStronghold) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    for (CActor* actor : {player.get(), enemy.get()}) {
        ASSERT_TRUE(actor->GetConditions().SetCondition(C::Debility, -1));
    }
    // A copy, not a reference, so the baseline stays put while the turn ends change the live
    // status.
    const ActorStatus before = player->GetStatus();
    const int enemyHp = enemy->GetStatus().hitPoints;
    player->GetConditions().OnActorTurnEnd();
    enemy->GetConditions().OnActorTurnEnd();
    EXPECT_EQ(player->GetStatus().hitPoints, before.hitPoints - 1);
    EXPECT_EQ(player->GetStatus().fullness, before.fullness - 1);
    EXPECT_EQ(enemy->GetStatus().hitPoints, enemyHp - 1);

    // With no fullness left the turn end takes no hit point either, which is why the expected
    // value is still one below the baseline and not two.
    player->SetFullness(0);
    player->GetConditions().OnActorTurnEnd();
    EXPECT_EQ(player->GetStatus().hitPoints, before.hitPoints - 1) << "an empty stomach has nothing to lose";
    // The stronghold only suspends the loss; the condition itself stays on the enemy.
    world.strongholdFloor = true;
    enemy->GetConditions().OnActorTurnEnd();
    EXPECT_EQ(enemy->GetStatus().hitPoints, enemyHp - 1);
    EXPECT_TRUE(enemy->HasCondition(C::Debility));
}

TEST_F(ConditionKinds, MelancholySkipsAQuarterOfTheRoundsAndSpreads) {
    auto player = Make(0, eActorCategory::Player);
    auto neighbour = Make(3, eActorCategory::Enemy);
    auto far = Make(3, eActorCategory::Enemy);
    player->MoveTo({2, 2});
    neighbour->MoveTo({3, 2});
    // Three tiles from the player, so out of reach of the spreading, while the neighbour at (3,2)
    // is one tile away.
    far->MoveTo({5, 2});
    world.actors = {player.get(), neighbour.get(), far.get()};
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Melancholic, -1));
    // The roll is the draw plus one, and 25 or less skips the round. The spreading belongs to the
    // skipped round: after the 26 the neighbour is still free of it, after the 25 it has it for
    // the default five turns.
    world.random.Queue({25});  // a roll of 26
    player->GetConditions().OnRoundStart();
    EXPECT_EQ(player->GetConditions().turnFlags & ConditionController::CannotAct, 0u);
    EXPECT_FALSE(neighbour->HasCondition(C::Melancholic));
    world.random.Queue({24});  // a roll of 25
    player->GetConditions().OnRoundStart();
    EXPECT_EQ(player->GetConditions().turnFlags & ConditionController::CannotAct, 1u);
    EXPECT_TRUE(neighbour->HasCondition(C::Melancholic));
    EXPECT_EQ(neighbour->GetConditions().GetSlot(C::Melancholic).duration, 5);
    EXPECT_FALSE(far->HasCondition(C::Melancholic));
}

TEST_F(ConditionKinds, TripShowsEveryoneElseInTheMochelForm) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    auto mochel = Make(3, eActorCategory::Enemy);
    world.actors = {player.get(), enemy.get(), mochel.get()};
    // This enemy has the form from its own condition before Trip begins. Ending Trip must take the
    // form only from actors that wear it because of Trip.
    ASSERT_TRUE(mochel->GetConditions().SetCondition(C::Mochel, -1));
    ASSERT_TRUE(player->GetConditions().SetCondition(C::Trip, -1));
    EXPECT_NE(enemy->GetStatus().stateFlags & ActorMochelForm, 0);
    EXPECT_EQ(player->GetStatus().stateFlags & ActorMochelForm, 0);
    player->GetConditions().RemoveCondition(C::Trip);
    EXPECT_EQ(enemy->GetStatus().stateFlags & ActorMochelForm, 0);
    EXPECT_NE(mochel->GetStatus().stateFlags & ActorMochelForm, 0) << "a real Mochel stays one";
}

}  // namespace

namespace {

TEST_F(ConditionKinds, AnIdleEnemyDozesOffInARoomAwayFromTheParty) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    enemy->GetStatus().dozingRate = 200;  // a draw below 20 dozes
    player->MoveTo({2, 2});
    enemy->MoveTo({3, 3});
    world.actors = {player.get(), enemy.get()};
    world.corridors.insert({9, 9});
    // Each queued draw is below the limit of 20, so in the first two turns only the enemy's
    // position can keep it awake. The last, 19, is the highest draw that still dozes.
    world.random.Queue({0, 0, 19});
    enemy->EndTurn();
    EXPECT_FALSE(enemy->HasCondition(C::Dozing)) << "never next to the party";
    enemy->MoveTo({9, 9});
    enemy->EndTurn();
    EXPECT_FALSE(enemy->HasCondition(C::Dozing)) << "never in a corridor";
    // Lifts both obstacles, the corridor under the enemy and the player in the world's list, so
    // the third turn is left to the draw.
    world.corridors.clear();
    world.actors = {enemy.get()};
    enemy->EndTurn();
    EXPECT_TRUE(enemy->HasCondition(C::Dozing));
}

}  // namespace
