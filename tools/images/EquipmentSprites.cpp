/*
 * Builds weapon and shield pictures from overlapping discs, one picture per sprite number. Shapes
 * are painted from back to front: a dark shape first, then a smaller coloured one over it, which
 * leaves the dark rim as an outline. The two list functions number the sprites by their position
 * in the vector.
 */
#include "tools/images/EquipmentSprites.h"

#include <string>

namespace images {
namespace {

constexpr int kSide = 128;
constexpr int kWeaponSprites = 150;
constexpr int kShieldSprites = 131;
constexpr datagen::Rgba kInk{20, 20, 28, 255};
constexpr datagen::Rgba kGrip{120, 72, 40, 255};

// A run of discs from one point to another: a rounded stroke.
void Stroke(datagen::RgbaImage& image, float x0, float y0, float x1, float y1, float radius,
            datagen::Rgba colour) {
    // The 49 discs must lie close enough to merge. The longest stroke here is 80 pixels, a step of
    // about 1.7, which is less than the smallest radius of 2; a much longer or thinner stroke
    // would need more steps.
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        image.Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, colour);
    }
}

}  // namespace

datagen::RgbaImage WeaponSprite(int sprite) {
    datagen::RgbaImage image(kSide, kSide, {0, 0, 0, 0});
    const datagen::Rgba blade = ColourOf(sprite);
    const float cx = kSide / 2.0f;
    // Blade, tapering to its tip; edge light on one side.
    Stroke(image, cx, 10, cx, 90, 9, kInk);
    // Radius 7 over the ink's 9 leaves 2 pixels of outline on each side.
    Stroke(image, cx, 12, cx, 90, 7, blade);
    Stroke(image, cx - 2, 16, cx - 2, 86, 2, datagen::Shade(blade, 1.5f));
    // Cross-guard, grip and pommel.
    Stroke(image, cx - 24, 94, cx + 24, 94, 6, kInk);
    Stroke(image, cx - 23, 94, cx + 23, 94, 4, datagen::Shade(blade, 0.6f));
    Stroke(image, cx, 100, cx, 116, 5, kInk);
    Stroke(image, cx, 100, cx, 116, 3, kGrip);
    // The lowest part of the weapon: 120 + 6 = 126 just fits the height of 128.
    image.Disc(cx, 120, 6, kInk);
    image.Disc(cx, 120, 4, datagen::Shade(blade, 0.6f));
    return image;
}

datagen::RgbaImage ShieldSprite(fontbuild::FontFace& face, int sprite) {
    datagen::RgbaImage image(kSide, kSide, {0, 0, 0, 0});
    // The offset gives a shield another colour index than the weapon with the same number.
    const datagen::Rgba colour = ColourOf(sprite + 75);
    const float c = kSide / 2.0f;
    // The discs run from large to small, as each one covers the middle of the last; the rim is 56
    // - 52 = 4 pixels wide.
    image.Disc(c, c, 56, kInk);
    image.Disc(c, c, 52, datagen::Shade(colour, 0.7f));
    image.Disc(c, c, 44, colour);
    image.Disc(c, c, 22, kInk);
    image.Disc(c, c, 19, datagen::Shade(colour, 1.3f));
    face.SetPixelSize(22);
    Label(face, image, std::to_string(sprite), kSide / 2, (kSide - face.LineHeight()) / 2);
    return image;
}

std::vector<catalogue::Image> WeaponSprites() {
    std::vector<catalogue::Image> sprites;
    for (int i = 0; i < kWeaponSprites; ++i) {
        sprites.push_back({"weapon " + std::to_string(i) + ".png", Png(WeaponSprite(i))});
    }
    return sprites;
}

std::vector<catalogue::Image> ShieldSprites(fontbuild::FontFace& face) {
    std::vector<catalogue::Image> sprites;
    for (int i = 0; i < kShieldSprites; ++i) {
        sprites.push_back({"shield " + std::to_string(i) + ".png", Png(ShieldSprite(face, i))});
    }
    return sprites;
}

}  // namespace images
