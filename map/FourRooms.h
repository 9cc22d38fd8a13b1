#pragma once
// The four-room floor: four rooms in a plus shape in the central square of the grid. Each room is
// joined to its two neighbours by a corridor around their common corner, and either by a second one
// close to that corner (the ring) or through a crossing in the middle (the centre).

#include <array>

#include "map/MapGenerator.h"

class FourRooms : public IMapGenerator {
public:
    FourRooms() : IMapGenerator(eGeneratorBlock::FourRooms) {}

    bool Generate(const GeneratorDesc& desc) override;

private:
    // The rooms by their place; the monster-house and shop draws number them so.
    enum Place : int { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    // Two neighbouring rooms: x (top or bottom), whose left or right side faces y (left or right),
    // whose top or bottom side faces x.
    struct Pair {
        Place x;
        Place y;
    };

    void PlaceRooms(GenSpecialRooms special);
    void JoinAsRing();
    void JoinThroughCentre();
    // An entrance on the side of the room, in the half of the side's range nearer its high end or
    // its low end; made whatever entrances lie near it.
    TaPoint DrawEntrance(Place place, int side, bool high);
    // The side of x that faces y, and the side of y that faces x.
    static int XSide(Pair pair) { return pair.y == Left ? SideLeft : SideRight; }
    static int YSide(Pair pair) { return pair.x == Top ? SideTop : SideBottom; }
    // The entrance of a side nearer to the other room of the pair lies in this half of its range.
    static bool XInnerIsHigh(Pair pair) { return pair.x == Top; }
    static bool YInnerIsHigh(Pair pair) { return pair.y == Left; }
    // The corridor between the entrances of a pair near their common corner.
    void DigInnerCorridor(Pair pair, TaPoint xEntrance, TaPoint yEntrance);
    // The corridor between the entrances of a pair around their common corner.
    void DigOuterCorridor(Pair pair, TaPoint xEntrance, TaPoint yEntrance);

    GenRoom& RoomAt(Place place) { return Room(placed_[place]); }

    // The pairs, in the order they are joined.
    static constexpr Pair kPairs[] = {{Top, Left}, {Top, Right}, {Bottom, Left}, {Bottom, Right}};

    std::array<int, 4> placed_{};  // the room-list index of each place
};
