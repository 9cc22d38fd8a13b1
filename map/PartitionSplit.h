#pragma once
// Cutting a grid into partitions by repeated halving, as the standard and the warp generators do.
// Neighbouring partitions share their common edge line.

#include <vector>

#include "map/GenRoom.h"
#include "talos/Random/RandomGenerator.h"

struct GenSplitRule {
    int threshold = 0;  // partitions of an extent up to this are not cut
    int minimum = 0;    // every cut leaves at least this many cells on each side
    int margin = 0;     // the cut lies at most this far from the middle
};

// Cuts the partition of the largest extent (the earliest on ties) across its longer axis and appends
// the new part, until `count` partitions exist or none is larger than the threshold.
void SplitPartitions(std::vector<GenArea>& partitions, int count, const GenSplitRule& rule,
                     Talos::Random::ITalosRandomGenerator& random);
