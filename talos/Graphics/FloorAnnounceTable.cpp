// The floor banner's sprite table and its layers' keys.
#include <vector>

#include "talos/Graphics/FloorAnnounce.h"
#include "talos/Graphics/TweenNotation.h"

namespace Talos::Graphics {
namespace {

using namespace tween;

BannerSprite Sprite(float left, float top, float right, float bottom, float pivotX, float pivotY, int kind) {
    return {{left, top, right, bottom}, pivotX, pivotY, kind};
}

// A row's position is its sprite number, so the order is fixed: 0-9 digits, 10 floor mark, 11 bar,
// 12 piece, 13 emblem, 14-69 zone labels, 70-119 strips. That makes 10 + 4 + 56 + 50 = 120, which
// must agree with kBannerSpriteCount; a row inserted in the middle would shift the numbers that
// Build and Start use.
std::vector<BannerSprite> BuildSprites() {
    std::vector<BannerSprite> sprites;
    for (int digit = 0; digit < 10; ++digit) {
        sprites.push_back(Sprite(100.0f * digit, 0, 100.0f * digit + 100, 110, 0, 0, 2));
    }
    sprites.push_back(Sprite(808, 446, 891, 519, 0, 0, 2));
    sprites.push_back(Sprite(0, 132, 476, 220, 0, 0, 2));
    sprites.push_back(Sprite(569, 132, 600, 446, 216, 157, 2));
    sprites.push_back(Sprite(632, 112, 963, 446, 165, 165, 2));
    // Zone labels: two columns of 14 strips, the left column first.
    for (int kind : {9, 10}) {
        for (int n = 0; n < 28; ++n) {
            const float left = n < 14 ? 0.0f : 400.0f;
            // Strip 15 falls in the right column, second from the top: left 400, top 44 + 70 =
            // 114.
            const float top = 44.0f + 70.0f * (n % 14);
            sprites.push_back(Sprite(left, top, left + 400, top + 70, 200, 0, kind));
        }
    }
    for (int kind : {7, 8}) {
        for (int n = 0; n < 25; ++n) {
            // The pivot lies on the right edge, at the strip's full width of 512. Row 98, the
            // first notice, is strip 3 of kind 8 (70 + 25 + 3), with its top at 120.
            sprites.push_back(Sprite(0, 40.0f * n, 512, 40.0f * n + 40, 512, 0, kind));
        }
    }
    return sprites;
}

// Every layer holds scale 1 on both axes.
SpriteLayer Layer(std::initializer_list<Key> keys) {
    SpriteLayer layer;
    AddKeys(layer, {Held(kTweenScaleX, 1), Held(kTweenScaleY, 1)});
    AddKeys(layer, keys);
    return layer;
}

// A digit of the floor number, from the ones (place 0) upwards.
SpriteLayer Digit(int place) {
    // Higher places start earlier, so the number builds up from the left: place 4 at 0.267, the
    // ones last at 0.8. The place must be 0 to 4, the size of this array.
    const float starts[] = {0.8f, 0.667f, 0.533f, 0.4f, 0.267f};
    const float begin = starts[place];
    const bool ones = place == 0;
    // Places stand 82 apart to the left, so place 2 is at 1092 - 164 = 928. The place cancels out
    // in the first drop: 422 + 74 gives 496, the same as 420 + 76 for the ones. Each stretch
    // begins where the one before ends, and the alpha amounts 1 and -1 add up to 0.
    return Layer(
        {Held(kTweenX, 1092.0f - 82.0f * place), Held(kTweenY, 420.0f + place),
         EaseOut(kTweenY, 76.0f - place, begin, begin + 0.5f), Linear(kTweenAlpha, 1, begin, begin + 0.5f),
         Linear(kTweenY, ones ? 6.0f : 8.0f, begin + 0.5f, 3.967f),
         EaseIn(kTweenY, ones ? 39.0f : 36.0f, 3.967f, 4.967f), EaseIn(kTweenAlpha, -1, 3.967f, 4.967f)});
}

}  // namespace

// The table is built on the first call and never changed afterwards, so the returned pointers stay
// valid for later calls. The sign is tested before the cast, as a negative number would turn into
// a huge index.
const BannerSprite* FindBannerSprite(int sprite) {
    static const std::vector<BannerSprite> sprites = BuildSprites();
    if (sprite < 0 || sprite >= static_cast<int>(sprites.size())) {
        return nullptr;
    }
    return &sprites[static_cast<std::size_t>(sprite)];
}

// The position in this array is the layer number, so the order must match eBannerLayer and the
// sprites that Build assigns. Most layers leave between 3.967 and 4.967; the emblem leaves from
// 4.5 and its turn ends at 5.633, the latest key of all. Moving the leaving time means changing it
// here and in Digit together.
std::array<SpriteLayer, kBannerLayerCount> BuildBannerLayers() {
    return {
        // The emblem.
        Layer({Held(kTweenX, 1436), Held(kTweenY, 602), Held(kTweenAngle, 180), Held(kTweenAlpha, 1),
               EaseOut(kTweenX, -300, 0.033f, 1), EaseOut(kTweenAngle, -178, 0, 1),
               Linear(kTweenX, -7, 1, 4.5f), Linear(kTweenAngle, -4, 1, 4.5f),
               EaseIn(kTweenX, -242, 4.5f, 5.5f), EaseIn(kTweenY, 116, 4.5f, 5.5f),
               EaseIn(kTweenScaleX, -0.5f, 4.5f, 5.5f), EaseIn(kTweenScaleY, -0.5f, 4.5f, 5.5f),
               EaseIn(kTweenAlpha, -1, 4.5f, 5.5f), EaseIn(kTweenAngle, -178, 4.5f, 5.633f)}),
        // The bar.
        Layer({Held(kTweenX, 1273), Held(kTweenY, 627), Held(kTweenAlpha, 1),
               EaseOut(kTweenX, -379, 0.033f, 1), EaseIn(kTweenX, -46, 3.967f, 4.967f),
               EaseIn(kTweenAlpha, -1, 3.967f, 4.967f)}),
        // The piece.
        Layer({Held(kTweenX, 1124), Held(kTweenY, 817), EaseOut(kTweenAngle, 90, 0, 0.967f),
               EaseOut(kTweenAlpha, 1, 0, 0.633f), EaseIn(kTweenAngle, 90, 3.967f, 4.967f),
               EaseIn(kTweenAlpha, -1, 3.967f, 4.967f)}),
        // The floor mark.
        Layer({Held(kTweenX, 1189), Held(kTweenY, 559), EaseOut(kTweenY, -22, 1, 1.5f),
               Linear(kTweenAlpha, 1, 0.967f, 1.467f), Linear(kTweenY, -4, 1.5f, 3.967f),
               Linear(kTweenY, -22, 3.967f, 4.967f), EaseIn(kTweenAlpha, -1, 3.967f, 4.967f)}),
        Digit(0),
        Digit(1),
        Digit(2),
        Digit(3),
        Digit(4),
        // The zone label.
        Layer({Held(kTweenX, 1041), Held(kTweenY, 615), EaseOut(kTweenX, 32, 0.5f, 1.833f),
               Linear(kTweenAlpha, 1, 0.5f, 1), Linear(kTweenX, 17, 1.833f, 3.967f),
               EaseIn(kTweenX, 54, 3.967f, 4.967f), EaseIn(kTweenAlpha, -1, 3.967f, 4.967f)}),
        // The notice strip.
        Layer({Held(kTweenX, 1286), Held(kTweenY, 685), EaseOut(kTweenX, -36, 0.333f, 1.667f),
               Linear(kTweenAlpha, 1, 0.3f, 0.8f), Linear(kTweenX, -11, 1.667f, 3.967f),
               EaseIn(kTweenX, -59, 3.967f, 4.967f), EaseIn(kTweenAlpha, -1, 3.967f, 4.967f)}),
    };
}

}  // namespace Talos::Graphics
