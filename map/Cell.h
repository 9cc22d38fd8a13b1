#pragma once
// One cell of a floor's grid: its kind, room, neighbours, the objects standing on it and its flags.

#include <array>
#include <cstdint>

#include "script/enums/MapEnums.h"
#include "map/DirectionType.h"
#include "map/GameObj.h"
#include "map/SerializeObject.h"

class CCellGrid;
class CGameObjManager;

// Bits of the border flags.
enum eCellBorderFlags : std::uint8_t {
    CellNextToWater = 0x1,
    CellNextToFire = 0x2,
    CellWindMark = 0x4,
};

// Bits of the transient flags (not saved).
enum eCellTransientFlags : std::uint8_t {
    CellPathOpen = 0x1,
    CellPathClosed = 0x2,
    CellTransitMark = 0x10,
};

class CCell : public SerializeObject {
public:
    // The size of the cell's own record and of the occupant ids that follow it.
    static constexpr int kRecordSize = 14;
    static constexpr int kOccupantRecordSize = 16;

    CCell() = default;
    CCell(const CCell&) = delete;
    CCell& operator=(const CCell&) = delete;

    // Sets the position and index and links the eight neighbours of the grid (null outside it);
    // the occupants are cleared.
    void Init(CCellGrid& grid, int x, int y);

    // 0..8, the index of an object's movement attribute words.
    int GetTerrainClass() const;
    // Floor, Corridor, Entrance or Door.
    bool IsFloor() const {
        return kind_ == eCellType::Floor || kind_ == eCellType::Corridor || kind_ == eCellType::Entrance ||
               kind_ == eCellType::Door;
    }
    // Wall or HardWall.
    bool IsWall() const { return kind_ == eCellType::Wall || kind_ == eCellType::HardWall; }

    // Room index, auxiliary value, kind, border flags and seen flag.
    void Serialize(Serializer& out) const override;
    // False (nothing changed) when the record is short or its kind is not a cell kind.
    bool Deserialize(Deserializer& in) override;
    // The ids of the four occupants, −1 for an empty slot.
    void WriteOccupants(Serializer& out) const;
    // Reads four ids and links the live objects that carry them; an id no live object of the slot's
    // type carries leaves the slot empty. False (nothing changed) when the ids are cut short.
    bool ReadOccupants(Deserializer& in, const CGameObjManager& objects);

    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetIndex() const { return index_; }
    eCellType::Value GetKind() const { return kind_; }
    void SetKind(eCellType::Value kind) { kind_ = kind; }
    int GetRoomIndex() const { return roomIndex_; }
    void SetRoomIndex(int room) { roomIndex_ = room; }
    int GetAuxiliary() const { return auxiliary_; }
    void SetAuxiliary(int value) { auxiliary_ = value; }
    std::uint8_t GetBorderFlags() const { return borderFlags_; }
    void SetBorderFlags(std::uint8_t flags) { borderFlags_ = flags; }
    bool IsSeen() const { return seen_ != 0; }
    void SetSeen(bool seen) { seen_ = seen ? 1 : 0; }
    std::uint8_t GetTransientFlags() const { return transientFlags_; }
    void SetTransientFlags(std::uint8_t flags) { transientFlags_ = flags; }
    CCell* GetNeighbour(eDirectionType::Value direction) const { return neighbours_[direction]; }
    IGameObj* GetOccupant(eGameObjType type) const { return occupants_[static_cast<int>(type)]; }
    void SetOccupant(eGameObjType type, IGameObj* object) { occupants_[static_cast<int>(type)] = object; }

    // Scratch values of the path search.
    float pathCost = 0;
    float pathEstimate = 0;
    CCell* pathPredecessor = nullptr;

private:
    int x_ = 0;
    int y_ = 0;
    int roomIndex_ = -1;
    int auxiliary_ = -1;
    eCellType::Value kind_ = eCellType::None;
    std::int16_t index_ = -1;
    std::uint8_t borderFlags_ = 0;
    std::uint8_t seen_ = 0;
    std::uint8_t transientFlags_ = 0;
    std::array<CCell*, eDirectionType::MaxDirection> neighbours_{};
    std::array<IGameObj*, MaxGameObjType> occupants_{};
};
