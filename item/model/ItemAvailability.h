#pragma once
// Whether an item kind may appear in the dungeon being played: the enemy drop picker and the floor's
// item placement ask before they make an item.

#include <span>

// An entry of a dungeon's unavailable-item table; kind -1 names the whole category.
struct UnavailableItem {
    int category = 0;
    int kind = 0;
};

// What the answer depends on: the current dungeon's table, the player character (the progress
// record's player actor type) and whether the current route is played alone.
struct ItemAvailabilityContext {
    std::span<const UnavailableItem> unavailableItems;
    int playerActorType = -1;
    bool solo = false;
};

// True when the dungeon's table names the kind or its whole category; when the kind is a character
// card of another player character; or, on a solo route, for the accessory amulets (kind 38 on), the
// partner abilities among the seals (189 on), the seal WideRange and the card WarCryOfBoarLord.
bool IsItemUnavailable(int category, int kind, const ItemAvailabilityContext& context);
