#pragma once
// A canvas of our own for pictures of floors before there is a renderer: it draws the tile layers'
// pieces from map-chip sheets decoded into memory, scaled, into a picture that a test writes as PNG.
// And the frames of a map-chip set read from the build's resource archives.

#include <optional>
#include <string>
#include <vector>

#include "map/Layer.h"
#include "tools/datagen/Image.h"

class SoftwareCanvas : public ILayerCanvas {
public:
    // A picture of width × height pixels, black; screen units are multiplied by `scale`.
    SoftwareCanvas(int width, int height, float scale);

    // The sheets the next layer draws from (either may be null: its pieces are skipped).
    void SetSheets(const datagen::RgbaImage* own, const datagen::RgbaImage* first);

    void Begin(bool additive) override { additive_ = additive; }
    // Nearest-pixel sampling, blended by the sheet's alpha (or added).
    void DrawTexture(eLayerTexture texture, const ObjRect& destination, const ObjRect& source) override;
    void End() override {}

    const datagen::RgbaImage& Picture() const { return picture_; }
    int Draws() const { return draws_; }

private:
    datagen::RgbaImage picture_;
    float scale_;
    bool additive_ = false;
    const datagen::RgbaImage* own_ = nullptr;
    const datagen::RgbaImage* first_ = nullptr;
    int draws_ = 0;
};

// The frames of map-chip set `set` of the catalogue ("mapchip_procedural.cat" or "mapchip_fixed.cat")
// in the open resource archive 2; nothing when the set or a frame does not read.
std::optional<std::vector<datagen::RgbaImage>> LoadMapChipSet(const std::string& catalogue, int set);
