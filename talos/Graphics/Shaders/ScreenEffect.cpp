/*
 * Applies full-screen passes to a rendered picture and moves their strengths and times forward.
 * The setters and Update only change numbers; drawing happens in BeginCapture and Present, which
 * both go through DrawPass and need a capture texture of the target's size. With the rule-alpha
 * pass on, BeginCapture comes before the scene is drawn and Present after it; the other passes
 * need Present alone. DeviceWatch ties the object to the renderer, so that a lost device drops the
 * textures.
 */
#include "talos/Graphics/Shaders/ScreenEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

// The colour space of the tone program: RGB to Y, Cb, Cr and back (each row's fourth value 0).
constexpr float kToneSpace[6][4] = {
    {0.298912f, 0.586611f, 0.114477f, 0.0f}, {-0.168777f, -0.331223f, 0.5f, 0.0f},
    {0.5f, -0.418358f, -0.081642f, 0.0f},    {1.0f, 0.0f, 1.402176f, 0.0f},
    {1.0f, -0.345619f, -0.714489f, 0.0f},    {1.0f, 1.771046f, 0.0f, 0.0f},
};

// Must match the length of BlurRegisters: it bounds the loops over a set and is the number of
// registers uploaded for it.
constexpr int kBlurTaps = 8;

// DrawPass announces this layout to Draw as position followed by texture coordinates, so the field
// order must stay.
struct QuadVertex {
    float x, y, z;
    float u, v;
};

// A projection of the target's pixels: (0, 0) the top-left pixel, y down.
platform::Matrix4 PixelProjection(int width, int height) {
    // The translation sits in the last four values: x becomes 2x / w - 1 and y becomes 1 - 2y / h.
    // At a width of 800, x = 0 gives -1, 400 gives 0 and 800 gives 1.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return {2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
}

std::shared_ptr<platform::ITexture> DeviceTextureOf(ITalosTexture* texture) {
    // A texture without data counts as none, so callers test a single null.
    if (texture == nullptr || texture->GetData() == nullptr) {
        return nullptr;
    }
    return texture->GetData()->GetDXTexture().GetD3DTexture();
}

// The fixed state of every pass: no depth, no culling, the texture alone, plain transforms.
void PreparePasses(platform::IDrawingDevice& device) {
    // Starts from the current state, so raster fields not named here keep their values. Callers
    // bracket this with PushState and PopState.
    platform::RasterState raster = device.GetRasterState();
    raster.depthTest = false;
    raster.depthWrite = false;
    raster.cull = platform::CullMode::None;
    raster.alphaTest = false;
    device.SetRasterState(raster);
    device.SetStageOperations(platform::StageOperation::Texture, platform::StageOperation::Texture);
    // The quad's corners are already in target pixels, so the projection set by DrawPass is the
    // only transform that may act.
    device.SetTransform(platform::TransformKind::World, platform::IdentityMatrix());
    device.SetTransform(platform::TransformKind::View, platform::IdentityMatrix());
    device.SetShader(platform::ShaderStage::Vertex, nullptr);
}

}  // namespace

float EffectFade::Start(float current, float target, float seconds) {
    from = current;
    to = target;
    elapsed = 0.0f;
    duration = seconds > 0.0f ? seconds : 0.0f;
    // A fade with time to run leaves the strength where it is until Advance moves it; without a
    // duration the target applies at once and IsRunning stays false.
    return duration > 0.0f ? current : target;
}

float EffectFade::Advance(float current, float dt) {
    if (duration <= 0.0f) {
        return current;
    }
    elapsed += dt;
    // Strictly greater: a step that lands exactly on the duration takes the formula below, and the
    // fade counts as running until a later step passes it.
    if (elapsed > duration) {
        duration = 0.0f;
        return to;
    }
    // From 0 to 1 over 2 seconds, an elapsed time of 0.5 gives 0.25.
    return from + (to - from) * elapsed / duration;
}

