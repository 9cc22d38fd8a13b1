/*
 * Resolves hits, conditions and deaths on actors and checks what they cost, whom they reach and
 * which reactions they set off. An attack has two stages: ResolveAttack fills in a DamageResult,
 * and ApplyResult then carries it out on an actor, so tests interested only in the outcome stop
 * after the first. Reactions wait in the turn manager until they are read through a recording
 * IActorActions. The world, the action receiver and the two counter holders are set globally and
 * point at objects of the test, so a setting must not outlast its object.
 */
#include <gtest/gtest.h>

#include "actor/ActorActions.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageRecords.h"
#include "actor/condition/CounterHolders.h"
#include "dungeon/turn/TurnManager.h"
#include "item/equipment/Equipment.h"
#include "map/GameObjManager.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"

namespace {

using C = eConditionType;
using O = eOrbType;

// A turn queue with nothing pending, which leaves the manager only the reactions to deal with.
class NoQueue : public ITurnQueue {
public:
    bool HasPendingActions() const override { return false; }
    bool Update(float) override { return true; }
    void Clear() override {}
    bool IsLastBatchable() const override { return false; }
};

// A floor that keeps its log lines and the partner faces its face strip shows.
class LoggingWorld : public TestWorld {
public:
    void WriteLog(const std::string& line) override { lines.push_back(line); }
    void ShowPartnerFace(CActor& partner, float seconds, int damage) override {
        faces.push_back({&partner, seconds, damage});
    }
    struct Face {
        CActor* partner;
        float seconds;
        int damage;
        // Lets whole lists of faces be compared in one expectation; the seconds must match
        // exactly.
        bool operator==(const Face&) const = default;
    };
    std::vector<std::string> lines;
    std::vector<Face> faces;
};

// Hits resolved on actors; the reactions they queue are read from a turn manager of an empty floor
// after the hit.
class DamageResolution : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // Comes after the base set-up so that logging is the world in force. Tests of this fixture
        // therefore script logging.random, landforms and flags, not those of world.
        SetActorWorld(&logging);
        objects = std::make_unique<CGameObjManager>(classes, textures);
        // The manager is built on objects and queue, so both have to exist before it and outlast
        // it.
        turns = std::make_unique<TurnManager>(*objects, queue, nullptr, nullptr);
        turns->Init(false, 0);
    }
    void TearDown() override {
        // Both holders are cleared even when a test stops early at a failed ASSERT; otherwise the
        // next test would start with a pointer to a destroyed actor.
        SetCounterCurseHolder(nullptr);
        SetCounterGrudgeHolder(nullptr);
        // Reverse order of creation, because the turn manager refers to the object manager.
        turns.reset();
        objects.reset();
        ActorTest::TearDown();
    }

    // Carries out the first stage only: the result is returned and nothing is applied, so a caller
    // wanting the hit points or conditions to change passes it to ApplyResult.
    DamageResult Resolve(CActor& attacker, CActor& target, int damageKind, int effectKind, int damage,
                         int condition) {
        AttackInfo attack;
        attack.attacker = &attacker;
        attack.target = &target;
        attack.damageKind = damageKind;
        attack.effectKind = effectKind;
        attack.damage = damage;
        attack.condition = condition;
        DamageResult result;
        // Whether a hit lands is decided before ResolveAttack, which may still clear the flag, as
        // it does for a ghost.
        result.landed = 1;
        target.ResolveAttack(attack, result);
        return result;
    }
    DamageResult Hit(CActor& attacker, CActor& target, int damage) {
        // A condition of -1 stands for none.
        return Resolve(attacker, target, DamagePhysical, EffectHitPoints, damage, -1);
    }
    DamageResult Condition(CActor& attacker, CActor& target, int condition) {
        return Resolve(attacker, target, DamageEffectOnly, EffectCondition, 0, condition);
    }
    // The reactions queued so far, read by letting the manager resolve them into a log.
    std::vector<TurnReaction> Reactions() {
        // Reading uses the reactions up: a second call returns only what was queued since the
        // first.
        std::vector<TurnReaction> queued;
        class Recorder : public IActorActions {
        public:
            explicit Recorder(std::vector<TurnReaction>& out) : out_(out) {}
            // Notes the reaction and returns false, so no counter attack is carried out.
            bool PushCounterAttack(CActor& actor, CActor& other, int kind, int value) override {
                out_.push_back({&actor, &other, kind, value, false});
                return false;
            }
            bool DropMoney(CActor& actor) override {
                // Money drops come without a kind or value, so the recorder enters them as kind 3
                // with value 0.
                out_.push_back({&actor, nullptr, 3, 0, false});
                return false;
            }

        private:
            std::vector<TurnReaction>& out_;
        } recorder(queued);
        // The recorder is local to this call and is removed again before returning. That also
        // removes any receiver a test has installed, so such a test must not read reactions while
        // it still needs its own.
        SetActorActions(&recorder);
        // A fixed number of steps with no time passing, enough for the one or two reactions a test
        // queues.
        for (int frame = 0; frame < 5; ++frame) {
            turns->Step(0);
        }
        SetActorActions(nullptr);
        return queued;
    }

    LoggingWorld logging;
    ActorClasses classes;
    FakeTextures textures;
    NoQueue queue;
    std::unique_ptr<CGameObjManager> objects;
    std::unique_ptr<TurnManager> turns;
};

