#include "map/Layer.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "map/FixedRecords.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"

namespace {

using Direction = eDirectionType::Value;

constexpr float kCellUnits = 100.0f;
constexpr float kTilePixels = 128.0f;
constexpr float kPieceScale = kCellUnits / kTilePixels;  // 0.78125
constexpr int kTilesPerSheetRow = 8;

// The three neighbours that decide each quarter's piece, and the piece for every pattern
// (A same) + 2 × (B same) + 4 × (C same).
struct QuarterRule {
    Direction a;
    Direction b;
    Direction c;
    int pieces[8];
};
constexpr QuarterRule kQuarterRules[4] = {
    {Direction::West, Direction::NorthWest, Direction::North, {0, 1, 0, 1, 2, 4, 2, 3}},
    {Direction::North, Direction::NorthEast, Direction::East, {5, 6, 5, 6, 1, 7, 1, 3}},
    {Direction::South, Direction::SouthWest, Direction::West, {8, 10, 8, 10, 9, 12, 9, 11}},
    {Direction::East, Direction::SouthEast, Direction::South, {13, 9, 13, 9, 14, 15, 14, 11}},
};

// Which of a cell's eight neighbours count as the same as the cell: bit d for direction d.
using SameNeighbours = std::uint8_t;

// The piece of each quarter for every set of same neighbours, laid out once from the rules above.
using QuarterPieceTable = std::array<std::array<std::uint8_t, 256>, 4>;
constexpr QuarterPieceTable kPieceBySameNeighbours = [] {
    QuarterPieceTable table{};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QuarterRule& rule = kQuarterRules[quarter];
        for (int same = 0; same < 256; ++same) {
            const int pattern =
                ((same >> rule.a) & 1) + 2 * ((same >> rule.b) & 1) + 4 * ((same >> rule.c) & 1);
            table[quarter][same] = static_cast<std::uint8_t>(rule.pieces[pattern]);
        }
    }
    return table;
}();

// Offsets of the quarter pieces inside a cell (texture pixels).
constexpr float kWallOffsets[4][2] = {{0, 0}, {64, 0}, {0, 32}, {64, 32}};
constexpr float kWaterOffsets[4][2] = {{0, 0}, {64, 0}, {0, 96}, {64, 96}};

// The pieces a solid wall is made of: every quarter surrounded by wall.
constexpr int kSolidWallPieces[4] = {3, 3, 11, 11};

// A quarter piece of the wall or the water sheet: its offset inside the cell and its source, the
// sixteen pieces laid out in two rows split at 32 (wall) or 96 (water) pixels; a wall piece of
// variation 2 or 3 lies that many tiles lower.
constexpr TilePiece MakePiece(int quarter, int i, bool waterSheet, int variation) {
    const float(&offset)[2] = waterSheet ? kWaterOffsets[quarter] : kWallOffsets[quarter];
    const float split = waterSheet ? 96.0f : 32.0f;
    const bool upper = i < 8;
    const float top =
        (upper ? 0.0f : split) + (variation >= 2 ? kTilePixels * static_cast<float>(variation) : 0.0f);
    return {offset[0], offset[1], 64.0f * static_cast<float>(i % 8), top, 64, upper ? split : 128 - split};
}

// Every piece a generated layer's quarters can take, worked out once: the wall sheet's by quarter,
// piece and variation, the water sheet's by quarter and piece.
using WallPieceTable = std::array<std::array<std::array<TilePiece, 4>, 16>, 4>;
using WaterPieceTable = std::array<std::array<TilePiece, 16>, 4>;
constexpr WallPieceTable kWallPieces = [] {
    WallPieceTable table{};
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int i = 0; i < 16; ++i) {
            for (int variation = 0; variation < 4; ++variation) {
                table[quarter][i][variation] = MakePiece(quarter, i, false, variation);
            }
        }
    }
    return table;
}();
constexpr WaterPieceTable kWaterPieces = [] {
    WaterPieceTable table{};
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int i = 0; i < 16; ++i) {
            table[quarter][i] = MakePiece(quarter, i, true, 0);
        }
    }
    return table;
}();

