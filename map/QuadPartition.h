#pragma once
// The four-room floor: a room in each quarter of the grid, each joined to its two neighbours; one of
// the four is a monster house.

#include "map/MapGenerator.h"

class QuadPartition : public IMapGenerator {
public:
    QuadPartition() : IMapGenerator(eGeneratorBlock::QuadPartition) {}

    bool Generate(const GeneratorDesc& desc) override;
};
