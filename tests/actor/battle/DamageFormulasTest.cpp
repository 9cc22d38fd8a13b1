/*
 * Pins the numbers of the damage and hit formulas by scripting each random draw. A test builds
 * actors, joins them in a DamageContext, sets flags, seals, conditions or world switches, and
 * compares the result with a value worked out by hand. Hit rolls are tried on both sides of their
 * limit, so a chance that is off by one fails. Draws that are not queued take their lower bound,
 * which makes the remaining results exact.
 */
#include "actor/battle/DamageFormulas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleRolls.h"
#include "item/equipment/OtherItems.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"

namespace {

using C = eConditionType;
using O = eOrbType;

// A method that only carries the numbers the formulas read.
class NumbersOnly : public CAttackMethod {
public:
    int GetKind() const override { return 0; }
    bool Prepare() override { return true; }
    void Execute() override {}
};

// Every draw of the scripted generator is 0 unless a test queues others: NextFloat gives its lower
// bound and NextInt its lower bound.
class Formulas : public ActorTest {
protected:
    // The context holds plain pointers, so the actors and the method must outlive it. It also
    // means that a later change to an actor is seen without building a new context.
    DamageContext Context(CActor& attacker, CActor& target, const CAttackMethod* method = nullptr) {
        DamageContext context;
        context.attacker = &attacker;
        context.target = &target;
        context.method = method;
        return context;
    }
    // A player at level 1 with a weapon of attack value 100: base 50, one AttackBooster seal and a
    // correction of 98 counted half.
    std::unique_ptr<CActor> ArmedPlayer(IItemImpl** weapon = nullptr) {
        auto player = Make(0, eActorCategory::Player);
        IItemImpl& item = Give(*player, eItemCategory::Weapon);
        // The attack value is 50 + 98 / 2 + 1 = 100, the last 1 coming from the seal.
        SetStrength(item, 50, 98);
        SetSeals(item, {O::AttackBooster});
        player->EquipWeapon(&item, true);
        // The weapon is handed out for tests that change its seals after it is equipped.
        if (weapon != nullptr) {
            *weapon = &item;
        }
        return player;
    }
};

TEST_F(Formulas, ThrowsMissMoreOftenWithDistance) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    // The chances fit 95 - 2.5 * (distance - 2), cut to a whole number and held at 95 for shorter
    // throws: distance 3 gives 92.5, so 92, and distance 12 gives 70.
    const struct { int distance, chance; } cases[] = {{1, 95}, {2, 95}, {3, 92}, {12, 70}};
    for (const auto& c : cases) {
        enemy->MoveTo({1 + c.distance, 1});
        // A roll lands when the draw is below the chance: with 92, a draw of 91 hits and 92
        // misses.
        world.random.Queue({static_cast<std::uint32_t>(c.chance - 1), static_cast<std::uint32_t>(c.chance)});
        DamageContext context = Context(*player, *enemy);
        EXPECT_TRUE(CalcHitChance(context, AttackThrow)) << c.distance;
        EXPECT_FALSE(CalcHitChance(context, AttackThrow)) << c.distance;
    }
}

TEST_F(Formulas, AFloorWithoutMissesFailsEveryRoll) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    NumbersOnly method;
    DamageContext context = Context(*player, *enemy, &method);
    // With the switch off even kind 9 fails, although it lands without regard to chance otherwise,
    // so the switch has to be tested before the kind.
    world.missEnabled = false;
    for (int kind : {0, 2, 3, 4, 9}) {
        EXPECT_FALSE(CalcHitChance(context, kind)) << kind;
    }
    world.missEnabled = true;
    EXPECT_TRUE(CalcHitChance(context, 9)) << "kinds above 5 always land";
}

TEST_F(Formulas, SkillHitsUseTheMethodsChanceBelowAHundred) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    NumbersOnly method;
    // A method at 100 percent does not supply its own chance; 90 is used for it. From 99 downwards
    // the method's number counts as it stands, so 99 hits more often than 100.
    for (const auto& [percent, chance] : {std::pair{100, 90}, std::pair{99, 99}, std::pair{40, 40}}) {
        method.hitPercent = percent;
        DamageContext context = Context(*player, *enemy, &method);
        world.random.Queue({static_cast<std::uint32_t>(chance - 1), static_cast<std::uint32_t>(chance)});
        EXPECT_TRUE(CalcHitChance(context, AttackSkill)) << percent;
        EXPECT_FALSE(CalcHitChance(context, AttackSkill)) << percent;
    }
}