// The kind bits of a cell: one per mask it matches, and whether it is floor-like. A missing neighbour
// (beyond the map's edge) matches both masks.
constexpr int kWallShift = 0;
constexpr int kWaterShift = 1;
constexpr int kFloorShift = 2;
constexpr std::uint8_t kMatchesEveryMask = (1 << kWallShift) | (1 << kWaterShift);

constexpr std::uint8_t KindBitsOf(eCellType::Value kind) {
    return static_cast<std::uint8_t>((CCell::IsWallKind(kind) ? 1 << kWallShift : 0) |
                                     (kind == eCellType::Water ? 1 << kWaterShift : 0) |
                                     (CCell::IsFloorKind(kind) ? 1 << kFloorShift : 0));
}

// The kind bits of every byte a kind array can hold; a byte that is no kind matches nothing.
constexpr std::array<std::uint8_t, 256> kKindBitsByKind = [] {
    std::array<std::uint8_t, 256> table{};
    for (int kind = 0; kind < eCellType::MaxCell; ++kind) {
        table[kind] = KindBitsOf(static_cast<eCellType::Value>(kind));
    }
    return table;
}();

std::uint8_t KindBits(const CCell& cell) {
    return KindBitsOf(cell.GetKind());
}

bool HasBit(std::uint8_t bits, int shift) {
    return ((bits >> shift) & 1) != 0;
}

int MaskShift(CLayer::eTileMask mask) {
    return mask == CLayer::eTileMask::Water ? kWaterShift : kWallShift;
}

SameNeighbours SameNeighboursOf(const CCell& cell, CLayer::eTileMask mask) {
    SameNeighbours same = 0;
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        const CCell* neighbour = cell.GetNeighbour(static_cast<Direction>(d));
        if (neighbour == nullptr || HasBit(KindBits(*neighbour), MaskShift(mask))) {
            same = static_cast<SameNeighbours>(same | (1U << d));
        }
    }
    return same;
}

// The kind bits of every cell of a grid inside a frame of cells matching every mask, read once from
// the grid's kind array, so that a whole layer is built without going to the cells or testing for
// the edge.
class FramedKindBits {
public:
    explicit FramedKindBits(const CCellGrid& cells)
        : width_(cells.GetWidth() + 2),
          bits_(std::size_t(width_) * std::size_t(cells.GetHeight() + 2), kMatchesEveryMask) {
        const CellKindByte* kind = cells.Kinds().data();
        for (int y = 0; y < cells.GetHeight(); ++y) {
            std::uint8_t* row = bits_.data() + Index(0, y);
            for (int x = 0; x < cells.GetWidth(); ++x) {
                row[x] = kKindBitsByKind[static_cast<std::uint8_t>(*kind++)];
            }
        }
    }

    std::uint8_t At(int x, int y) const { return bits_[Index(x, y)]; }

    // Read from the rows above, of and below the cell, bit d for direction d (North 0, clockwise).
    SameNeighbours SameNeighboursAt(int x, int y, CLayer::eTileMask mask) const {
        const std::uint8_t* here = bits_.data() + Index(x, y);
        const std::uint8_t* above = here - width_;
        const std::uint8_t* below = here + width_;
        const int shift = MaskShift(mask);
        const auto same = [shift](std::uint8_t bits, int direction) {
            return static_cast<unsigned>(HasBit(bits, shift)) << direction;
        };
        return static_cast<SameNeighbours>(
            same(above[0], Direction::North) | same(above[1], Direction::NorthEast) |
            same(here[1], Direction::East) | same(below[1], Direction::SouthEast) |
            same(below[0], Direction::South) | same(below[-1], Direction::SouthWest) |
            same(here[-1], Direction::West) | same(above[-1], Direction::NorthWest));
    }

private:
    std::size_t Index(int x, int y) const {
        return std::size_t(y + 1) * std::size_t(width_) + std::size_t(x + 1);
    }

