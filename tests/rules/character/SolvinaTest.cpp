// The strongwoman on a text-drawn room: what each aura does to her, the boost that calls one, a
// partner's aura running out, the blue aura's parry, the red aura's combo, the yellow aura's
// teleport and her aura in a save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Solvina.h"
#include "rules/character/SolvinaSkills.h"
#include "rules/character/YellowAuraTeleport.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// A room of 1..8 × 1..3 and a corridor cell west of it at (0, 2).
constexpr const char* kRoom =
    "%%%%%%%%%%\n"
    "%........%\n"
    "#........%\n"
    "%........%\n"
    "%%%%%%%%%%\n";

// Must equal the def of the records in Chunks. It is odd on purpose of the arithmetic: 21 / 2 is
// 10 in integers, and doubling 10 gives 20, so a halved and restored value can be told from one
// that was never touched.
constexpr int kDefence = 21;

class SolvinaTest : public CharacterTest {
protected:
    // The tests look for whole log lines that start with the name given here, so a change of name
    // has to be made in those lines too. All three sides share the same figures.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Solvina] = R"(Status = {
            friend = { name = "怪力娘", hp = 40, def = 21 }, enemy = { { name = "怪力娘", hp = 40, def = 21 } },
            boss = { name = "怪力娘", hp = 40, def = 21 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // Replaces the base fixture's floor before any actor is placed. The teleport test needs
        // the corridor cell, which lies outside the one room that is declared.
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 8, 3)});
        InstallBehaviorActions(actions);
    }
    // Place alone does not fill the world's own list of actors, so the actor is added by hand. The
    // list keeps the order of the calls.
    CActor* Counted(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        world.actors.push_back(actor);
        return actor;
    }
    // Only for an actor whose behaviour is a Solvina: for another one the cast gives null, and the
    // result is dereferenced at once.
    static Solvina& Behaviour(CActor& actor) { return *dynamic_cast<Solvina*>(ActorImplOf(actor)); }
    // Takes the index constants of Solvina, such as kSmash and kTeleport. The reference belongs to
    // the actor's method list, so it should be fetched again after that list is rebuilt.
    static CAttackMethod& Method(CActor& actor, std::size_t index) {
        return *ActorImplOf(actor)->GetMethods().at(index);
    }

    QueuedActions actions{queue};
};

TEST_F(SolvinaTest, EachAuraSetsHerSkillRatesParrySpeedAndDefence) {
    struct Case {
        int aura;
        int smashRate;
        int teleportRate;
        bool parry;
        int speed;
        int defence;
    };
    // The rows run in turn on one actor, so each also shows that the aura before it was undone.
    // Blue halves the defence from 21 to 10 and yellow must bring back 21; yellow makes her quick
    // and no aura must make her normal again.
    const Case cases[] = {
        {Solvina::RedAura, 100, 0, false, eSpeedType::Normal, kDefence},
        {Solvina::BlueAura, 0, 0, true, eSpeedType::Normal, kDefence / 2},
        {Solvina::YellowAura, 0, 30, false, eSpeedType::Quick, kDefence},
        {Solvina::NoAura, 0, 0, false, eSpeedType::Normal, kDefence},
    };
    CActor* solvina = Counted(eActorType::Solvina, Category::Enemy, {2, 2});
    // Makes sure that the script's figure reached her status, without which the halved and
    // restored values below would prove nothing.
    ASSERT_EQ(solvina->GetStatus().baseDefence, kDefence);
    for (const Case& c : cases) {
        Behaviour(*solvina).ApplyAura(c.aura);
        const ActorStatus& status = solvina->GetStatus();
        EXPECT_EQ(Method(*solvina, Solvina::kSmash).useRate, c.smashRate) << "aura " << c.aura;
        EXPECT_EQ(Method(*solvina, Solvina::kTeleport).useRate, c.teleportRate) << "aura " << c.aura;
        EXPECT_EQ(status.HasStable(eStableState::Parry), c.parry) << "aura " << c.aura;
        EXPECT_EQ(status.baseSpeed, c.speed) << "aura " << c.aura;
        EXPECT_EQ(status.baseDefence, c.defence) << "aura " << c.aura;
    }

    Behaviour(*solvina).ApplyAura(Solvina::BlueAura);
    // Clearing and setting up the methods is a rebuild while the defence stands at 10. It has to
    // end at 21, since taking 10 for her normal value would weaken her for good.
    ActorImplOf(*solvina)->ClearAttackMethods();
    ActorImplOf(*solvina)->SetupAttackMethods();
    EXPECT_EQ(solvina->GetStatus().baseDefence, kDefence)
        << "a rebuild in the blue aura keeps no halved defence";
    Behaviour(*solvina).ApplyAura(Solvina::BlueAura);
    solvina->GetStatus().baseDefence = 30;  // a level gained in the blue aura
    // The aura had turned 21 into 10, then the level wrote 30 over it. Putting 21 back regardless
    // would take the new level's defence away, so the reset must leave 30 alone.
    Behaviour(*solvina).ResetAura();
    EXPECT_EQ(solvina->GetStatus().baseDefence, 30) << "the new level's defence, not the old one";
}

