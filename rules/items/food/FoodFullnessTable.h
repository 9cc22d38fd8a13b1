#pragma once
// How much each food fills: the fullness it gives back (−1: up to the maximum) and how far it
// raises the maximum fullness. Fixed data of the game, one row per food kind.

#include <array>
#include <cstdint>

struct FoodFullness {
    std::int8_t recovery;
    std::int8_t maximumIncrease;
};

inline constexpr std::array<FoodFullness, 26> FoodFullnessTable = {{
    {-1, 5}, {100, 4}, {50, 2}, {25, 0}, {30, 3}, {25, 0}, {25, 0}, {25, 0},  {-1, 5},
    {10, 0}, {5, 0},   {0, 10}, {-1, 5}, {15, 0}, {5, 0},  {10, 0}, {-1, 10}, {5, 0},
    {10, 0}, {10, 0},  {15, 0}, {10, 0}, {5, 0},  {15, 0}, {10, 0}, {10, 0},
}};
