#pragma once
// The two-room floor: a room in each half of the grid, joined by one corridor; one of the two is a
// monster house.

#include "map/MapGenerator.h"

class DualPartition : public IMapGenerator {
public:
    DualPartition() : IMapGenerator(eGeneratorBlock::DualPartition) {}

    bool Generate(const GeneratorDesc& desc) override;
};