TEST_F(SolvinaTest, TheBoostPicksAnAuraOtherThanTheActiveOneAndShowsItWithItsLines) {
    Counted(0, Category::Player, {3, 2});
    CActor* solvina = Counted(eActorType::Solvina, Category::Enemy, {2, 2});
    // The boost of an enemy Solvina is tried with this condition set. Both draws queued below go
    // to the shuffle, while the partner in a later test spends a draw on her chance first.
    ASSERT_TRUE(solvina->GetConditions().SetCondition(eConditionType::Unhinged, -1));
    Solvina& behaviour = Behaviour(*solvina);

    // From no aura the shuffle of {1, 2, 3} may bring any first: draws 2, 0 swap 1 and 3.
    world.random.Queue({2, 0});
    ASSERT_TRUE(behaviour.TrySuperSolvina());
    // The boost works in two steps. The pending aura and its effects are set within the call,
    // whereas the active aura and the log lines wait in the queue.
    EXPECT_EQ(behaviour.GetPendingAura(), Solvina::YellowAura);
    EXPECT_EQ(behaviour.GetActiveAura(), Solvina::NoAura) << "shown only when the skill reaches it";
    EXPECT_EQ(solvina->GetStatus().baseSpeed, eSpeedType::Quick) << "applied at once";
    // Plays the queued skill to its end; only then does the pending aura become the active one.
    PlayQueue(0.01f);
    EXPECT_EQ(behaviour.GetActiveAura(), Solvina::YellowAura);
    EXPECT_TRUE(Logged(Utf8(u8"怪力娘の剛力「ソルヴィナブースト」！")));
    EXPECT_TRUE(Logged(Utf8(u8"怪力娘は超人的な身体能力を得た！")));

    // From the yellow aura only red and blue remain, whatever the draws.
    for (std::uint32_t draw : {0u, 1u}) {
        // Each round changes her aura, so she is put back into the yellow one first; otherwise the
        // second draw would start from red or blue. With two auras left the shuffle takes one
        // draw, and 0 and 1 cover both of its outcomes.
        behaviour.PrepareAura(Solvina::YellowAura);
        behaviour.ActivatePendingAura();
        world.random.Queue({draw});
        ASSERT_TRUE(behaviour.TrySuperSolvina());
        EXPECT_NE(behaviour.GetPendingAura(), Solvina::YellowAura) << "draw " << draw;
        // The queued boost has to finish inside its own round, or it would play during the next
        // one and change the aura set up there.
        PlayQueue(0.01f);
    }
}

