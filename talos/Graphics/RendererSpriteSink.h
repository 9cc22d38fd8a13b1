#pragma once
// The renderer's sprite drawer as text and icon drawing use it; it draws the textures that
// TaRendererTextureMaker makes.

#include "talos/Graphics/SpriteSink.h"

namespace Talos::Graphics {

class ITalosSpriteDraw;

class TaRendererSpriteSink final : public ISpriteSink {
public:
    // The drawer is not referenced; it must outlive the sink.
    explicit TaRendererSpriteSink(ITalosSpriteDraw& sprites) : sprites_(sprites) {}

    void ResetStates() override;
    void SetBlendMode(std::uint32_t mode) override;
    void SetColor(const DrawColor& color) override;
    // Draws a texture of TaRendererTextureMaker; any other texture draws nothing.
    void DrawTexture(const IDeviceTexture& texture, const TaRect& destination, const TaRect& source) override;
    void DrawTextureRotated(const IDeviceTexture& texture, const TaRect& destination, const TaRect& source,
                            float angle) override;
    void FillRect(const DrawColor& color, const TaRect& rect) override;

private:
    ITalosSpriteDraw& sprites_;
};

}  // namespace Talos::Graphics
