#pragma once
// The warp floor: the grid is cut into partitions as the standard floor is, and each partition holds
// one room; no entrance and no corridor is made, so the rooms are left by warping.

#include "map/MapGenerator.h"

class WarpMap : public IMapGenerator {
public:
    WarpMap() : IMapGenerator(eGeneratorBlock::Warp) {}

    bool Generate(const GeneratorDesc& desc) override;
};