TEST_F(Formulas, LevelFactorsAndTheEnding) {
    auto enemy = Make(3, eActorCategory::Enemy);
    // The factor fits 2 * level + 3 up to level 4 and level + 7 from there on. Both give 11 at
    // level 4, and level 99 gives 106.
    for (const auto& [level, factor] :
         {std::pair{0, 3.0f}, std::pair{3, 9.0f}, std::pair{4, 11.0f}, std::pair{99, 106.0f}}) {
        enemy->GetStatus().level = static_cast<std::uint8_t>(level);
        EXPECT_EQ(GetLevelFactor(*enemy), factor) << level;
    }
    // The draw can tip the rounding: the same 1.49 becomes 1 with a draw of 7 and 2 with a draw of
    // 8.
    world.random.Queue({7, 8});
    EXPECT_EQ(FinishDamage(1.49f), 1);
    EXPECT_EQ(FinishDamage(1.49f), 2);
    // The queue is used up, so the draw is 0 and the rounding shows alone: ties go to the even
    // number, 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(FinishDamage(2.5f), 2);
    EXPECT_EQ(FinishDamage(3.5f), 4);
    // Converting a float outside the range of int is undefined in C++, so such values must be
    // clamped first, and a NaN has to become 0.
    EXPECT_EQ(FinishDamage(1e20f), INT_MAX) << "conversions saturate";
    EXPECT_EQ(RoundToInt(-1e20f), INT_MIN);
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(battle::HalveTimes(1000, 3), 125);
    EXPECT_EQ(battle::HalveTimes(1000, 31), 0);
    // Shifting an int by 200 would be undefined, so counts beyond its width need handling of their
    // own and must still give 0.
    EXPECT_EQ(battle::HalveTimes(1000, 200), 0);
}

// A player of attack value 100 and 8 power strikes at level 1: A = (100 + 13.5) × 5 / 32.
TEST_F(Formulas, MultipleAttackSealsShareTheStrike) {
    auto enemy = Make(3, eActorCategory::NonPlayer);
    NumbersOnly method;
    // Leaving the defence out makes the result depend on the attacker's side alone.
    method.flags = MethodIgnoresDefence;
    IItemImpl* weapon = nullptr;
    auto player = ArmedPlayer(&weapon);
    DamageContext plain = Context(*player, *enemy, &method);
    // 113.5 * 5 / 32 is about 17.73, which rounds to 18. The 5 agrees with the level factor 2 * 1
    // + 3.
    EXPECT_EQ(CalcDamage(plain, DamagePhysical), 18);
    // Two MultipleAttack seals: factor 4, a share of 1/4 + 0.1.
    SetSeals(*weapon, {O::AttackBooster, O::MultipleAttack, O::MultipleAttack});
    DamageContext shared = Context(*player, *enemy, &method);
    // The same 17.73 times the share of 0.35 is about 6.21, which rounds to 6.
    EXPECT_EQ(CalcDamage(shared, DamagePhysical), 6);
}

TEST_F(Formulas, OverHardTargetsTakeOneUnlessSilencedOrSlain) {
    auto player = ArmedPlayer();
    auto enemy = Make(3, eActorCategory::Enemy);
    // The stable states are bits of one mask, so the enumerator is a bit number and has to be
    // shifted.
    enemy->GetStatus().stable = 1u << eStableState::OverHard;
    NumbersOnly method;
    DamageContext context = Context(*player, *enemy, &method);
    EXPECT_EQ(CalcDamage(context, DamagePhysical), 1);
    EXPECT_EQ(CalcDamage(context, DamageSkill), 1);
    enemy->GetConditions().SetCondition(C::Silence, -1);
    // Silence lifts the limit, and the strike does well over 1 again although the OverHard bit is
    // still set.
    EXPECT_GT(CalcDamage(context, DamagePhysical), 2);
}

TEST_F(Formulas, FixedStrikesBlastsAndThrownItems) {
    auto player = ArmedPlayer();
    auto enemy = Make(3, eActorCategory::Enemy);
    auto partner = Make(0, eActorCategory::Friend);
    auto boss = Make(66, eActorCategory::Boss);
    DamageContext context = Context(*player, *enemy);
    // A strike of 1 can come out as 1 or 2 depending on the draw. The later strikes of 40 use the
    // default draw of 0 and keep their value.
    world.random.Queue({0, 9});
    EXPECT_EQ(CalcStrikeDamage(context, 1), 1);
    EXPECT_EQ(CalcStrikeDamage(context, 1), 2);
    EXPECT_EQ(CalcStrikeDamage(context, 40), 40);
    DamageContext onBoss = Context(*player, *boss);
    EXPECT_EQ(CalcStrikeDamage(onBoss, 40), 20) << "a Boss takes half";

    EXPECT_EQ(CalcDamage(context, DamageBlast), 30);
    DamageContext onPartner = Context(*player, *partner);
    EXPECT_EQ(CalcDamage(onPartner, DamageBlast), 99);
    // The race bit is added to those the boss already has, and the context made earlier sees it
    // through its pointer.
    boss->GetStatus().race |= 1u << eActorRace::ExtraBoss;
    EXPECT_EQ(CalcDamage(onBoss, DamageBlast), 0);

    IItemImpl& drug = ItemWorld::Make(eItemCategory::Drug, 0);
    context.item = &drug;
    EXPECT_EQ(CalcDamage(context, DamageThrown), 0);
    // The curse is what turns the thrown drug's 0 into 1.
    drug.SetFlags(ItemFlag::Cursed);
    EXPECT_EQ(CalcDamage(context, DamageThrown), 1);
    auto& money = dynamic_cast<Money&>(ItemWorld::Make(eItemCategory::Other, eOtherType::Money));
    money.SetAmount(1000);
    context.item = &money;
    // Thrown money does a tenth of its amount: 1000 gives 100.
    EXPECT_EQ(CalcDamage(context, DamageThrown), 100);

    enemy->GetConditions().SetCondition(C::Invincible, -1);
    EXPECT_EQ(CalcDamage(context, DamageStrike), 0);
}

