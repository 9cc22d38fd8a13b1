/*
 * Checks card prices under flags, the text of an unidentified card, the class the factory returns,
 * and what HitTargets writes, inflicts and reports. The striking tests let HitTargets append to
 * the fixture's command list, arm that list and play it on the fixture's clock, then read the log,
 * the conditions or the reported deaths. Damage comes from partners whose shield converts
 * conditions. Reflection comes from a counter curse holder, which lives outside the fixture and so
 * has to be cleared after use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CardFixture.h"
#include "actor/condition/CounterHolders.h"
#include "item/model/ItemCatalogue.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/Utf8.h"

namespace {

using C = eConditionType;

// The case table's lambdas get a plain CardBase&, and C++ refuses protected access through a base
// reference even inside a derived test class. That is why these names are made public here.
class CardBase : public CardTest {
public:
    // What the case table's set-ups reach.
    using BattleTest::objects;
    using CardTest::player;
    using CardTest::Put;

protected:
    // The holder is a pointer to one of this test's actors, so it is dropped before the base tears
    // the floor down; otherwise it would carry over into the next test.
    void TearDown() override {
        SetCounterCurseHolder(nullptr);
        CardTest::TearDown();
    }

public:
    // A partner whose shield turns every condition into a strike of half its hit points.
    CActor* Converting(TaPoint cell, int hitpoints) {
        CActor* partner = Put(0, eActorCategory::Friend, cell);
        IItemImpl& shield = Give(*partner, eItemCategory::Shield);
        SetSeals(shield, {eOrbType::Convert});
        partner->EquipShield(&shield, true);
        partner->SetHitpoint(hitpoints);
        return partner;
    }

protected:
    // Follows the same clear, append, arm and rewind order as Declare, but skips the card's Use,
    // so the condition and the targets are the caller's choice and not the card's.
    void Hit(CActor& user, std::vector<IGameObj*> targets, int condition) {
        commands.Clear();
        static_cast<CCardImpl&>(Card(eCardType::BookOfLight))
            .HitTargets(commands, user, targets, condition, 0);
        commands.Arm();
        clock = 0;
        PlayAll();
    }
};

// The curse halves first and the protection adds afterwards: a price of 500 becomes 500 / 2 + 1000
// = 1250, not (500 + 1000) / 2 = 750. The halving is integer division, so 501 also gives 250.
TEST_F(CardBase, PricesHalveWhenCursedAndAdd1000WhenProtected) {
    const ConsumableDesc* row = GetConsumableDesc(eItemCategory::Card, eCardType::BookOfLight);
    ASSERT_NE(row, nullptr);
    const int buy = static_cast<int>(row->buyPrice);
    const int sell = static_cast<int>(row->sellPrice);
    const std::vector<std::tuple<std::uint16_t, int, int>> cases = {
        {0, buy, sell},
        {ItemFlag::Cursed, buy / 2, sell / 2},
        {ItemFlag::Protected, buy + 1000, sell + 1000},
        {ItemFlag::Cursed | ItemFlag::Protected, buy / 2 + 1000, sell / 2 + 1000}};
    for (const auto& [flags, buyPrice, sellPrice] : cases) {
        IItemImpl& card = Card(eCardType::BookOfLight);
        card.SetFlags(flags);
        EXPECT_EQ(card.GetBuyPrice(), buyPrice) << flags;
        EXPECT_EQ(card.GetSellPrice(), sellPrice) << flags;
    }
}

TEST_F(CardBase, AnUnknownCardHidesItsReadingAndDescriptionButNotItsName) {
    IItemImpl& card = Card(eCardType::WallOfGlass);
    // The texts are taken while the card is still identified, because the last check wants the
    // same reading back once the flag is cleared: the flag masks the reading and does not
    // overwrite it.
    const std::string name = card.GetName();
    const std::string reading = card.GetReading();
    ASSERT_FALSE(name.empty());
    card.SetFlags(ItemFlag::Unidentified);
    EXPECT_EQ(card.GetReading(), "【？？？】");
    EXPECT_EQ(card.GetDescription(), "鑑定されていないので\nなんだかよくわからない。");
    EXPECT_EQ(card.GetName(), name);
    card.ClearFlags(ItemFlag::Unidentified);
    EXPECT_EQ(card.GetReading(), reading);
}

// The tests that call HitTargets use an unchecked static_cast to CCardImpl on a BookOfLight; this
// checked cast is what backs it.
TEST_F(CardBase, TheFactoryMakesTheCardClassesOfTheBuiltKinds) {
    for (int kind :
         {eCardType::BookOfLight, eCardType::WallOfGlass, eCardType::MemoryFlash, eCardType::TrapField}) {
        EXPECT_NE(dynamic_cast<CCardImpl*>(&Card(kind)), nullptr) << kind;
    }
}

// One row of the HitTargets table. Both lists pair a text with the number of lines containing it;
// a count of 0 demands absence, and an empty list checks nothing.
struct HitCase {
    const char* name;
    // Makes the targets (the user is the player unless the case says otherwise).
    std::function<std::vector<IGameObj*>(CardBase&, CActor*&)> targets;
    int condition;
    std::vector<std::pair<const char8_t*, int>> screen;
    std::vector<std::pair<const char8_t*, int>> backlog;
};

TEST_F(CardBase, HitTargetsShowsOneLinePerTargetOrOneForTheGroup) {
    const std::vector<HitCase> cases = {
        {"none landed: a ghost",
         [](CardBase& t, CActor*&) {
             CActor* ghost = t.Put(3, eActorCategory::Enemy, {3, 2});
             ghost->GetStatus().stable = 1u << eStableState::Ghost;
             return std::vector<IGameObj*>{ghost};
         },
         C::Sleep,
         {{u8"しかし何も起きなかった", 1}},
         {}},
        {"one damaged",
         [](CardBase& t, CActor*&) {
             // A single target gets its own damage line, so the wording for an average must be
             // absent.
             return std::vector<IGameObj*>{t.Converting({3, 1}, 40)};
         },
         C::Confusion,
         {{u8"のダメージをあたえた", 1}, {u8"平均", 0}},
         {}},
        {"two damaged",
         [](CardBase& t, CActor*&) {
             // The strikes are 40 / 2 = 20 and 20 / 2 = 10. The screen gets one average line,
             // which also contains the damage text, so the backlog holds that text three times:
             // two single lines and the average.
             return std::vector<IGameObj*>{t.Converting({3, 1}, 40), t.Converting({4, 1}, 20)};
         },
         C::Confusion,
         {{u8"平均", 1}, {u8"のダメージをあたえた", 1}},
         {{u8"のダメージをあたえた", 3}}},
        {"two asleep",
         [](CardBase& t, CActor*&) {
             return std::vector<IGameObj*>{t.Put(3, eActorCategory::Enemy, {3, 1}),
                                           t.Put(3, eActorCategory::Enemy, {4, 1})};
         },
         C::Sleep,
         {{u8"みんな寝てしまった！", 1}, {u8"は寝てしまった！", 0}},
         {{u8"は寝てしまった！", 2}}},
        {"one immune among two asleep: no line for it",
         [](CardBase& t, CActor*&) {
             // Only one of the two falls asleep, so the outcome is worded for a single target and
             // the group line stays away.
             CActor* guarded = t.Put(3, eActorCategory::Enemy, {3, 1});
             guarded->GetConditions().SetCondition(C::MightyGuard, -1);
             return std::vector<IGameObj*>{guarded, t.Put(3, eActorCategory::Enemy, {4, 1})};
         },
         C::Sleep,
         {{u8"は寝てしまった！", 1}, {u8"みんな", 0}},
         {}},
        {"reflected onto the user",
         [](CardBase& t, CActor*& user) {
             // Replaces the user through the reference: the enemy strikes the player while being
             // the holder, and the condition comes back to it.
             user = t.Put(3, eActorCategory::Enemy, {3, 2});
             SetCounterCurseHolder(user);
             return std::vector<IGameObj*>{t.player};
         },
         C::Confusion,
         {{u8"呪詛返しが発動した！", 1}, {u8"は混乱した！", 1}},
         {}},
        {"not an actor",
         [](CardBase& t, CActor*&) {
             // An effect is a game object but no actor, so it cannot take a condition and counts
             // as nothing hit.
             return std::vector<IGameObj*>{t.objects->CreateEffect(eEffectType::bol)};
         },
         C::Sleep,
         {{u8"しかし何も起きなかった", 1}},
         {}},
    };
    for (const HitCase& hit : cases) {
        ClearLog();
        // Set afresh for each row, before the set-up runs, since the set-up may put another actor
        // in its place.
        CActor* user = player;
        const std::vector<IGameObj*> targets = hit.targets(*this, user);
        Hit(*user, targets, hit.condition);
        for (const auto& [text, count] : hit.screen) {
            EXPECT_EQ(ScreenCount(text), count) << hit.name << ": " << Utf8(text);
        }
        for (const auto& [text, count] : hit.backlog) {
            EXPECT_EQ(Lines(text), count) << hit.name << ": " << Utf8(text);
        }
        for (IGameObj* target : targets) {
            map->RemoveObject(*target);
        }
        // Put appends to this list, so it is cut back to the player before the next row; the
        // holder is cleared so that a later row is not reflected.
        world.actors = {player};
        SetCounterCurseHolder(nullptr);
    }
}

TEST_F(CardBase, AReflectedConditionTakesTheUser) {
    CActor* enemy = Put(3, eActorCategory::Enemy, {3, 2});
    SetCounterCurseHolder(enemy);
    Hit(*enemy, {player}, C::Confusion);
    EXPECT_TRUE(enemy->HasCondition(C::Confusion));
    EXPECT_FALSE(player->HasCondition(C::Confusion));
}

// Plays in two steps, which Hit cannot do. The partner has 1 hit point, so the converted strike
// fells it, yet at 0.25 no death may be listed; only after the rest has played is there exactly
// one.
TEST_F(CardBase, AFallIsReportedOnceAfterThePresentationWithTheUserAsKiller) {
    CActor* partner = Converting({3, 1}, 1);
    commands.Clear();
    static_cast<CCardImpl&>(Card(eCardType::BookOfLight))
        .HitTargets(commands, *player, {partner}, C::Confusion, 0);
    commands.Arm();
    clock = 0;
    PlayTo(0.25f);
    EXPECT_TRUE(turns->GetDeaths().empty());
    PlayAll();
    ASSERT_EQ(turns->GetDeaths().size(), 1u);
    EXPECT_EQ(turns->GetDeaths()[0].victim, partner);
    EXPECT_EQ(turns->GetDeaths()[0].killer, player);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 233);
}

TEST_F(CardBase, AUserWithoutHitPointsDoesNotReturnToIdle) {
    player->SetHitpoint(0);
    DeclareAndPlay(Card(eCardType::BookOfLight), *player);
    // IdleTime gives −1 when no return to idle was recorded.
    EXPECT_LT(IdleTime(*player), 0);
}

}  // namespace
