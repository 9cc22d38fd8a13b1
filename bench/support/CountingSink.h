#pragma once
// A sprite drawer that only counts the quads it is given (and sums their left edges, so that the
// drawing cannot be optimised away), for benchmarks of drawing passes.

#include "talos/Graphics/SpriteSink.h"

class CountingSink final : public Talos::Graphics::ISpriteSink {
public:
    void ResetStates() override {}
    void SetColor(const Talos::Graphics::DrawColor&) override {}
    void DrawTexture(const Talos::Graphics::IDeviceTexture&, const Talos::Graphics::TaRect& destination,
                     const Talos::Graphics::TaRect&) override {
        ++quads;
        sum += destination.left;
    }
    void DrawTextureRotated(const Talos::Graphics::IDeviceTexture& texture,
                            const Talos::Graphics::TaRect& destination, const Talos::Graphics::TaRect& source,
                            float) override {
        DrawTexture(texture, destination, source);
    }
    void FillRect(const Talos::Graphics::DrawColor&, const Talos::Graphics::TaRect&) override { ++quads; }
    long quads = 0;
    float sum = 0;
};
