// The structure of the floor: building it from the floor description, clearing it, its section of the
// suspend save and its drawing.
#include "map/DungeonMap.h"

#include <algorithm>
#include <string>

#include "map/FixedRecords.h"
#include "map/GameObjManager.h"
#include "map/GeneratorTable.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"
#include "platform/Text.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr GenSize kMonsterHouseMinimum{3, 3};
constexpr GenSize kShopMinimum{5, 5};
constexpr GenSize kTreasureMinimum{3, 3};
// The divisor of the room count check in Deserialize. It must not exceed the size of the shortest
// room record, or valid saves would be refused.
constexpr int kRoomRecordMinimum = 20;
constexpr int kIdSize = 4;

void ReportFloorError(const std::string& message) {
    platform::WriteErrorLine("floor: " + message);
}

// The room cell beside an entrance point, or nothing for an entrance inside the rectangle.
std::optional<TaPoint> DoorBeside(const CRoom& room, TaPoint entrance) {
    // The step goes back towards the rectangle: with room.left 5, the entrance (4, 7) gives the
    // door cell (5, 7). The horizontal sides are tested first, so a point beyond the left or right
    // edge moves only in x.
    if (entrance.x < room.left) {
        return TaPoint{entrance.x + 1, entrance.y};
    }
    if (entrance.x > room.right) {
        return TaPoint{entrance.x - 1, entrance.y};
    }
    if (entrance.y < room.top) {
        return TaPoint{entrance.x, entrance.y + 1};
    }
    if (entrance.y > room.bottom) {
        return TaPoint{entrance.x, entrance.y - 1};
    }
    return std::nullopt;
}

// The Entrance cells on the ring one cell outside the room, row by row, left to right.
std::vector<TaPoint> RingEntrances(const CCellGrid& cells, const CRoom& room) {
    std::vector<TaPoint> entrances;
    // The room's edges are inclusive, so a room from (2, 2) to (4, 3) has its ring on columns 1
    // and 5 and rows 1 and 4. For a room at the edge of the grid part of that ring lies outside,
    // which the null test covers.
    for (int y = room.top - 1; y <= room.bottom + 1; ++y) {
        for (int x = room.left - 1; x <= room.right + 1; ++x) {
            const bool ring =
                y == room.top - 1 || y == room.bottom + 1 || x == room.left - 1 || x == room.right + 1;
            const CCell* cell = cells.GetCell(x, y);
            if (ring && cell != nullptr && cell->GetKind() == eCellType::Entrance) {
                entrances.push_back({x, y});
            }
        }
    }
    return entrances;
}

// Builds a layer from its description at 100 pixels per cell, so 40 cells across give 4000.
// Deserialize refuses a layer whose pixel size does not match the grid in this way. Too few tiles
// are only reported, and the layer is still used.
CLayer FixedLayer(const LayerDesc& record, const CCellGrid& cells) {
    CLayer layer;
    layer.drawPriority = record.priority;
    layer.visible = record.visibility;
    layer.textureIndex = record.textureId;
    layer.blendMode = record.blendMode;
    layer.generated = false;
    layer.pixelWidth = cells.GetWidth() * 100;
    layer.pixelHeight = cells.GetHeight() * 100;
    if (!layer.LoadFixedTiles(record.base64.value_or(""), cells)) {
        ReportFloorError("a tile layer holds fewer tiles than the floor has cells; the rest stay empty");
    }
    return layer;
}

// A count of elements of at least `elementSize` bytes each that the bytes left can hold.
std::optional<std::uint32_t> ReadFittingCount(Deserializer& in, std::size_t elementSize) {
    if (in.Remaining() < 4) {
        return std::nullopt;
    }
    // The count is checked before a caller sizes a vector by it, so a corrupt value cannot ask for
    // a huge allocation. With 40 bytes left after the count and elements of 20 bytes, 2 passes and
    // 3 is refused. Dividing the bytes left, instead of multiplying the count, avoids overflow.
    const std::uint32_t count = in.ReadU32();
    if (count > in.Remaining() / elementSize) {
        return std::nullopt;
    }
    return count;
}

