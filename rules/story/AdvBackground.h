#pragma once
// The background of a story scene: an image that changes to a pending one at once, by a
// cross-fade or along a rule image through the transition shader.

#include "rules/story/AdvImage.h"

// The rule-image transition as the background draws through it.
class IAdvTransitionShader {
public:
    virtual ~IAdvTransitionShader() = default;
    // Makes the transition into the pending picture along the rule current for the next draws, at
    // a progress from 0 to 1; false when the device cannot (the draws then go without it).
    virtual bool Apply(const Talos::Graphics::IDeviceTexture& pending,
                       const Talos::Graphics::IDeviceTexture& rule, float vagueness, float progress,
                       float ruleScaleU, float ruleScaleV) = 0;
    // Back to plain drawing.
    virtual void SwitchOff() = 0;
};

class CAdvBackground final : public CAdvImage {
public:
    static constexpr std::uint16_t kPendingDrawn = 0x100;
    enum eTransition : std::int32_t { kNoTransition = 0, kCrossFade = 1, kRuleTransition = 2 };

    // The shader may be null: a rule transition then shows the old image until its time is up.
    CAdvBackground(AdvTextureCache& cache, IAdvTransitionShader* shader)
        : CAdvImage(cache), shader_(shader) {}
    ~CAdvBackground() override;

    // The image the background changes to (null: none), with its source rectangle.
    void SetPending(AdvTextureSlot* slot, const Talos::Graphics::TaRect& pendingSource);
    // Starts the change to the pending image over the seconds (a rule transition along the rule
    // slot's image with the vagueness); a change of no time completes at the next update.
    void StartTransition(eTransition mode, float seconds, AdvTextureSlot* rule = nullptr, float vague = 0);
    // The pending image becomes the background; the rule is given back.
    void CompleteTransition();

    void Reset() override;
    void CommitTweens() override;
    void Finish() override;
    bool IsAnimating() const override;
    bool IsAnimatingOnce() const override;
    // The image's tweens and frames, and the transition's time.
    void Update(float dt) override;
    void Draw(Talos::Graphics::ISpriteSink& sink) override;

    eTransition GetTransition() const { return mode_; }
    AdvTextureSlot* GetPending() const { return pending_; }

    float ruleScaleU = 1;
    float ruleScaleV = 1;

private:
    // Refers to the slot in place of the one held (either may be null).
    void Hold(AdvTextureSlot*& held, AdvTextureSlot* slot);
    // elapsed / duration, 1 for a change of no time.
    float Progress() const;
    void DrawCrossFade(Talos::Graphics::ISpriteSink& sink);
    void DrawRuleTransition(Talos::Graphics::ISpriteSink& sink);
    void DrawPendingUnderneath(Talos::Graphics::ISpriteSink& sink);

    IAdvTransitionShader* shader_;
    AdvTextureSlot* pending_ = nullptr;
    Talos::Graphics::TaRect pendingSource_;
    eTransition mode_ = kNoTransition;
    float duration_ = 0;
    float elapsed_ = 0;
    AdvTextureSlot* rule_ = nullptr;
    float vagueness_ = 0;
};
