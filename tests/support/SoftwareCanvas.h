#pragma once
// A canvas of our own for pictures of floors before there is a renderer: it draws the tile layers'
// pieces from map-chip sheets decoded into memory, and the screen layers (minimap, sight overlay)
// from their picture, scaled, into a picture that a test writes as PNG. And the frames of a
// map-chip set and the pictures of a catalogue read from the build's resource archives.

#include <optional>
#include <string>
#include <vector>

#include "map/Layer.h"
#include "map/ScreenCanvas.h"
#include "tools/datagen/Image.h"

class SoftwareCanvas : public ILayerCanvas, public IScreenCanvas {
public:
    // A picture of width × height pixels, black; screen units are multiplied by `scale`.
    SoftwareCanvas(int width, int height, float scale);

    // The sheets the next layer draws from (either may be null: its pieces are skipped).
    void SetSheets(const datagen::RgbaImage* own, const datagen::RgbaImage* first);

    void Begin(bool additive) override { additive_ = additive; }
    // Nearest-pixel sampling, blended by the sheet's alpha (or added).
    void DrawTexture(eLayerTexture texture, const ObjRect& destination, const ObjRect& source) override;
    void End() override {}

    // The picture the screen layers draw from (null: their pieces are skipped).
    void SetScreenSheet(const datagen::RgbaImage* sheet) { screen_ = sheet; }
    void Fill(const CanvasColor& color, const ObjRect& rect) override;
    void DrawPiece(const ObjRect& destination, const ObjRect& source) override;

    const datagen::RgbaImage& Picture() const { return picture_; }
    int Draws() const { return draws_; }

private:
    datagen::RgbaImage picture_;
    float scale_;
    bool additive_ = false;
    const datagen::RgbaImage* own_ = nullptr;
    const datagen::RgbaImage* first_ = nullptr;
    const datagen::RgbaImage* screen_ = nullptr;
    int draws_ = 0;

    void DrawFrom(const datagen::RgbaImage& sheet, const ObjRect& destination, const ObjRect& source);
};

// The frames of map-chip set `set` of the catalogue ("mapchip_procedural.cat" or "mapchip_fixed.cat")
// in the open resource archive 2; nothing when the set or a frame does not read.
std::optional<std::vector<datagen::RgbaImage>> LoadMapChipSet(const std::string& catalogue, int set);
// Picture `entry` of a single catalogue in the open resource archive 3; nothing when it does not read.
std::optional<datagen::RgbaImage> LoadCataloguePicture(const std::string& catalogue, int entry);