// Reads what WriteIds wrote: a count, then four bytes per id. An empty list is a valid result and
// differs from nullopt, which means the count was missing or too large.
std::optional<std::vector<std::uint32_t>> ReadIds(Deserializer& in) {
    const std::optional<std::uint32_t> count = ReadFittingCount(in, kIdSize);
    if (!count) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> ids(*count);
    for (std::uint32_t& id : ids) {
        id = in.ReadU32();
    }
    return ids;
}

void WriteIds(Serializer& out, const std::vector<std::uint32_t>& ids) {
    out.WriteU32(static_cast<std::uint32_t>(ids.size()));
    for (std::uint32_t id : ids) {
        out.WriteU32(id);
    }
}

// Right and bottom are inclusive, so on a grid 40 cells wide the largest right edge accepted is
// 39.
bool RoomFitsGrid(const CRoom& room, const CCellGrid& cells) {
    return room.left >= 0 && room.top >= 0 && room.right < cells.GetWidth() &&
           room.bottom < cells.GetHeight();
}

// Every cell's room index names a room of the list or none.
bool RoomIndicesFit(const CCellGrid& cells, std::size_t roomCount) {
    return std::all_of(cells.Cells().begin(), cells.Cells().end(), [&](const CCell& cell) {
        // With 3 rooms the indexes -1 to 2 pass. The count is cast to int because comparing -1
        // with an unsigned size would turn it into a huge number and refuse cells outside every
        // room.
        return cell.GetRoomIndex() >= -1 && cell.GetRoomIndex() < static_cast<int>(roomCount);
    });
}

}  // namespace

CDungeonMap::CDungeonMap(const MapServices& services) : services_(services) {}

CDungeonMap::~CDungeonMap() {
    Clear();
}

// Must run before Build, which reports an error without a holder. Only the address is kept, so the
// holder has to outlive its use here. A kind for which no generator is made leaves a null slot,
// and Generate reports it when that kind is picked.
void CDungeonMap::CreateGenerators(IFloorSource& holder) {
    holder_ = &holder;
    for (int kind = 0; kind < eGenerateType::MaxGenerate; ++kind) {
        generators_[kind] = CreateMapGenerator(static_cast<eGenerateType::Value>(kind));
    }
}

// Lays out the cells first, then what is derived from them: borders, minimap, sight overlay and
// path list. Cells already held make it return early, so Clear has to come between two floors,
// also after a failed build.
bool CDungeonMap::Build() {
    if (holder_ == nullptr) {
        ReportFloorError("no dungeon description to build from");
        return false;
    }
    const FloorLayout& floor = holder_->GetFloorLayout();
    // The save section holds none of these values, so they are taken from the description before
    // the early return and are also right for a floor that Deserialize has just read.
    mapType_ = floor.mapType;
    floorType_ = floor.floorType;
    goalEvents_ = floor.goalEvents;
    generatorUsed_ = 0;
    dimness_ = floor.dimness && !services_.run->IsFloorRevealed();
    // Deserialize fills the cells but leaves the minimap and the sight overlay null. A Build after
    // it makes them here, and its false result then means that no new floor was made, not an
    // error.
    if (!cells_.Cells().empty()) {
        MakeScreenLayers();
        return false;
    }
    if (!cells_.Create(floor.width, floor.height)) {
        ReportFloorError("map_size " + std::to_string(floor.width) + " x " + std::to_string(floor.height) +
                         " is not a floor size");
        return false;
    }
    bool made = true;
    if (mapType_ == eMapType::ProceduralMap) {
        made = Generate(floor);
    } else if (mapType_ == eMapType::FixedMap) {
        made = LoadFixedLayout(floor);
    }
    if (!made) {
        return false;
    }
    // Needs the final cell kinds, so it follows the generator or the fixed layout, both of which
    // also turn cells into doors.
    MakeBorders();
    npcHandles_.clear();
    bossHandles_.clear();
    MakeScreenLayers();
    MakePathOpenList();
    return true;
}

void CDungeonMap::MakePathOpenList() {
    // Sized by the cell count of the current grid, so it has to be made again whenever cells_ is
    // replaced.
    pathOpenList_ = std::make_unique<PathOpenList>(cells_.Cells().size());
}

void CDungeonMap::MakeScreenLayers() {
    minimap_ = std::make_unique<CMiniMap>(*this);
    minimap_->Refresh(false);
    sightOverlay_ = std::make_unique<VisualDimness>(*this);
}