    std::ptrdiff_t width_;
    std::vector<std::uint8_t> bits_;
};

void WritePiece(Serializer& out, const TilePiece& piece) {
    for (float value :
         {piece.dx, piece.dy, piece.sourceX, piece.sourceY, piece.sourceWidth, piece.sourceHeight}) {
        WriteF32(out, value);
    }
}

TilePiece ReadPiece(Deserializer& in) {
    TilePiece piece;
    for (float* value :
         {&piece.dx, &piece.dy, &piece.sourceX, &piece.sourceY, &piece.sourceWidth, &piece.sourceHeight}) {
        *value = ReadF32(in);
    }
    return piece;
}

ObjRect SourceRect(const TilePiece& piece) {
    return {piece.sourceX, piece.sourceY, piece.sourceX + piece.sourceWidth,
            piece.sourceY + piece.sourceHeight};
}

// A quarter piece drawn at its offset inside the cell whose top-left is (x, y) on screen.
ObjRect PieceDestination(float x, float y, const TilePiece& piece) {
    const float left = x + kPieceScale * piece.dx;
    const float top = y + kPieceScale * piece.dy;
    return {left, top, left + kPieceScale * piece.sourceWidth, top + kPieceScale * piece.sourceHeight};
}

// What a roll of 1 to 100 picks: the column of a floor tile (85 % plain, then 5 % each of three
// variations) and the variation row of a wall piece (50 % the first, 30 % the third, 20 % the fourth).
using RollTable = std::array<std::uint8_t, 101>;
constexpr RollTable kFloorColumnByRoll = [] {
    RollTable table{};
    for (int c = 1; c <= 100; ++c) {
        table[c] = static_cast<std::uint8_t>(c <= 85 ? 0 : c <= 90 ? 1 : c <= 95 ? 2 : 3);
    }
    return table;
}();
// The floor tile of each column, drawn whole by the cell's first piece.
constexpr std::array<TilePiece, 4> kFloorPieces = {
    {{0, 0, 0 * kTilePixels, kTilePixels, kTilePixels, kTilePixels},
     {0, 0, 1 * kTilePixels, kTilePixels, kTilePixels, kTilePixels},
     {0, 0, 2 * kTilePixels, kTilePixels, kTilePixels, kTilePixels},
     {0, 0, 3 * kTilePixels, kTilePixels, kTilePixels, kTilePixels}}};
constexpr RollTable kWallVariationByRoll = [] {
    RollTable table{};
    for (int c = 1; c <= 100; ++c) {
        table[c] = static_cast<std::uint8_t>(c <= 50 ? 0 : c <= 80 ? 2 : 3);
    }
    return table;
}();

// The rolls of 1 to 100 a whole layer takes (one per floor cell, one per wall quarter), drawn at once
// in the order the cells take them: the same draws as a roll at a time.
class PercentRolls {
public:
    PercentRolls(const FramedKindBits& kinds, int width, int height,
                 Talos::Random::ITalosRandomGenerator& random) {
        std::size_t count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t bits = kinds.At(x, y);
                count += HasBit(bits, kFloorShift) ? 1 : HasBit(bits, kWaterShift) ? 0 : 4;
            }
        }
        draws_.resize(count);
        random.Fill(draws_);
    }
    // The first draw; the layer walks on from it with a pointer of its own, which the compiler keeps
    // in a register (a cursor in this object would be reloaded after every piece the layer writes).
    const std::uint32_t* First() const { return draws_.data(); }

private:
    std::vector<std::uint32_t> draws_;
};

// The roll of 1 to 100 a draw gives, the draw stepped past.
int TakeRoll(const std::uint32_t*& draw) {
    return static_cast<int>(1 + *draw++ % 100U);
}

// The four quarters of a wall cell: the piece its same neighbours give, in the variation each
// quarter's roll picks.
void SetWallPieces(TileEntry& entry, SameNeighbours same, const std::uint32_t*& draw) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        entry.pieces[quarter] =
            kWallPieces[quarter][kPieceBySameNeighbours[quarter][same]][kWallVariationByRoll[TakeRoll(draw)]];
    }
}