void BlurPass::ComputeWeights() {
    for (BlurRegisters& set : registers) {
        for (std::array<float, 4>& tap : set) {
            // Clears the weights alone; the offsets in the first two values belong to
            // SetTexelSize.
            tap[2] = 0.0f;
        }
    }
    // Leaves before the division by the squared strength below.
    if (strength <= 0.0f) {
        return;
    }
    std::array<float, kBlurTaps> weights{};
    float sum = 0.0f;
    for (int i = 1; i < kBlurTaps; ++i) {
        weights[i] = std::exp(-0.5f * static_cast<float>(i * i) / (strength * strength));
        sum += weights[i];
    }
    // The centre counts once and each other tap twice, once per side. For a strength of 1 the sum
    // is about 0.753, so the centre gets 1 / 2.507 = 0.399 and tap 1 gets 0.607 * 0.399 = 0.242.
    weights[0] = 1.0f / (1.0f + 2.0f * sum);
    for (int i = 1; i < kBlurTaps; ++i) {
        weights[i] *= weights[0];
    }
    for (BlurRegisters& set : registers) {
        for (int i = 0; i < kBlurTaps; ++i) {
            set[i][2] = weights[i];
        }
    }
}

void BlurPass::SetTexelSize(int width, int height) {
    for (int i = 0; i < kBlurTaps; ++i) {
        // Set 0 steps along u and set 1 along v, so two passes blur both directions. At a width of
        // 800, tap 2 lies 2 / 800 = 0.0025 away.
        registers[0][i][0] = static_cast<float>(i) / static_cast<float>(width);
        registers[0][i][1] = 0.0f;
        registers[1][i][0] = 0.0f;
        registers[1][i][1] = static_cast<float>(i) / static_cast<float>(height);
    }
}

void RulePass::Advance(float dt) {
    if (!IsOn()) {
        return;
    }
    if (duration > 0.0f) {
        // Clamping makes time end on exactly the duration, which IsAnimating relies on when it
        // compares the two.
        time = std::min(time + dt, duration);
    } else if (duration < 0.0f) {
        time = std::max(time - dt, duration);
    }
}

float RulePass::Progress() const {
    if (duration > 0.0f) {
        return time / duration;
    }
    if (duration < 0.0f) {
        // Time and duration are both negative here, so the quotient runs from 0 to 1 and the
        // progress from 1 to 0: with a duration of -2, a time of -0.5 gives 1 - 0.25 = 0.75.
        return 1.0f - time / duration;
    }
    return 1.0f;
}

void RulePass::SwitchOff() {
    // The rule is borrowed, so it is forgotten without a release.
    rule = nullptr;
    vagueness = 0.0f;
    scaleU = scaleV = 1.0f;
    time = duration = 0.0f;
}

// The effect's place in the renderer's registry: a lost device takes the capture and the rule
// passes with it; nothing is made again at the reset, the next capture is made when it is needed.
// Also tells the renderer's frames whether the effect reads their picture, so that a frame it
// reads is drawn into the canvas, which it can sample.
class ScreenEffect::DeviceWatch final : public TaGraphicsObject, public ITalosFrameReader {
public:
    DeviceWatch(TaRenderer* renderer, ScreenEffect& effect) : TaGraphicsObject(renderer), effect_(effect) {
        renderer->AddFrameReader(this);
    }
    // Must undo the registration made in the constructor, or the renderer would keep a pointer to
    // a destroyed reader.
    ~DeviceWatch() override { GetRenderer()->RemoveFrameReader(this); }
    void ReleaseResources() override { effect_.ReleaseTextures(); }
    void OnDeviceLost() override { effect_.ReleaseTextures(); }
    void OnDeviceReset() override {}
    bool ReadsFrame() const override { return effect_.ReadsFrame(); }

private:
    ScreenEffect& effect_;
};

ScreenEffect::ScreenEffect(TaRenderer* renderer)
    : renderer_(renderer),
      deviceWatch_(renderer != nullptr ? std::make_unique<DeviceWatch>(renderer, *this) : nullptr),
      tone_(renderer, platform::EffectProgram::Tone),
      negativeProgram_(renderer, platform::EffectProgram::Negative),
      blur_(renderer),
      backColor_(renderer, platform::EffectProgram::BackColor),
      ruleAlpha_(renderer, platform::EffectProgram::RuleAlpha) {}

ScreenEffect::~ScreenEffect() {
    // The watch calls back into the passes and the capture, and as an earlier member it would
    // otherwise be destroyed after the passes. It therefore goes first.
    deviceWatch_.reset();
    SafeRelease(capture_);
}

