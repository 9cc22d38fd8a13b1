/*
 * Tests the healing drugs, the antidote, the side effects of drinking and the level change rules.
 * Most tests are tables: a row sets an actor's status, uses or throws a new drug, and compares the
 * status and the log afterwards. The player, map and log mark are shared between the rows of a
 * test, so a loop has to reset whatever its next row would otherwise inherit. Deaths are read from
 * turns, and level changes from a recorder that only notes the requests and leaves the actor's
 * level alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConsumableFixture.h"
#include "rules/items/drug/DrugImpl.h"
#include "script/enums/OrbType.h"

namespace {

using D = eDrugType;
using O = eOrbType;

using DrugTest = ConsumableTest;

TEST_F(DrugTest, EveryKindCarriesItsAttackId) {
    const std::vector<std::pair<int, int>> cases = {{D::GreenTea, 209},      {D::DetonatingPowder, 226},
                                                    {D::Konowata, -1},       {D::Sake, 227},
                                                    {D::DangerousDrug, 232}, {D::WindlowRocket, -1}};
    for (const auto& [kind, id] : cases) {
        auto* drug = dynamic_cast<CDrugImpl*>(&Drug(kind));
        // A kind that isn't built as a CDrugImpl gives null from the pointer cast and is passed
        // over.
        if (drug != nullptr) {
            EXPECT_EQ(drug->AttackId(), id) << kind;
        }
    }
    // The reference cast throws instead of giving null, so the elixir must be a CDrugImpl for the
    // test to pass.
    EXPECT_EQ(dynamic_cast<CDrugImpl&>(Drug(D::ElixirOfZanderhof)).AttackId(), 231);
}

// Starting and expected hit points of one treatment. The category also picks the route: the player
// drinks, anyone else is hit by a throw. The line must appear exactly once.
struct HealCase {
    int kind;
    int category;
    int hp, max;
    std::vector<int> seals;
    int hpAfter, maxAfter;
    const char8_t* line;
};

// The healing drugs below and at full hit points, drunk by the player or thrown at a partner.
TEST_F(DrugTest, HealingDrugsHealOrRaiseTheMaximum) {
    // At full hit points a tea raises the maximum, otherwise it heals. With DevotedTeaDrinker it
    // heals completely: Green Tea takes 10 of 80 to 80, a gain of 70. Dokudami first lifts the
    // maximum to 85 and then fills it, a gain of 75.
    const std::vector<HealCase> cases = {
        {D::GreenTea, eActorCategory::Player, 50, 100, {}, 70, 100, u8"ＨＰが20回復した！"},
        // Only 5 below the maximum: the line still names the nominal 20.
        {D::GreenTea, eActorCategory::Player, 95, 100, {}, 100, 100, u8"ＨＰが20回復した！"},
        {D::GreenTea, eActorCategory::Player, 100, 100, {}, 101, 101, u8"ＨＰの最大値が1あがった！"},
        {D::Gyokuro, eActorCategory::Player, 100, 100, {}, 103, 103, u8"ＨＰの最大値が3あがった！"},
        {D::ElixirOfZanderhof,
         eActorCategory::Player,
         100,
         100,
         {},
         110,
         110,
         u8"ＨＰの最大値が10あがった！"},
        {D::ElixirOfZanderhof, eActorCategory::Player, 3, 100, {}, 100, 100, u8"ＨＰが97回復した！"},
        {D::Dokudami, eActorCategory::Player, 50, 100, {}, 50, 105, u8"ＨＰの最大値が5あがった！"},
        {D::GreenTea, eActorCategory::Friend, 10, 80, {O::DevotedTeaDrinker}, 80, 80, u8"ＨＰが70回復した！"},
        {D::GreenTea, eActorCategory::Friend, 10, 80, {}, 30, 80, u8"ＨＰが20回復した！"},
        {D::Dokudami, eActorCategory::Friend, 10, 80, {O::DevotedTeaDrinker}, 85, 85, u8"ＨＰが75回復した！"},
    };
    for (const HealCase& c : cases) {
        CActor* target = c.category == eActorCategory::Player ? player : Place(0, c.category, {3, 1});
        if (!c.seals.empty()) {
            Wear(*target, c.seals);
        }
        // Comes after Wear and writes the maximum directly, so that the row starts from exactly
        // its own numbers whatever the amulet does to them.
        SetHitpoints(*target, c.hp, c.max);
        if (target == player) {
            UseItem(Drug(c.kind), *target);
        } else {
            Hit(Drug(c.kind), player, *target);
        }
        EXPECT_EQ(target->GetStatus().hitPoints, c.hpAfter) << c.kind << " at " << c.hp;
        EXPECT_EQ(target->GetStatus().maxHitPoints, c.maxAfter) << c.kind << " at " << c.hp;
        EXPECT_EQ(Lines(c.line), 1) << c.kind << " at " << c.hp;
        if (target != player) {
            // A partner is listed in the party as well as on the map. Both entries must go before
            // the next row places a new one on the same cell.
            map->MutableParty().clear();
            map->RemoveObject(*target);
        }
        // Consecutive rows can expect the same text, such as the first two with their 20 points;
        // without a new mark the second would count two lines.
        MarkLog();
    }
}

TEST_F(DrugTest, TeasWoundASpiritInsteadOfHealingIt) {
    for (int kind : {D::GreenTea, D::Gyokuro}) {
        CActor* spirit = Place(3, eActorCategory::Enemy, {3, 1});
        // Sets the race bit that makes the teas harmful, keeping the other bits. Starting at 20 of
        // 30 leaves room both ways, so healing by mistake would show as well.
        spirit->GetStatus().race |= 1U << 2;
        SetHitpoints(*spirit, 20, 30);
        Hit(Drug(kind), player, *spirit);
        EXPECT_LT(spirit->GetStatus().hitPoints, 20) << kind;
        EXPECT_EQ(spirit->GetStatus().maxHitPoints, 30) << kind;
        // Frees the cell for the spirit of the next tea.
        map->RemoveObject(*spirit);
    }
}

TEST_F(DrugTest, TheAntidoteDestroysOrWeakensAPoisonCreature) {
    CActor* young = Place(31, eActorCategory::Enemy, {3, 1});
    Hit(Drug(D::Antidote), player, *young);
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].victim, young);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 212);
    EXPECT_EQ(Lines(u8"は消毒された！"), 1);

    CActor* old = Place(31, eActorCategory::Enemy, {4, 1});
    // At level 8 the same kind of creature survives: instead of a death, the antidote asks for 20
    // levels less and empties its action points.
    old->GetStatus().level = 8;
    old->SetActionPoints(100);
    Hit(Drug(D::Antidote), player, *old);
    // The one death is still that of the young creature, since the list isn't cleared between the
    // two throws.
    EXPECT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(levels.actors, std::vector<CActor*>{old});
    EXPECT_EQ(levels.changes, std::vector<std::int64_t>{-20});
    EXPECT_EQ(old->GetActionPoints(), 0);
    EXPECT_EQ(Lines(u8"は毒気が抜けた！"), 1);
}

TEST_F(DrugTest, OnlyTheElixirDestroysABossPoisonCreature) {
    CActor* boss = Place(66, eActorCategory::Boss, {3, 1});
    // Lowered so that the antidote's effect on a boss is visible: it restores the power to its
    // maximum and doesn't kill.
    boss->GetStatus().basePower = 2;
    Hit(Drug(D::Antidote), player, *boss);
    EXPECT_TRUE(turns->GetDeaths().empty());
    EXPECT_EQ(boss->GetStatus().basePower, boss->GetStatus().baseMaxPower);

    Hit(Drug(D::ElixirOfZanderhof), player, *boss);
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 231);
}

TEST_F(DrugTest, ThePlayerAloneGainsFullnessFromADrink) {
    // A drink gives 5, or 15 with Edacity. From 98 the sum of 103 is cut to 100, but a fullness of
    // 120 that already exceeds the maximum is left as it is.
    const std::vector<std::tuple<int, int, bool, int>> cases = {// fullness, maximum, Edacity, fullness after
                                                                {50, 100, false, 55},
                                                                {50, 100, true, 65},
                                                                {98, 100, false, 100},
                                                                {120, 100, false, 120}};
    for (const auto& [fullness, maximum, edacity, after] : cases) {
        player->GetStatus().maxFullness = static_cast<std::uint16_t>(maximum);
        player->GetStatus().fullness = static_cast<std::uint16_t>(fullness);
        // Takes off the Edacity amulet of an earlier row, which would otherwise turn the following
        // gains of 5 into 15.
        player->UnequipAmulet(true);
        if (edacity) {
            Wear(*player, {O::Edacity});
        }
        UseItem(Drug(D::Dokudami), *player);
        EXPECT_EQ(player->GetStatus().fullness, after) << fullness << (edacity ? " with Edacity" : "");
    }
    CActor* partner = Place(0, eActorCategory::Friend, {3, 1});
    const int before = partner->GetStatus().fullness;
    partner->GetStatus().fullness = 50;
    UseItem(Drug(D::GreenTea), *partner);
    EXPECT_EQ(partner->GetStatus().fullness, 50);
    (void)before;
}

// One WideRange seal reaches the 8 cells around the player; two reach the whole room.
TEST_F(DrugTest, WideRangeSharesTheTeaWithPartners) {
    // From the player at (2, 1), the cell (3, 2) is a diagonal neighbour, while (5, 1) lies three
    // cells away in the same room. One seal therefore reaches the first partner and two reach
    // both.
    CActor* beside = Place(0, eActorCategory::Friend, {3, 2});
    CActor* across = Place(0, eActorCategory::Friend, {5, 1});
    for (const auto& [seals, besideAfter, acrossAfter] : std::vector<std::tuple<std::vector<int>, int, int>>{
             {{}, 10, 10}, {{O::WideRange}, 30, 10}, {{O::WideRange, O::WideRange}, 30, 30}}) {
        player->UnequipAmulet(true);
        if (!seals.empty()) {
            Wear(*player, seals);
        }
        // Both partners go back to 10 in each round, so 30 means healed by this drink and 10 means
        // out of reach.
        SetHitpoints(*beside, 10, 100);
        SetHitpoints(*across, 10, 100);
        MarkLog();
        UseItem(Drug(D::GreenTea), *player);
        EXPECT_EQ(beside->GetStatus().hitPoints, besideAfter) << seals.size();
        EXPECT_EQ(across->GetStatus().hitPoints, acrossAfter) << seals.size();
        // The line is written once per drink, even when two seals are at work.
        EXPECT_EQ(Lines(u8"広域印の効果が発動した！"), seals.empty() ? 0 : 1);
    }
}

TEST_F(DrugTest, TheSealsLineShowsEvenWithNoPartnerNear) {
    Wear(*player, {O::WideRange});
    UseItem(Drug(D::Antidote), *player);
    EXPECT_EQ(Lines(u8"広域印の効果が発動した！"), 1);
}

// Seen, the change waits for the picture; unseen (neither target nor thrower), it is made at once.
TEST_F(DrugTest, AnUnseenDrinkChangesAtOnceAndLogsStraightAway) {
    CActor* seen = Place(0, eActorCategory::Friend, {3, 1});
    SetHitpoints(*seen, 10, 100);
    // The heal is queued but not played, so the hit points must still be 10 on the next line.
    Hit(Drug(D::GreenTea), player, *seen, false);
    EXPECT_EQ(seen->GetStatus().hitPoints, 10);
    Play();
    EXPECT_EQ(seen->GetStatus().hitPoints, 30);

    // With the floor dimmed, the target and the thrower in the other room are both out of the
    // player's sight.
    map->SetDimness(true);
    CActor* far = Place(3, eActorCategory::Enemy, {8, 1});
    CActor* farThrower = Place(3, eActorCategory::Enemy, {9, 2});
    SetHitpoints(*far, 10, 30);
    // This controller is never armed or updated. A heal from 10 to 30 can therefore only have been
    // made inside OnThrownHit itself.
    CCommandController unseen;
    ControllerItemCommands adapter(unseen);
    Drug(D::GreenTea).OnThrownHit(adapter, farThrower, far, 0);
    EXPECT_EQ(far->GetStatus().hitPoints, 30);
    // Two lines, because the log wasn't marked in between: one from the partner seen earlier and
    // one from the unseen enemy.
    EXPECT_EQ(Lines(u8"ＨＰが20回復した！"), 2);
}

TEST_F(DrugTest, LevelChangesFollowTheActorsSide) {
    struct Case {
        int category, level, rank;
        std::uint32_t experience;
        bool raise;
        std::int64_t change;
    };
    // The player's change is in experience: from 60, raising adds 15 to reach 75, and lowering
    // takes 11 to reach 49, one below 50. An enemy's change is in levels, 20 either way, with
    // nothing to lose at level 1. A boss isn't changed.
    const std::vector<Case> cases = {
        {eActorCategory::Player, 5, 0, 60, true, 75 - 60},
        {eActorCategory::Player, 5, 0, 60, false, 50 - 60 - 1},
        {eActorCategory::Enemy, 95, 0, 0, true, 20},
        {eActorCategory::Enemy, 8, 0, 0, false, -20},
        {eActorCategory::Enemy, 1, 0, 0, false, 0},
        // A ranked enemy at its last rank goes on at level 20.
        {eActorCategory::Enemy, 0, 0, 0, true, 19},
        {eActorCategory::Boss, 5, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        CActor* actor = Place(3, c.category, {4, 2});
        actor->GetStatus().level = static_cast<std::uint8_t>(c.level);
        actor->GetStatus().rank = static_cast<std::uint8_t>(c.rank);
        actor->GetStatus().experience = c.experience;
        // Cleared per row, so that the first entry, if there is one, belongs to this actor.
        levels.changes.clear();
        c.raise ? RaiseLevel(*actor) : LowerLevel(*actor);
        // No request at all reads as 0, which is how the rows for the boss and the level 1 enemy
        // pass.
        const std::int64_t change = levels.changes.empty() ? 0 : levels.changes[0];
        EXPECT_EQ(change, c.change) << c.category << " at " << c.level;
        if (c.category == eActorCategory::Enemy && c.level == 0) {
            // The ranked enemy is first put on level 1, and the requested 19 then leads to 1 + 19
            // = 20.
            EXPECT_EQ(actor->GetStatus().level, 1);
        }
        map->RemoveObject(*actor);
    }
}

TEST_F(DrugTest, AnUnknownDrugHidesItsReadingAndDescription) {
    IItemImpl& tea = Drug(D::GreenTea);
    tea.SetFlags(ItemFlag::Unidentified);
    // Item texts are converted from Shift-JIS before being compared with UTF-8 literals. The
    // reading must match completely, the description only has to contain the phrase.
    EXPECT_EQ(platform::SjisToUtf8(tea.GetReading()), Utf8(u8"【？？？】"));
    EXPECT_NE(platform::SjisToUtf8(tea.GetDescription()).find(Utf8(u8"鑑定されていない")), std::string::npos);
}

}  // namespace