// The four quarters of a water cell, from the water sheet, which has no variations.
void SetWaterPieces(TileEntry& entry, SameNeighbours same) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        entry.pieces[quarter] = kWaterPieces[quarter][kPieceBySameNeighbours[quarter][same]];
    }
}

// The neighbours of a cell that became floor and the pieces of theirs that touch it.
struct TouchedPieces {
    Direction direction;
    int pieces[2];
    int count;
};
constexpr TouchedPieces kTouchedPieces[eDirectionType::MaxDirection] = {
    {Direction::North, {2, 3}, 2},     {Direction::NorthEast, {2, 0}, 1}, {Direction::East, {0, 2}, 2},
    {Direction::SouthEast, {0, 0}, 1}, {Direction::South, {0, 1}, 2},     {Direction::SouthWest, {1, 0}, 1},
    {Direction::West, {1, 3}, 2},      {Direction::NorthWest, {3, 0}, 1},
};

}  // namespace

void TileEntry::Write(Serializer& out) const {
    out.WriteU8(floor);
    out.WriteU8(water);
    WriteI16(out, tileIndex);
    for (float value : {width, height, x, y}) {
        WriteF32(out, value);
    }
    for (const TilePiece& piece : pieces) {
        WritePiece(out, piece);
    }
}

void TileEntry::Read(Deserializer& in) {
    floor = in.ReadU8();
    water = in.ReadU8();
    tileIndex = ReadI16(in);
    for (float* value : {&width, &height, &x, &y}) {
        *value = ReadF32(in);
    }
    for (TilePiece& piece : pieces) {
        piece = ReadPiece(in);
    }
}

CLayer::CLayer(int priority, bool shown, int texture, const CCellGrid& cells,
               Talos::Random::ITalosRandomGenerator& random)
    : drawPriority(priority),
      visible(shown),
      generated(true),
      textureIndex(texture),
      pixelWidth(cells.GetWidth() * 100),
      pixelHeight(cells.GetHeight() * 100) {
    BuildFromCells(cells, random);
}

void CLayer::TakeNewRevision() {
    static std::atomic<std::uint64_t> lastRevision{0};
    revision_ = ++lastRevision;
}

void CLayer::SetEntryPlace(TileEntry& entry, int x, int y, bool floor, bool water) const {
    entry.floor = floor ? 1 : 0;
    entry.water = water ? 1 : 0;
    entry.width = kCellUnits;
    entry.height = kCellUnits;
    entry.x = static_cast<float>(x) * kCellUnits;
    entry.y = static_cast<float>(y) * kCellUnits;
}

void CLayer::SetFloorTile(TileEntry& entry, int roll) const {
    entry.pieces[0] = kFloorPieces[kFloorColumnByRoll[roll]];
}

void CLayer::SetPiece(TileEntry& entry, int quarter, int pieceIndex, bool water, int roll) const {
    entry.pieces[quarter] = water ? kWaterPieces[quarter][pieceIndex]
                                  : kWallPieces[quarter][pieceIndex][kWallVariationByRoll[roll]];
}

void CLayer::BuildFromCells(const CCellGrid& cells, Talos::Random::ITalosRandomGenerator& random) {
    const int width = cells.GetWidth();
    const int height = cells.GetHeight();
    TakeNewRevision();
    entries_.resize(std::size_t(width) * std::size_t(height));
    const FramedKindBits kinds(cells);
    const PercentRolls rolls(kinds, width, height, random);
    const std::uint32_t* draw = rolls.First();
    TileEntry* entry = entries_.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++entry) {
            const std::uint8_t bits = kinds.At(x, y);
            const bool floor = HasBit(bits, kFloorShift);
            const bool water = HasBit(bits, kWaterShift);
            // Every field of the entry is written once, so nothing of the floor built before stays.
            entry->tileIndex = 0;
            SetEntryPlace(*entry, x, y, floor, water);
            if (floor) {
                entry->pieces = {kFloorPieces[kFloorColumnByRoll[TakeRoll(draw)]], TilePiece{}, TilePiece{},
                                 TilePiece{}};
                continue;
            }
            if (water) {
                SetWaterPieces(*entry, kinds.SameNeighboursAt(x, y, eTileMask::Water));
            } else {
                SetWallPieces(*entry, kinds.SameNeighboursAt(x, y, eTileMask::Wall), draw);
            }
        }
    }
}

