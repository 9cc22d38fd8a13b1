/*
 * Starts the screen passes that follow a rule picture and keeps that picture's texture referenced
 * while they use it. TakeRule turns a slot into a raw texture with its used fraction and notes the
 * slot in stepReferences_. FinishStep, Reset and the destructor hand the noted references back.
 */
#include "rules/story/AdvSceneEffect.h"

#include "talos/Graphics/RendererTextureMaker.h"

AdvSceneEffect::AdvSceneEffect(AdvTextureCache& cache, Talos::Graphics::TaRenderer* renderer)
    : cache_(cache), passes_(renderer) {}

AdvSceneEffect::~AdvSceneEffect() {
    DropStepReferences();
}

AdvSceneEffect::Rule AdvSceneEffect::TakeRule(AdvTextureSlot* slot) {
    if (slot == nullptr) {
        return {};
    }
    // Taken before the texture is looked at, so a slot without one is noted too. A slot used twice
    // in a step is noted and dropped twice.
    AdvTextureCache::AddReference(*slot);
    stepReferences_.push_back(slot);
    const auto* texture = dynamic_cast<const Talos::Graphics::TaRendererTexture*>(cache_.GetTexture(*slot));
    if (texture == nullptr || texture->GetWidth() == 0 || texture->GetHeight() == 0) {
        return {};
    }
    // An 800 by 600 picture in a 1024 by 1024 texture gives scales 0.78125 and 0.5859375.
    return {texture->Get(),
            static_cast<float>(texture->GetImageWidth()) / static_cast<float>(texture->GetWidth()),
            static_cast<float>(texture->GetImageHeight()) / static_cast<float>(texture->GetHeight())};
}

void AdvSceneEffect::SetBackColour(AdvTextureSlot* slot, const std::array<float, 3>& colour, float vagueness,
                                   float seconds) {
    const Rule rule = TakeRule(slot);
    passes_.SetBackColor(rule.texture, {colour[0], colour[1], colour[2], 1}, vagueness, seconds, rule.scaleU,
                         rule.scaleV);
}

void AdvSceneEffect::SetRuleAlpha(AdvTextureSlot* slot, float vagueness, float seconds) {
    const Rule rule = TakeRule(slot);
    passes_.SetRuleAlpha(rule.texture, vagueness, seconds, rule.scaleU, rule.scaleV);
}

std::optional<std::array<float, 3>> AdvSceneEffect::CoveringColour() const {
    if (!passes_.GetBackColorPass().IsOn() || passes_.GetBackColorPass().duration <= 0) {
        return std::nullopt;
    }
    const std::array<float, 4>& colour = passes_.GetBackColor();
    return std::array<float, 3>{colour[0], colour[1], colour[2]};
}

void AdvSceneEffect::FinishStep() {
    // The passes borrow raw texture pointers, so they finish before the references go.
    passes_.Finish();
    DropStepReferences();
}

void AdvSceneEffect::Reset() {
    passes_.Reset();
    DropStepReferences();
}

void AdvSceneEffect::DropStepReferences() {
    for (AdvTextureSlot* slot : stepReferences_) {
        cache_.DropReference(slot);
    }
    stepReferences_.clear();
}
