/*
 * Paints the name plate and then its star onto a window skin the caller already has, at the
 * rectangles set in the library's portrait header, so that moving a rectangle there moves the
 * picture with it.
 */
#include "tools/images/LibrarySprites.h"

#include <string_view>

#include "ui/library/LibraryPortraits.h"

namespace images {
namespace {

constexpr datagen::Rgba kPlate{24, 32, 64, 220};
constexpr datagen::Rgba kEdge{200, 210, 240, 255};
constexpr datagen::Rgba kGold{250, 206, 60, 255};

int Width(const Talos::Graphics::TaRect& rect) {
    return static_cast<int>(rect.right - rect.left);
}

int Height(const Talos::Graphics::TaRect& rect) {
    return static_cast<int>(rect.bottom - rect.top);
}

}  // namespace

void DrawLibrarySprites(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    const auto& plate = library_portraits::kNamePlate;
    const int left = static_cast<int>(plate.left);
    const int top = static_cast<int>(plate.top);
    skin.Fill(left, top, Width(plate), Height(plate), kEdge);
    // Inset by one pixel on each side, which leaves the fill before it visible as the plate's
    // edge.
    skin.Fill(left + 1, top + 1, Width(plate) - 2, Height(plate) - 2, kPlate);

    const auto& star = library_portraits::kPlateStar;
    face.SetPixelSize(18);
    const std::u8string_view symbol = u8"★";
    // A u8 literal may have its own character type, so its bytes are viewed as plain char for the
    // font call.
    face.DrawCentred(skin, std::string_view(reinterpret_cast<const char*>(symbol.data()), symbol.size()),
                     static_cast<int>(star.left) + Width(star) / 2,
                     static_cast<int>(star.top) + (Height(star) - face.LineHeight()) / 2, kGold);
}

}  // namespace images
