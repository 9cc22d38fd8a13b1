// What each kind does to the actor it reaches: the condition it gives and for how long, the level
// it moves, the cure, the strike, the throw, the swap, the chance outcomes, the copied sheets and the
// erased seals.
#include <gtest/gtest.h>

#include <vector>

#include "TagFixture.h"
#include "actor/condition/ConditionController.h"
#include "rules/items/tag/ItemTags.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;
using T = eTagType;

class TagKinds : public TagTest {
protected:
    void SetUp() override {
        TagTest::SetUp();
        // Type 3 has a single rank and no tag of its own; the LevelUp and White tests rely on
        // both.
        enemy = Place(3, eActorCategory::Enemy, {4, 1});
    }
    // Reads the Indefinite flag, which the tests expect in place of a counted duration when a
    // thrown tag slows an enemy or speeds it up.
    static bool FloorLong(const CActor& actor, int condition) {
        return (Slot(actor, condition).flags & ConditionSlot::Indefinite) != 0;
    }

    CActor* enemy = nullptr;
};

TEST_F(TagKinds, ConditionTagsGiveTheirConditionForTheirDuration) {
    struct Case {
        int kind;
        int sheets;
        int condition;
        int duration;  // −1: the condition's own
        bool floorLong;
    };
    const std::vector<Case> cases = {
        {T::DecelerateTag, 3, C::Slow, -1, true},  {T::FreezeTag, 2, C::Freeze, 60, false},
        {T::MimicTag, 2, C::Scapegoat, 40, false}, {T::PowerlessTag, 3, C::Weaken, 15, false},
        {T::SoftenTag, 1, C::Soften, 5, false},    {T::AccelerateTag, 4, C::Quick, -1, true},
        {T::SilenceTag, 2, C::Silence, -1, false}, {T::ReviveTag, 1, C::Revival, -1, false},
    };
    for (const Case& c : cases) {
        // One enemy serves the whole table, so the last case's condition is removed before the
        // next throw; left in place, it could affect the next result.
        enemy->GetConditions().ClearAll();
        ThrowTag(Tag(c.kind, c.sheets), player, *enemy);
        ASSERT_TRUE(enemy->HasCondition(c.condition)) << "kind " << c.kind;
        // A duration of −1 skips the exact check. Silence and Revival are therefore tested for
        // presence alone, Slow and Quick must also be indefinite, and a counted case such as
        // Freeze with two sheets must show exactly 60 with the flag clear.
        if (c.duration >= 0) {
            EXPECT_EQ(Slot(*enemy, c.condition).duration, c.duration) << "kind " << c.kind;
            EXPECT_FALSE(FloorLong(*enemy, c.condition)) << "kind " << c.kind;
        }
        if (c.floorLong) {
            EXPECT_TRUE(FloorLong(*enemy, c.condition)) << "kind " << c.kind;
        }
    }
}

TEST_F(TagKinds, SpeedAndSlownessLastByTheSheetsOnThePlayersSide) {
    ThrowTag(Tag(T::AccelerateTag, 4), nullptr, *player);
    ASSERT_TRUE(player->HasCondition(C::Quick));
    // No random number is queued here, so the test accepts a range: 2 to 3 for a sheet, which for
    // four sheets is 4 × 2 = 8 up to 4 × 3 = 12.
    EXPECT_GE(Slot(*player, C::Quick).duration, 8);
    EXPECT_LE(Slot(*player, C::Quick).duration, 12);
    EXPECT_FALSE(FloorLong(*player, C::Quick));

    // A Friend falls under the same rule as the player: three Decelerate sheets slow an enemy
    // indefinitely, but give the partner a counted 60.
    CActor* partner = Place(0, eActorCategory::Friend, {5, 2});
    ThrowTag(Tag(T::DecelerateTag, 3), player, *partner);
    ASSERT_TRUE(partner->HasCondition(C::Slow));
    EXPECT_EQ(Slot(*partner, C::Slow).duration, 60);
    EXPECT_FALSE(FloorLong(*partner, C::Slow));
}

