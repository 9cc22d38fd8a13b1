/*
 * Plays the cards that act on a chosen item, on the bag or on the player's money, and checks the
 * item, the bag and the log afterwards. Items are made in the player's bag, then a draw is queued
 * where the result depends on chance, and then the card is played. A card may replace the chosen
 * item, so the tests look at the bag again rather than at the old item. Curse rate, shop debts and
 * money are fixture state that a test sets or reads directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CardFixture.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "rules/items/card/LastGamble.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"

namespace {

using K = eCardType;

// Makes a few inherited members public, because the lambdas in the Refusal table are written for
// any ItemCards object and could not reach protected ones.
class ItemCards : public CardTest {
public:
    // What the case table's set-ups reach.
    using ActorTest::Give;
    using CardTest::player;
    // The cast is unchecked, so the category must be one whose items are equipment, such as Weapon
    // or Shield.
    CEquipmentImpl& Piece(int category) { return static_cast<CEquipmentImpl&>(Give(*player, category)); }
};

struct Timeline {
    int kind;
    int chosenCategory;  // −1: none
    const char8_t* line;
    float call;
    float idle;
};

TEST_F(ItemCards, EachCardChangesItsItemAtItsCallAndIdlesAtItsEnd) {
    // LastGamble is the odd row: the player is idle from 0 while the line comes only at 4.0333.
    // The lines are fragments, so a row need not know the item's name or the sum of money.
    const std::vector<Timeline> cards = {
        {K::RiverPurge, -1, u8"しかし何も起きなかった", 2.0667f, 2.0667f},
        {K::SardineHead, eItemCategory::Drug, u8"に加護があたえられた！", 2.0667f, 2.0667f},
        {K::BuildUp, eItemCategory::Weapon, u8"に強化された！", 0.9f, 0.9f},
        {K::Metalization, eItemCategory::Shield, u8"に強化された！", 1.9667f, 1.9667f},
        {K::LastGamble, -1, u8"所持金が", 4.0333f, 0},
    };
    for (const Timeline& card : cards) {
        IItemImpl* chosen = card.chosenCategory >= 0 ? &Give(*player, card.chosenCategory) : nullptr;
        // A draw of 1 wins the LastGamble, which its expected line needs; a loss logs a different
        // one.
        world.random.Queue({1});
        ExpectTimeline(Card(card.kind), *player, chosen, card.line, card.call, card.idle);
    }
}

// A card and a choice that gives it nothing to do. The item is built by a function because it has
// to go into the bag of the test that is running.
struct Refusal {
    const char* name;
    int kind;
    std::function<IItemImpl*(ItemCards&)> chosen;
    bool idles;
};

TEST_F(ItemCards, ACardWithNothingToActOnSaysNothingHappened) {
    const std::vector<Refusal> cases = {
        {"waffle without an item", K::EchigoShort, [](ItemCards&) -> IItemImpl* { return nullptr; }, false},
        {"identify without an item", K::Seeker, [](ItemCards&) -> IItemImpl* { return nullptr; }, false},
        {"build up a shield", K::BuildUp,
         [](ItemCards& t) -> IItemImpl* { return &t.Piece(eItemCategory::Shield); }, false},
        {"harden a weapon", K::Metalization,
         [](ItemCards& t) -> IItemImpl* { return &t.Piece(eItemCategory::Weapon); }, false},
        {"build up a weapon at its limit", K::BuildUp,
         [](ItemCards& t) -> IItemImpl* {
             CEquipmentImpl& weapon = t.Piece(eItemCategory::Weapon);
             // A weapon at its limit is refused only while it carries no curse; the next test
             // covers the cursed one.
             weapon.SetCorrection(weapon.GetMaxCorrection());
             return &weapon;
         },
         false},
        {"enlarge a drug", K::PylorusExpander,
         [](ItemCards& t) -> IItemImpl* { return &t.Give(*t.player, eItemCategory::Drug); }, true},
        {"enlarge a full-size container", K::PylorusExpander,
         [](ItemCards& t) -> IItemImpl* {
             auto& container = static_cast<CSukimaImpl&>(t.Give(*t.player, eItemCategory::Sukima));
             // Starts at the largest capacity, so there is no room left to grow.
             container.SetCapacity(CSukimaImpl::kMaxCapacity);
             return &container;
         },
         true},
        {"protect nothing", K::SardineHead, [](ItemCards&) -> IItemImpl* { return nullptr; }, true},
    };
    for (const Refusal& refusal : cases) {
        ClearLog();
        // Without this, an idle recorded by an earlier row could be taken for this row's.
        idleActors.idles.clear();
        DeclareAndPlay(Card(refusal.kind), *player, refusal.chosen(*this));
        EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1) << refusal.name;
        // A negative IdleTime means that no return to idle was recorded, so the comparison gives a
        // plain yes or no to match idles.
        EXPECT_EQ(IdleTime(*player) >= 0, refusal.idles) << refusal.name;
    }
    // Kept out of the table because the chosen item has to be the very card that is played.
    IItemImpl& card = Card(K::EchigoShort);
    ClearLog();
    DeclareAndPlay(card, *player, &card);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1) << "the card itself";
}

TEST_F(ItemCards, BuildUpEndsAtTheLimitAndOnACursedPieceAtItOnlyLiftsTheCurse) {
    CEquipmentImpl& weapon = Piece(eItemCategory::Weapon);
    const int limit = weapon.GetMaxCorrection();
    // One below the limit, a step of 3 would overshoot by two; the correction must stop at the
    // limit and still count as strengthened.
    weapon.SetCorrection(limit - 1);
    world.random.Queue({2});  // the largest step, 3
    DeclareAndPlay(Card(K::BuildUp), *player, &weapon);
    EXPECT_EQ(weapon.Correction(), limit);
    EXPECT_EQ(Lines(u8"に強化された！"), 1);

    // The same weapon, now cursed and already at its limit: the card is not refused, but it lifts
    // the curse and adds no strength.
    weapon.SetFlags(ItemFlag::Cursed);
    ClearLog();
    DeclareAndPlay(Card(K::BuildUp), *player, &weapon);
    EXPECT_EQ(weapon.Correction(), limit);
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Cursed));
    EXPECT_EQ(Lines(u8"に強化された！"), 0);
    EXPECT_EQ(Lines(u8"の呪いが解かれた！"), 1);
}

TEST_F(ItemCards, EchigoShortLeavesAWaffleInTheEquippedWeaponsPlace) {
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&weapon, true);
    const auto& bag = player->Inventory().Items();
    // The place is noted before the card is played, since afterwards the weapon can no longer be
    // found in the bag.
    const auto slot = std::find(bag.begin(), bag.end(), &weapon) - bag.begin();
    world.random.Queue({50});
    DeclareAndPlay(Card(K::EchigoShort), *player, &weapon);
    // The weapon must also be taken off, or the player would go on holding an item that has been
    // turned into food.
    EXPECT_EQ(player->Weapon(), nullptr);
    // Stops the test before the index below could run past the end of a bag that has shrunk.
    ASSERT_LT(slot, static_cast<std::ptrdiff_t>(bag.size()));
    EXPECT_TRUE(IsItemOf(*bag[static_cast<std::size_t>(slot)], eItemCategory::Food, eFoodType::BigWaffle));
    EXPECT_EQ(Lines(u8"おっきいワッフルにかわった！"), 1);

    IItemImpl& drug = Give(*player, eItemCategory::Drug);
    world.random.Queue({9});  // 10: the rare cake
    ClearLog();
    DeclareAndPlay(Card(K::EchigoShort), *player, &drug);
    EXPECT_EQ(Lines(u8"なんと越後ショートにかわった！"), 1);
}

TEST_F(ItemCards, EchigoShortChargesAnUnpaidWare) {
    IItemImpl& ware = Give(*player, eItemCategory::Drug);
    ware.SetForSale();
    // Read before the card is played, because the ware is turned into something else by it.
    const int price = ware.GetBuyPrice();
    // A price of zero would make the debt check below say little.
    ASSERT_GT(price, 0);
    DeclareAndPlay(Card(K::EchigoShort), *player, &ware);
    EXPECT_EQ(shopDebts, std::vector<int>{price});
}

TEST_F(ItemCards, TheSeekerIdentifiesTheItemOrNamesTheMimicHiddenInIt) {
    IItemImpl& drug = Give(*player, eItemCategory::Drug);
    drug.SetFlags(ItemFlag::Unidentified);
    DeclareAndPlay(Card(K::Seeker), *player, &drug);
    EXPECT_FALSE(drug.IsUnidentified());
    EXPECT_EQ(Lines(u8"もしかして："), 1);

    IItemImpl& disguise = Give(*player, eItemCategory::Drug);
    // The item still looks like a drug but now hides an enemy, which makes the card reveal it
    // instead of identifying it.
    disguise.SetHiddenEnemy(3, 1);
    ClearLog();
    DeclareAndPlay(Card(K::Seeker), *player, &disguise);
    const auto& bag = player->Inventory().Items();
    // Searches the whole bag for the mimic instead of reading disguise, which may have been
    // replaced.
    EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const IItemImpl* item) {
        return IsItemOf(*item, eItemCategory::Other, eOtherType::Mimic);
    }));
    EXPECT_EQ(Lines(u8"もしかして："), 1);
}

TEST_F(ItemCards, PurgeAndProtectionLiftCursesAndNeitherCardIsEverCursed) {
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    weapon.SetFlags(ItemFlag::Cursed);
    player->EquipWeapon(&weapon, true);
    IItemImpl& drug = Give(*player, eItemCategory::Drug);
    drug.SetFlags(ItemFlag::Cursed);
    // Played without a chosen item: the purge has to reach both the worn weapon and the loose
    // drug, and logs one line for the two.
    DeclareAndPlay(Card(K::RiverPurge), *player);
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Cursed));
    EXPECT_FALSE(drug.HasFlag(ItemFlag::Cursed));
    EXPECT_EQ(Lines(u8"アイテムの呪いが解かれた！"), 1);

    // Cursed again, so that SardineHead has a curse to lift as well as a protection to give.
    weapon.SetFlags(ItemFlag::Cursed);
    DeclareAndPlay(Card(K::SardineHead), *player, &weapon);
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Cursed));
    EXPECT_TRUE(weapon.HasFlag(ItemFlag::Protected));

    // At this rate the roll does curse an ordinary card, as the last check shows, so the two
    // exempt cards are not merely lucky.
    curseRate = 100;
    for (int kind : {K::RiverPurge, K::SardineHead}) {
        IItemImpl& card = Card(kind);
        card.RollCurse();
        EXPECT_FALSE(card.HasFlag(ItemFlag::Cursed)) << kind;
    }
    IItemImpl& other = Card(K::BookOfLight);
    other.RollCurse();
    EXPECT_TRUE(other.HasFlag(ItemFlag::Cursed)) << "the curse roll does curse other cards";
}

TEST_F(ItemCards, PylorusExpanderGrowsAContainerByOne) {
    auto& container = static_cast<CSukimaImpl&>(Give(*player, eItemCategory::Sukima));
    // One short of ten, where the container can still grow; at kMaxCapacity the same card is
    // refused.
    container.SetCapacity(9);
    DeclareAndPlay(Card(K::PylorusExpander), *player, &container);
    EXPECT_EQ(container.Capacity(), 10);
    EXPECT_EQ(Lines(u8"すこし大きくなった"), 1);
}

TEST_F(ItemCards, TheLastGambleDoublesTheMoneyUpToItsCapOrLosesItAll) {
    // Draw, money before, money after, line. Doubling 0 still counts as a win, 600000000 would
    // become 1200000000 and is held at 999999999, and draw 0 loses everything.
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, const char8_t*>> cases = {
        {1, 0, 0, u8"所持金が0円になった"},
        {1, 1000, 2000, u8"所持金が2000円になった"},
        {1, 600000000, 999999999, u8"所持金が999999999円になった"},
        {0, 1000, 0, u8"全額失ってしまった……"}};
    for (const auto& [draw, before, after, line] : cases) {
        progress.head.money = before;
        ClearLog();
        world.random.Queue({draw});
        DeclareAndPlay(Card(K::LastGamble), *player);
        EXPECT_EQ(progress.head.money, after) << before;
        EXPECT_EQ(Lines(line), 1) << before;
    }
    // Only gains are added to the record: 0, then 1000, then the 399999999 that fitted under the
    // cap. The final loss takes nothing off.
    EXPECT_EQ(progress.GetCurrentPlayerRecord().total_money, 1000u + (999999999u - 600000000u));
}

}  // namespace

namespace {

// The gamble's sprites are one sheet of eight frames at 30 per second, each held at its own frame;
// the sixth shows the outcome.
TEST_F(ItemCards, TheLastGambleHoldsItsOutcomeSpriteAtTheWinningOrLosingFrame) {
    effects.fps = 30;
    // At 30 frames per second, 0.0 is frame 0 for a win and 0.0667 is frame 2 for a loss.
    for (const auto& [draw, held] : {std::pair{1u, 0.0f}, std::pair{0u, 0.0667f}}) {
        const auto effectsNow = [this] {
            const GameObjList& list = objects->GetObjects(eGameObjType::Effect);
            return std::vector<const IGameObj*>(list.begin(), list.end());
        };
        // Effects left by the earlier round may still be listed, so the new sprites are counted
        // from here.
        const std::size_t before = effectsNow().size();
        world.random.Queue({draw});
        Declare(Card(K::LastGamble), *player);
        PlayTo(0.1f);
        const std::vector<const IGameObj*> sprites = effectsNow();
        // Makes sure that the sprite at before + 5, the sixth new one, exists before it is read.
        ASSERT_GE(sprites.size(), before + 7);
        EXPECT_NEAR(sprites[before + 5]->GetMotionTime(), held, 0.002f) << draw;
        // This is frame 5 (5 / 30), although only 0.1 has been played, so the sprite is held there
        // and not running.
        EXPECT_NEAR(sprites[before]->GetMotionTime(), 0.1667f, 0.002f) << "the opening card";
        PlayAll();
    }
}

}  // namespace
