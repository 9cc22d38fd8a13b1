/*
 * Derives a cell's terrain class from its kind and border flags, and moves a cell in and out of a
 * save as two separate records. The first record holds the cell's own values, the second the ids
 * of its occupants. Ids become pointers again only through the object manager, so the objects must
 * be in it before ReadOccupants runs.
 */
#include "map/Cell.h"

#include "map/GameObjManager.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"

int CCell::GetTerrainClass() const {
    const bool wind = (borderFlags_ & CellWindMark) != 0;
    if (IsFloor()) {
        // The wind mark outranks the neighbour flags, and water outranks fire: a floor with flags
        // 0x3 gives 7, one with 0x7 gives 4.
        if (wind) {
            return 4;
        }
        if ((borderFlags_ & CellNextToWater) != 0) {
            return 7;
        }
        return (borderFlags_ & CellNextToFire) != 0 ? 8 : 1;
    }
    switch (GetKind()) {
        case eCellType::Wall:
            return 2;
        case eCellType::HardWall:
            return 3;
        case eCellType::Impenetrable:
            return 4;
        case eCellType::Water:
            return wind ? 4 : 5;
        case eCellType::Fire:
            return wind ? 4 : 6;
        default:
            return 0;
    }
}

void CCell::Serialize(Serializer& out) const {
    WriteI32(out, roomIndex_);
    WriteI32(out, auxiliary_);
    WriteI32(out, static_cast<std::int32_t>(GetKind()));
    out.WriteU8(borderFlags_);
    out.WriteU8(seen_);
}

bool CCell::Deserialize(Deserializer& in) {
    if (in.Remaining() < static_cast<std::size_t>(kRecordSize)) {
        return false;
    }
    const std::uint32_t start = in.Position();
    const int room = ReadI32(in);
    const int auxiliary = ReadI32(in);
    const int kind = ReadI32(in);
    // Checked before any member is written; the reader also goes back to the start of the record,
    // so a refusal leaves both untouched.
    if (kind < 0 || kind >= eCellType::MaxCell) {
        in.SetPosition(start);
        return false;
    }
    roomIndex_ = room;
    auxiliary_ = auxiliary;
    SetKind(static_cast<eCellType::Value>(kind));
    borderFlags_ = in.ReadU8();
    seen_ = in.ReadU8();
    return true;
}

void CCell::WriteOccupants(Serializer& out) const {
    for (const IGameObj* occupant : occupants_) {
        WriteI32(out, occupant != nullptr ? occupant->GetId() : -1);
    }
}

bool CCell::ReadOccupants(Deserializer& in, const CGameObjManager& objects) {
    if (in.Remaining() < static_cast<std::size_t>(kOccupantRecordSize)) {
        return false;
    }
    // No type is stored with an id: its position is the type, in the order WriteOccupants walks
    // the array.
    for (int type = 0; type < MaxGameObjType; ++type) {
        const std::int32_t id = ReadI32(in);
        IGameObj* object = id >= 0 ? objects.FindObject(id) : nullptr;
        // An object of another type in this slot would break the one-per-type rule of the cell.
        occupants_[type] = object != nullptr && object->GetObjType() == type ? object : nullptr;
    }
    return true;
}
