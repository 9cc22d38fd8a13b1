// The effect table: how each dungeon effect fades in over the screen and steps through its sheet.
#include "dungeon/DungeonEffect.h"
#include "talos/Graphics/TweenNotation.h"

namespace {

using namespace Talos::Graphics;
using namespace Talos::Graphics::tween;

struct EffectRow {
    float alpha;      // the picture's strength once faded in
    float fadeTime;   // seconds of the fade
    float frameTime;  // seconds a sheet cell shows
};

// Rain, snow, fog, darkness, sparkles, petals.
constexpr EffectRow kEffectRows[kDungeonEffectCount] = {
    {0.85f, 1.0f, 1.0f / 30}, {0.9f, 1.5f, 1.0f / 12}, {0.7f, 3.0f, 1.0f / 6},
    {0.8f, 2.0f, 1.0f / 4},   {1.0f, 1.0f, 1.0f / 10}, {0.9f, 1.5f, 1.0f / 12},
};

}  // namespace

Talos::Graphics::SpriteLayer BuildDungeonEffectLayer(int effect) {
    SpriteLayer layer;
    if (effect < 0 || effect >= kDungeonEffectCount) {
        return layer;
    }
    const EffectRow& row = kEffectRows[effect];
    layer.pivotX = 0, layer.pivotY = 0;
    constexpr float kScreenScale = 1280.0f / kEffectCellWidth;
    AddKeys(layer, {Held(kTweenScaleX, kScreenScale), Held(kTweenScaleY, kScreenScale),
                    Linear(kTweenAlpha, row.alpha, 0, row.fadeTime)});
    layer.AddFrames(kEffectCellWidth, kEffectCellHeight, kEffectSheetColumns, 0, kEffectSheetCells - 1,
                    row.frameTime);
    layer.flags |= SpriteLayer::kFramesLoop;
    return layer;
}