TEST_F(TagKinds, AStuckSpeedTagWaitsForAnyoneButThePlayer) {
    CTagImpl& tag = Tag(T::AccelerateTag, 1);
    // The refused step must leave the sheet usable, because the partner steps on this same tag
    // next.
    EXPECT_FALSE(StepOn(tag, *player));
    EXPECT_FALSE(player->HasCondition(C::Quick));
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    EXPECT_TRUE(StepOn(tag, *partner));
    ASSERT_TRUE(partner->HasCondition(C::Quick));
    // A single sheet keeps the rate of the thrown ones, 2 to 3 for a sheet.
    EXPECT_GE(Slot(*partner, C::Quick).duration, 2);
    EXPECT_LE(Slot(*partner, C::Quick).duration, 3);
}

// The amount is kept in the slot's value: 50 for two sheets, 0 for one. The single sheet goes to a
// second enemy, so the 50 already stored on the first cannot affect the result.
TEST_F(TagKinds, TwoGrudgeSheetsPassOnHalfTheDamageOneLeavesTheShare) {
    ThrowTag(Tag(T::CounterGrudgeTag, 2), player, *enemy);
    ASSERT_TRUE(enemy->HasCondition(C::CounterGrudge));
    EXPECT_EQ(Slot(*enemy, C::CounterGrudge).value, 50);
    CActor* other = Place(3, eActorCategory::Enemy, {5, 1});
    ThrowTag(Tag(T::CounterGrudgeTag, 1), player, *other);
    ASSERT_TRUE(other->HasCondition(C::CounterGrudge));
    EXPECT_EQ(Slot(*other, C::CounterGrudge).value, 0);
}

TEST_F(TagKinds, ReviveAndTheOldBanknoteLeaveThePlayerAsItIs) {
    ThrowTag(Tag(T::ReviveTag, 1), nullptr, *player);
    EXPECT_FALSE(player->HasCondition(C::Revival));
    ThrowTag(Tag(T::OldBanknote, 3), player, *enemy);
    // The list of live conditions must be empty, which rules out any condition at all and not just
    // one named type.
    EXPECT_TRUE(enemy->GetConditions().GetLive().empty());
}

TEST_F(TagKinds, LevelUpClimbsRanksThenLevelsAndLeavesTheParty) {
    // The single-rank enemy stands at its last rank: a floor sheet makes it level 15, two thrown
    // sheets level 10.
    enemy->GetStatus().level = 0;
    EXPECT_TRUE(StepOn(Tag(T::LevelUpTag), *enemy));
    EXPECT_EQ(enemy->GetStatus().level, 1);
    CActor* other = Place(3, eActorCategory::Enemy, {5, 1});
    other->GetStatus().level = 0;
    ThrowTag(Tag(T::LevelUpTag, 2), player, *other);
    EXPECT_EQ(other->GetStatus().level, 1);
    // The status level itself moves from 0 to 1, the enemy's last rank, and the remainder is
    // recorded as a level change: 1 + 14 = 15 for the floor sheet and 1 + 9 = 10 for the two
    // thrown ones.
    EXPECT_EQ(levels.changes, (std::vector<std::int64_t>{14, 9}));

    levels.changes.clear();
    CActor* ranked = Place(kRankedEnemy, eActorCategory::Enemy, {5, 2});
    ranked->GetStatus().level = 0;
    // Five sheets are recorded as one change of 5, and the status level is not touched directly as
    // it was for the single-rank enemy.
    ThrowTag(Tag(T::LevelUpTag, 5), player, *ranked);
    EXPECT_EQ(ranked->GetStatus().level, 0) << "a ranked enemy climbs ranks";
    EXPECT_EQ(levels.changes, std::vector<std::int64_t>{5});

    levels.changes.clear();
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    EXPECT_FALSE(StepOn(Tag(T::LevelUpTag), *player));
    EXPECT_FALSE(StepOn(Tag(T::LevelUpTag), *partner));
    // At level 99 the step still succeeds but records no change. The final check on the empty list
    // thus covers the player, the partner and this enemy together.
    enemy->GetStatus().level = 99;
    EXPECT_TRUE(StepOn(Tag(T::LevelUpTag), *enemy));
    EXPECT_TRUE(levels.changes.empty());
}

