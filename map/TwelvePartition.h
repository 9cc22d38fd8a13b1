#pragma once
// The twelve-room floor: the central square of the grid is cut into 4 × 4 cells; the twelve outer
// cells hold a ring of rooms joined to their neighbours, and the four inner cells hold corridor
// crossings that join the opposite rooms of the ring across the middle.

#include <array>

#include "map/MapGenerator.h"

class TwelvePartition : public IMapGenerator {
public:
    TwelvePartition() : IMapGenerator(eGeneratorBlock::TwelvePartition) {}

    bool Generate(const GeneratorDesc& desc) override;

private:
    // Joins each room of the row or column to the next.
    void ConnectChain(const std::array<int, 4>& rooms, bool vertical);
    // Joins room a to room b through the crossings p and q between them: across a row, or down a
    // column when vertical.
    void JoinThroughCrossings(int a, TaPoint p, TaPoint q, int b, bool vertical);

    std::array<TaPoint, 4> crossings_{};
};
