/*
 * Builds rooms, answers cell and overlap questions with inclusive bounds, and writes and reads the
 * saved record. The record is the kind, the four bounds and two counted point lists, and reading
 * must follow the order of writing. A failed read leaves both the room and the stream position as
 * they were.
 */
#include "map/Room.h"

#include <optional>

#include "map/RecordIo.h"
#include "persist/Serializer.h"

namespace {

// The kind takes 4 bytes and the four 16-bit bounds 8.
constexpr int kBoundsSize = 12;
constexpr int kPointSize = 8;

void WritePoints(Serializer& out, const std::vector<TaPoint>& points) {
    out.WriteU32(static_cast<std::uint32_t>(points.size()));
    for (const TaPoint& point : points) {
        WriteI32(out, point.x);
        WriteI32(out, point.y);
    }
}

std::optional<std::vector<TaPoint>> ReadPoints(Deserializer& in) {
    if (in.Remaining() < 4) {
        return std::nullopt;
    }
    const std::uint32_t count = in.ReadU32();
    // Checked before the vector is sized, and by dividing, because count * 8 could overflow: with
    // 20 bytes left a count of 3 is refused, as only 2 points fit.
    if (count > in.Remaining() / kPointSize) {
        return std::nullopt;
    }
    std::vector<TaPoint> points(count);
    for (TaPoint& point : points) {
        point.x = ReadI32(in);
        point.y = ReadI32(in);
    }
    return points;
}

}  // namespace

CRoom MakeRoom(eRoomType::Value kind, int left, int top, int right, int bottom) {
    CRoom room;
    room.kind = kind;
    // The bounds are narrowed to 16 bits, so callers must pass values within that range.
    room.left = static_cast<std::int16_t>(left);
    room.right = static_cast<std::int16_t>(right);
    room.top = static_cast<std::int16_t>(top);
    room.bottom = static_cast<std::int16_t>(bottom);
    return room;
}

bool CRoom::Contains(int x, int y, int margin) const {
    return left - margin <= x && x <= right + margin && top - margin <= y && y <= bottom + margin;
}

bool CRoom::Overlaps(const CRoom& other, int margin) const {
    // The margin widens the other room once, and touching bounds count as overlap: a right of 5
    // against a left of 8 overlaps at margin 3 but not at 2.
    return !(right < other.left - margin || other.right + margin < left || bottom < other.top - margin ||
             other.bottom + margin < top);
}

void CRoom::Serialize(Serializer& out) const {
    WriteI32(out, static_cast<std::int32_t>(kind));
    WriteI16(out, left);
    WriteI16(out, right);
    WriteI16(out, top);
    WriteI16(out, bottom);
    WritePoints(out, entrances);
    WritePoints(out, doors);
}

bool CRoom::Deserialize(Deserializer& in) {
    const std::uint32_t start = in.Position();
    if (in.Remaining() < static_cast<std::size_t>(kBoundsSize)) {
        return false;
    }
    const int readKind = ReadI32(in);
    const std::int16_t readLeft = ReadI16(in);
    const std::int16_t readRight = ReadI16(in);
    const std::int16_t readTop = ReadI16(in);
    const std::int16_t readBottom = ReadI16(in);
    std::optional<std::vector<TaPoint>> readEntrances = ReadPoints(in);
    // The doors are read only after the entrances succeeded, so an empty readDoors stands for a
    // failure in either list.
    std::optional<std::vector<TaPoint>> readDoors = readEntrances ? ReadPoints(in) : std::nullopt;
    // A room one cell wide, its left equal to its right, is valid.
    const bool valid =
        readKind >= 0 && readKind < eRoomType::MaxRoom && readLeft <= readRight && readTop <= readBottom;
    if (!valid || !readDoors) {
        in.SetPosition(start);
        return false;
    }
    kind = static_cast<eRoomType::Value>(readKind);
    left = readLeft;
    right = readRight;
    top = readTop;
    bottom = readBottom;
    entrances = std::move(*readEntrances);
    doors = std::move(*readDoors);
    return true;
}
