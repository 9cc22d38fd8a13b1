// The cut-in table: the layers of each cut-in id with their pictures and keys.
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/TweenNotation.h"

namespace Talos::Graphics {
namespace {

using namespace tween;

// The full-screen background sheet: 28 cells of 256 x 144, four to a row, at 30 per second.
SpriteLayer Background(bool loops) {
    SpriteLayer layer;
    layer.textureIndex = 1;
    layer.pivotX = 0, layer.pivotY = 0;
    // 28 cells at 1/30 s last about 0.933 s. Draw skips the background of ids 0-7 once it no
    // longer runs, so there the sheet plays a single time.
    layer.AddFrames(256, 144, 4, 0, 27, 1.0f / 30);
    if (loops) {
        layer.flags |= SpriteLayer::kFramesLoop;
    }
    return layer;
}

SpriteLayer Picture(std::uint32_t textureIndex, int width, int height, float pivotX, float pivotY) {
    SpriteLayer layer;
    layer.textureIndex = textureIndex;
    layer.width = static_cast<std::uint16_t>(width);
    layer.height = static_cast<std::uint16_t>(height);
    layer.pivotX = pivotX, layer.pivotY = pivotY;
    return layer;
}

// Ids 0-7: the background under a portrait rising into place five times in a trail.
std::vector<SpriteLayer> TrailLayers() {
    std::vector<SpriteLayer> layers;
    // The background has to be layer 0, which Draw treats apart from the trail. This reference
    // holds only until the next emplace_back, which may move the layers, so its keys are added
    // first.
    SpriteLayer& background = layers.emplace_back(Background(false));
    // Scale 5 turns a 256 x 144 cell into 1280 x 720. Draw lays this layer down twice, alpha
    // blended and then added, each time with the alpha of 0.5.
    AddKeys(background, {Held(kTweenX, -1), Held(kTweenY, -1), Held(kTweenScaleX, 5), Held(kTweenScaleY, 5),
                         Held(kTweenAlpha, 0.5f)});
    constexpr int kCopies = 5;
    constexpr float kCopyDelay = 0.08f;
    for (int copy = 0; copy < kCopies; ++copy) {
        SpriteLayer& portrait = layers.emplace_back(Picture(0, 1024, 1024, 0.5f, 0.5f));
        // The linear keys are amounts added to the held ones: y goes 600.3 - 240.9 - 20.1 = 339.3,
        // and the scale shrinks from 2 to 1 by 0.133 s, then grows to 5 while the alpha falls back
        // to 0.
        AddKeys(portrait, {Held(kTweenX, 647.4f), Held(kTweenY, 600.3f), Held(kTweenScaleX, 2),
                           Held(kTweenScaleY, 2), Held(kTweenAlpha, 0), Linear(kTweenY, -240.9f, 0, 0.133f),
                           Linear(kTweenScaleX, -1, 0, 0.133f), Linear(kTweenScaleY, -1, 0, 0.133f),
                           Linear(kTweenAlpha, 1, 0, 0.133f), Linear(kTweenY, -20.1f, 0.1f, 0.934f),
                           Linear(kTweenScaleX, 4, 0.666f, 0.934f), Linear(kTweenScaleY, 4, 0.666f, 0.934f),
                           Linear(kTweenAlpha, -1, 0.666f, 0.934f)});
        // Copies start at 0, 0.08, 0.16, 0.24 and 0.32 s. The last one ends latest, at about 0.934
        // + 0.32 = 1.254 s, and as the last layer it decides when the cut-in is finished.
        portrait.Delay(copy * kCopyDelay);
    }
    return layers;
}

// The side pieces of id 8, mirrored on the right.
SpriteLayer SidePiece(bool right) {
    // The two pivots add up to 1 (393 and 119 of 512 texels), so the same point of the picture
    // stays the pivot when it is mirrored.
    SpriteLayer piece = Picture(2, 512, 1024, right ? 0.232421875f : 0.767578125f, 0.81640625f);
    if (right) {
        piece.flags |= SpriteLayer::kMirror;
    }
    // The piece rises by 547.5 until 0.333 s, then drifts outwards by 17.9 while it bobs: the left
    // one from 98.1 to 80.2, the right one from 1192 to 1209.9.
    AddKeys(piece,
            {Held(kTweenX, right ? 1192 : 98.1f), Held(kTweenY, right ? 1635.1f : 1629.5f),
             Held(kTweenScaleX, 0.9f), Held(kTweenScaleY, 0.9f), Held(kTweenAngle, right ? -18.5f : 18.5f),
             Held(kTweenAlpha, 1), Linear(kTweenY, -547.5f, 0.133f, 0.333f),
             Linear(kTweenX, right ? 17.9f : -17.9f, 0.3f, 3.166f), Linear(kTweenY, 30.7f, 0.333f, 3.166f),
             Linear(kTweenScaleX, 0.03f, 0.333f, 3.166f), Linear(kTweenScaleY, 0.03f, 0.333f, 3.166f),
             Linear(kTweenAlpha, -1, 2.9f, 3.166f), Periodic(kTweenY, 12, 0.08f, 0.333f, 3.166f)});
    return piece;
}

// Id 8: a portrait with two side pieces bobbing over the looping background.
std::vector<SpriteLayer> PortraitLayers() {
    std::vector<SpriteLayer> layers;
    // One pass of the sheet is shorter than the 3.166 s of this cut-in, hence the looping frames;
    // the alpha keys fade it in and out.
    SpriteLayer& background = layers.emplace_back(Background(true));
    AddKeys(background, {Held(kTweenScaleX, 5), Held(kTweenScaleY, 5), Linear(kTweenAlpha, 1, 0, 0.333f),
                         Linear(kTweenAlpha, -1, 2.9f, 3.166f)});
    SpriteLayer& portrait = layers.emplace_back(Picture(0, 1024, 1024, 0.525390625f, 0.759765625f));
    // The portrait rises from y 1928 to 624 as its scale drops from 2 to 1, then shrinks slowly to
    // 0.9. Its last keys end at 3.166 s, together with those of the other layers.
    AddKeys(portrait,
            {Held(kTweenX, 660.3f), Held(kTweenY, 1928), Held(kTweenScaleX, 2), Held(kTweenScaleY, 2),
             Held(kTweenAlpha, 1), Linear(kTweenY, -1304, 0.133f, 0.333f),
             Linear(kTweenScaleX, -1, 0.133f, 0.333f), Linear(kTweenScaleY, -1, 0.133f, 0.333f),
             Linear(kTweenScaleX, -0.1f, 0.333f, 3.166f), Linear(kTweenScaleY, -0.1f, 0.333f, 3.166f),
             Linear(kTweenAlpha, -1, 2.9f, 3.166f), Periodic(kTweenY, 12, 0.1f, 0.333f, 3.166f)});
    layers.push_back(SidePiece(false));
    // IsFinished looks at the last layer alone, so a piece whose keys end must stand here, not the
    // looping background.
    layers.push_back(SidePiece(true));
    return layers;
}

// Ids 9-14: cell id - 9 of the strip sheet sliding in from the left edge.
std::vector<SpriteLayer> StripLayers(int id) {
    std::vector<SpriteLayer> layers;
    SpriteLayer& strip = layers.emplace_back();
    strip.textureIndex = 0;
    strip.pivotX = 0, strip.pivotY = 0;
    // A run of a single cell in a one-column sheet: id 12 shows cell 3, whose top edge is at 3 x
    // 60 = 180.
    strip.AddFrames(256, 60, 1, id - 9, id - 9, 1.0f / 30);
    // The strip starts one width left of the screen and arrives at x = -256 + 256 = 0 after 0.333
    // s; it has faded out by 3.366 s.
    AddKeys(strip, {Held(kTweenX, -256), Held(kTweenY, 370), Held(kTweenScaleX, 1), Held(kTweenScaleY, 1),
                    Held(kTweenAlpha, 0), EaseOut(kTweenX, 256, 0, 0.333f),
                    EaseOut(kTweenAlpha, 1, 0, 0.666f), EaseIn(kTweenAlpha, -1, 2.9f, 3.366f)});
    return layers;
}

}  // namespace

std::vector<SpriteLayer> BuildCutInLayers(int id) {
    if (id < 0 || id >= kCutInCount) {
        return {};
    }
    if (id <= 7) {
        return TrailLayers();
    }
    return id == 8 ? PortraitLayers() : StripLayers(id);
}

// Ids 9-14 share one entry and differ by cell. The range is not checked here; Load does that
// before it calls.
std::uint32_t CutInEntry(int id) {
    return static_cast<std::uint32_t>(id <= 8 ? id : 9);
}

}  // namespace Talos::Graphics
