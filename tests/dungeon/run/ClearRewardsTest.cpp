// The prizes of a clear: collected from the route's tables and sent to storage, over the built item
// catalogue.
#include "dungeon/run/ClearRewards.h"

#include <gtest/gtest.h>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "script/enums/ItemEnums.h"
#include "support/ItemFixtures.h"
#include "support/ScriptedRandom.h"

#include <array>

namespace {

// The six words are category, kind, rank and level bonus, then two left at 0. The casts are needed
// because an int variable may not narrow to 16 bits inside braces.
RoutePrize Prize(int category, int kind, int rank = 0, int levelBonus = 0) {
    RoutePrize prize;
    prize.words = {static_cast<std::int16_t>(category),
                   static_cast<std::int16_t>(kind),
                   static_cast<std::int16_t>(rank),
                   static_cast<std::int16_t>(levelBonus),
                   0,
                   0};
    return prize;
}

RoutePrizeGroup Group(int howToGet, int count, std::vector<RoutePrize> prizes) {
    return {howToGet, count, std::move(prizes)};
}

int NoneCarried(int, int) {
    return 0;
}

TEST(ClearRewards, EachWayOfGettingAGroup) {
    // The first group uses 5, 0 and 1, which all land on its one prize. In the last group a 7
    // picks index 1 of two prizes. The groups add up to 3 + 2 + 0 + 0 + 2 = 7 rewards.
    ScriptedRandom random({5, 0, 1, 7, 7, 7});
    std::vector<RewardItem> rewards;
    AppendPrizes({Group(0, 3, {Prize(4, 9)}),                // three draws of one prize
                  Group(1, 0, {Prize(0, 1), Prize(1, 2)}),   // every prize in order
                  Group(2, 5, {Prize(3, 3)}),                // no such way: none
                  Group(0, 2, {}),                           // nothing to draw from
                  Group(0, 2, {Prize(5, 1), Prize(5, 2)})},  // draws 7 and 7: the second twice
                 random, rewards);
    ASSERT_EQ(rewards.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rewards[i].kind, 9);
    }
    EXPECT_EQ(rewards[3].category, 0);
    EXPECT_EQ(rewards[4].category, 1);
    EXPECT_EQ(rewards[5].kind, 2);
    EXPECT_EQ(rewards[6].kind, 2);
}

TEST(ClearRewards, LaterClearsAndTheBonusWhenEveryConditionIsCarried) {
    RouteDesc route;
    route.firstTimePrizes = {Group(1, 0, {Prize(4, 1)})};
    route.laterPrizes = {Group(1, 0, {Prize(4, 2)})};
    route.extraPrizes = {Group(1, 0, {Prize(4, 3)})};
    // Each condition is category, kind and count: two items of kind 5 in category 4, and one item
    // of category 3, where a kind of -1 leaves the kind open.
    route.collectItems = {{4, 5, 2}, {3, -1, 1}};
    ScriptedRandom random;
    CarryOver carryOver;
    const CarriedCount bothHeld = [](int category, int kind) {
        return category == 4 && kind == 5 ? 2 : category == 3;
    };
    // Gives 1 for everything, so the category 3 condition holds but the first has 1 of the 2 it
    // needs, and one unmet condition is enough to refuse the bonus.
    const CarriedCount oneShort = [](int category, int kind) { return category == 4 && kind == 5 ? 1 : 1; };

    BuildClearRewards(route, false, oneShort, random, carryOver);
    ASSERT_EQ(carryOver.rewards.size(), 1u);
    EXPECT_EQ(carryOver.rewards[0].kind, 1);
    EXPECT_FALSE(carryOver.IsSet(CarryOver::kBonusPrizeGranted));

    // The same carryOver is filled a second time. The size of 2 shows that the first call's prize
    // was replaced, not added to; the bonus prize comes after the later prize.
    BuildClearRewards(route, true, bothHeld, random, carryOver);
    ASSERT_EQ(carryOver.rewards.size(), 2u);
    EXPECT_EQ(carryOver.rewards[0].kind, 2);
    EXPECT_EQ(carryOver.rewards[1].kind, 3);
    EXPECT_TRUE(carryOver.IsSet(CarryOver::kBonusPrizeGranted));

    route.collectItems.clear();  // a route without conditions has no bonus
    EXPECT_FALSE(BonusConditionsHold(route, bothHeld));
    EXPECT_FALSE(BonusConditionsHold(route, NoneCarried));
}

class RewardDeliveryTest : public ItemWorld {
protected:
    // Puts the rewards into carryOver and sends them at once, with callbacks that record the
    // message lines and the items taken from the bag. The delivery points at ended, a fixture
    // member that outlives the call. The result is the count of stored rewards.
    int Deliver(std::vector<RewardItem> rewards) {
        carryOver.rewards = std::move(rewards);
        RewardDelivery delivery{Dungeon(), Storage(),
                                [this](const std::string& line) { lines.push_back(line); },
                                [this](int category, int kind, int count) {
                                    taken.push_back({category, kind, count});
                                },
                                &ended};
        return SendRewardsToStorage(carryOver, delivery);
    }
    // Returns the first stored item of the category, or null when there is none or it is not
    // equipment, so callers check for null before reading it.
    const CEquipmentImpl* StoredEquipment(int category) {
        for (const StorageDatum& entry : Storage().Entries()) {
            if (entry.item->Category() == category) {
                return dynamic_cast<const CEquipmentImpl*>(entry.item);
            }
        }
        return nullptr;
    }

    CarryOver carryOver;
    RouteDesc ended;
    std::vector<std::string> lines;
    std::vector<std::array<int, 3>> taken;
};

TEST_F(RewardDeliveryTest, ARaisedWeaponAndAShieldGoToStorageWithTheirLines) {
    EXPECT_EQ(Deliver({}), 0);
    EXPECT_TRUE(lines.empty());  // nothing waits: no message

    // A rank past the kind's last stops at its last rank: the raise never loops for good.
    const int stored =
        Deliver({{eItemCategory::Weapon, 1, 1, 10, 0}, {eItemCategory::Shield, 1, 99, 200, 0}});
    EXPECT_EQ(stored, 2);
    // One heading line, then one line for each of the two items.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "おめでとうございます\nダンジョンクリアの景品を倉庫へ送りました！");
    EXPECT_NE(lines[1].find("は倉庫へ送られた"), std::string::npos);
    const CEquipmentImpl* weapon = StoredEquipment(eItemCategory::Weapon);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Rank(), 1);
    EXPECT_EQ(weapon->Level(), 10);
    const CEquipmentImpl* shield = StoredEquipment(eItemCategory::Shield);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->IsAtLastRank());
    EXPECT_EQ(shield->Level(), CEquipmentImpl::kMaxLevel);
    // The list is emptied, so the same prizes do not wait for another delivery.
    EXPECT_TRUE(carryOver.rewards.empty());
    EXPECT_TRUE(taken.empty());  // no bonus was granted
}

TEST_F(RewardDeliveryTest, GrantedBonusPrizesTakeTheirConditionsItemsFromTheBag) {
    ended.collectItems = {{eItemCategory::Drug, 3, 2}};
    carryOver.endedDungeon = 2;
    // This flag makes the delivery take the condition items. It is cleared afterwards, so they are
    // taken for one grant only.
    carryOver.Set(CarryOver::kBonusPrizeGranted);
    Deliver({{eItemCategory::Weapon, 1, 0, 0, 0}});
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], (std::array<int, 3>{eItemCategory::Drug, 3, 2}));
    EXPECT_FALSE(carryOver.IsSet(CarryOver::kBonusPrizeGranted));
}

}  // namespace
