#pragma once
// The background's rule transition on the renderer: the engine's transition shader over the
// renderer's own textures.

#include "rules/story/AdvBackground.h"
#include "talos/Graphics/Shaders/Shader.h"

class AdvRendererTransition final : public IAdvTransitionShader {
public:
    explicit AdvRendererTransition(Talos::Graphics::TaRenderer* renderer) : shader_(renderer) {}

    // False for textures the renderer did not make or a device without the program.
    bool Apply(const Talos::Graphics::IDeviceTexture& pending, const Talos::Graphics::IDeviceTexture& rule,
               float vagueness, float progress, float ruleScaleU, float ruleScaleV) override;
    void SwitchOff() override { shader_.Unset(); }

private:
    Talos::Graphics::CTransitionShader shader_;
};
