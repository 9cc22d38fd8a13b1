#pragma once
// Screen sprites cut from a texture atlas: a source rectangle drawn into a box of the 1280 x 720
// screen, optionally mirrored, and tables of them that describe fixed screen layouts. The drawing
// functions keep no state and draw at once through the sprite drawer given to them.

#include <cstdint>
#include <span>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/SpriteSink.h"

struct UiSprite {
    static constexpr std::uint32_t kHidden = 0x1;
    static constexpr std::uint32_t kMirrorX = 0x10;  // mirrored left to right
    static constexpr std::uint32_t kMirrorY = 0x20;  // mirrored top to bottom

    const Talos::Graphics::TaRect* source = nullptr;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::uint32_t flags = 0;

    // The source into (x, y, width, height), mirrored by the flags; the hidden flag is not tested.
    static void Draw(const UiSprite& sprite, Talos::Graphics::ISpriteSink& sink,
                     const Talos::Graphics::IDeviceTexture& texture);
    // The same at (x, y), the sprite's own position ignored.
    static void DrawAt(const UiSprite& sprite, Talos::Graphics::ISpriteSink& sink,
                       const Talos::Graphics::IDeviceTexture& texture, float x, float y);
    // The box at (x, y) with the sprite's size, scaled by s about its centre.
    static void DrawScaled(const UiSprite& sprite, Talos::Graphics::ISpriteSink& sink,
                           const Talos::Graphics::IDeviceTexture& texture, float x, float y, float s);
    // Records first to last (inclusive) of the table, hidden ones skipped; nothing when first >
    // last or outside the table.
    static void DrawRange(std::span<const UiSprite> table, int first, int last,
                          Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& texture);
};

// The source drawn into the rectangle scaled by s about the rectangle's centre.
void DrawRectScaled(const Talos::Graphics::TaRect& rectangle, Talos::Graphics::ISpriteSink& sink,
                    const Talos::Graphics::IDeviceTexture& texture, const Talos::Graphics::TaRect& source,
                    float s);

// The source drawn at (x, y) at its own size.
void DrawSourceAt(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& texture,
                  const Talos::Graphics::TaRect& source, float x, float y);