TEST_F(DamageResolution, AGhostIsNeverHit) {
    auto player = Make(0, eActorCategory::Player);
    auto ghost = Make(3, eActorCategory::Enemy);
    // The stable states are bits of one mask, so the state's number has to be shifted.
    ghost->GetStatus().stable = 1u << eStableState::Ghost;
    // Resolve sets landed to 1, so the 0 was written by the resolution itself.
    EXPECT_EQ(Hit(*player, *ghost, 10).landed, 0);
    EXPECT_EQ(Condition(*player, *ghost, C::Confusion).landed, 0);
    EXPECT_FALSE(ghost->HasCondition(C::Confusion));
}

TEST_F(DamageResolution, TheConvertSealTurnsAConditionIntoAStrike) {
    auto enemy = Make(3, eActorCategory::Enemy);
    auto player = Make(0, eActorCategory::Player);
    player->SetHitpoint(40);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    SetSeals(shield, {O::Convert});
    player->EquipShield(&shield, true);
    const DamageResult result = Condition(*enemy, *player, C::Confusion);
    EXPECT_TRUE(result.flags & DamageResult::Converted);
    EXPECT_EQ(result.info.damageKind, DamageStrike);
    // One seal costs half of the current hit points, 20 of 40.
    EXPECT_EQ(result.hitPointsLost, 20);
    // The condition is taken out of the result, so applying it would hurt without confusing.
    EXPECT_EQ(result.condition, -1);

    // The first strike was not applied; the hit points are set by hand for the second sum.
    player->SetHitpoint(10);
    SetSeals(shield, {O::Convert, O::Convert});
    player->RecalcStats();
    EXPECT_EQ(Condition(*enemy, *player, C::Confusion).hitPointsLost, 5)
        << "ceil of 10 × 0.4 in single precision";
}

TEST_F(DamageResolution, TheCurseHolderTakesWhatIsAimedAtThePlayer) {
    auto enemy = Make(3, eActorCategory::Enemy);
    auto holder = Make(3, eActorCategory::Enemy);
    auto player = Make(0, eActorCategory::Player);
    SetCounterCurseHolder(holder.get());
    DamageResult result = Condition(*enemy, *player, C::Confusion);
    EXPECT_TRUE(result.flags & DamageResult::CursedBack);
    // The result names a new target. Whoever applies it has to go by result.target and not by the
    // actor the attack was aimed at.
    ASSERT_EQ(result.target, holder.get());
    holder->ApplyResult(result);
    EXPECT_FALSE(player->HasCondition(C::Confusion));
    EXPECT_TRUE(holder->HasCondition(C::Confusion));
}