int CLayer::AutotileIndex(int quarter, const CCell& cell, eTileMask mask) {
    return kPieceBySameNeighbours[quarter][SameNeighboursOf(cell, mask)];
}

bool CLayer::LoadFixedTiles(std::string_view text, const CCellGrid& cells) {
    const std::vector<FixedRecord> records = DecodeFixedRecords(text);
    TakeNewRevision();
    entries_.assign(cells.Cells().size(), TileEntry{});
    for (const CCell& cell : cells.Cells()) {
        const std::size_t i = static_cast<std::size_t>(cell.GetIndex());
        TileEntry& entry = entries_[i];
        if (i >= records.size() || records[i][0] == 0) {
            entry.tileIndex = -1;
            continue;
        }
        const std::uint32_t column = records[i][2];
        const std::uint32_t row = records[i][3];
        entry.tileIndex = static_cast<std::int16_t>(row * kTilesPerSheetRow + column);
        SetEntryPlace(entry, cell.GetX(), cell.GetY(), cell.IsFloor(), cell.GetKind() == eCellType::Water);
    }
    return records.size() >= cells.Cells().size();
}

void CLayer::RefreshCellTile(const CCell& cell, Talos::Random::ITalosRandomGenerator& random) {
    const std::size_t index = static_cast<std::size_t>(cell.GetIndex());
    if (index >= entries_.size()) {
        return;
    }
    TakeNewRevision();
    TileEntry& entry = entries_[index];
    entry.floor = 1;
    entry.water = 0;
    SetFloorTile(entry, random.NextInt(1, 100));
    for (const TouchedPieces& touched : kTouchedPieces) {
        const CCell* neighbour = cell.GetNeighbour(touched.direction);
        if (neighbour == nullptr || neighbour->IsFloor() ||
            static_cast<std::size_t>(neighbour->GetIndex()) >= entries_.size()) {
            continue;
        }
        TileEntry& neighbourEntry = entries_[neighbour->GetIndex()];
        const eTileMask mask = neighbourEntry.water != 0 ? eTileMask::Water : eTileMask::Wall;
        for (int i = 0; i < touched.count; ++i) {
            const int quarter = touched.pieces[i];
            const bool water = neighbour->GetKind() == eCellType::Water;
            SetPiece(neighbourEntry, quarter, AutotileIndex(quarter, *neighbour, mask), water,
                     water ? 0 : random.NextInt(1, 100));
        }
    }
}

