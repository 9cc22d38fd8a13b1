#pragma once
// The picture of a floor: one tile record per cell, drawn from a map-chip sheet. A generated layer
// derives its tiles from the cell kinds (floor tiles with rare variations; walls and water assembled
// from four quarter pieces chosen by their neighbours); a fixed layer is a grid of whole tiles read from
// Base64 text. A cell is 100 world units and 128 texture pixels square.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "map/CellGrid.h"
#include "map/GameObj.h"
#include "persist/SerializeObject.h"
#include "talos/Random/RandomGenerator.h"

// One quarter piece of a tile, in texture pixels: its offset inside the cell and its source rectangle.
struct TilePiece {
    float dx = 0;
    float dy = 0;
    float sourceX = 0;
    float sourceY = 0;
    float sourceWidth = 0;
    float sourceHeight = 0;
};

// The tile of one cell, saved exactly in this layout (116 bytes, little-endian).
struct TileEntry {
    static constexpr int kSize = 116;

    std::uint8_t floor = 0;      // 1 for a floor-like cell
    std::uint8_t water = 0;      // 1 for a Water cell
    std::int16_t tileIndex = 0;  // of a fixed layer; −1 for no tile
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
    // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; a floor tile uses only piece 0's source.
    std::array<TilePiece, 4> pieces{};

    void Write(Serializer& out) const;
    void Read(Deserializer& in);
};

// The two map-chip sheets a layer draws from.
enum class eLayerTexture {
    Own,    // the layer's own map-chip sheet
    First,  // the floor's first map-chip sheet (the water pieces of a generated layer)
};

// Where a layer puts its pieces when it is drawn; the sprite drawer of the drawing code takes it.
class ILayerCanvas {
public:
    virtual ~ILayerCanvas() = default;
    // Blending for the pieces that follow: additive, or alpha blending with the colour modulated.
    virtual void Begin(bool additive) = 0;
    // Draws the source rectangle of the sheet (texture pixels) into the destination (screen pixels).
    virtual void DrawTexture(eLayerTexture texture, const ObjRect& destination, const ObjRect& source) = 0;
    // Resets the drawing states.
    virtual void End() = 0;
};

// What the camera shows: the view rectangle in world units and the scroll position.
struct LayerView {
    ObjRect rect;
    float scrollX = 0;
    float scrollY = 0;
};

class CLayer : public SerializeObject {
public:
    // The autotile masks: the kinds that count as the same as the tile's own.
    enum class eTileMask { Wall, Water };

    // The size of a layer record before its entries.
    static constexpr int kHeaderSize = 26;

    CLayer() = default;
    // A generated layer (blend mode 0), its tiles built from the cells.
    CLayer(int drawPriority, bool visible, int textureIndex, const CCellGrid& cells,
           Talos::Random::ITalosRandomGenerator& random);

    // Derives one tile per cell from the kinds; floors and wall variations draw from random.
    void BuildFromCells(const CCellGrid& cells, Talos::Random::ITalosRandomGenerator& random);
    // The piece index of the quarter of the cell, by which of its three neighbours match the mask.
    static int AutotileIndex(int quarter, const CCell& cell, eTileMask mask);
    // Reads a fixed layer's tiles from Base64 text of 16-byte records, one per cell. False when the
    // text holds fewer records than the grid has cells: the cells without a record have no tile.
    bool LoadFixedTiles(std::string_view text, const CCellGrid& cells);
    // Redraws a cell that became floor-like and the pieces of its neighbours that touch it.
    void RefreshCellTile(const CCell& cell, Talos::Random::ITalosRandomGenerator& random);
    // Draws the entries the view reaches, and solid wall outside the map for a generated layer.
    void Draw(ILayerCanvas& canvas, const LayerView& view) const;

    void Serialize(Serializer& out) const override;
    // False (nothing changed) when the record is short or its entry count does not match its size.
    bool Deserialize(Deserializer& in) override;

    const std::vector<TileEntry>& GetEntries() const { return entries_; }
    // A number taken anew, unique in the process, at every change of the entries: a picture of the
    // layer made at one revision shows the layer's entries as long as the revision stays.
    std::uint64_t GetRevision() const { return revision_; }

    std::int32_t drawPriority = 0;
    bool visible = false;
    bool generated = false;
    std::int32_t textureIndex = 0;
    std::int32_t blendMode = 0;  // 2 draws additively
    std::int32_t pixelWidth = 0;
    std::int32_t pixelHeight = 0;

private:
    void SetEntryPlace(TileEntry& entry, int x, int y, bool floor, bool water) const;
    // The floor tile a roll of 1 to 100 picks.
    void SetFloorTile(TileEntry& entry, int roll) const;
    // Sets the quarter to the piece of the wall or the water sheet; a wall piece takes the variation
    // its roll of 1 to 100 picks (water pieces have none).
    void SetPiece(TileEntry& entry, int quarter, int pieceIndex, bool water, int roll) const;
    void DrawOutsideFill(ILayerCanvas& canvas, const LayerView& view, float originX, float originY) const;
    void TakeNewRevision();

    std::vector<TileEntry> entries_;
    std::uint64_t revision_ = 0;
};