TEST_F(DamageResolution, CountersReflectAShareOfTheWound) {
    auto enemy = Make(3, eActorCategory::Enemy);
    auto player = Make(0, eActorCategory::Player);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    player->EquipShield(&shield, true);
    // A wound of 7 sends back 1 with one seal and 3 with three, each time as a single reaction of
    // kind 0, not one for each seal.
    for (const auto& [seals, reflected] : {std::pair{1, 1}, std::pair{3, 3}}) {
        SetSeals(shield, std::vector<int>(static_cast<std::size_t>(seals), O::Counter));
        Hit(*enemy, *player, 7);
        const auto reactions = Reactions();
        ASSERT_EQ(reactions.size(), 1u) << seals;
        EXPECT_EQ(reactions[0].kind, 0);
        EXPECT_EQ(reactions[0].value, reflected) << seals;
    }
    // Counters of counters are not provoked.
    AttackInfo counter;
    counter.attacker = enemy.get();
    counter.effectKind = EffectHitPoints;
    counter.damage = 7;
    // The shield still has its three seals and the damage is 7 again, so this mark alone accounts
    // for the silence.
    counter.counter = 1;
    DamageResult result;
    result.landed = 1;
    player->ResolveAttack(counter, result);
    EXPECT_TRUE(Reactions().empty());
}

TEST_F(DamageResolution, APartnerCountersWithItsSeals) {
    auto enemy = Make(3, eActorCategory::Enemy);
    auto partner = Make(0, eActorCategory::Friend);
    IItemImpl& amulet = GiveAmulet(*partner, {O::CounterAttack, O::CounterAttack});
    partner->EquipAmulet(&amulet, true);
    // Two hits, one draw each: 74 is the last that counters and 75 the first that does not.
    logging.random.Queue({74, 75});
    Hit(*enemy, *partner, 3);
    Hit(*enemy, *partner, 3);
    // Read once after both hits, so the single reaction covers the two of them.
    const auto reactions = Reactions();
    ASSERT_EQ(reactions.size(), 1u) << "75 % with two seals";
    EXPECT_EQ(reactions[0].kind, 2);
}

TEST_F(DamageResolution, AHurtOrAfflictedPartnerShowsItsFace) {
    auto enemy = Make(3, eActorCategory::Enemy);
    auto partner = Make(0, eActorCategory::Friend);
    auto player = Make(0, eActorCategory::Player);
    // The face is shown when the result is applied. The wound passes its damage of 6, the
    // condition passes 0, and the player's own wound shows no face.
    partner->ApplyResult(Hit(*enemy, *partner, 6));
    partner->ApplyResult(Condition(*enemy, *partner, C::Confusion));
    player->ApplyResult(Hit(*enemy, *player, 6));
    EXPECT_EQ(logging.faces,
              (std::vector<LoggingWorld::Face>{{partner.get(), 2.1f, 6}, {partner.get(), 2.1f, 0}}));
}

TEST_F(DamageResolution, MasochistSealsHealAsTheyHurt) {
    auto enemy = Make(3, eActorCategory::Enemy);
    auto player = Make(0, eActorCategory::Player);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    SetSeals(shield, {}, {O::Masochist});
    player->EquipShield(&shield, true);
    player->ApplyResult(Hit(*enemy, *player, 10));
    // 100 less the 10 of the hit, plus 1 healed by the seal.
    EXPECT_EQ(player->GetStatus().hitPoints, 91);
    ASSERT_EQ(logging.lines.size(), 1u);
    EXPECT_NE(logging.lines[0].find("<color = 136, 254, 219>1</color>"), std::string::npos);
    // The wound and the healing get a popup each, in that order.
    ASSERT_EQ(player->GetPopups().size(), 2u);
    EXPECT_EQ(player->GetPopups()[1].kind, PopupHeal);

    // A result left as constructed has not landed, so applying it shows a miss.
    DamageResult missed;
    player->ApplyResult(missed);
    EXPECT_EQ(player->GetPopups().back().kind, PopupMiss);
}