// The new kind is drawn by weight among the floor's enemy rows; the run's eradicated type and rows of
// no or negative weight are never drawn, and a floor without another kind leaves the enemy as it is.
TEST_F(TagKinds, MetamorphoseTurnsAnEnemyIntoAnotherKindOfTheFloorAndThePlayerIntoAMochel) {
    struct Case {
        std::vector<FloorEnemyRow> rows;
        int expected;
    };
    consumables.barred = kRankedEnemy;
    // In the first case the barred type has the largest weight, 100, and type 31 a negative one,
    // so the weight of 3 is the sole candidate whatever number is drawn. The second case sets that
    // weight to 0, which leaves no candidate, just like the empty list, and the type must stay 3.
    const std::vector<Case> cases = {
        {{{kRankedEnemy, 0, 3, 100}, {31, 0, 3, -4}, {kSpeedyEnemy, 0, 3, 3}}, kSpeedyEnemy},
        {{{kRankedEnemy, 0, 3, 100}, {31, 0, 3, -4}, {kSpeedyEnemy, 0, 3, 0}}, 3},
        {{}, 3},
    };
    int x = 1;
    for (const Case& c : cases) {
        // Each case gets a fresh enemy on its own cell, (1, 2), (2, 2) and (3, 2), so an enemy
        // that has already changed is not thrown at again.
        CActor* changing = Place(3, eActorCategory::Enemy, {x++, 2});
        consumables.enemies = c.rows;
        MarkLog();
        ThrowTag(Tag(T::MetamorphoseTag), player, *changing);
        EXPECT_EQ(changing->GetStatus().type, c.expected) << c.rows.size();
        // The log is marked before each throw, so one line is expected for a change and none when
        // the enemy stays as it was.
        EXPECT_EQ(Lines(u8"は変異した！"), c.expected != 3 ? 1 : 0) << c.rows.size();
    }
    ThrowTag(Tag(T::MetamorphoseTag, 2), nullptr, *player);
    ASSERT_TRUE(player->HasCondition(C::Mochel));
    EXPECT_EQ(Slot(*player, C::Mochel).duration, 30);
}

// The loss is recorded as a difference in experience. From level 6 with 80 the player falls to
// level 4, which ends at 50, so the change is 49 − 80 = −31. Level 2 has just one level to lose
// and stops at level 1, which ends at 5, so the change is 4 − 10 = −6.
TEST_F(TagKinds, LevelDownTakesThePlayerTwoLevelsToJustBelowTheNext) {
    struct Case {
        int level;
        int experience;
        std::int64_t change;
    };
    // Level 4 ends at 50 experience, level 1 at 5.
    for (const Case& c : std::vector<Case>{{6, 80, 49 - 80}, {2, 10, 4 - 10}}) {
        levels.changes.clear();
        player->GetStatus().level = static_cast<std::uint8_t>(c.level);
        player->GetStatus().experience = static_cast<std::uint32_t>(c.experience);
        EXPECT_TRUE(StepOn(Tag(T::LevelDownTag), *player));
        EXPECT_EQ(levels.changes, std::vector<std::int64_t>{c.change}) << "level " << c.level;
    }
    levels.changes.clear();
    player->EquipShield(&Give(*player, eItemCategory::Shield), true);
    // Level 6 lost two levels in the first case above, so the empty list of changes here is due to
    // the seal on the worn shield.
    player->Shield()->AppendSeal(eOrbType::AntiLeveldown);
    player->GetStatus().level = 6;
    EXPECT_TRUE(StepOn(Tag(T::LevelDownTag), *player)) << "the sheet is spent";
    EXPECT_TRUE(levels.changes.empty()) << "the seal protects";
}

