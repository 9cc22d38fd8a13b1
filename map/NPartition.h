#pragma once
// The grid floor: two to four columns by two to four rows of cells, a room in each, every room
// joined to its right-hand and its lower neighbour.

#include "map/MapGenerator.h"

class NPartition : public IMapGenerator {
public:
    NPartition() : IMapGenerator(eGeneratorBlock::NPartition) {}

    bool Generate(const GeneratorDesc& desc) override;
};
