/*
 * Makes an effect's pixel program through the renderer when Set, Apply or Prepare first needs it,
 * and keeps it until Release. A refusal is remembered in failed_, so it is not tried again before
 * Release clears the mark.
 */
#include "talos/Graphics/Shaders/Shader.h"

#include <limits>
#include <string>

namespace Talos::Graphics {

bool CShader::Prepare() {
    if (pixel_ != nullptr) {
        return true;
    }
    if (failed_ || renderer_ == nullptr) {
        return false;
    }
    const std::string source(platform::EffectProgramSource(program_));
    failed_ = TaFailed(renderer_->CreatePixelShader(source.c_str(), &pixel_));
    return !failed_;
}

bool CShader::Set() {
    if (!Prepare()) {
        return false;
    }
    renderer_->SetVertexShader(vertex_);
    renderer_->SetPixelShader(pixel_);
    return true;
}

void CShader::Unset() {
    if (renderer_ != nullptr) {
        renderer_->SetVertexShader(nullptr);
        renderer_->SetPixelShader(nullptr);
    }
}

void CShader::Release() {
    vertex_.reset();
    pixel_.reset();
    renderer_ = nullptr;
    failed_ = false;
}

void CShader::Attach(TaRenderer* renderer) {
    // Release comes first so that the stage made by the former renderer is given up; it also
    // clears failed_, which gives the new renderer its own attempt.
    Release();
    renderer_ = renderer;
}

std::array<float, 4> RuleParameters(float vagueness, float progress, float scaleU, float scaleV) {
    const float steepness = vagueness > 0.0f ? 1.0f / vagueness : std::numeric_limits<float>::max();
    // The first value runs from v down to -1: vagueness 0.25 at progress 0.5 gives 0.25 - 1.25 x
    // 0.5 = -0.375, with a steepness of 4.
    return {vagueness + (-1.0f - vagueness) * progress, steepness, scaleU, scaleV};
}

void CTransitionShader::Apply(ITalosTexture* pictureB, ITalosTexture* rule, float vagueness, float progress,
                              float ruleU, float ruleV) {
    // Tested before any binding, so a failure leaves textures and constants as they were.
    if (!Prepare()) {
        return;
    }
    TaRenderer* renderer = GetRenderer();
    renderer->SetTexture(1, pictureB);
    renderer->SetTexture(2, rule);
    const std::array<float, 4> param = RuleParameters(vagueness, progress, ruleU, ruleV);
    renderer->SetPixelShaderConstantF(0, param.data(), 1);
    Set();
}

}  // namespace Talos::Graphics