void CLayer::Draw(ILayerCanvas& canvas, const LayerView& view) const {
    canvas.Begin(blendMode == 2);
    const float originX = std::round(view.scrollX);
    const float originY = std::round(view.scrollY);
    const ObjRect& r = view.rect;
    for (const TileEntry& entry : entries_) {
        if (r.left > entry.x + entry.width || entry.x >= r.right || r.top > entry.y + entry.height ||
            entry.y >= r.bottom) {
            continue;
        }
        const float sx = entry.x - originX;
        const float sy = entry.y - originY;
        const ObjRect cellRect{sx, sy, sx + kCellUnits, sy + kCellUnits};
        if (!generated) {
            if (entry.tileIndex >= 0) {
                const float left = static_cast<float>(entry.tileIndex % kTilesPerSheetRow) * kTilePixels;
                const float top = static_cast<float>(entry.tileIndex / kTilesPerSheetRow) * kTilePixels;
                canvas.DrawTexture(eLayerTexture::Own, cellRect, {left, top, left + 127, top + 127});
            }
            continue;
        }
        if (entry.floor != 0) {
            canvas.DrawTexture(eLayerTexture::Own, cellRect, SourceRect(entry.pieces[0]));
            continue;
        }
        if (entry.water != 0) {
            canvas.DrawTexture(eLayerTexture::Own, cellRect, {0, 128, 128, 256});
        }
        const eLayerTexture sheet = entry.water != 0 ? eLayerTexture::First : eLayerTexture::Own;
        for (const TilePiece& piece : entry.pieces) {
            canvas.DrawTexture(sheet, PieceDestination(sx, sy, piece), SourceRect(piece));
        }
    }
    const bool beyondMap = r.left < 0 || r.right >= static_cast<float>(pixelWidth) || r.top < 0 ||
                           r.bottom >= static_cast<float>(pixelHeight);
    if (generated && beyondMap) {
        DrawOutsideFill(canvas, view, originX, originY);
    }
    canvas.End();
}

void CLayer::DrawOutsideFill(ILayerCanvas& canvas, const LayerView& view, float originX,
                             float originY) const {
    const ObjRect& r = view.rect;
    const int top = static_cast<int>(r.top);
    const int left = static_cast<int>(r.left);
    for (int y = ((top - 100) / 100) * 100; static_cast<float>(y) < r.bottom; y += 100) {
        for (int x = ((left - 100) / 100) * 100; static_cast<float>(x) < r.right; x += 100) {
            if (x >= 0 && x < pixelWidth && y >= 0 && y < pixelHeight) {
                continue;
            }
            for (int quarter = 0; quarter < 4; ++quarter) {
                const TilePiece& piece = kWallPieces[quarter][kSolidWallPieces[quarter]][0];
                canvas.DrawTexture(
                    eLayerTexture::Own,
                    PieceDestination(static_cast<float>(x) - originX, static_cast<float>(y) - originY, piece),
                    SourceRect(piece));
            }
        }
    }
}

void CLayer::Serialize(Serializer& out) const {
    WriteI32(out, drawPriority);
    out.WriteU8(visible ? 1 : 0);
    out.WriteU8(generated ? 1 : 0);
    WriteI32(out, textureIndex);
    WriteI32(out, blendMode);
    WriteI32(out, pixelWidth);
    WriteI32(out, pixelHeight);
    out.WriteU32(static_cast<std::uint32_t>(entries_.size()));
    for (const TileEntry& entry : entries_) {
        entry.Write(out);
    }
}

bool CLayer::Deserialize(Deserializer& in) {
    if (in.Remaining() < static_cast<std::size_t>(kHeaderSize)) {
        return false;
    }
    const std::uint32_t start = in.Position();
    std::int32_t priority = ReadI32(in);
    const bool readVisible = in.ReadU8() != 0;
    const bool readGenerated = in.ReadU8() != 0;
    const std::int32_t texture = ReadI32(in);
    const std::int32_t blend = ReadI32(in);
    const std::int32_t width = ReadI32(in);
    const std::int32_t height = ReadI32(in);
    const std::uint32_t count = in.ReadU32();
    // A layer holds one entry per cell of a floor of its pixel size.
    const bool sized = width >= 0 && height >= 0 && width % 100 == 0 && height % 100 == 0 &&
                       IsValidMapSize(width / 100, height / 100) &&
                       count == std::uint32_t(width / 100 * (height / 100));
    if (!sized || count > in.Remaining() / TileEntry::kSize) {
        in.SetPosition(start);
        return false;
    }
    if (priority == 9 || priority == 11) {
        ++priority;
    }
    drawPriority = priority;
    visible = readVisible;
    generated = readGenerated;
    textureIndex = texture;
    blendMode = blend;
    pixelWidth = width;
    pixelHeight = height;
    TakeNewRevision();
    entries_.assign(count, TileEntry{});
    for (TileEntry& entry : entries_) {
        entry.Read(in);
    }
    return true;
}
