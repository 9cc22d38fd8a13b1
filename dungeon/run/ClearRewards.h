#pragma once
// The prizes of a route's clear: collected from the route's prize tables into the carry-over when
// the clear is raised, and sent to storage with a line in the message log at the next floor.

#include <functional>
#include <string>

#include "dungeon/route/RouteDesc.h"
#include "persist/CarryOver.h"
#include "talos/Random/RandomGenerator.h"

class CDungeonItemManager;
class StorageItemManager;

// How many items of the category and kind (−1 any kind) the player carries, inside containers too.
using CarriedCount = std::function<int(int category, int kind)>;

// The reward of a prize of the route table (kind, value, rank, level bonus, …, extra).
RewardItem RewardOf(const RoutePrize& prize);
// Appends the groups' prizes: how to get 0 draws get-count prizes at random (repeats allowed; at most
// kMaxDraws a group), 1 takes every prize in order, any other value none.
void AppendPrizes(const std::vector<RoutePrizeGroup>& groups, Talos::Random::ITalosRandomGenerator& random,
                  std::vector<RewardItem>& out);
inline constexpr int kMaxDraws = 255;
// True when the route has bonus conditions and the player carries every one of them.
bool BonusConditionsHold(const RouteDesc& route, const CarriedCount& carried);
// The reward list made anew: the later-clears prizes when the route was cleared before, else the
// first-clear ones, and the bonus prizes on top (marked granted) when their conditions hold.
void BuildClearRewards(const RouteDesc& route, bool clearedBefore, const CarriedCount& carried,
                       Talos::Random::ITalosRandomGenerator& random, CarryOver& carryOver);

// What the delivery works with: the item managers, the log (both buffers) and the player's bag,
// from which the bonus conditions' items are taken once their prizes were granted.
struct RewardDelivery {
    CDungeonItemManager& items;
    StorageItemManager& storage;
    std::function<void(const std::string&)> log;
    // Takes up to count items of the category and kind (−1 any) out of the player's bag.
    std::function<void(int category, int kind, int count)> takeFromBag;
    // The route of the dungeon whose run ended last; null when none.
    const RouteDesc* endedRoute = nullptr;
};

// Sends the waiting rewards to storage, each made as its reward says (a weapon or shield raised one
// rank at a time until it reaches the rank, stopping when a raise fails or at the kind's top rank,
// and given its level bonus); a reward whose item cannot be made is skipped. Nothing while none
// wait. The number stored.
int SendRewardsToStorage(CarryOver& carryOver, RewardDelivery& delivery);
