/*
 * Runs the floor banner as a small state machine over eleven animated layers. Build creates the
 * layers and fixed sprites, Start fills in the floor's digits and label and rewinds the layers,
 * Update advances them, and Draw pairs each layer's outputs with the sprite numbered in
 * parameters_. Build has to come before Start, which restarts the existing layers and leaves the
 * notice as it is.
 */
#include "talos/Graphics/FloorAnnounce.h"

#include <utility>
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/SpriteDraw.h"

#include "talos/Graphics/TextureCache.h"

namespace Talos::Graphics {
namespace {

constexpr int kFirstEntry = 2;
constexpr int kLastEntry = 10;
constexpr int kDigitLayers = 5;
constexpr int kZoneLabelFirst = 14;
// Rows 98 and 99 of the sprite table, for the first and second route dungeon.
constexpr int kNoticeFirst = 98;

// The digits take five layers from kOnes, 4 to 8, which is why the zone label is fixed at 9.
enum eBannerLayer : int { kEmblem, kBar, kPiece, kFloorMark, kOnes, kZoneLabel = 9, kNotice = 10 };

}  // namespace

int BannerSetOf(int playerType) {
    switch (playerType) {
        case 18:
            return 5;
        case 30:
            return 6;
        case 40:
            return 4;
        case 60:
            return 3;
        default:
            return 2;
    }
}

CFloorAnnounce::CFloorAnnounce(BannerPictures pictures) : pictures_(std::move(pictures)) {
    // No sprite has the number -1, so a layer left at it is skipped in Draw.
    parameters_.fill(-1);
}

void CFloorAnnounce::Build(const FloorBannerContext& context) {
    layers_ = BuildBannerLayers();
    parameters_ = {13, 11, 12, 10, -1, -1, -1, -1, -1, -1, -1};
    const int routeStep = context.dungeonIndex - context.firstRouteIndex;
    parameters_[kNotice] = routeStep == 0 || routeStep == 1 ? kNoticeFirst + routeStep : -1;
    playerSet_ = BannerSetOf(context.playerType);
    state_ = kIdle;
}

void CFloorAnnounce::Start(const FloorBannerContext& context) {
    if (context.dungeonIndex < context.firstRouteIndex) {
        return;
    }
    for (SpriteLayer& layer : layers_) {
        layer.Restart();
    }
    // The digits from the ones upwards; the absent leading ones draw nothing.
    long long remaining = static_cast<long long>(context.floorIndex) + 1;
    // Floor index 11 shows 12: the digits become 2, 1, -1, -1, -1. The ones are written even for
    // 0, and digits beyond the fifth are dropped.
    for (int digit = 0; digit < kDigitLayers; ++digit) {
        parameters_[kOnes + digit] =
            digit == 0 || remaining > 0 ? static_cast<std::int32_t>(remaining % 10) : -1;
        remaining /= 10;
    }
    // A zone without a label in the sprite table shows none.
    const int label = kZoneLabelFirst + context.zoneId;
    parameters_[kZoneLabel] = context.zoneId >= 0 && label < kBannerSpriteCount ? label : -1;
    playerSet_ = BannerSetOf(context.playerType);
    state_ = kRunning;
}

void CFloorAnnounce::Update(float dt) {
    // The finished state lasts from one update to the next, so an owner can notice it; Draw still
    // draws during it.
    if (state_ == kFinished) {
        state_ = kIdle;
    }
    if (state_ != kRunning) {
        return;
    }
    bool running = false;
    for (SpriteLayer& layer : layers_) {
        layer.Update(dt);
        running = running || layer.IsRunning();
    }
    if (!running) {
        state_ = kFinished;
    }
}

int CFloorAnnounce::EntryOf(int imageKind) const {
    return imageKind == 2 ? playerSet_ : imageKind;
}

void CFloorAnnounce::Draw(ITalosSpriteDraw& sprites) const {
    if (state_ == kIdle) {
        return;
    }
    for (int n = 0; n < kBannerLayerCount; ++n) {
        const BannerSprite* sprite = FindBannerSprite(parameters_[n]);
        if (sprite == nullptr) {
            continue;
        }
        const int entry = EntryOf(sprite->imageKind);
        // Checked before the picture callback runs, so it is asked for entries 2 to 10 only.
        if (entry < kFirstEntry || entry > kLastEntry) {
            continue;
        }
        ITalosTexture* texture = TryGetEntryTexture(pictures_(entry), 0);
        // A picture that is not available costs just its own layer.
        if (texture == nullptr) {
            continue;
        }
        const SpriteLayer& layer = layers_[n];
        sprites.SetColor(1, 1, 1, LayerAlpha(layer.outputs[kTweenAlpha]));
        // The layers keep angles in degrees; the factor is pi / 180, so 180 becomes about 3.14159.
        sprites.DrawTextureTransformed(texture, layer.outputs[kTweenX], layer.outputs[kTweenY],
                                       sprite->source.left, sprite->source.top, sprite->source.right,
                                       sprite->source.bottom, sprite->pivotX, sprite->pivotY,
                                       layer.outputs[kTweenScaleX], layer.outputs[kTweenScaleY],
                                       layer.outputs[kTweenAngle] * 0.017453292f);
    }
    sprites.ResetStates();
}

}  // namespace Talos::Graphics