TEST_F(SolvinaTest, SheCallsNoAuraWithoutAnOpponentInReachOrWhileAsleep) {
    CActor* solvina = Counted(eActorType::Solvina, Category::Enemy, {2, 2});
    // The condition is set before the first refusal, so that its absence cannot be the cause: the
    // only other actor then is an ally.
    ASSERT_TRUE(solvina->GetConditions().SetCondition(eConditionType::Unhinged, -1));
    Counted(3, Category::Enemy, {4, 2});
    EXPECT_FALSE(Behaviour(*solvina).TrySuperSolvina()) << "an ally is no opponent";
    Counted(0, Category::Player, {3, 2});
    // The player beside her now gives her an opponent, which leaves sleep as the one reason to
    // refuse.
    ASSERT_TRUE(solvina->GetConditions().SetCondition(eConditionType::Sleep, -1));
    EXPECT_FALSE(Behaviour(*solvina).TrySuperSolvina());
    // A refused boost must leave nothing pending, or a later activation would show an aura she
    // never called.
    EXPECT_EQ(Behaviour(*solvina).GetPendingAura(), Solvina::NoAura);
}

TEST_F(SolvinaTest, APartnersAuraEndsAtTheSixthUpkeepAfterItWasCalled) {
    CActor* partner = Counted(eActorType::Solvina, Category::Friend, {2, 2});
    Solvina& behaviour = Behaviour(*partner);
    // For a partner the opponent is an enemy, here on the next cell.
    Counted(3, Category::Enemy, {3, 2});
    // The chance draw 0 and two shuffle draws: the red aura, then no more chances (draws of 99).
    world.random.Queue({0, 0, 0});
    ASSERT_TRUE(behaviour.TrySuperSolvina());
    // The turns are counted on an active aura, so the queue plays before the first upkeep.
    PlayQueue(0.01f);
    ASSERT_EQ(behaviour.GetActiveAura(), Solvina::RedAura);
    for (int upkeep = 1; upkeep <= 6; ++upkeep) {
        // Queued afresh for each upkeep: a 99 fails her chance to call a new aura, which would
        // otherwise hide the end of the old one.
        world.random.Queue({99});
        behaviour.OnUpkeep();
        // Upkeeps 1 to 5 still find the red aura and the sixth finds none, so an aura that lasts
        // one turn too long or too short fails at its own number.
        EXPECT_EQ(behaviour.GetActiveAura(), upkeep < 6 ? Solvina::RedAura : Solvina::NoAura) << upkeep;
    }
}

TEST_F(SolvinaTest, TheBlueAuraParriesWeaponHitsOnly) {
    // In solvinaCondition, -1 means that no condition is set; the loop tests for it before calling
    // SetCondition.
    struct Case {
        int damageKind;
        int solvinaCondition;
        bool parried;
    };
    // The first row is the plain parry, and each later row changes one thing about it: the kind of
    // damage or a condition on her. A refusal therefore has a single cause.
    const Case cases[] = {
        {0, -1, true},
        {1, -1, false},  // a skill's hit
        {0, eConditionType::Silence, false},
        {0, eConditionType::Mochel, false},
    };
    CActor* attacker = Counted(0, Category::Player, {3, 2});
    CActor* solvina = Counted(eActorType::Solvina, Category::Enemy, {2, 2});
    int row = 0;
    for (const Case& c : cases) {
        // A condition from the row before would spoil this one, so all are cleared, and the aura
        // is called anew in case that row ended it.
        solvina->GetConditions().ClearAll();
        Behaviour(*solvina).PrepareAura(Solvina::BlueAura);
        Behaviour(*solvina).ActivatePendingAura();
        if (c.solvinaCondition >= 0) {
            // Set after the aura is active, so the row tests a Solvina who is already in the blue
            // aura when the condition reaches her.
            ASSERT_TRUE(solvina->GetConditions().SetCondition(c.solvinaCondition, -1));
        }
        AttackInfo attack;
        attack.attacker = attacker;
        attack.damageKind = c.damageKind;
        attack.effectKind = EffectHitPoints;
        DamageResult result;
        // The result is filled in as for a blow that has hit for 7. OnAttacked gets it by
        // reference and turns it into a miss when she parries.
        result.landed = 1;
        result.hitPointsLost = 7;
        ActorImplOf(*solvina)->OnAttacked(attack, result);
        // A parry must clear both values. If only one became 0, the expression would be false and
        // a row that expects a parry would fail.
        EXPECT_EQ(result.landed == 0 && result.hitPointsLost == 0, c.parried) << "row " << row;
        ++row;
    }
    EXPECT_TRUE(Logged(Utf8(u8"の攻撃はうけながされた！")));

    AttackInfo silencing;
    silencing.attacker = attacker;
    // The rows above put the condition on her by hand; here the blow itself carries it, and her
    // answer to being attacked has to end the aura.
    silencing.condition = eConditionType::Silence;
    DamageResult result;
    result.landed = 1;
    solvina->GetConditions().ClearAll();
    ActorImplOf(*solvina)->OnAttacked(silencing, result);
    EXPECT_EQ(Behaviour(*solvina).GetActiveAura(), Solvina::NoAura) << "a silencing hit ends the aura";
}

