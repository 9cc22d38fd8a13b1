/*
 * Holds one picture of a story scene and draws it with its tweens and frame animation. The fields
 * keep the resting state, and tween outputs are added to them only when drawing, in Placement and
 * CurrentSource. CommitTweens folds the final outputs into the fields, whereas ClearTweens drops
 * them, so the picture returns to its resting state. Draw joins the source rectangle and placement
 * in DrawPlaced, which the background also uses for its pending picture.
 */
#include "rules/story/AdvImage.h"

#include <algorithm>
#include <cmath>

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace {

constexpr float kScreenWidth = 1280.0f;

// The rectangle of the size centred on (cx, cy), left and right swapped when mirrored.
TaRect CentredRect(float cx, float cy, float width, float height, bool mirrored) {
    TaRect rect{cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
    if (mirrored) {
        // Swapped edges make the picture appear flipped: centred on x 100 with width 40, left
        // becomes 120 and right 80.
        std::swap(rect.left, rect.right);
    }
    return rect;
}

}  // namespace

void DrawPlaced(ISpriteSink& sink, const IDeviceTexture& texture, const TaRect& source,
                const AdvPlacement& p) {
    const float width = p.scaleX * (source.right - source.left);
    const float height = p.scaleY * (source.bottom - source.top);
    sink.SetColor(p.color);
    // Without rotation the pivot only shifts the picture, and without a pivot a turn about the
    // centre is enough; only both together need the trigonometry below.
    const bool aboutPivot = (p.pivotX != 0 || p.pivotY != 0) && p.rotation != 0;
    if (!aboutPivot) {
        const TaRect rect =
            CentredRect(p.x - p.pivotX * p.scaleX, p.y - p.pivotY * p.scaleY, width, height, p.mirrored);
        if (p.rotation != 0) {
            sink.DrawTextureRotated(texture, rect, source, p.rotation);
        } else {
            sink.DrawTexture(texture, rect, source);
        }
        return;
    }
    // Turning about the pivot is turning about the centre with the centre carried round the pivot.
    const float pivotX = p.x - 1;
    const float pivotY = p.y - 1;
    const float offsetX = -p.pivotX * p.scaleX;
    const float offsetY = -p.pivotY * p.scaleY;
    const float cosine = std::cos(p.rotation);
    const float sine = std::sin(p.rotation);
    // Rotates the offset from pivot to centre. An offset of (-10, 0) turned by a quarter becomes
    // (0, -10).
    const float centreX = pivotX + offsetX * cosine - offsetY * sine;
    const float centreY = pivotY + offsetX * sine + offsetY * cosine;
    sink.DrawTextureRotated(texture, CentredRect(centreX, centreY, width, height, p.mirrored), source,
                            p.rotation);
}

CAdvImage::~CAdvImage() {
    SetSlot(nullptr);
}

void CAdvImage::SetSlot(AdvTextureSlot* slot) {
    if (slot != nullptr) {
        // References the new slot before releasing the old, so setting the same slot again does
        // not leave it unreferenced in between.
        AdvTextureCache::AddReference(*slot);
    }
    cache_->DropReference(slot_);
    slot_ = slot;
}

void CAdvImage::Reset() {
    SetSlot(nullptr);
    source = {};
    x = y = pivotX = pivotY = 0;
    color = Talos::Graphics::kWhite;
    rotation = 0;
    scaleX = scaleY = 1;
    // Clears kVisible as well, so a reset image is not drawn until that flag is set again.
    flags = 0;
    tweens.Clear();
    frames.Clear();
}

void CAdvImage::CommitTweens() {
    if (!Has(kTweenRunning)) {
        return;
    }
    // Brings the tweens to their end first, so the outputs read below are the final ones.
    tweens.Complete();
    x += tweens.Output(kAdvTweenX);
    y += tweens.Output(kAdvTweenY);
    rotation += tweens.Output(kAdvTweenRotation);
    scaleX += tweens.Output(kAdvTweenScaleX);
    scaleY += tweens.Output(kAdvTweenScaleY);
    color.a = std::clamp(color.a + tweens.Output(kAdvTweenAlpha), 0.0f, 1.0f);
    const float shiftX = tweens.Output(kAdvTweenSourceX);
    const float shiftY = tweens.Output(kAdvTweenSourceY);
    source = {source.left + shiftX, source.top + shiftY, source.right + shiftX, source.bottom + shiftY};
    // Hides a picture that ended beyond the left or right edge or fully faded. With a drawn width
    // of 400, x at -200 or less, or 1480 or more, counts as outside; y is not tested.
    const float halfWidth = (source.right - source.left) * scaleX / 2;
    if (x <= -halfWidth || x >= kScreenWidth + halfWidth || color.a <= 0) {
        SetFlag(kVisible, false);
        // Alpha returns to 1 so that showing the image again does not leave it transparent.
        color.a = 1;
    }
    // Drawing adds the outputs even with kTweenRunning clear, so outputs left over after folding
    // would count twice.
    tweens.ResetTimes();
    SetFlag(kTweenRunning | kTweenRestarts, false);
}

void CAdvImage::Finish() {
    if (Has(kTweenRunning) && !Has(kTweenRestarts)) {
        // Tweens with a looping key are completed but not folded in, and keep their running flag.
        // Restarting tweens and frames are left alone, having no end to skip to.
        if (tweens.HasLoopingKey()) {
            tweens.Complete();
        } else {
            CommitTweens();
        }
    }
    if (Has(kFramesRunning) && !Has(kFramesRestart)) {
        frames.SkipToEnd();
    }
}

bool CAdvImage::FramesUnfinished() const {
    const Talos::Graphics::SpriteFrame* run = frames.Current();
    // Reaching the last cell is not enough; it must also have been shown for its full frame time.
    return run != nullptr && (run->currentCell != run->lastCell || run->time < run->frameTime);
}

bool CAdvImage::IsAnimating() const {
    return (Has(kTweenRunning) && (Has(kTweenRestarts) || tweens.IsRunning())) ||
           (Has(kFramesRunning) && (Has(kFramesRestart) || FramesUnfinished()));
}

bool CAdvImage::IsAnimatingOnce() const {
    // Leaves out restarting tweens and frames, which IsAnimating counts for as long as they run.
    return (Has(kTweenRunning) && !Has(kTweenRestarts) && tweens.IsRunningOnce()) ||
           (Has(kFramesRunning) && !Has(kFramesRestart) && FramesUnfinished());
}

bool CAdvImage::IsLooping() const {
    return (Has(kTweenRunning) && (Has(kTweenRestarts) || tweens.HasLoopingKey())) ||
           (Has(kFramesRunning) && Has(kFramesRestart));
}

void CAdvImage::ClearTweens() {
    tweens.Clear();
    SetFlag(kTweenRunning | kTweenRestarts, false);
}

void CAdvImage::Update(float dt) {
    if (Has(kTweenRunning)) {
        tweens.Update(dt, Has(kTweenRestarts));
    }
    if (Has(kFramesRunning)) {
        frames.Update(dt, Has(kFramesRestart));
    }
}

bool CAdvImage::CurrentSource(TaRect& out) const {
    out = source;
    if (Has(kFramesRunning) && frames.Current() != nullptr) {
        // A frame run with no columns has no cell to show, so Draw leaves the picture out.
        if (frames.Current()->columns == 0) {
            return false;
        }
        out = frames.Current()->CellRect();
    }
    const float shiftX = tweens.Output(kAdvTweenSourceX);
    const float shiftY = tweens.Output(kAdvTweenSourceY);
    // Both edges move by the same amount, so the size is kept: 0 to 200 shifted by 50 reads 50 to
    // 250.
    out = {out.left + shiftX, out.top + shiftY, out.right + shiftX, out.bottom + shiftY};
    return true;
}

AdvPlacement CAdvImage::Placement(bool withTweens) const {
    // A factor of 0 cancels the tween outputs and leaves the resting placement.
    const float k = withTweens ? 1.0f : 0.0f;
    AdvPlacement p;
    p.x = x + k * tweens.Output(kAdvTweenX);
    p.y = y + k * tweens.Output(kAdvTweenY);
    p.pivotX = pivotX;
    p.pivotY = pivotY;
    p.rotation = rotation + k * tweens.Output(kAdvTweenRotation);
    // Scale outputs are added, not multiplied: scale 1 with output 0.5 gives 1.5.
    p.scaleX = scaleX + k * tweens.Output(kAdvTweenScaleX);
    p.scaleY = scaleY + k * tweens.Output(kAdvTweenScaleY);
    p.mirrored = Has(kMirrored);
    p.color = color;
    p.color.a = std::clamp(color.a + k * tweens.Output(kAdvTweenAlpha), 0.0f, 1.0f);
    return p;
}

void CAdvImage::Draw(ISpriteSink& sink) {
    if (slot_ == nullptr || !Has(kVisible)) {
        return;
    }
    const IDeviceTexture* texture = cache_->GetTexture(*slot_);
    TaRect drawn;
    if (texture == nullptr || !CurrentSource(drawn)) {
        return;
    }
    DrawPlaced(sink, *texture, drawn, Placement(true));
}
