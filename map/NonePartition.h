#pragma once
// The one-room floor: a single great room (the whole interior, or a medium or small room placed in
// it) with no entrance and no corridor. Unless it became a maze, the room is a monster house.

#include "map/MapGenerator.h"

class NonePartition : public IMapGenerator {
public:
    NonePartition() : IMapGenerator(eGeneratorBlock::BigOneRoom) {}

    bool Generate(const GeneratorDesc& desc) override;
};
