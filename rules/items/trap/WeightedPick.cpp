/*
 * Picks an enemy row by subtracting weights from one random draw.
 */
#include "rules/items/trap/WeightedPick.h"

#include <algorithm>
#include <cstdint>

int PickWeightedEntry(std::span<const EnemyRow> rows, Talos::Random::ITalosRandomGenerator& random) {
    if (rows.empty()) {
        return -1;
    }
    std::uint64_t total = 0;
    for (const EnemyRow& row : rows) {
        total += static_cast<std::uint64_t>(std::max(row.weight, 0));
    }
    if (total == 0) {
        return static_cast<int>(random.Next() % rows.size());
    }
    // With weights 3, 0, 5 the total is 8: a draw of 2 picks row 0, while 3 leaves 0, passes the
    // zero weight and picks row 2.
    std::uint64_t draw = random.Next() % total;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto weight = static_cast<std::uint64_t>(std::max(rows[i].weight, 0));
        if (draw < weight) {
            return static_cast<int>(i);
        }
        draw -= weight;
    }
    return static_cast<int>(rows.size() - 1);
}