// Runs the picked generator on cells_ and turns its rooms into CRoom records. The kind and the
// wall are checked before any request is put on the generator, and both ways out after that call
// Reset, since the same generator object serves later floors.
bool CDungeonMap::Generate(const FloorLayout& floor) {
    cells_.SetFrame(eCellType::HardWall);
    const int kind = holder_->PickGeneratorType();
    generatorUsed_ = kind;
    IMapGenerator* generator =
        kind >= 0 && kind < eGenerateType::MaxGenerate ? generators_[kind].get() : nullptr;
    if (generator == nullptr) {
        ReportFloorError("no generator of kind " + std::to_string(kind));
        return false;
    }
    if (floor.wallType >= eCellType::MaxCell) {
        ReportFloorError("wall_type " + std::to_string(floor.wallType) + " is not a cell kind");
        return false;
    }
    if (holder_->RollMonsterHouse()) {
        generator->AddFlags(GenWantMonsterHouse);
        generator->SetMonsterHouseSize(kMonsterHouseMinimum);
    }
    if (holder_->RollShop()) {
        generator->AddFlags(GenWantShop);
        generator->SetShopSize(kShopMinimum);
    }
    if (holder_->RollTreasure()) {
        generator->AddFlags(GenWantTreasure);
        generator->SetTreasureSize(kTreasureMinimum);
    }
    if (services_.run->RouteForbidsCorridors()) {
        generator->AddFlags(GenNoCorridors);
    }
    if (!generator->Run(cells_, *services_.random, floor.generatorDesc,
                        static_cast<eCellType::Value>(floor.wallType), floor.waterway)) {
        ReportFloorError("the generator of kind " + std::to_string(kind) + " failed");
        generator->Reset();
        return false;
    }
    for (const GenRoom& made : generator->GetRooms()) {
        // A generated room may have its edges in either order: left 9 and right 4 become left 4
        // and right 9. The loops over a room elsewhere count upwards and would visit nothing with
        // reversed edges.
        CRoom room = MakeRoom(made.type, std::min(made.left, made.right), std::min(made.top, made.bottom),
                              std::max(made.left, made.right), std::max(made.top, made.bottom));
        room.entrances = made.entrances;
        rooms_.push_back(std::move(room));
    }
    MakeDoors();
    // The rooms and their entrances have been copied to rooms_ by now, so nothing here reads the
    // generator after its Reset.
    generator->Reset();
    // A generated floor uses only the first layer description. The layer is constructed after
    // MakeDoors, so the grid it receives already holds the door cells.
    if (!floor.layers.empty()) {
        const LayerDesc& first = floor.layers.front();
        layers_.emplace_back(first.priority, first.visibility, first.textureId, cells_, *services_.random);
    }
    return true;
}

// Gives each cell its kind from the record at the cell's index, then makes rooms, doors and layers
// in that order. A short or missing list does not fail the build, as uncovered cells become
// HardWall.
bool CDungeonMap::LoadFixedLayout(const FloorLayout& floor) {
    const std::vector<FixedRecord> records = DecodeFixedRecords(floor.levelElements.value_or(""));
    if (records.size() < cells_.Cells().size()) {
        ReportFloorError("level_elements holds fewer cells than the floor; the rest are HardWall");
    }
    for (CCell& cell : cells_.Cells()) {
        const std::size_t i = static_cast<std::size_t>(cell.GetIndex());
        const bool present = i < records.size() && records[i][0] != 0;
        // The kind is split over two fields, the second counting fours: 1 and 2 give 1 + 4 * 2 =
        // 9. A result outside the cell kinds becomes HardWall.
        const std::uint64_t kind = present ? records[i][2] + std::uint64_t{4} * records[i][3] : 0;
        cell.SetKind(present && kind < eCellType::MaxCell ? static_cast<eCellType::Value>(kind)
                                                          : eCellType::HardWall);
        // Floor cells start in room 0, which is right for a floor without masks, where one room
        // covers the grid. A mask that marks the cell replaces this index in MakeFixedRooms.
        if (cell.GetKind() == eCellType::Floor) {
            cell.SetRoomIndex(0);
        }
    }
    MakeFixedRooms(floor);
    MakeDoors();
    for (const LayerDesc& record : floor.layers) {
        layers_.push_back(FixedLayer(record, cells_));
    }
    return true;
}

