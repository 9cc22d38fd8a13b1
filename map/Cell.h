#pragma once
// One cell of a floor's grid: its kind, room, neighbours, the objects standing on it and its flags.
// A cell of a grid keeps its kind in the grid's compact kind array (one byte a cell), so that passes
// over a whole floor read the kinds without touching the cells; a cell made alone keeps it itself.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "map/DirectionType.h"
#include "map/EventRecord.h"
#include "map/GameObj.h"
#include "persist/SerializeObject.h"
#include "script/enums/MapEnums.h"

class CDungeonMap;
class CGameObjManager;
class IItemImpl;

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

// A cell's kind (an eCellType::Value) in one byte, as the grid's kind array holds it. It is a type
// of its own and no char, so the compiler knows that writing a kind changes no other value.
enum class CellKindByte : std::uint8_t {};

class CCell final : public SerializeObject {
public:
    // The size of the cell's own record and of the occupant ids that follow it.
    static constexpr int kRecordSize = 14;
    static constexpr int kOccupantRecordSize = 16;

    CCell() = default;
    // A fresh cell at (x, y) of a grid `width` cells wide laid out row-major, whose neighbours in
    // the directions of the mask's bits (bit d for direction d) lie inside the grid, and whose kind
    // is kept in the byte given (a byte of the grid's kind array, which the grid sets).
    CCell(int x, int y, int width, std::uint8_t neighbourMask, CellKindByte* kindByte)
        : x_(x),
          y_(y),
          kind_(kindByte),
          index_(static_cast<std::int16_t>(x + y * width)),
          gridWidth_(static_cast<std::int16_t>(width)),
          neighbourMask_(neighbourMask) {}
    CCell(const CCell&) = delete;
    CCell& operator=(const CCell&) = delete;

    // 0..8, the index of an object's movement attribute words.
    int GetTerrainClass() const;
    // Floor, Corridor, Entrance or Door.
    static constexpr bool IsFloorKind(eCellType::Value kind) {
        return kind == eCellType::Floor || kind == eCellType::Corridor || kind == eCellType::Entrance ||
               kind == eCellType::Door;
    }
    bool IsFloor() const { return IsFloorKind(GetKind()); }
    // Wall or HardWall.
    static constexpr bool IsWallKind(eCellType::Value kind) {
        return kind == eCellType::Wall || kind == eCellType::HardWall;
    }
    bool IsWall() const { return IsWallKind(GetKind()); }

    // The occupancy rules of the map. A missing cell (outside the map) is never entered.
    // Whether the object may stand on the cell: unless occupants are ignored, no object of its type
    // may be there and the cell's other occupants must let it in; always, its movement value for the
    // cell's terrain class must be above 0.
    static bool CanEnter(const CCell* cell, const IGameObj& object, const CDungeonMap& map,
                         bool ignoreOccupants);
    // A step from the point into the neighbouring target: CanEnter, and for a diagonal step both corner
    // cells exist and the object may pass their corners.
    static bool CanEnterFrom(bool ignoreOccupants, const IGameObj& object, const CDungeonMap& map,
                             const CCell* target, TaPoint from);
    // Whether the item content may lie on the cell: a floor-like cell without the wind mark, holding no
    // other item, whose terrain feature takes items (never a trap) and which, in a shop, does not
    // touch an entrance.
    static bool AcceptsItem(const IItemImpl* item, const CCell* cell, const CDungeonMap& map);
    // Whether a line passes from the origin into its neighbour: the target is no wall and a diagonal
    // step has at least one open corner.
    static bool CanStepTo(const CCell* target, const CCell* origin, const CDungeonMap& map);
    // The same with both corners open.
    static bool IsNeighbourBothCornersOpen(const CCell* target, const CCell* origin, const CDungeonMap& map);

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
    eCellType::Value GetKind() const { return static_cast<eCellType::Value>(*kind_); }
    void SetKind(eCellType::Value kind) { *kind_ = static_cast<CellKindByte>(kind); }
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
    // The neighbouring cell of the grid in that direction, null outside it. The grid's cells lie in
    // one row-major block, so a neighbour is found by its offset from this cell.
    CCell* GetNeighbour(eDirectionType::Value direction) const {
        if ((neighbourMask_ & (1U << direction)) == 0) {
            return nullptr;
        }
        return const_cast<CCell*>(this) + (kDirectionDx[direction] + kDirectionDy[direction] * gridWidth_);
    }
    IGameObj* GetOccupant(eGameObjType type) const { return occupants_[static_cast<int>(type)]; }
    void SetOccupant(eGameObjType type, IGameObj* object) { occupants_[static_cast<int>(type)] = object; }

    // The cell's event (mode OnCell or Talk), owned by the cell; null when it has none. Setting one
    // replaces and frees the previous record.
    const EventRecord* GetEvent() const { return event_.get(); }
    void SetEvent(std::unique_ptr<EventRecord> event) { event_ = std::move(event); }
    void RemoveEvent() { event_.reset(); }

    // Scratch values of the path search.
    float pathCost = 0;
    float pathEstimate = 0;
    CCell* pathPredecessor = nullptr;

private:
    int x_ = 0;
    int y_ = 0;
    int roomIndex_ = -1;
    int auxiliary_ = -1;
    // The cell's own kind byte, used when it belongs to no grid.
    CellKindByte ownKind_ = static_cast<CellKindByte>(eCellType::None);
    // Where the kind is kept: the grid's kind array, or ownKind_.
    CellKindByte* kind_ = &ownKind_;
    std::int16_t index_ = -1;
    std::int16_t gridWidth_ = 0;
    // Bit d set when the neighbour in direction d lies inside the grid.
    std::uint8_t neighbourMask_ = 0;
    std::uint8_t borderFlags_ = 0;
    std::uint8_t seen_ = 0;
    std::uint8_t transientFlags_ = 0;
    std::array<IGameObj*, MaxGameObjType> occupants_{};
    std::unique_ptr<EventRecord> event_;
};
