/*
 * Passes sprite calls on to the renderer's sprite drawer, turning colours into four floats and
 * rectangles into pointers. The sink holds no drawing state of its own: blend mode and colour go
 * straight to the drawer, which others may share. Textures arrive as the abstract device type, so
 * both drawing calls first recover the renderer's texture from it.
 */
#include "talos/Graphics/RendererSpriteSink.h"

#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/SpriteDraw.h"

namespace Talos::Graphics {
void TaRendererSpriteSink::ResetStates() {
    sprites_.ResetStates();
}

void TaRendererSpriteSink::SetBlendMode(std::uint32_t mode) {
    sprites_.SetBlendMode(mode);
}

void TaRendererSpriteSink::SetColor(const DrawColor& color) {
    sprites_.SetColor(color.r, color.g, color.b, color.a);
}

void TaRendererSpriteSink::FillRect(const DrawColor& color, const TaRect& rect) {
    const float rgba[4] = {color.r, color.g, color.b, color.a};
    sprites_.FillRect(rgba, &rect);
}

void TaRendererSpriteSink::DrawTexture(const IDeviceTexture& texture, const TaRect& destination,
                                       const TaRect& source) {
    // Only a TaRendererTexture holds the ITalosTexture the drawer needs; the checked cast gives
    // null for another kind.
    const auto* ours = dynamic_cast<const TaRendererTexture*>(&texture);
    if (ours == nullptr) {
        return;
    }
    sprites_.DrawTexture(ours->Get(), &destination, &source);
}

void TaRendererSpriteSink::DrawTextureRotated(const IDeviceTexture& texture, const TaRect& destination,
                                              const TaRect& source, float angle) {
    const auto* ours = dynamic_cast<const TaRendererTexture*>(&texture);
    if (ours == nullptr) {
        return;
    }
    sprites_.DrawTextureRotated(ours->Get(), &destination, &source, angle);
}

}  // namespace Talos::Graphics