void CDungeonMap::MakeFixedRooms(const FloorLayout& floor) {
    if (floor.roomTypes.empty()) {
        rooms_.push_back(MakeRoom(eRoomType::Normal, 0, 0, GetWidth() - 1, GetHeight() - 1));
        return;
    }
    for (const std::optional<std::string>& mask : floor.roomTypes) {
        // The size before the push is the index of the new room, so the cells are marked with the
        // position the room is about to take. Where masks overlap, the later one keeps the cell.
        rooms_.push_back(MaskRoom(DecodeFixedRecords(mask.value_or("")), static_cast<int>(rooms_.size())));
    }
}

// Entry i of the masks is room i, so that the rooms after a mask that marks no cell keep their
// indexes: such a room holds no cell, and its rectangle is the frame's corner cell, which keeps
// its bounds valid for the save.
CRoom CDungeonMap::MaskRoom(const std::vector<FixedRecord>& records, int index) {
    std::optional<CRoom> room;
    for (CCell& cell : cells_.Cells()) {
        const std::size_t i = static_cast<std::size_t>(cell.GetIndex());
        if (i >= records.size() || records[i][0] == 0) {
            continue;
        }
        cell.SetRoomIndex(index);
        if (!room) {
            room = MakeRoom(eRoomType::Normal, cell.GetX(), cell.GetY(), cell.GetX(), cell.GetY());
        }
        room->left = static_cast<std::int16_t>(std::min<int>(room->left, cell.GetX()));
        room->right = static_cast<std::int16_t>(std::max<int>(room->right, cell.GetX()));
        // The cells are visited row by row, so the first marked cell fixes the top and the latest
        // one the bottom, while left and right need min and max. Marks at (4, 2), (3, 5) and (6,
        // 5) give columns 3 to 6 and rows 2 to 5.
        room->bottom = static_cast<std::int16_t>(cell.GetY());
    }
    if (!room) {
        return MakeRoom(eRoomType::Normal, 0, 0, 0, 0);
    }
    // The ring depends on the whole rectangle, so the search waits until every cell has been
    // visited.
    room->entrances = RingEntrances(cells_, *room);
    return std::move(*room);
}

// Replaces the current floor but leaves the player, the party, the floor type and the dimness as
// they were. Room indexes are written from the rectangles, so where two rooms overlap the later
// one owns the cells.
void CDungeonMap::AdoptFloor(CCellGrid cells, std::vector<CRoom> rooms) {
    Clear();
    cells_ = std::move(cells);
    rooms_ = std::move(rooms);
    for (int index = 0; index < static_cast<int>(rooms_.size()); ++index) {
        CRoom& room = rooms_[index];
        for (int y = room.top; y <= room.bottom; ++y) {
            for (int x = room.left; x <= room.right; ++x) {
                if (CCell* cell = GetCell(x, y)) {
                    cell->SetRoomIndex(index);
                }
            }
        }
        room.entrances = RingEntrances(cells_, room);
        // MakeDoors only appends, so doors that came with the room would otherwise be listed
        // twice.
        room.doors.clear();
    }
    MakeDoors();
    MakeBorders();
    MakeScreenLayers();
    MakePathOpenList();
}

void CDungeonMap::MakeBorders() {
    for (CCell& cell : cells_.Cells()) {
        const eCellType::Value kind = cell.GetKind();
        if (kind != eCellType::Water && kind != eCellType::Fire) {
            continue;
        }
        // The bit is added to the flags already there, so a cell touching both water and fire
        // carries both. Neighbours of the same kind are skipped, and a water cell beside fire
        // still gets the fire bit.
        const std::uint8_t bit = kind == eCellType::Water ? CellNextToWater : CellNextToFire;
        for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
            CCell* neighbour = cell.GetNeighbour(static_cast<eDirectionType::Value>(d));
            if (neighbour != nullptr && neighbour->GetKind() != kind) {
                neighbour->SetBorderFlags(neighbour->GetBorderFlags() | bit);
            }
        }
    }
}

