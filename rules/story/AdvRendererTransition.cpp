/*
 * Hands the two textures of a background transition to the engine's shader, after checking that
 * both are renderer textures and that the shader can be prepared.
 */
#include "rules/story/AdvRendererTransition.h"

#include "talos/Graphics/RendererTextureMaker.h"

bool AdvRendererTransition::Apply(const Talos::Graphics::IDeviceTexture& pending,
                                  const Talos::Graphics::IDeviceTexture& rule, float vagueness,
                                  float progress, float ruleScaleU, float ruleScaleV) {
    using Talos::Graphics::TaRendererTexture;
    const auto* pendingTexture = dynamic_cast<const TaRendererTexture*>(&pending);
    const auto* ruleTexture = dynamic_cast<const TaRendererTexture*>(&rule);
    // Prepare comes last, so textures of another kind leave the shader untouched.
    if (pendingTexture == nullptr || ruleTexture == nullptr || !shader_.Prepare()) {
        return false;
    }
    shader_.Apply(pendingTexture->Get(), ruleTexture->Get(), vagueness, progress, ruleScaleU, ruleScaleV);
    return true;
}
