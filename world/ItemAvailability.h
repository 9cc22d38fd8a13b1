#pragma once
// Whether an item kind may appear in the dungeon being played: the spawn tables are narrowed by it
// when a dungeon is entered, and the enemy drop picker and the floor's item placement ask before
// they make an item.

#include <cstdint>
#include <span>

// An entry of a dungeon's unavailable-item table (UnavailableItemTable, 16 bits each); kind -1
// names the whole category.
struct UnavailableItem {
    std::int16_t category = 0;
    std::int16_t kind = 0;
};

// Who plays the run: the player character (the progress record's player actor type) and whether
// the current route is played alone.
struct RunPlayer {
    int playerActorType = -1;
    bool solo = false;
};

// What the answer depends on: the current dungeon's table and who plays.
struct ItemAvailabilityContext {
    std::span<const UnavailableItem> unavailableItems;
    RunPlayer player;
};

// True when the table names the kind or its whole category.
bool IsListedUnavailable(std::span<const UnavailableItem> table, int category, int kind);

// True when the dungeon's table names the kind or its whole category; when the kind is a character
// card of another player character; or, on a solo route, for the accessory amulets (kind 38 on), the
// partner abilities among the seals (189 on), the seal WideRange and the card WarCryOfBoarLord.
bool IsItemUnavailable(int category, int kind, const ItemAvailabilityContext& context);