TEST_F(SolvinaTest, TheRedSmashGoesOnUntilABlowMissesButStrikesAParryingTargetOnce) {
    CActor* player = Counted(0, Category::Player, {3, 2});
    CActor* solvina = Counted(eActorType::Solvina, Category::Enemy, {2, 2});
    // Preparing the aura is enough here, since it already sets her skill rates; the test reads the
    // planned blows and needs no shown aura.
    Behaviour(*solvina).PrepareAura(Solvina::RedAura);
    auto& smash = static_cast<RedAuraSmash&>(Method(*solvina, Solvina::kSmash));
    // Reads the plan anew at each call, because it holds the method by reference. It looks at the
    // first target only and lists 1 for a hit and 0 for a miss, in the order of the blows.
    const auto landedPattern = [&smash]() {
        std::vector<int> landed;
        for (const DamageResult& result : smash.GetTargets().at(0).results) {
            landed.push_back(result.landed);
        }
        return landed;
    };
    // Rolls: 0 < 90 hits, 79 < 80 hits, 70 ≥ 70 misses.
    world.random.Queue({0, 79, 70});
    // Setup names the two actors and Prepare makes all the rolls, so the whole combo can be
    // checked without Execute. The chance drops by ten a blow: 90, 80, 70.
    smash.Setup(solvina, player, nullptr);
    ASSERT_TRUE(smash.Prepare());
    // The blow that misses is part of the combo, so two hits and a miss make three entries.
    EXPECT_EQ(smash.GetTimeline().size(), 3u);
    EXPECT_EQ(landedPattern(), (std::vector<int>{1, 1, 0}));
    EXPECT_GT(smash.GetTimeline()[1].start, smash.GetTimeline()[0].end) << "the blows follow one another";

    CActor* parrier = Counted(eActorType::Solvina, Category::Friend, {1, 1});
    // The parry bit is set directly, with no blue aura behind it, so it is the state that limits
    // the combo and not the aura.
    parrier->GetStatus().stable |= 1U << eStableState::Parry;
    world.random.Queue({99});
    // The same method is used a second time. One entry rather than four also shows that a new
    // Setup and Prepare drop the blows planned before.
    smash.Setup(solvina, parrier, nullptr);
    ASSERT_TRUE(smash.Prepare());
    EXPECT_EQ(smash.GetTimeline().size(), 1u) << "a parrying target takes one blow, whatever the rolls";
    EXPECT_EQ(smash.GetTargets().at(0).results.size(), 1u);
}