// Appends one door for each entrance outside its room and changes that cell's kind to Door.
// Entrances inside the rectangle and doors off the grid are skipped. The entrance lists must be
// complete before the call.
void CDungeonMap::MakeDoors() {
    for (CRoom& room : rooms_) {
        for (const TaPoint& entrance : room.entrances) {
            const std::optional<TaPoint> door = DoorBeside(room, entrance);
            CCell* cell = door ? GetCell(door->x, door->y) : nullptr;
            if (cell != nullptr) {
                room.doors.push_back(*door);
                cell->SetKind(eCellType::Door);
            }
        }
    }
}

// Leaves player_, party_, the map and floor types, dimness_ and the shop ware source alone. The
// minimap, overlay and path list become null, which Draw, UpdateSight and RefreshSight allow for.
void CDungeonMap::Clear() {
    npcHandles_.clear();
    bossHandles_.clear();
    shopWareIds_.clear();
    goalEvents_.clear();
    rooms_.clear();
    layers_.clear();
    cells_.Clear();
    sightOverlay_.reset();
    minimap_.reset();
    pathOpenList_.reset();
}

int CDungeonMap::GetRoomIndex(int x, int y) const {
    const CCell* cell = GetCell(x, y);
    return cell != nullptr ? cell->GetRoomIndex() : -1;
}

void CDungeonMap::ClearTransitMarks() {
    for (CCell& cell : cells_.Cells()) {
        cell.SetTransientFlags(cell.GetTransientFlags() & ~CellTransitMark);
    }
}

void CDungeonMap::ResetPathSearch() {
    for (CCell& cell : cells_.Cells()) {
        // Only the two search bits are removed, so the transit marks, which last for a turn,
        // survive a search made during it.
        cell.SetTransientFlags(cell.GetTransientFlags() & ~(CellPathOpen | CellPathClosed));
        cell.pathCost = 0;
        cell.pathEstimate = 0;
        cell.pathPredecessor = nullptr;
    }
}

void CDungeonMap::Draw(IMapPainter& painter) const {
    if (player_ != nullptr && services_.actors->HasCondition(*player_, eConditionType::Blind)) {
        return;
    }
    // The render queue puts the first entry of a priority on top, so the layers go in from the
    // last: of two layers at one priority, the later in the list lies on the earlier.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (layer->visible) {
            painter.QueueLayer(*layer);
        }
    }
    // The overlay is made for every floor, so dimness_ and not its presence decides whether it is
    // drawn.
    if (sightOverlay_ != nullptr && dimness_) {
        painter.QueueSightOverlay(*sightOverlay_);
    }
    if (floorType_ != eFloorType::Stronghold && minimap_ != nullptr && minimap_->IsShown()) {
        painter.QueueMiniMap(*minimap_);
    }
}

void CDungeonMap::UpdateSight(float dt) {
    if (sightOverlay_ == nullptr || !dimness_) {
        return;
    }
    sightOverlay_->Update(dt);
}

void CDungeonMap::RefreshSight() {
    if (sightOverlay_ == nullptr || !dimness_ || player_ == nullptr) {
        return;
    }
    const TaPoint cell = player_->GetCellPosition();
    // An index of 0 or more means the player stands in a room, and the whole room is lit;
    // elsewhere, as in a corridor, the light centres on the cell.
    if (GetRoomIndex(cell.x, cell.y) >= 0) {
        sightOverlay_->FocusRoom(cell);
    } else {
        sightOverlay_->FocusCell(cell);
    }
    // Ends the transition the focus call began, so the light is in place now instead of moving
    // there over the next UpdateSight calls.
    sightOverlay_->FinishTransition();
}

// The order and widths here must match Deserialize step by step, as the section carries no field
// names. A new field needs a version test there, like the one for the shop wares, or older saves
// would be misread.
void CDungeonMap::Serialize(Serializer& out) const {
    out.WriteU32(static_cast<std::uint32_t>(GetWidth()));
    out.WriteU32(static_cast<std::uint32_t>(GetHeight()));
    for (const CCell& cell : cells_.Cells()) {
        cell.Serialize(out);
        cell.WriteOccupants(out);
    }
    out.WriteU32(static_cast<std::uint32_t>(layers_.size()));
    for (const CLayer& layer : layers_) {
        layer.Serialize(out);
    }
    out.WriteU32(static_cast<std::uint32_t>(rooms_.size()));
    for (const CRoom& room : rooms_) {
        room.Serialize(out);
    }
    // -1 stands for no player, and Deserialize turns a negative id back into null.
    WriteI32(out, player_ != nullptr ? player_->GetId() : -1);
    out.WriteU32(static_cast<std::uint32_t>(party_.size()));
    for (const IGameObj* partner : party_) {
        WriteI32(out, partner->GetId());
    }
    WriteIds(out, npcHandles_);
    WriteIds(out, bossHandles_);
    WriteIds(out, shopWareSource_ ? shopWareSource_() : shopWareIds_);
}