void ScreenEffect::SetTone(float tintCb, float tintCr, float strength, float duration) {
    toneParam_[0] = tintCb;
    toneParam_[1] = tintCr;
    // A fade begun during another starts from the strength reached so far, so the picture does not
    // jump. The tint has no fade and changes at once.
    toneParam_[2] = toneFade_.Start(toneParam_[2], strength, duration);
    toneParam_[3] = 1.0f - toneParam_[2];
}

void ScreenEffect::SetBlur(float strength, float duration) {
    blur_.strength = blur_.fade.Start(blur_.strength, strength, duration);
    // The weights depend on the strength, so each change of it is followed by this call.
    blur_.ComputeWeights();
}

void ScreenEffect::SetBackColor(ITalosTexture* rule, const std::array<float, 4>& color, float vagueness,
                                float duration, float scaleU, float scaleV) {
    // Also sets the time back to 0, so giving the same rule again restarts the fade.
    backColor_.SwitchOff();
    if (rule == nullptr) {
        return;
    }
    // No reference is taken: the caller must keep the rule alive while the pass is on.
    backColor_.rule = rule;
    backColorValue_ = color;
    backColor_.vagueness = vagueness;
    backColor_.duration = duration;
    backColor_.scaleU = scaleU;
    backColor_.scaleV = scaleV;
}

void ScreenEffect::SetRuleAlpha(ITalosTexture* rule, float vagueness, float duration, float scaleU,
                                float scaleV) {
    // As in SetBackColor, the time restarts, and the rule stored below is borrowed.
    ruleAlpha_.SwitchOff();
    if (rule == nullptr) {
        return;
    }
    ruleAlpha_.rule = rule;
    ruleAlpha_.vagueness = vagueness;
    ruleAlpha_.duration = duration;
    ruleAlpha_.scaleU = scaleU;
    ruleAlpha_.scaleV = scaleV;
}

void ScreenEffect::Update(float dt) {
    if (toneFade_.IsRunning()) {
        toneParam_[2] = toneFade_.Advance(toneParam_[2], dt);
        // Strength and chroma scale must add up to 1: a strength of 0.25 leaves 0.75 of the
        // picture's chroma.
        toneParam_[3] = 1.0f - toneParam_[2];
    }
    if (blur_.fade.IsRunning()) {
        blur_.strength = blur_.fade.Advance(blur_.strength, dt);
        blur_.ComputeWeights();
    }
    backColor_.Advance(dt);
    ruleAlpha_.Advance(dt);
}

bool ScreenEffect::IsAnimating() const {
    return toneFade_.IsRunning() || blur_.fade.IsRunning() ||
           (backColor_.IsOn() && backColor_.time != backColor_.duration) ||
           (ruleAlpha_.IsOn() && ruleAlpha_.time != ruleAlpha_.duration);
}

void ScreenEffect::Finish() {
    if (toneFade_.IsRunning()) {
        // The target is read before the duration is cleared, which is what ends the fade.
        toneParam_[2] = toneFade_.to;
        toneParam_[3] = 1.0f - toneParam_[2];
        toneFade_.duration = 0.0f;
    }
    if (blur_.fade.IsRunning()) {
        blur_.strength = blur_.fade.to;
        blur_.fade.duration = 0.0f;
        blur_.ComputeWeights();
    }
    backColor_.SwitchOff();
    ruleAlpha_.SwitchOff();
}

bool ScreenEffect::ReadsFrame() const {
    // Tests the strength, not the fade: a tone fade begun from 0 does not count until Update has
    // raised it.
    return toneParam_[2] > 0.0f || negative_ || blur_.strength > 0.0f || backColor_.IsOn() ||
           ruleAlpha_.IsOn();
}

bool ScreenEffect::EnsureCapture(int width, int height) {
    // The capture is reused only at the same size and while it still has a device texture;
    // otherwise it is made anew.
    if (capture_ != nullptr && static_cast<int>(capture_->GetWidth()) == width &&
        static_cast<int>(capture_->GetHeight()) == height && Capture() != nullptr) {
        return true;
    }
    SafeRelease(capture_);
    if (renderer_ == nullptr || TaFailed(renderer_->GetTextureManager()->CreateRenderTarget(
                                    &capture_, static_cast<std::uint32_t>(width),
                                    static_cast<std::uint32_t>(height), platform::PixelFormat::Xrgb8888))) {
        // Keeps the pointer null after a failure, so the next call tries again.
        capture_ = nullptr;
        return false;
    }
    return Capture() != nullptr;
}