TEST_F(SolvinaTest, TheYellowTeleportStrikesBesideTheTargetAndReturnsIntoHerRoom) {
    CActor* player = Counted(0, Category::Player, {7, 2});
    const int before = player->GetStatus().hitPoints;
    CActor* solvina = Counted(eActorType::Solvina, Category::Enemy, {2, 2});
    Behaviour(*solvina).PrepareAura(Solvina::YellowAura);
    auto& teleport = static_cast<YellowAuraTeleport&>(Method(*solvina, Solvina::kTeleport));
    teleport.Setup(solvina, player, nullptr);
    ASSERT_TRUE(teleport.Prepare());
    const TaPoint destination = teleport.GetDestination();
    // Allows the cells from (6, 1) to (8, 3), that is one step around the target at (7, 2).
    EXPECT_LE(std::abs(destination.x - 7), 1);
    EXPECT_LE(std::abs(destination.y - 2), 1);
    // An ASSERT, since the optional is dereferenced below and an empty one would make that
    // undefined.
    ASSERT_TRUE(teleport.GetReturnCell().has_value()) << "the draws of 0 land the strike";
    teleport.Execute();
    // Compared after the whole skill has run: she ends on the return cell that Prepare had chosen,
    // and the destination was only a stop on the way.
    EXPECT_EQ(solvina->GetCellPosition(), *teleport.GetReturnCell());
    EXPECT_LT(player->GetStatus().hitPoints, before);
    EXPECT_TRUE(Logged(Utf8(u8"怪力娘の瞬間移動！")));

    // The cell (0, 2) lies west of the room. She has the same aura as the first Solvina, so only
    // the place can make CanUse refuse.
    CActor* inCorridor = Counted(eActorType::Solvina, Category::Enemy, {0, 2});
    Behaviour(*inCorridor).PrepareAura(Solvina::YellowAura);
    EXPECT_FALSE(Method(*inCorridor, Solvina::kTeleport).CanUse(inCorridor)) << "only from a room";
}

TEST_F(SolvinaTest, HerAuraAndTurnCountSurviveASaveAndABadRecordIsRefused) {
    CActor* solvina = Counted(eActorType::Solvina, Category::Friend, {2, 2});
    Solvina& behaviour = Behaviour(*solvina);
    behaviour.PrepareAura(Solvina::BlueAura);
    behaviour.ActivatePendingAura();
    Serializer out;
    behaviour.Serialize(out);
    const std::vector<std::uint8_t> record = out.Data();
    // Her own part adds eight bytes to the record of the base class. The size is asserted first
    // because the bad record below is made by writing at a fixed offset into it.
    ASSERT_EQ(record.size(), static_cast<std::size_t>(IActorImpl::kRecordSize) + 8);

    // The status read before the record holds the halved defence.
    behaviour.ResetAura();
    // Copies the state at loading: the status comes back with 10, and her record is read after it.
    // The reset before makes sure that the aura and the parry below come from the record.
    solvina->GetStatus().baseDefence = kDefence / 2;
    Deserializer in;
    in.Assign(record);
    ASSERT_TRUE(behaviour.Deserialize(in));
    EXPECT_EQ(behaviour.GetActiveAura(), Solvina::BlueAura);
    EXPECT_TRUE(solvina->GetStatus().HasStable(eStableState::Parry));
    // Reading the blue aura must not halve again, which would turn 10 into 5.
    EXPECT_EQ(solvina->GetStatus().baseDefence, kDefence / 2);
    behaviour.ResetAura();
    // Only the halved value was saved, so the best the reset can do is 2 * 10 = 20. The odd point
    // of 21 is lost in the halving.
    EXPECT_EQ(solvina->GetStatus().baseDefence, 2 * (kDefence / 2))
        << "twice the halved value, not halved for good";

    std::vector<std::uint8_t> badAura = record;
    // The aura is the first thing after the base part, and 4 lies just past the last aura, 3.
    badAura[IActorImpl::kRecordSize] = 4;
    // Two ways for a record to be bad: one byte short, so that reading runs out, and full length
    // with an aura that does not exist.
    for (const auto& bad : {std::vector<std::uint8_t>(record.begin(), record.end() - 1), badAura}) {
        Deserializer corrupt;
        corrupt.Assign(bad);
        EXPECT_FALSE(behaviour.Deserialize(corrupt));
    }
}

}  // namespace
