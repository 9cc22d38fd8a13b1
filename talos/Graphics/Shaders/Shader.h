#pragma once
// A picture-effect program of story scenes: the device's own vertex stage with one of the effect
// pixel stages, made through the renderer when first needed and kept. A program that cannot be
// made (a device without programmable pixels) is not asked for again, and the effect it serves
// draws nothing.

#include <array>

#include "platform/EffectPrograms.h"
#include "talos/Graphics/Renderer.h"

namespace Talos::Graphics {

class CShader {
public:
    CShader(TaRenderer* renderer, platform::EffectProgram program) : renderer_(renderer), program_(program) {}
    CShader(const CShader&) = delete;
    CShader& operator=(const CShader&) = delete;
    // Releases both stages and forgets the renderer.
    virtual ~CShader() = default;

    // Makes both stages current; false when the program cannot be made (nothing changes then).
    virtual bool Set();
    // Makes no program current (the device's own stages draw again).
    virtual void Unset();

    // Makes the program now if it is not made yet; false when it cannot be made.
    bool Prepare();
    // Gives up both stages and the renderer; the shader makes nothing again until Attach.
    void Release();
    void Attach(TaRenderer* renderer);
    TaRenderer* GetRenderer() const { return renderer_; }

private:
    TaRenderer* renderer_;
    platform::EffectProgram program_;
    TaShader vertex_;  // stays null: the device's own vertex stage
    TaShader pixel_;
    bool failed_ = false;
};

// The rule parameters of the transition, back-colour and rule-alpha programs for a vagueness and a
// progress from 0 (weight 1 everywhere) to 1 (weight 0 everywhere), with the rule image's texture
// coordinates scaled by (scaleU, scaleV): (v + (-1 - v) f, 1 / v, scaleU, scaleV). A vagueness of
// 0 or below takes the largest float in place of 1 / v, so the edge is hard and never 1 / 0.
std::array<float, 4> RuleParameters(float vagueness, float progress, float scaleU, float scaleV);

class ITalosTexture;

// Draws picture A into picture B along a rule image: Apply, then draw picture A as a textured quad,
// then Unset.
class CTransitionShader final : public CShader {
public:
    explicit CTransitionShader(TaRenderer* renderer)
        : CShader(renderer, platform::EffectProgram::Transition) {}

    // Binds picture B to stage 1 and the rule to stage 2, loads the rule parameters and makes the
    // program current; nothing when the program cannot be made.
    void Apply(ITalosTexture* pictureB, ITalosTexture* rule, float vagueness, float progress, float ruleU,
               float ruleV);
};

}  // namespace Talos::Graphics
