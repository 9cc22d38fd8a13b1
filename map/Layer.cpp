#include "map/Layer.h"

#include <cmath>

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

// Offsets of the quarter pieces inside a cell (texture pixels).
constexpr float kWallOffsets[4][2] = {{0, 0}, {64, 0}, {0, 32}, {64, 32}};
constexpr float kWaterOffsets[4][2] = {{0, 0}, {64, 0}, {0, 96}, {64, 96}};

// The pieces a solid wall is made of: every quarter surrounded by wall.
constexpr int kSolidWallPieces[4] = {3, 3, 11, 11};

// A quarter piece's rectangle on the wall or the water sheet.
ObjRect PieceRect(int i, bool waterSheet) {
    const float split = waterSheet ? 96.0f : 32.0f;
    if (i < 8) {
        return {64.0f * i, 0, 64.0f * i + 64, split};
    }
    if (i < 16) {
        return {64.0f * (i - 8), split, 64.0f * (i - 8) + 64, 128};
    }
    return {128.0f * (i - 16), 128, 128.0f * (i - 16) + 128, 256};
}

bool Matches(const CCell* neighbour, CLayer::eTileMask mask) {
    if (neighbour == nullptr) {
        return true;
    }
    return mask == CLayer::eTileMask::Water ? neighbour->GetKind() == eCellType::Water : neighbour->IsWall();
}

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

void CLayer::SetEntryPlace(TileEntry& entry, const CCell& cell) const {
    entry.floor = cell.IsFloor() ? 1 : 0;
    entry.water = cell.GetKind() == eCellType::Water ? 1 : 0;
    entry.width = kCellUnits;
    entry.height = kCellUnits;
    entry.x = static_cast<float>(cell.GetX()) * kCellUnits;
    entry.y = static_cast<float>(cell.GetY()) * kCellUnits;
}

void CLayer::SetFloorTile(TileEntry& entry, Talos::Random::ITalosRandomGenerator& random) const {
    const int c = random.NextInt(1, 100);
    const int column = c <= 85 ? 0 : c <= 90 ? 1 : c <= 95 ? 2 : 3;
    TilePiece& piece = entry.pieces[0];
    piece.sourceX = static_cast<float>(column) * kTilePixels;
    piece.sourceY = kTilePixels;
    piece.sourceWidth = kTilePixels;
    piece.sourceHeight = kTilePixels;
}

void CLayer::SetPieceSource(TileEntry& entry, int quarter, const CCell& cell, eTileMask mask,
                            Talos::Random::ITalosRandomGenerator& random) const {
    const bool water = cell.GetKind() == eCellType::Water;
    int variation = 0;
    if (!water) {
        const int c = random.NextInt(1, 100);
        variation = c <= 50 ? 0 : c <= 80 ? 2 : 3;
    }
    const ObjRect rect = PieceRect(AutotileIndex(quarter, cell, mask), water);
    TilePiece& piece = entry.pieces[quarter];
    piece.sourceX = rect.left;
    piece.sourceY = rect.top + (variation >= 2 ? kTilePixels * static_cast<float>(variation) : 0.0f);
    piece.sourceWidth = rect.right - rect.left;
    piece.sourceHeight = rect.bottom - rect.top;
}

void CLayer::BuildFromCells(const CCellGrid& cells, Talos::Random::ITalosRandomGenerator& random) {
    entries_.assign(cells.Cells().size(), TileEntry{});
    for (const CCell& cell : cells.Cells()) {
        TileEntry& entry = entries_[cell.GetIndex()];
        SetEntryPlace(entry, cell);
        if (cell.IsFloor()) {
            SetFloorTile(entry, random);
            continue;
        }
        const bool water = entry.water != 0;
        const eTileMask mask = water ? eTileMask::Water : eTileMask::Wall;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const float(&offset)[2] = water ? kWaterOffsets[quarter] : kWallOffsets[quarter];
            entry.pieces[quarter].dx = offset[0];
            entry.pieces[quarter].dy = offset[1];
            SetPieceSource(entry, quarter, cell, mask, random);
        }
    }
}

int CLayer::AutotileIndex(int quarter, const CCell& cell, eTileMask mask) {
    const QuarterRule& rule = kQuarterRules[quarter];
    const int pattern = (Matches(cell.GetNeighbour(rule.a), mask) ? 1 : 0) +
                        (Matches(cell.GetNeighbour(rule.b), mask) ? 2 : 0) +
                        (Matches(cell.GetNeighbour(rule.c), mask) ? 4 : 0);
    return rule.pieces[pattern];
}

bool CLayer::LoadFixedTiles(std::string_view text, const CCellGrid& cells) {
    const std::vector<FixedRecord> records = DecodeFixedRecords(text);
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
        SetEntryPlace(entry, cell);
    }
    return records.size() >= cells.Cells().size();
}

void CLayer::RefreshCellTile(const CCell& cell, Talos::Random::ITalosRandomGenerator& random) {
    const std::size_t index = static_cast<std::size_t>(cell.GetIndex());
    if (index >= entries_.size()) {
        return;
    }
    TileEntry& entry = entries_[index];
    entry.floor = 1;
    entry.water = 0;
    SetFloorTile(entry, random);
    for (const TouchedPieces& touched : kTouchedPieces) {
        const CCell* neighbour = cell.GetNeighbour(touched.direction);
        if (neighbour == nullptr || neighbour->IsFloor() ||
            static_cast<std::size_t>(neighbour->GetIndex()) >= entries_.size()) {
            continue;
        }
        TileEntry& neighbourEntry = entries_[neighbour->GetIndex()];
        const eTileMask mask = neighbourEntry.water != 0 ? eTileMask::Water : eTileMask::Wall;
        for (int i = 0; i < touched.count; ++i) {
            SetPieceSource(neighbourEntry, touched.pieces[i], *neighbour, mask, random);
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
                const ObjRect source = PieceRect(kSolidWallPieces[quarter], false);
                const TilePiece piece{
                    kWallOffsets[quarter][0],   kWallOffsets[quarter][1],  source.left, source.top,
                    source.right - source.left, source.bottom - source.top};
                canvas.DrawTexture(
                    eLayerTexture::Own,
                    PieceDestination(static_cast<float>(x) - originX, static_cast<float>(y) - originY, piece),
                    source);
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
    entries_.assign(count, TileEntry{});
    for (TileEntry& entry : entries_) {
        entry.Read(in);
    }
    return true;
}
