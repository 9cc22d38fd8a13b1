#pragma once
// The chain of full-screen effects a story scene lays over its finished picture: colour tone,
// negative, blur and a fade to a colour along a rule image, applied one after the other by
// ping-pong between the picture and a capture texture; or, on its own, a fade of the whole scene
// out along a rule image over what lay under it. Tone and blur fade their strength over a
// duration; the two rule passes run their time towards a duration, played backwards when it is
// negative.

#include <array>
#include <memory>

#include "talos/Graphics/Shaders/Shader.h"

namespace platform {
class IDrawingDevice;
class ITexture;
}  // namespace platform

namespace Talos::Graphics {

class ITalosTexture;

// A strength moving from one value to another over a duration.
struct EffectFade {
    float from = 0.0f;
    float to = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;

    // From the current strength to `target` over `seconds` (0 or less: at once); the new strength.
    float Start(float current, float target, float seconds);
    // Advances by dt while running: the strength, the target once the duration is passed (which
    // ends the fade).
    float Advance(float current, float dt);
    bool IsRunning() const { return duration > 0.0f; }
};

// The fifteen-tap Gaussian of the blur pass: register 0 holds the centre's weight, registers 1-7
// the weights of the taps on both sides (offsets in x, y; weight in z).
using BlurRegisters = std::array<std::array<float, 4>, 8>;

struct BlurPass {
    CShader program;
    float strength = 0.0f;
    std::array<BlurRegisters, 2> registers{};  // along u, along v
    EffectFade fade;

    explicit BlurPass(TaRenderer* renderer) : program(renderer, platform::EffectProgram::Blur) {}
    // Weights of a Gaussian of standard deviation `strength` taps, summing to 1: g_i = exp(-i^2 /
    // (2 s^2)), w0 = 1 / (1 + 2 sum g_i), w_i = g_i w0; all 0 for a strength of 0 or below.
    void ComputeWeights();
    // The tap offsets: one texel of a picture of the size a tap.
    void SetTexelSize(int width, int height);
};

// A pass that fades along a rule image; on while a rule is set (the rule is borrowed).
struct RulePass {
    CShader program;
    ITalosTexture* rule = nullptr;
    float vagueness = 0.0f;
    float scaleU = 1.0f;
    float scaleV = 1.0f;
    float time = 0.0f;
    float duration = 0.0f;

    RulePass(TaRenderer* renderer, platform::EffectProgram which) : program(renderer, which) {}
    bool IsOn() const { return rule != nullptr; }
    // Time moves towards the duration by dt (up for a positive one, down for a negative one).
    void Advance(float dt);
    // time / duration, or 1 - time / duration for a negative duration; 1 when there is none.
    float Progress() const;
    // Off, with the initial values.
    void SwitchOff();
};

class ScreenEffect {
public:
    // Every pass off, over the renderer (null: nothing is ever drawn).
    explicit ScreenEffect(TaRenderer* renderer);
    ScreenEffect(const ScreenEffect&) = delete;
    ScreenEffect& operator=(const ScreenEffect&) = delete;
    ~ScreenEffect();

    // Tone towards the strength (0 none, 1 full: the tint alone decides the colour) over the
    // duration, tinted by (Cb, Cr).
    void SetTone(float tintCb, float tintCr, float strength, float duration);
    void SetNegative(bool on) { negative_ = on; }
    // Blur towards the strength (in taps) over the duration.
    void SetBlur(float strength, float duration);
    // Fades the picture to the colour (r, g, b, a) along the rule over the duration (negative: from
    // the colour back to the picture); a null rule switches the pass off.
    void SetBackColor(ITalosTexture* rule, const std::array<float, 4>& color, float vagueness, float duration,
                      float scaleU = 1.0f, float scaleV = 1.0f);
    // Fades what is drawn after BeginCapture out along the rule over the duration; a null rule
    // switches the pass off.
    void SetRuleAlpha(ITalosTexture* rule, float vagueness, float duration, float scaleU = 1.0f,
                      float scaleV = 1.0f);

    void Update(float dt);
    // True while a fade has time left or a rule pass's time has not reached its duration.
    bool IsAnimating() const;
    // Tone and blur jump to their targets; the rule passes switch off.
    void Finish();
    // While the rule-alpha pass is on: copies the current target's picture into the capture and
    // draws into the capture from now on.
    void BeginCapture();
    // Applies the passes to the current target's picture (see the file comment). Nothing when the
    // capture cannot be made; a pass whose program cannot be made is skipped.
    void Present();
    // Whether BeginCapture or Present would read the target's picture as a texture: a pass is on.
    bool ReadsFrame() const;
    // Releases the capture and switches the rule passes off; the renderer calls it when the device
    // is about to be lost (the next capture is made again when it is needed).
    void ReleaseTextures();
    // Releases every program and the capture and sets every pass to its initial values.
    void Reset();

    float GetToneStrength() const { return toneParam_[2]; }
    float GetBlurStrength() const { return blur_.strength; }
    bool IsNegative() const { return negative_; }
    const RulePass& GetBackColorPass() const { return backColor_; }
    const std::array<float, 4>& GetBackColor() const { return backColorValue_; }
    const RulePass& GetRuleAlphaPass() const { return ruleAlpha_; }

private:
    class DeviceWatch;

    // The capture of the size; false when it cannot be made.
    bool EnsureCapture(int width, int height);
    std::shared_ptr<platform::ITexture> Capture() const;
    // Draws the picture with the program (null: none) into the target, full screen.
    bool DrawPass(platform::IDrawingDevice& device, CShader* program,
                  const std::shared_ptr<platform::ITexture>& from,
                  const std::shared_ptr<platform::ITexture>& into);
    void PresentRuleAlpha(platform::IDrawingDevice& device,
                          const std::shared_ptr<platform::ITexture>& target);
    void PresentChain(platform::IDrawingDevice& device, const std::shared_ptr<platform::ITexture>& target);

    TaRenderer* renderer_;
    // Registered with the renderer while there is one, so that a device loss releases the textures.
    std::unique_ptr<DeviceWatch> deviceWatch_;
    ITalosTexture* capture_ = nullptr;
    // The target BeginCapture drew away from, which the rule-alpha pass draws back into.
    std::shared_ptr<platform::ITexture> capturedFrom_;
    CShader tone_;
    std::array<float, 4> toneParam_{0.0f, 0.0f, 0.0f, 1.0f};  // tint Cb, tint Cr, strength, chroma scale
    EffectFade toneFade_;
    CShader negativeProgram_;
    bool negative_ = false;
    BlurPass blur_;
    RulePass backColor_;
    std::array<float, 4> backColorValue_{0.0f, 0.0f, 0.0f, 1.0f};
    RulePass ruleAlpha_;
};

}  // namespace Talos::Graphics
