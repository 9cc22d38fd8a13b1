/*
 * Turns an actor's drawing calls into sprite draws: it looks the picture up in the installed
 * pictures, sets the tint and draws the cut. A picture, page or font that is missing skips that
 * one draw without an error, so actors can be drawn while images are still loading. The colour is
 * set before each sprite, so no tint carries over from the one before.
 */
#include "actor/draw/RendererActorCanvas.h"

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/TextureCache.h"

namespace {

// Takes one byte of the colour as a share of 255: 0x80 gives about 0.502.
float Channel(std::uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

void RendererActorCanvas::DrawPiece(const Talos::Graphics::TextureCacheEntry* picture, int page,
                                    const ObjRect& source, const ObjRect& destination, ActorTint tint) {
    // The page is tested before the cast below, which would turn a negative number into a huge
    // one.
    if (picture == nullptr || page < 0) {
        return;
    }
    const Talos::Graphics::TextureRef texture = picture->TryGetTexture(static_cast<std::uint32_t>(page));
    if (texture == nullptr) {
        return;
    }
    sprites_.SetColor({tint.r, tint.g, tint.b, tint.a});
    sprites_.DrawTexture(*texture, {destination.left, destination.top, destination.right, destination.bottom},
                         {source.left, source.top, source.right, source.bottom});
}

void RendererActorCanvas::DrawActorImage(int image, int page, const ObjRect& source,
                                         const ObjRect& destination, ActorTint tint) {
    DrawPiece(pictures_.ActorImage(image), page, source, destination, tint);
}

void RendererActorCanvas::DrawWornPiece(eWornPicture picture, int id, const ObjRect& source,
                                        const PiecePlacement& at, ActorTint tint) {
    const Talos::Graphics::TextureCacheEntry* image = pictures_.WornImage(picture, id);
    const Talos::Graphics::TextureRef texture = image != nullptr ? image->TryGetTexture(0) : nullptr;
    if (texture == nullptr) {
        return;
    }
    // Swapping the source's left and right edges mirrors the picture while its place and turn stay
    // the same.
    const float left = at.mirrored ? source.right : source.left;
    const float right = at.mirrored ? source.left : source.right;
    sprites_.SetColor({tint.r, tint.g, tint.b, tint.a});
    sprites_.DrawTextureRotated(
        *texture, {at.x - at.width / 2, at.y - at.height / 2, at.x + at.width / 2, at.y + at.height / 2},
        {left, source.top, right, source.bottom}, at.angle);
}

void RendererActorCanvas::DrawItemImage(const ObjRect& source, const ObjRect& destination, ActorTint tint) {
    DrawPiece(pictures_.ItemImage(), 0, source, destination, tint);
}

void RendererActorCanvas::DrawStatusImage(int image, const ObjRect& source, const ObjRect& destination,
                                          ActorTint tint) {
    DrawPiece(pictures_.StatusImage(image), 0, source, destination, tint);
}

void RendererActorCanvas::DrawText(std::string_view text, float x, float y, std::uint32_t argb) {
    if (const Talos::FontLib::CBmpFont* font = pictures_.PopupFont()) {
        font->DrawText(text, x, y, {Channel(argb, 16), Channel(argb, 8), Channel(argb, 0), Channel(argb, 24)},
                       Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    }
}

void RendererActorCanvas::DrawOwnedObject(IGameObj& object, float x, float y) {
    if (renderer_ == nullptr) {
        return;
    }
    const auto& pixel = object.GetPixelPosition();
    // The object subtracts the view origin from its own position, so the origin is chosen to make
    // it land at (x, y): at pixel 500 with x = 120 the origin is 380, and 500 - 380 = 120. The
    // object itself is not moved.
    const float viewOrigin[2] = {pixel[0] - x, pixel[1] - y};
    object.Draw(renderer_, viewOrigin);
}