TEST_F(DamageResolution, TheGrudgeHolderPaysBackAShareOfThePlayersWounds) {
    struct Case {
        int held;
        int loss;
        int value;
    };
    // Without a share of its own the holder's share is (loss + 3) / 4 per cent.
    for (const Case& c :
         {Case{0, 9, 0}, Case{0, 10, 0}, Case{0, 40, 4}, Case{0, 97, 24}, Case{50, 10, 5}, Case{30, 7, 2}}) {
        auto enemy = Make(3, eActorCategory::Enemy);
        auto holder = Make(3, eActorCategory::Enemy);
        auto player = Make(0, eActorCategory::Player);
        // Written straight into the slot; 0 means that the holder has no share of its own.
        holder->GetConditions().GetSlot(C::CounterGrudge).value = c.held;
        SetCounterGrudgeHolder(holder.get());
        Hit(*enemy, *player, c.loss);
        auto reactions = Reactions();
        // A reaction is queued even when its value comes to 0.
        ASSERT_EQ(reactions.size(), 1u);
        EXPECT_EQ(reactions[0].kind, 1);
        EXPECT_EQ(reactions[0].other, holder.get());
        EXPECT_EQ(reactions[0].value, c.value) << "share " << c.held << ", loss " << c.loss;
        // The holder is destroyed at the end of this pass, so the pointer to it has to go first.
        SetCounterGrudgeHolder(nullptr);
    }
}

// A character that shrugs off every hit it is told of.
class ShruggingCharacter : public IActorImpl {
public:
    // The list belongs to the test, because the player owns the character itself; it has to exist
    // for as long as hits are told.
    ShruggingCharacter(CActor& owner, std::vector<int>& told) : IActorImpl(owner), told_(told) {}
    // Changes the result while it is still being resolved, so what follows works with a loss of 0.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override {
        told_.push_back(attack.damage);
        result.hitPointsLost = 0;
    }

private:
    std::vector<int>& told_;
};

TEST_F(DamageResolution, TheCharacterHearsOfALandedHitBeforeItsReactionsAreQueued) {
    auto enemy = Make(3, eActorCategory::Enemy);
    auto holder = Make(3, eActorCategory::Enemy);
    auto player = Make(0, eActorCategory::Player);
    std::vector<int> told;
    player->ReplaceBehavior(std::make_unique<ShruggingCharacter>(*player, told));
    SetCounterGrudgeHolder(holder.get());

    const DamageResult landed = Hit(*enemy, *player, 40);
    EXPECT_EQ(told, std::vector<int>{40});
    // The character's 0 reaches the caller, in place of the 40 it was told of.
    EXPECT_EQ(landed.hitPointsLost, 0);
    EXPECT_TRUE(Reactions().empty()) << "the shrugged-off hit wounds nobody, so no grudge is paid back";

    AttackInfo missed;
    missed.attacker = enemy.get();
    missed.target = player.get();
    missed.damage = 5;
    // Unlike in Resolve, landed is left unset here, which makes this a miss.
    DamageResult result;
    player->ResolveAttack(missed, result);
    EXPECT_EQ(told.size(), 1u) << "a missed hit is not told";
}

TEST_F(DamageResolution, AWeatherWeaponLearnsTheSealOfTheRaceItStrikes) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    // The race is a mask with one bit for each race, like the stable states.
    enemy->GetStatus().race = 1u << eActorRace::Fairy;
    auto& weapon = static_cast<CEquipmentImpl&>(Give(*player, eItemCategory::Weapon));
    weapon.AddLevel(40);
    SetSeals(weapon, {O::Weather, O::Ear, O::God, O::Spirit});
    player->EquipWeapon(&weapon, true);
    enemy->ApplyResult(Hit(*player, *enemy, 4));
    // The list stays at four: Weather leaves the front and Fairy joins at the end.
    EXPECT_EQ(weapon.Seals(), (std::vector<std::int16_t>{O::Ear, O::God, O::Spirit, O::Fairy}))
        << "the first seal makes room; the weapon no longer learns without it";
    // With Weather gone, a second hit on the same race adds nothing.
    enemy->ApplyResult(Hit(*player, *enemy, 4));
    EXPECT_EQ(weapon.Seals().size(), 4u);
}

