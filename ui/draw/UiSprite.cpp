/*
 * Turns sprite records and plain rectangles into textured quads; the UiSprite methods all end in
 * DrawMirrored, which applies the mirror flags, while the free functions go straight to the sink
 * without mirroring.
 */
#include "ui/draw/UiSprite.h"

#include <utility>

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace {

// The box is taken by value, so swapping its edges mirrors the picture without touching the
// caller's data. A sprite without a source draws nothing.
void DrawMirrored(const UiSprite& sprite, ISpriteSink& sink, const IDeviceTexture& texture, TaRect box) {
    if (sprite.source == nullptr) {
        return;
    }
    if ((sprite.flags & UiSprite::kMirrorX) != 0) {
        std::swap(box.left, box.right);
    }
    if ((sprite.flags & UiSprite::kMirrorY) != 0) {
        std::swap(box.top, box.bottom);
    }
    sink.DrawTexture(texture, box, *sprite.source);
}

}  // namespace

void UiSprite::Draw(const UiSprite& sprite, ISpriteSink& sink, const IDeviceTexture& texture) {
    DrawAt(sprite, sink, texture, sprite.x, sprite.y);
}

void UiSprite::DrawAt(const UiSprite& sprite, ISpriteSink& sink, const IDeviceTexture& texture, float x,
                      float y) {
    DrawMirrored(sprite, sink, texture, {x, y, x + sprite.width, y + sprite.height});
}

void UiSprite::DrawScaled(const UiSprite& sprite, ISpriteSink& sink, const IDeviceTexture& texture, float x,
                          float y, float s) {
    // Scaling about the centre keeps the middle fixed: x 100, width 40 and s 0.5 give centre 120
    // and a box from 110 to 130.
    const float centreX = x + sprite.width / 2;
    const float centreY = y + sprite.height / 2;
    const float halfWidth = sprite.width * s / 2;
    const float halfHeight = sprite.height * s / 2;
    DrawMirrored(sprite, sink, texture,
                 {centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight});
}

void UiSprite::DrawRange(std::span<const UiSprite> table, int first, int last, ISpriteSink& sink,
                         const IDeviceTexture& texture) {
    if (first < 0 || first > last) {
        return;
    }
    // The loop also stops at the table's end, so a last index past it draws the records that
    // exist, and an empty table draws none.
    for (int i = first; i <= last && i < static_cast<int>(table.size()); ++i) {
        if ((table[i].flags & kHidden) == 0) {
            Draw(table[i], sink, texture);
        }
    }
}

void DrawRectScaled(const TaRect& rectangle, ISpriteSink& sink, const IDeviceTexture& texture,
                    const TaRect& source, float s) {
    const float width = (rectangle.right - rectangle.left) * s;
    const float height = (rectangle.bottom - rectangle.top) * s;
    // Left plus right is twice the centre, so 100 to 140 at s 0.5 gives (240 - 20) / 2 = 110 and a
    // right edge of 130.
    const float left = (rectangle.right + rectangle.left - width) / 2;
    const float top = (rectangle.bottom + rectangle.top - height) / 2;
    sink.DrawTexture(texture, {left, top, left + width, top + height}, source);
}

void DrawSourceAt(ISpriteSink& sink, const IDeviceTexture& texture, const TaRect& source, float x, float y) {
    sink.DrawTexture(texture, {x, y, x + (source.right - source.left), y + (source.bottom - source.top)},
                     source);
}