TEST_F(Formulas, TheSkillRollAddsTwentyToThirtyEvenAgainstAnUntouchableTarget) {
    auto player = ArmedPlayer();
    auto enemy = Make(3, eActorCategory::Enemy);
    NumbersOnly method;
    // The roll takes just the method and the target, so the attacker has to be given to the method
    // first.
    method.Setup(player.get(), enemy.get(), nullptr);
    enemy->GetConditions().SetCondition(C::Invincible, -1);
    // An invincible target adds nothing, so the result is the bonus alone: its lower bound of 20
    // plus the draw of 10.
    world.random.Queue({10});
    EXPECT_EQ(CalcSkillDamageRoll(method, enemy.get()), 30);
    // Comparing the draw counter matters because a skipped draw would shift every later result of
    // the same random sequence.
    const int draws = world.random.draws;
    EXPECT_EQ(CalcSkillDamageRoll(method, nullptr), 20);
    EXPECT_EQ(world.random.draws, draws + 1) << "the bonus is drawn for a missing target too";

    enemy->GetConditions().RemoveCondition(C::Invincible);
    DamageContext context = Context(*player, *enemy, &method);
    const int skill = CalcSkillDamage(context);
    EXPECT_GT(skill, 0);
    // Both calls use draws of 0, so the roll is exactly the plain skill damage plus 20.
    EXPECT_EQ(CalcSkillDamageRoll(method, enemy.get()), skill + 20);
}

// With draws at their lower bound the attack roll can add nothing, but the defence roll adds at
// least 1.
TEST_F(Formulas, TheAdditionalRollsStartAtTheirOwnLowerBounds) {
    auto player = Make(0, eActorCategory::Player, 10);
    EXPECT_EQ(RollAdditionalAttack(*player), 0);
    EXPECT_EQ(RollAdditionalDefense(*player), 1);
}

TEST_F(Formulas, TheAttackersFactorFollowsFullnessAndPlace) {
    auto player = Make(0, eActorCategory::Player);
    auto enemy = Make(3, eActorCategory::Enemy);
    const struct {
        int fullness;
        float factor;
    } cases[] = {{200, 2.0f}, {199, 1.25f}, {150, 1.125f}, {100, 1.0f},
                 {26, 0.75f}, {25, 0.5f},   {1, 0.5f},     {0, 1.25f}};
    for (const auto& c : cases) {
        player->GetStatus().maxFullness = 200;
        player->GetStatus().fullness = static_cast<std::uint16_t>(c.fullness);
        EXPECT_EQ(CalcAttackerFactor(*player, *enemy), c.factor) << c.fullness;
    }
    // Half full gives a factor of 1, so what remains is the effect of the place.
    player->GetStatus().fullness = 100;
    world.corridors.insert({1, 1});
    EXPECT_FLOAT_EQ(CalcAttackerFactor(*player, *enemy), 0.9f);
    world.stairs.insert({1, 1});
    // The cell is still a corridor, but the stairs replace that factor: multiplying both would
    // give 0.45.
    EXPECT_FLOAT_EQ(CalcAttackerFactor(*player, *enemy), 0.5f);
}

TEST_F(Formulas, CrowdsRaiseThePermilleBonus) {
    auto player = Make(0, eActorCategory::Player);
    std::vector<std::unique_ptr<CActor>> enemies;
    for (const TaPoint cell : {TaPoint{0, 0}, TaPoint{2, 2}, TaPoint{1, 0}}) {
        enemies.push_back(Make(3, eActorCategory::Enemy));
        enemies.back()->MoveTo(cell);
        // The world holds plain pointers for the neighbour search, while the vector keeps
        // ownership.
        world.actors.push_back(enemies.back().get());
    }
    auto neutral = Make(3, eActorCategory::NonPlayer);
    neutral->MoveTo({0, 1});
    world.actors.push_back(neutral.get());
    // Two of the three enemies stand diagonally from the player at {1, 1} and count too. The
    // neutral actor beside it does not.
    EXPECT_EQ(CountAdjacentOpponents(*player), 3);
    EXPECT_EQ(CalcPermilleBonus(*player, *enemies[0]), 1250);
    EXPECT_EQ(CountAdjacentOpponents(*neutral), 0);
}

}  // namespace
