/*
 * Each pass scans the whole list for the partition to cut, shrinks that one in place and appends
 * the rest at the end, so existing partitions keep their index.
 */
#include "map/PartitionSplit.h"

#include <algorithm>

namespace {

int Extent(const GenArea& area) {
    return std::max(area.right - area.left, area.bottom - area.top);
}

// A cut point between low and high, at least `minimum` from both ends and `margin` from the middle.
int CutPoint(int low, int high, const GenSplitRule& rule, Talos::Random::ITalosRandomGenerator& random) {
    // With low 0, high 40, minimum 10 and margin 5 the draw is from 15 to 25. The two limits stay
    // in order only for an extent of at least twice the minimum, so the rule's threshold must be
    // no lower than 2 * minimum - 1.
    const int mid = (low + high) / 2;
    return random.NextInt(std::max(low + rule.minimum, mid - rule.margin),
                          std::min(high - rule.minimum, mid + rule.margin));
}

}  // namespace

void SplitPartitions(std::vector<GenArea>& partitions, int count, const GenSplitRule& rule,
                     Talos::Random::ITalosRandomGenerator& random) {
    while (static_cast<int>(partitions.size()) < count) {
        int widest = -1;
        int widestExtent = rule.threshold;
        for (int i = 0; i < static_cast<int>(partitions.size()); ++i) {
            if (Extent(partitions[i]) > widestExtent) {
                widest = i;
                widestExtent = Extent(partitions[i]);
            }
        }
        if (widest < 0) {
            return;
        }
        // A reference into the vector, which push_back may invalidate: both parts must be finished
        // before the append.
        GenArea& old = partitions[widest];
        GenArea added = old;
        if (old.right - old.left < old.bottom - old.top) {
            added.top = old.bottom = CutPoint(old.top, old.bottom, rule, random);
        } else {
            added.left = old.right = CutPoint(old.left, old.right, rule, random);
        }
        partitions.push_back(added);
    }
}