TEST_F(TagKinds, TheRemedyDestroysAPoisonCreatureAndCuresOthers) {
    CActor* pollika = Place(31, eActorCategory::Enemy, {5, 1});
    MarkLog();
    ThrowTag(Tag(T::UniversalRemedyTag), player, *pollika);
    EXPECT_EQ(pollika->GetStatus().hitPoints, 0);
    EXPECT_EQ(Lines(u8"を殺菌処理した！"), 1);

    // Lowered power gives the remedy something to cure. The first step restores it to the maximum,
    // and that is why the second step is refused.
    player->GetStatus().power = 3;
    EXPECT_TRUE(StepOn(Tag(T::UniversalRemedyTag), *player));
    EXPECT_EQ(player->GetStatus().power, player->GetStatus().maxPower);
    EXPECT_FALSE(StepOn(Tag(T::UniversalRemedyTag), *player)) << "nothing left to cure: the sheet stays";
}

TEST_F(TagKinds, ThunderStrikesHarderWithBaguaOnTheAmulet) {
    // Returns the damage of one throw. The target starts at 999 of 999 hit points, so the
    // difference is not cut short by a target that runs out of them.
    const auto strike = [this](CActor& target) {
        target.GetStatus().hitPoints = target.GetStatus().maxHitPoints = 999;
        ThrowTag(Tag(T::ThunderBoltTag, 2), player, target);
        return 999 - target.GetStatus().hitPoints;
    };
    const int plain = strike(*enemy);
    Wear(*player, {eOrbType::Bagua});
    // A fresh enemy of the same type keeps effects of the first strike out of the comparison. The
    // test asks for more damage than without the seal, not for an exact factor.
    CActor* other = Place(3, eActorCategory::Enemy, {5, 1});
    const int doubled = strike(*other);
    EXPECT_GT(plain, 0);
    EXPECT_GT(doubled, plain);
}

TEST_F(TagKinds, BlowOutHurlsTenCellsASheetUnlessTheShieldIsHeavy) {
    player->GetStatus().facing = eDirectionType::East;
    ThrowTag(Tag(T::BlowOutTag, 3), player, *enemy);
    ASSERT_EQ(consumables.blown.size(), 1U);
    EXPECT_EQ(consumables.blown[0].distance, 30);
    EXPECT_EQ(consumables.blown[0].power, 30);
    EXPECT_EQ(consumables.blown[0].direction, eDirectionType::East);

    // The recorder keeps the first throw. A size still at 1 means the Heavy seal stopped the
    // second throw, and 2 at the end means the third went through with the same shield on.
    enemy->EquipShield(&Give(*enemy, eItemCategory::Shield), true);
    enemy->Shield()->AppendSeal(eOrbType::Heavy);
    ThrowTag(Tag(T::BlowOutTag, 1), player, *enemy);
    EXPECT_EQ(consumables.blown.size(), 1U);
    enemy->GetConditions().SetCondition(C::Mochel, 5);
    ThrowTag(Tag(T::BlowOutTag, 1), player, *enemy);
    EXPECT_EQ(consumables.blown.size(), 2U) << "Mochel takes the weight away";
}

TEST_F(TagKinds, ReplaceSwapsUserAndTargetStillOnTheMap) {
    ThrowTag(Tag(T::ReplaceTag), player, *enemy);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{4, 1}));
    EXPECT_EQ(enemy->GetCellPosition(), (TaPoint{2, 1}));

    commands.Clear();
    ControllerItemCommands adapter(commands);
    // The hit queues the swap and Play carries it out. Removing the enemy in between tests that
    // the swap checks the map when it runs, not when it is queued; the player stays at (4, 1),
    // where the first swap put it.
    Tag(T::ReplaceTag).OnThrownHit(adapter, player, enemy, 0);
    map->RemoveObject(*enemy);
    Play();
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{4, 1})) << "the target left the map first";
}

