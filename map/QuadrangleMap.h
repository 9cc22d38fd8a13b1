#pragma once
// The quadrangle floor: a large room in the middle of the grid and up to twelve smaller rooms in
// slots around it, each joined straight to the centre room, so that every way leads through the
// middle.

#include <array>
#include <optional>

#include "map/MapGenerator.h"

class QuadrangleMap : public IMapGenerator {
public:
    QuadrangleMap() : IMapGenerator(eGeneratorBlock::Quadrangle) {}

    bool Generate(const GeneratorDesc& desc) override;

private:
    enum Corner : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    struct QuadrangleSlot {
        GenArea area;
        int facing = SideTop;  // the side of the centre room the slot's room is joined to
        bool corner = false;   // joined around the centre room's corner while that can be made
        Corner cornerIndex = TopLeft;
    };

    void MakeSlots();
    // Places a room in the slot and joins it to the centre room.
    int PlaceAndLink(QuadrangleSlot& slot, GenSize minimum, bool expand);
    // The corridor from a corner slot's room around the centre room's corner; the centre entrance
    // it leads to, or nothing when the room reaches under the centre room.
    std::optional<TaPoint> LinkAroundCorner(int room, const QuadrangleSlot& slot);
    // The corridor from the room to the side of the centre room that the slot faces; the centre
    // entrance it leads to.
    TaPoint LinkToFacingSide(int room, const QuadrangleSlot& slot);
    // The first slot, other than the one taken, at least the size plus 6 cells on both axes.
    QuadrangleSlot* FindSlot(GenSize size, const QuadrangleSlot* taken);
    void MakeMazes(const GenQuadrangleBlock& block);

    GenRoom& Centre() { return Room(kCentre); }

    static constexpr int kCentre = 0;  // the centre room is the first of the room list
    std::array<QuadrangleSlot, 12> slots_{};
    int roomSizeMax_ = 0;
};