// Reads everything into local objects and checks it there. The members change only after the last
// possible refusal, and each refusal also puts the reader back at the start of the section.
bool CDungeonMap::Deserialize(Deserializer& in) {
    const std::uint32_t start = in.Position();
    const auto refuse = [&] {
        in.SetPosition(start);
        return false;
    };
    if (in.Remaining() < 8) {
        return refuse();
    }
    const std::uint32_t width = in.ReadU32();
    const std::uint32_t height = in.ReadU32();
    CCellGrid cells;
    // The limits are tested while the values are still unsigned, since 4294967295 would become -1
    // once cast to int.
    if (width > static_cast<std::uint32_t>(kMaxMapSide) || height > static_cast<std::uint32_t>(kMaxMapSide) ||
        !cells.Create(static_cast<int>(width), static_cast<int>(height))) {
        return refuse();
    }
    for (CCell& cell : cells.Cells()) {
        if (!cell.Deserialize(in) || !cell.ReadOccupants(in, *services_.objects)) {
            return refuse();
        }
    }
    const std::optional<std::uint32_t> layerCount = ReadFittingCount(in, CLayer::kHeaderSize);
    if (!layerCount) {
        return refuse();
    }
    std::vector<CLayer> layers(*layerCount);
    for (CLayer& layer : layers) {
        if (!layer.Deserialize(in) || layer.pixelWidth != cells.GetWidth() * 100 ||
            layer.pixelHeight != cells.GetHeight() * 100) {
            return refuse();
        }
    }
    const std::optional<std::uint32_t> roomCount = ReadFittingCount(in, kRoomRecordMinimum);
    if (!roomCount) {
        return refuse();
    }
    std::vector<CRoom> rooms(*roomCount);
    for (CRoom& room : rooms) {
        if (!room.Deserialize(in) || !RoomFitsGrid(room, cells)) {
            return refuse();
        }
    }
    if (!RoomIndicesFit(cells, rooms.size()) || in.Remaining() < kIdSize) {
        return refuse();
    }
    const std::int32_t playerId = ReadI32(in);
    std::optional<std::vector<std::uint32_t>> party = ReadIds(in);
    // Each list is read only when the one before it succeeded, so the single test of bosses below
    // covers all three.
    std::optional<std::vector<std::uint32_t>> npcs = party ? ReadIds(in) : std::nullopt;
    std::optional<std::vector<std::uint32_t>> bosses = npcs ? ReadIds(in) : std::nullopt;
    std::optional<std::vector<std::uint32_t>> wares;
    // An older save leaves wares empty without being refused; only a damaged list in a newer save
    // is an error.
    if (bosses && in.Version() >= 2) {
        wares = ReadIds(in);
        if (!wares) {
            return refuse();
        }
    }
    if (!bosses) {
        return refuse();
    }
    // Clear empties shopWareIds_, so the present ids are set aside first and put back when the
    // save holds none.
    std::vector<std::uint32_t> keptWares = std::move(shopWareIds_);
    Clear();
    shopWareIds_ = wares ? std::move(*wares) : std::move(keptWares);
    cells_ = std::move(cells);
    layers_ = std::move(layers);
    rooms_ = std::move(rooms);
    player_ = playerId >= 0 ? services_.objects->FindObject(playerId) : nullptr;
    party_.clear();
    // An id that finds no object is dropped, not stored as null, because Serialize calls GetId on
    // every party entry.
    for (std::uint32_t id : *party) {
        if (IGameObj* partner = services_.objects->FindObject(static_cast<int>(id))) {
            party_.push_back(partner);
        }
    }
    npcHandles_ = std::move(*npcs);
    bossHandles_ = std::move(*bosses);
    MakePathOpenList();
    return true;
}