std::shared_ptr<platform::ITexture> ScreenEffect::Capture() const {
    return DeviceTextureOf(capture_);
}

bool ScreenEffect::DrawPass(platform::IDrawingDevice& device, CShader* program,
                            const std::shared_ptr<platform::ITexture>& from,
                            const std::shared_ptr<platform::ITexture>& into) {
    // A program that cannot be set ends the pass before the target or texture is changed, and the
    // false result tells PresentChain not to swap.
    if (program != nullptr && !program->Set()) {
        return false;
    }
    if (program == nullptr) {
        device.SetShader(platform::ShaderStage::Pixel, nullptr);
    }
    device.SetRenderTarget(into);
    device.SetTransform(platform::TransformKind::Projection, PixelProjection(into->Width(), into->Height()));
    device.SetTexture(0, from);
    // The half-pixel shift follows Direct3D 9, where pixel centres lie on whole coordinates: pixel
    // 0 then samples u = 0.5 / width, the centre of texel 0, and a copy stays sharp. The quad is
    // sized by the source and fills the target because the capture has the target's size.
    const float w = static_cast<float>(from->Width()) - 0.5f, h = static_cast<float>(from->Height()) - 0.5f;
    const QuadVertex strip[4] = {
        {-0.5f, -0.5f, 0.0f, 0.0f, 0.0f},
        {w, -0.5f, 0.0f, 1.0f, 0.0f},
        {-0.5f, h, 0.0f, 0.0f, 1.0f},
        {w, h, 0.0f, 1.0f, 1.0f},
    };
    return device.Draw(platform::PrimitiveKind::TriangleStrip,
                       platform::kVertexPosition | platform::kVertexTexCoord, strip, 2);
}

void ScreenEffect::BeginCapture() {
    platform::IDrawingDevice* device = renderer_ != nullptr ? renderer_->Device() : nullptr;
    if (!ruleAlpha_.IsOn() || device == nullptr) {
        return;
    }
    std::shared_ptr<platform::ITexture> target = device->GetRenderTarget();
    // A target that is already the capture means capturing has begun, so a second call does
    // nothing.
    if (target == nullptr || target == Capture() || !EnsureCapture(target->Width(), target->Height())) {
        return;
    }
    device->PushState();
    PreparePasses(*device);
    device->SetBlend(platform::BlendState{});
    // The scene is drawn over a copy of what lay under it, while the target itself keeps that
    // picture for PresentRuleAlpha to blend onto.
    DrawPass(*device, nullptr, target, Capture());
    device->PopState();
    capturedFrom_ = std::move(target);
    // Set after PopState, so that restoring the state cannot undo the redirection.
    device->SetRenderTarget(Capture());
}

void ScreenEffect::PresentRuleAlpha(platform::IDrawingDevice& device,
                                    const std::shared_ptr<platform::ITexture>& target) {
    // Blends the capture over the target's old picture by the alpha the program puts out.
    device.SetBlend({true, platform::BlendFactor::SourceAlpha, platform::BlendFactor::InverseSourceAlpha});
    device.SetTexture(1, DeviceTextureOf(ruleAlpha_.rule));
    const std::array<float, 4> param =
        RuleParameters(ruleAlpha_.vagueness, ruleAlpha_.Progress(), ruleAlpha_.scaleU, ruleAlpha_.scaleV);
    device.SetFloatConstants(platform::ShaderStage::Pixel, 0, param.data(), 1);
    DrawPass(device, &ruleAlpha_.program, Capture(), target);
}

