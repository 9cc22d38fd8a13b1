#pragma once
// The spiral floor: the grid is cut into 5 × 3 sections, some holding rooms and the others corridor
// junctions. The twelve outer sections are joined into a ring that is opened at one corner and led
// into the middle row, so that the way winds inwards; the linked form adds one join that closes the
// spiral.

#include <array>

#include "map/MapGenerator.h"

class SpiralWay : public IMapGenerator {
public:
    explicit SpiralWay(bool linked) : IMapGenerator(eGeneratorBlock::SpiralWay), linked_(linked) {}

    bool Generate(const GeneratorDesc& desc) override;

    bool IsLinked() const { return linked_; }

private:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 3;
    static constexpr int kSections = kColumns * kRows;

    using SpiralSection = GenPartition;

    // A join of two sections, numbered row by row from the top-left.
    struct SectionJoin {
        int a;
        int b;
        bool vertical;
    };

    void PlaceRooms(const std::array<int, kSections>& order, int roomCount);
    void JoinSpiral();
    // Joins two sections as neighbouring partitions are joined, two rooms by a bent corridor.
    void ConnectSections(const SectionJoin& join);

    std::array<SpiralSection, kSections> sections_{};
    bool linked_;
};
