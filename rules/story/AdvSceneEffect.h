#pragma once
// The full-screen effects a story scene lays over its pictures (tone, negative, blur, a fade to a
// colour along a rule picture, or a fade of the whole scene along a rule over the floor), and the
// texture references the current script step takes for the rules those effects borrow. The step's
// references are given back when the step is over: by then the rule passes are finished and off.
// A rule picture of any size is stretched over the whole screen.

#include <array>
#include <optional>
#include <vector>

#include "rules/story/AdvTextureCache.h"
#include "talos/Graphics/Shaders/ScreenEffect.h"

class AdvSceneEffect {
public:
    // Over the renderer (null: nothing is drawn, the passes still run their time).
    AdvSceneEffect(AdvTextureCache& cache, Talos::Graphics::TaRenderer* renderer);
    AdvSceneEffect(const AdvSceneEffect&) = delete;
    AdvSceneEffect& operator=(const AdvSceneEffect&) = delete;
    ~AdvSceneEffect();

    // Tone, negative and blur (Talos::Graphics::ScreenEffect).
    Talos::Graphics::ScreenEffect& Passes() { return passes_; }
    const Talos::Graphics::ScreenEffect& Passes() const { return passes_; }
    // Fades the scene to the colour along the rule slot's picture over the seconds (negative: from
    // the colour back); the step holds a reference to the rule. Off when the rule has no texture.
    void SetBackColour(AdvTextureSlot* slot, const std::array<float, 3>& colour, float vagueness,
                       float seconds);
    // Fades the scene out along the rule over what lay under it (negative seconds: in).
    void SetRuleAlpha(AdvTextureSlot* slot, float vagueness, float seconds);

    // The colour a finished fade to the back colour leaves the screen covered in; none when the
    // back-colour pass is off or plays back to the picture.
    std::optional<std::array<float, 3>> CoveringColour() const;
    // The step is over: every pass moves to its end (the rule passes off) and the step's texture
    // references are given back.
    void FinishStep();
    // The scene ends: every pass off, the step's references given back.
    void Reset();
    // The device is lost: the capture goes and the rule passes switch off.
    void ReleaseTextures() { passes_.ReleaseTextures(); }

    std::size_t StepReferenceCount() const { return stepReferences_.size(); }

private:
    // The rule's texture as the renderer draws it and the part of it its picture fills.
    struct Rule {
        Talos::Graphics::ITalosTexture* texture = nullptr;
        float scaleU = 1;
        float scaleV = 1;
    };
    // The slot's rule, with a reference held for the step; no texture when the slot has none now.
    Rule TakeRule(AdvTextureSlot* slot);
    void DropStepReferences();

    AdvTextureCache& cache_;
    Talos::Graphics::ScreenEffect passes_;
    std::vector<AdvTextureSlot*> stepReferences_;
};