TEST_F(DamageResolution, DummyAndPhoenixAmuletsAvertADeath) {
    class Revivals : public IActorActions {
    public:
        // Keeps only the extra flag, which tells the two kinds of revival apart.
        void PushRevive(CActor&, float, bool extra) override { extras.push_back(extra); }
        std::vector<bool> extras;
    } revivals;
    SetActorActions(&revivals);
    auto player = Make(0, eActorCategory::Player);
    IItemImpl& dummy = GiveAmulet(*player, {}, {O::Dummy});
    player->EquipAmulet(&dummy, true);
    DeadInfo death;
    death.victim = player.get();
    // False means that the death was averted, true that it goes ahead.
    EXPECT_FALSE(player->ResolveDeath(death));
    EXPECT_EQ(player->GetEquipment(SlotAmulet), nullptr);
    EXPECT_TRUE(player->Inventory().Items().empty()) << "the spent amulet is gone";

    IItemImpl& phoenix = GiveAmulet(*player, {O::Phoenix, O::Phoenix});
    player->EquipAmulet(&phoenix, true);
    EXPECT_FALSE(player->ResolveDeath(death));
    // Unlike the Dummy amulet, this one stays worn and pays with one of its two seals.
    EXPECT_EQ(player->GetEquipment(SlotAmulet), &phoenix);
    EXPECT_EQ(phoenix.CountSeal(O::Phoenix), 1);
    // The Dummy revival comes without the extra and the Phoenix one with it.
    EXPECT_EQ(revivals.extras, (std::vector<bool>{false, true}));

    // One Phoenix seal is left, yet a forced death does not use it.
    death.forced = 1;
    EXPECT_TRUE(player->ResolveDeath(death));
    EXPECT_EQ(player->GetStatus().hitPoints, 0);
    // The receiver is local to the test, so it is withdrawn before the test ends.
    SetActorActions(nullptr);
}

TEST_F(DamageResolution, AFreeReviveTagTakesTheFallenPlayerUnlessItOwesTheShop) {
    class Revivals : public IActorActions {
    public:
        void PushRevive(CActor&, float delay, bool) override { delays.push_back(delay); }
        std::vector<float> delays;
    } revivals;
    SetActorActions(&revivals);
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    enemy->MoveTo({4, 4});
    // The world has to list the enemy for its cell to count as taken.
    logging.actors = {enemy.get()};
    logging.landforms[{4, 4}] = eLandformType::ReviveTag;  // taken by the enemy standing on it
    logging.landforms[{6, 2}] = eLandformType::ReviveTag;
    DeadInfo death;
    death.victim = player.get();

    // The refusals come first, while the tag still lies there: each must leave it in place, or the
    // last attempt would find none.
    logging.unpaid = 300;
    logging.floorFlags = 0;
    EXPECT_TRUE(player->ResolveDeath(death)) << "unpaid goods keep the tag away";
    logging.unpaid = 0;
    logging.floorFlags = 0x02;
    EXPECT_TRUE(player->ResolveDeath(death)) << "so does a theft under way";
    EXPECT_TRUE(enemy->ResolveDeath(death)) << "only the player is taken";
    logging.floorFlags = 0;
    // With nothing unpaid and no flag set, the player is moved to the free tag instead of dying.
    EXPECT_FALSE(player->ResolveDeath(death));
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{6, 2}));
    EXPECT_EQ(logging.landforms.count({6, 2}), 0u) << "the tag is used up";
    EXPECT_EQ(logging.landforms.count({4, 4}), 1u);
    // One entry for all four attempts: the refused ones queued no revival.
    EXPECT_EQ(revivals.delays, (std::vector<float>{1.0f}));
    SetActorActions(nullptr);
}

