#pragma once
// A room of a floor: a rectangle of the grid with a kind, the entrances just outside it and the door
// cells just inside them.

#include <cstdint>
#include <vector>

#include "persist/SerializeObject.h"
#include "script/enums/MapEnums.h"
#include "talos/Primitive/Point.h"

class CRoom : public SerializeObject {
public:
    // True when left − margin ≤ x ≤ right + margin and top − margin ≤ y ≤ bottom + margin.
    bool Contains(int x, int y, int margin) const;
    // True when this rectangle and `other` grown by margin on every side share a cell.
    bool Overlaps(const CRoom& other, int margin) const;

    void Serialize(Serializer& out) const override;
    // False (nothing changed) when the record is short, its kind is not a room kind, its bounds are
    // inverted or a list count runs past the record.
    bool Deserialize(Deserializer& in) override;

    eRoomType::Value kind = eRoomType::Normal;
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::vector<TaPoint> entrances;
    std::vector<TaPoint> doors;
};

// A room of the kind over the inclusive bounds, without entrances or doors.
CRoom MakeRoom(eRoomType::Value kind, int left, int top, int right, int bottom);
