/*
 * Adds the stars and the stamp to a skin image that the caller owns, at the rectangles the route
 * screens share with it. Glyph centres one symbol in a cell, and sets the pixel size first because
 * the line height it centres by depends on it.
 */
#include "tools/images/RouteSprites.h"

#include <string_view>

#include "ui/flow/RouteSprites.h"

namespace images {
namespace {

constexpr datagen::Rgba kGold{250, 206, 60, 255};
constexpr datagen::Rgba kDim{90, 96, 120, 255};
constexpr datagen::Rgba kStampRed{214, 48, 48, 230};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};

void Glyph(fontbuild::FontFace& face, datagen::RgbaImage& skin, const Talos::Graphics::TaRect& cell,
           std::u8string_view symbol, int pixels, datagen::Rgba colour) {
    face.SetPixelSize(pixels);
    const std::string_view utf8(reinterpret_cast<const char*>(symbol.data()), symbol.size());
    // Adding the edges before halving gives the middle: a cell from 100 to 140 gives 120.
    const int centreX = static_cast<int>(cell.left + cell.right) / 2;
    const int top = static_cast<int>(cell.top + cell.bottom) / 2 - face.LineHeight() / 2;
    face.DrawCentred(skin, utf8, centreX, top, colour);
}

}  // namespace

void DrawRouteSprites(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    Glyph(face, skin, route_sprites::kFullStar, u8"★", 36, kGold);
    Glyph(face, skin, route_sprites::kEmptyStar, u8"☆", 36, kDim);
    const auto& stamp = route_sprites::kClearedStamp;
    // The disc has to come before the glyph, which it would otherwise cover.
    skin.Disc((stamp.left + stamp.right) / 2, (stamp.top + stamp.bottom) / 2, 19, kStampRed);
    Glyph(face, skin, stamp, u8"済", 26, kWhite);
}

}  // namespace images