TEST_F(TagKinds, MagicalSheetsDrawTheirOutcomesInTurn) {
    // Three sheets use three numbers: 5 gives Slow, 60 Confusion and 75 Drunk.
    world.random.Queue({5, 60, 75});
    ThrowTag(Tag(T::MagicalTag, 3), player, *enemy);
    EXPECT_TRUE(enemy->HasCondition(C::Slow));
    EXPECT_TRUE(enemy->HasCondition(C::Confusion));
    EXPECT_TRUE(enemy->HasCondition(C::Drunk));

    CActor* other = Place(3, eActorCategory::Enemy, {5, 1});
    // The 30 warps the target on the first sheet. The 5 behind it gave Slow above, so a missing
    // Slow shows that the second sheet was not applied.
    world.random.Queue({30, 5});
    ThrowTag(Tag(T::MagicalTag, 3), player, *other);
    EXPECT_EQ(consumables.warped, std::vector<CActor*>{other});
    EXPECT_FALSE(other->HasCondition(C::Slow)) << "a warp ends the series";
}

TEST_F(TagKinds, ItemDropShakesOutItemsOnceAndNeverAnotherItemDropTag) {
    ItemSpawnRow row;
    row.weight = 1;
    row.category = eItemCategory::Drug;
    row.kind = eDrugType::GreenTea;
    // A table with one row makes the outcome certain without queuing any numbers.
    world.dropTables[SpawnItems] = {row};
    ThrowTag(Tag(T::ItemDropTag, 3), player, *enemy);
    EXPECT_EQ(consumables.drops.size(), 3U) << "three sheets drop three items at its feet";
    ThrowTag(Tag(T::ItemDropTag, 3), player, *enemy);
    EXPECT_EQ(consumables.drops.size(), 3U) << "shaken once already";

    row.category = eItemCategory::Tag;
    row.kind = T::ItemDropTag;
    // The sole row is now the kind that must not be dropped, so no try can succeed. The number of
    // tries has to be bounded, or this call would not return.
    world.dropTables[SpawnItems] = {row};
    EXPECT_EQ(CItemDropTag::CreateDropItem(10, *Place(3, eActorCategory::Enemy, {5, 1})), nullptr)
        << "a few tries, then none";
}

TEST_F(TagKinds, WhiteCopiesItsSheetsOntoATagAndIsSpent) {
    CTagImpl& white = Tag(T::WhiteTag, 4);
    CTagImpl& freeze = Tag(T::FreezeTag, 2);
    commands.Clear();
    ControllerItemCommands adapter(commands);
    // The target here is another item, not an actor. The sheets are added to those already there,
    // 2 + 4 = 6, and the White tag is left with none.
    white.Use(adapter, player, &freeze, 0);
    Play();
    EXPECT_EQ(freeze.Charges(), 6);
    EXPECT_EQ(white.Charges(), 0);

    CTagImpl& wasted = Tag(T::WhiteTag, 2);
    commands.Clear();
    // A weapon cannot take sheets, yet the White tag is used up all the same.
    wasted.Use(adapter, player, &Item(eItemCategory::Weapon, 0), 0);
    Play();
    EXPECT_EQ(wasted.Charges(), 0);
}

TEST_F(TagKinds, AThrownWhiteTagSticksToItsCharacterAsItsOwnTag) {
    CActor* speedy = Place(kSpeedyEnemy, eActorCategory::Enemy, {5, 1});
    ThrowTag(Tag(T::WhiteTag, 4), player, *speedy);
    // The size is asserted first because reading element 0 of an empty bag is undefined.
    ASSERT_EQ(speedy->Inventory().Items().size(), 1U);
    CTagImpl* stuck = AsTag(speedy->Inventory().Items()[0]);
    ASSERT_NE(stuck, nullptr);
    // The kind has changed from White to the character's own tag, while the four sheets carry
    // over.
    EXPECT_EQ(stuck->Kind(), T::AccelerateTag);
    EXPECT_EQ(stuck->Charges(), 4);
    ThrowTag(Tag(T::WhiteTag, 4), player, *enemy);
    EXPECT_TRUE(enemy->Inventory().Items().empty()) << "an actor without an own tag";
}