void ScreenEffect::PresentChain(platform::IDrawingDevice& device,
                                const std::shared_ptr<platform::ITexture>& target) {
    device.SetBlend(platform::BlendState{});
    // The source is whichever texture holds the newest picture. With tone and negative on, the
    // picture goes from target to capture and back, and no final copy is needed; with tone alone
    // it ends in the capture.
    std::shared_ptr<platform::ITexture> source = target, destination = Capture();
    // Draws the source into the destination and swaps them; nothing when the program is missing.
    const auto pass = [&](CShader& program) {
        if (DrawPass(device, &program, source, destination)) {
            std::swap(source, destination);
        }
    };
    if (toneParam_[2] > 0.0f) {
        // Register 0 takes the tone parameters and registers 1 to 6 the rows of kToneSpace, so row
        // 0 starts at value 4.
        std::array<float, 4 * 7> registers{};
        std::copy(toneParam_.begin(), toneParam_.end(), registers.begin());
        for (int row = 0; row < 6; ++row) {
            std::copy(kToneSpace[row], kToneSpace[row] + 4, registers.begin() + 4 * (row + 1));
        }
        device.SetFloatConstants(platform::ShaderStage::Pixel, 0, registers.data(), 7);
        pass(tone_);
    }
    if (negative_) {
        pass(negativeProgram_);
    }
    if (blur_.strength > 0.0f) {
        // Taken from the source on each call, since the target's size can differ between calls.
        blur_.SetTexelSize(source->Width(), source->Height());
        // The eight taps lie one after another in memory, so the pointer to the first serves for
        // all eight registers.
        device.SetFloatConstants(platform::ShaderStage::Pixel, 0, blur_.registers[0][0].data(), kBlurTaps);
        if (DrawPass(device, &blur_.program, source, destination)) {
            device.SetFloatConstants(platform::ShaderStage::Pixel, 0, blur_.registers[1][0].data(),
                                     kBlurTaps);
            // The second direction draws back into the source, so the newest picture is there
            // again and no swap follows.
            DrawPass(device, &blur_.program, destination, source);
        }
    }
    if (backColor_.IsOn()) {
        device.SetTexture(1, DeviceTextureOf(backColor_.rule));
        const std::array<float, 4> param =
            RuleParameters(backColor_.vagueness, backColor_.Progress(), backColor_.scaleU, backColor_.scaleV);
        device.SetFloatConstants(platform::ShaderStage::Pixel, 0, param.data(), 1);
        device.SetFloatConstants(platform::ShaderStage::Pixel, 1, backColorValue_.data(), 1);
        pass(backColor_.program);
    }
    // After an odd number of swaps the result is in the capture and must be copied to the target.
    if (source != target) {
        DrawPass(device, nullptr, source, target);
    }
}

void ScreenEffect::Present() {
    platform::IDrawingDevice* device = renderer_ != nullptr ? renderer_->Device() : nullptr;
    if (device == nullptr) {
        return;
    }
    const bool ruleAlpha = ruleAlpha_.IsOn();
    // After BeginCapture the device draws into the capture, so the real target is the one saved
    // there.
    std::shared_ptr<platform::ITexture> target =
        ruleAlpha && capturedFrom_ != nullptr ? capturedFrom_ : device->GetRenderTarget();
    // A pass cannot read and write the same texture, so the target must differ from the capture.
    if (target == nullptr || target == Capture() || !EnsureCapture(target->Width(), target->Height())) {
        return;
    }
    device->PushState();
    PreparePasses(*device);
    if (ruleAlpha) {
        PresentRuleAlpha(*device, target);
    } else {
        PresentChain(*device, target);
    }
    device->PopState();
    if (ruleAlpha) {
        // Ends the redirection begun by BeginCapture, so later drawing reaches the real target
        // again.
        device->SetRenderTarget(target);
    }
    // Drops the reference, so the target is not kept alive between frames.
    capturedFrom_.reset();
}

void ScreenEffect::ReleaseTextures() {
    SafeRelease(capture_);
    capturedFrom_.reset();
    // Tone, negative and blur hold no textures besides their programs and keep their settings; the
    // rule passes point at borrowed textures and are switched off.
    backColor_.SwitchOff();
    ruleAlpha_.SwitchOff();
}

void ScreenEffect::Reset() {
    ReleaseTextures();
    for (CShader* program :
         {&tone_, &negativeProgram_, &blur_.program, &backColor_.program, &ruleAlpha_.program}) {
        program->Attach(renderer_);
    }
    toneParam_ = {0.0f, 0.0f, 0.0f, 1.0f};
    toneFade_ = EffectFade{};
    negative_ = false;
    blur_.strength = 0.0f;
    blur_.fade = EffectFade{};
    // With the strength at 0 this clears the weights left from the last blur.
    blur_.ComputeWeights();
    backColorValue_ = {0.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace Talos::Graphics
