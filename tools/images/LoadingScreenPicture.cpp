/*
 * Paints the loading screen's four pieces into one 256 x 256 picture, each placed by its rectangle
 * in LoadingScreenLayout. The helpers share nothing but the picture they draw on, and whatever
 * they leave unpainted stays transparent. Sizes inside the emblem and the mark are fixed in pixels
 * and only their centres follow the rectangles, so a resized rectangle does not scale them.
 */
#include "tools/images/LoadingScreenPicture.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "dungeon/run/LoadingScreen.h"
#include "tools/images/OutlinedText.h"

namespace images {
namespace {

using Layout = LoadingScreenLayout;

int Left(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.left);
}
int Top(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.top);
}
int Width(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.right - r.left);
}
int Height(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.bottom - r.top);
}

// A dark blue that lightens towards the bottom, so that a stretched copy shows a soft gradient.
void Background(datagen::RgbaImage& picture) {
    const auto& r = Layout::kBackground;
    for (int row = 0; row < Height(r); ++row) {
        // Runs from 30 in the top row to just under 70 in the last; at a height of 40, row 20
        // gives 50 and so the colour {25, 25, 70}.
        const auto shade = static_cast<std::uint8_t>(30 + row * 40 / Height(r));
        picture.Fill(Left(r), Top(r) + row, Width(r), 1,
                     {static_cast<std::uint8_t>(shade / 2), static_cast<std::uint8_t>(shade / 2),
                      static_cast<std::uint8_t>(shade + 20), 255});
    }
}

// A ring with one bright spoke, so that its turning shows.
void Emblem(datagen::RgbaImage& picture) {
    const auto& r = Layout::kEmblem;
    const float cx = Left(r) + Width(r) / 2.0f;
    const float cy = Top(r) + Height(r) / 2.0f;
    picture.Disc(cx, cy, 60, {240, 200, 80, 255});
    picture.Disc(cx, cy, 50, {0, 0, 0, 0});
    // Discs one pixel apart merge into a bar from the centre upwards; the last, 47 up with a
    // radius of 5, reaches 52 and so touches the ring, which begins at 50.
    for (int step = 0; step < 48; ++step) {
        const float along = static_cast<float>(step);
        picture.Disc(cx, cy - along, 5, {255, 240, 160, 255});
    }
    for (int n = 0; n < 8; ++n) {
        // Sine for x and minus cosine for y put dot 0 at the top and the others clockwise in steps
        // of 45 degrees, on the middle of the ring between 50 and 60.
        const float angle = n * std::numbers::pi_v<float> / 4;
        picture.Disc(cx + 55 * std::sin(angle), cy - 55 * std::cos(angle), 4, {255, 255, 255, 255});
    }
}

void Caption(fontbuild::FontFace& face, datagen::RgbaImage& picture) {
    const auto& r = Layout::kCaption;
    picture.Fill(Left(r), Top(r), Width(r), Height(r), {20, 20, 40, 200});
    // Set before LineHeight is read, which the vertical centring needs.
    face.SetPixelSize(24);
    DrawOutlinedText(face, picture, "NOW LOADING", Left(r) + Width(r) / 2,
                     Top(r) + (Height(r) - face.LineHeight()) / 2);
}

// A small diamond with a dot at one tip.
void Mark(datagen::RgbaImage& picture) {
    const auto& r = Layout::kMark;
    const int cx = Left(r) + Width(r) / 2;
    const int cy = Top(r) + Height(r) / 2;
    for (int dy = -9; dy <= 9; ++dy) {
        // The rows widen from 1 pixel at the tips to 19 in the middle; the odd width keeps each
        // row centred on cx.
        const int half = 9 - std::abs(dy);
        picture.Fill(cx - half, cy + dy, 2 * half + 1, 1, {120, 200, 255, 255});
    }
    picture.Disc(static_cast<float>(cx), static_cast<float>(cy - 7), 2, {255, 255, 255, 255});
}

}  // namespace

datagen::RgbaImage LoadingScreenPicture(fontbuild::FontFace& face) {
    datagen::RgbaImage picture(256, 256, {0, 0, 0, 0});
    Background(picture);
    Emblem(picture);
    Caption(face, picture);
    Mark(picture);
    return picture;
}

}  // namespace images
