/*
 * Works in two halves joined by the carry-over. BuildClearRewards rolls the prizes into its reward
 * list and flags a granted bonus; SendRewardsToStorage later makes the items, stores them, and
 * empties the list and the flag. The bonus conditions are only counted at the first half, and
 * their items leave the bag at the second.
 */
#include "dungeon/run/ClearRewards.h"

#include <algorithm>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/PlainItem.h"
#include "script/enums/ItemEnums.h"

namespace {

const char kPrizesSent[] = "おめでとうございます\nダンジョンクリアの景品を倉庫へ送りました！";

void AppendGroup(const RoutePrizeGroup& group, Talos::Random::ITalosRandomGenerator& random,
                 std::vector<RewardItem>& out) {
    if (group.howToGet == 1) {
        for (const RoutePrize& prize : group.prizes) {
            out.push_back(RewardOf(prize));
        }
        return;
    }
    if (group.howToGet != 0 || group.prizes.empty()) {
        // The empty check also protects the modulo below from a division by zero.
        return;
    }
    // A negative count becomes no draws, and 300 becomes 255.
    const int draws = std::clamp(group.getCount, 0, kMaxDraws);
    for (int draw = 0; draw < draws; ++draw) {
        out.push_back(RewardOf(group.prizes[random.Next() % group.prizes.size()]));
    }
}

// Raises a weapon or shield to the reward's rank and gives it the level bonus (kinds of the catalogue only).
void Grow(CEquipmentImpl& equipment, const RewardItem& reward, int kindCount) {
    // Ranks rise one RankUp at a time, so an item already at or above the reward's rank is left
    // alone; it is never lowered.
    while (equipment.Rank() < reward.rank && !equipment.IsAtLastRank()) {
        const int before = equipment.Rank();
        equipment.RankUp();
        // Without this check a RankUp that changes nothing would loop forever, as neither loop
        // condition would change.
        if (equipment.Rank() == before) {
            break;
        }
    }
    if (reward.levelBonus > 0 && reward.kind < kindCount) {
        // Only the part of the bonus that fits is added: an item three levels below the maximum
        // with a bonus of 5 gets 3.
        const int level = std::min(equipment.Level() + reward.levelBonus, CEquipmentImpl::kMaxLevel);
        equipment.AddLevel(level - equipment.Level());
        equipment.RefreshSealCapacity();
    }
}

IItemImpl* MakeReward(const RewardItem& reward, CDungeonItemManager& items) {
    IItemImpl* item = items.CreateItem(reward.category, reward.kind);
    if (item == nullptr) {
        return nullptr;
    }
    // Rewards that are not equipment stay as CreateItem made them; their rank and level bonus are
    // not applied here.
    if (auto* equipment = dynamic_cast<CEquipmentImpl*>(item)) {
        const bool weapon = reward.category == eItemCategory::Weapon;
        Grow(*equipment, reward, weapon ? int{eWeaponType::MaxWeapon} : int{eShieldType::MaxShield});
    }
    return item;
}

void TakeBonusItems(const RewardDelivery& delivery) {
    if (delivery.endedRoute == nullptr || !delivery.takeFromBag) {
        return;
    }
    for (const RouteCollectItem& wanted : delivery.endedRoute->collectItems) {
        delivery.takeFromBag(wanted.category, wanted.kind, wanted.count);
    }
}

}  // namespace

// Word 4 is not carried over, and the extra value keeps only its low eight bits: 257 becomes 1.
RewardItem RewardOf(const RoutePrize& prize) {
    RewardItem reward;
    reward.category = prize.words[0];
    reward.kind = prize.words[1];
    reward.rank = prize.words[2];
    reward.levelBonus = prize.words[3];
    reward.extra = static_cast<std::uint8_t>(prize.words[5]);
    return reward;
}

void AppendPrizes(const std::vector<RoutePrizeGroup>& groups, Talos::Random::ITalosRandomGenerator& random,
                  std::vector<RewardItem>& out) {
    for (const RoutePrizeGroup& group : groups) {
        AppendGroup(group, random, out);
    }
}

bool BonusConditionsHold(const RouteDesc& route, const CarriedCount& carried) {
    // all_of is true for an empty list, so without the first test a route with no conditions would
    // grant its bonus prizes on every clear.
    return !route.collectItems.empty() &&
           std::all_of(route.collectItems.begin(), route.collectItems.end(),
                       [&](const RouteCollectItem& wanted) {
                           return carried(wanted.category, wanted.kind) >= wanted.count;
                       });
}

void BuildClearRewards(const RouteDesc& route, bool clearedBefore, const CarriedCount& carried,
                       Talos::Random::ITalosRandomGenerator& random, CarryOver& carryOver) {
    carryOver.rewards.clear();
    // The ordinary prizes are drawn before the bonus ones from the same generator, so swapping the
    // two calls would change the results for a given random sequence.
    AppendPrizes(clearedBefore ? route.laterPrizes : route.firstTimePrizes, random, carryOver.rewards);
    if (BonusConditionsHold(route, carried)) {
        AppendPrizes(route.extraPrizes, random, carryOver.rewards);
        carryOver.Set(CarryOver::kBonusPrizeGranted);
    }
}

int SendRewardsToStorage(CarryOver& carryOver, RewardDelivery& delivery) {
    if (carryOver.rewards.empty()) {
        return 0;
    }
    delivery.log(kPrizesSent);
    int stored = 0;
    for (const RewardItem& reward : carryOver.rewards) {
        IItemImpl* item = MakeReward(reward, delivery.items);
        if (item == nullptr) {
            continue;
        }
        // The name comes from the reward rather than the item, so the item is not used again after
        // it is handed to storage. A negative rank is named as rank 0.
        const std::string name = KindName(reward.category, reward.kind, std::max<int>(reward.rank, 0));
        if (delivery.storage.AddItem(item) != nullptr) {
            ++stored;
            delivery.log(name + "は倉庫へ送られた");
        }
    }
    // Runs after the loop, once per delivery and not once per reward.
    if (carryOver.IsSet(CarryOver::kBonusPrizeGranted) && carryOver.endedDungeon >= 0) {
        TakeBonusItems(delivery);
    }
    // Emptying the list makes the next call return 0 at once, so nothing is sent or taken twice.
    carryOver.rewards.clear();
    carryOver.Clear(CarryOver::kBonusPrizeGranted);
    return stored;
}