TEST_F(TagKinds, WhiteBecomesTheOwnTagOfTheCharacterItHits) {
    EXPECT_EQ(CWhiteTag::KindFor(eActorType::Minte), T::AccelerateTag);
    EXPECT_EQ(CWhiteTag::KindFor(eActorType::Wrenna), T::ThunderBoltTag);
    // The result −1 stands for no own tag, so it must be checked before it is used as a kind.
    EXPECT_EQ(CWhiteTag::KindFor(3), -1);
    // The draws 19 and 20 lie on either side of the boundary: 19 still gives Revive, 20 already
    // gives BurnOut.
    world.random.Queue({19});
    EXPECT_EQ(CWhiteTag::KindFor(eActorType::Ardith), T::ReviveTag);
    world.random.Queue({20});
    EXPECT_EQ(CWhiteTag::KindFor(eActorType::Ardith), T::BurnOutTag);
}

TEST_F(TagKinds, DispelBreakerErasesTheSealsItReachesButNeverExpand) {
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&weapon, true);
    // Expand is placed between the other two seals, so the result also shows that meeting it does
    // not stop the erasing: Heavy and Bagua go, Expand stays.
    weapon.AppendSeal(eOrbType::Heavy);
    weapon.AppendSeal(eOrbType::Expand);
    weapon.AppendSeal(eOrbType::Bagua);
    ThrowTag(Tag(T::DispelBreaker, 3), nullptr, *player);
    EXPECT_EQ(weapon.Seals(), std::vector<std::int16_t>{eOrbType::Expand});

    IItemImpl& onlyExpand = Item(eItemCategory::Weapon, 0);
    onlyExpand.AppendSeal(eOrbType::Expand);
    MarkLog();
    commands.Clear();
    ControllerItemCommands adapter(commands);
    // With Expand as the only seal there is nothing to erase, and the player must be told so.
    Tag(T::DispelBreaker).Use(adapter, player, &onlyExpand, 0);
    Play();
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
}

TEST_F(TagKinds, DispelBreakerSilencesAnEnemyOrMakesItVanish) {
    // Draws of 10 and 20 silence the target. It must still occupy its cell, which tells this
    // outcome from vanishing.
    world.random.Queue({10, 20});
    ThrowTag(Tag(T::DispelBreaker, 2), player, *enemy);
    EXPECT_TRUE(enemy->HasCondition(C::Silence));
    EXPECT_EQ(map->GetCell(4, 1)->GetOccupant(eGameObjType::Actor), enemy);
    CActor* other = Place(3, eActorCategory::Enemy, {5, 1});
    // A draw of 90 makes the target vanish, so one queued number is enough although the tag has
    // two sheets.
    world.random.Queue({90});
    ThrowTag(Tag(T::DispelBreaker, 2), player, *other);
    EXPECT_EQ(map->GetCell(5, 1)->GetOccupant(eGameObjType::Actor), nullptr);
    EXPECT_EQ(consumables.leftShop, std::vector<const IGameObj*>{other}) << "a keeper leaves the shop too";
}

// The counter is not reset between the throws, so it reads 0 for the sleeper, 1 once the enemy is
// awake and still 1 after the throw at the player.
TEST_F(TagKinds, InvokeQueuesTheTargetsSkillUnlessItCannotAct) {
    enemy->GetConditions().SetCondition(C::Sleep, 5);
    ThrowTag(Tag(T::InvokeTag), player, *enemy);
    EXPECT_EQ(consumables.pushed, 0) << "asleep: only the puff";
    enemy->GetConditions().ClearAll();
    ThrowTag(Tag(T::InvokeTag), player, *enemy);
    EXPECT_EQ(consumables.pushed, 1);
    ThrowTag(Tag(T::InvokeTag), enemy, *player);
    EXPECT_EQ(consumables.pushed, 1) << "the player is never invoked";

    // Tag returns the base class, so the cast is needed to call InvokeAbility directly and read
    // its result.
    auto* invoke = dynamic_cast<CInvokeTag*>(&Tag(T::InvokeTag));
    commands.Clear();
    EXPECT_FALSE(invoke->InvokeAbility(commands, enemy)) << "no skill beside the basic attack";
}

}  // namespace