TEST_F(DamageResolution, SearchSealsBreakAtTheRoundsEndAndWhenThePlayerSuffers) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    IItemImpl& amulet = GiveAmulet(*player, {O::TreasureSearch, O::TreasureSearch, O::EnemySearch});
    player->EquipAmulet(&amulet, true);
    // One draw for each kind of search seal, whatever its number. 199 falls below 200 and breaks
    // one of the two TreasureSearch seals; 200 is the first draw that leaves EnemySearch whole.
    logging.random.Queue({199, 200});
    player->EndTurn();
    EXPECT_EQ(amulet.CountSeal(O::TreasureSearch), 1) << "199 in 10000 breaks one, never both";
    EXPECT_EQ(amulet.CountSeal(O::EnemySearch), 1) << "200 does not";
    ASSERT_EQ(logging.lines.size(), 1u);
    EXPECT_EQ(logging.lines[0], "<icon = 8>宝探しの印は壊れてしまった")
        << "the name's own mark, not a second";
    EXPECT_EQ(SealBrokeLine("掘削"), "<icon = 8>掘削印は壊れてしまった")
        << "a name without the mark takes it";

    // Wounds use a higher bound with the same order of draws: 2500 spares TreasureSearch and 2499
    // breaks EnemySearch.
    logging.random.Queue({2500, 2499});
    player->ApplyResult(Hit(*enemy, *player, 3));
    EXPECT_EQ(amulet.CountSeal(O::TreasureSearch), 1);
    EXPECT_EQ(amulet.CountSeal(O::EnemySearch), 0) << "a wound breaks with 2500 in 10000";

    auto partner = Make(0, eActorCategory::Friend);
    IItemImpl& theirs = GiveAmulet(*partner, {O::TreasureSearch});
    partner->EquipAmulet(&theirs, true);
    // The lowest draw would break the seal if the partner's turn rolled for it.
    logging.random.Queue({0});
    partner->EndTurn();
    EXPECT_EQ(theirs.CountSeal(O::TreasureSearch), 1) << "a partner's amulet never breaks";
}

// The amulets of the catalogue themselves: a Scapegoat's built-in Dummy is spent on a revival, a
// Phoenix seal combined into an accessory is, and a search seal combined into a charm breaks where
// the RabbitRadar's built-in one never does.
TEST_F(DamageResolution, TheCataloguesAmuletsReviveAndLoseTheirSearchSeals) {
    class Revivals : public IActorActions {
    public:
        void PushRevive(CActor&, float, bool extra) override { extras.push_back(extra); }
        std::vector<bool> extras;
    } revivals;
    SetActorActions(&revivals);
    auto player = Make(0, eActorCategory::Player);
    DeadInfo death;
    death.victim = player.get();
    // The seal comes with the amulet's type here; the test adds none.
    player->EquipAmulet(&Give(*player, eItemCategory::Amulet, eAmuletType::Scapegoat), true);
    EXPECT_FALSE(player->ResolveDeath(death));
    EXPECT_TRUE(player->Inventory().Items().empty()) << "the spent Scapegoat is gone";

    IItemImpl& accessory = Give(*player, eItemCategory::Amulet, eAmuletType::ChampionBelt);
    // A combined seal, unlike the Scapegoat's own, is spent without taking the accessory with it.
    ASSERT_TRUE(accessory.AddSeal(O::Phoenix));
    player->EquipAmulet(&accessory, true);
    EXPECT_FALSE(player->ResolveDeath(death));
    EXPECT_FALSE(accessory.HasSeal(O::Phoenix));
    EXPECT_EQ(revivals.extras, (std::vector<bool>{false, true}));
    SetActorActions(nullptr);

    IItemImpl& charm = Give(*player, eItemCategory::Amulet, eAmuletType::CalmingTalisman);
    ASSERT_TRUE(charm.AddSeal(O::TreasureSearch));
    player->EquipAmulet(&charm, true);

    // The lowest draw breaks the charm's combined seal for certain.
    logging.random.Queue({0});
    player->EndTurn();
    EXPECT_FALSE(charm.HasSeal(O::TreasureSearch));
    ASSERT_EQ(logging.lines.size(), 1u);
    EXPECT_EQ(logging.lines[0], "<icon = 8>宝探しの印は壊れてしまった");
    IItemImpl& radar = Give(*player, eItemCategory::Amulet, eAmuletType::RabbitRadar);
    player->EquipAmulet(&radar, true);
    // The same draw that broke the charm's seal, queued twice, so luck cannot be what saves the
    // radar's.
    logging.random.Queue({0, 0});
    player->EndTurn();
    EXPECT_TRUE(player->HasOrb(SlotAmulet, O::TreasureSearch)) << "a built-in search seal stays";
    // Still the charm's line alone: the radar's turn logged nothing.
    EXPECT_EQ(logging.lines.size(), 1u);
}

}  // namespace
