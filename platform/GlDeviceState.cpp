// The OpenGL drawing device's state: the render target, viewport, scissor, raster, blend, stage
// operations, textures, sampler filters, transforms, shaders and constants a draw depends on, the
// saved states, and the giving of that state to OpenGL before a batch is drawn.

#include "platform/GlDevice.h"

#include <algorithm>

namespace platform {
namespace {

// An unlisted value leaves the switch without a match and falls to the last return, which weighs
// by one.
GLenum GlBlendFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SourceAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::InverseSourceAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestinationColor:
            return GL_DST_COLOR;
        case BlendFactor::InverseDestinationColor:
            return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

// Anisotropic is drawn as plain linear, and every other value becomes nearest. One result serves
// both magnification and minification, so no mipmap filter is ever chosen; that fits textures that
// hold a single level.
GLint GlFilter(TextureFilter filter) {
    return filter == TextureFilter::Linear || filter == TextureFilter::Anisotropic ? GL_LINEAR : GL_NEAREST;
}

// SetViewport drops a change this comparison does not see, and ApplyState does not send it. A
// field added to Viewport therefore has to be compared here too.
bool SameViewport(const Viewport& a, const Viewport& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.minDepth == b.minDepth && a.maxDepth == b.maxDepth;
}

// Lighting, ambient and the alpha test are compared although ApplyRaster gives none of them to
// OpenGL. A change in one of them must still reach Changing() and be stored by SetRasterState.
bool SameRaster(const RasterState& a, const RasterState& b) {
    return a.depthTest == b.depthTest && a.depthWrite == b.depthWrite && a.lighting == b.lighting &&
           a.wireframe == b.wireframe && a.cull == b.cull && a.ambient == b.ambient &&
           a.alphaTest == b.alphaTest && a.alphaReference == b.alphaReference;
}

bool SameBlend(const BlendState& a, const BlendState& b) {
    return a.enabled == b.enabled && a.source == b.source && a.destination == b.destination;
}

// Blending with the destination weighed by the source's inverse alpha, the source by its alpha or
// one, gives the source itself when its alpha is full: the same picture as no blending, which a
// software rasterizer draws faster.
BlendState BlendOfBatch(const BlendState& blend, bool opaque) {
    // With a source alpha of 1 the destination weighs 1 - 1 = 0 and the source 1 under either
    // accepted factor. The swap relies on a default BlendState meaning that blending is off.
    const bool sourceCovers = blend.destination == BlendFactor::InverseSourceAlpha &&
                              (blend.source == BlendFactor::SourceAlpha || blend.source == BlendFactor::One);
    return opaque && sourceCovers ? BlendState{} : blend;
}

bool SameFilters(const SamplerFilters& a, const SamplerFilters& b) {
    return a.magnification == b.magnification && a.minification == b.minification && a.mipmap == b.mipmap;
}

}  // namespace

// A null target selects the back buffer. A texture of another implementation casts to null and is
// refused like one not made as a render target, and the state stays as it was.
bool GlDevice::SetRenderTarget(std::shared_ptr<ITexture> target) {
    std::shared_ptr<GlTexture> texture = target ? std::dynamic_pointer_cast<GlTexture>(target) : backBuffer_;
    if (!texture || texture->Use() != TextureUse::RenderTarget) {
        return false;
    }
    GlContext::Scope scope(*context_);
    // Changing() runs before the state is altered, here and in the other setters, while state_
    // still holds the values the gathered draws were issued with. Storing first would give those
    // draws the new values.
    Changing();
    state_.target = std::move(texture);
    // Each change of target, even to the same one, resets the viewport to the whole target, so a
    // caller sets its own viewport afterwards. The scissor keeps its old rectangle. The size is
    // read through state_.target because the local pointer has been moved from.
    state_.viewport = Viewport{0, 0, state_.target->Width(), state_.target->Height(), 0.0f, 1.0f};
    return true;
}

std::shared_ptr<ITexture> GlDevice::GetRenderTarget() const {
    return state_.target;
}

bool GlDevice::SetViewport(const Viewport& viewport) {
    std::lock_guard lock(context_->Mutex());
    // A viewport may reach beyond the target (the 1280 x 720 canvas's viewport is set while a
    // smaller back buffer is the target); what lies outside is not drawn.
    if (viewport.width <= 0 || viewport.height <= 0 || viewport.x < 0 || viewport.y < 0) {
        return false;
    }
    // Setting the viewport that is already there skips Changing(), so repeated calls between draws
    // do not disturb a batch.
    if (!SameViewport(viewport, state_.viewport)) {
        Changing();
        state_.viewport = viewport;
    }
    return true;
}

Viewport GlDevice::GetViewport() const {
    return state_.viewport;
}

// Unlike most setters this one does not compare first: each call runs Changing(), and ApplyState
// later decides whether OpenGL needs the new values. The right and bottom edges lie outside the
// rectangle, so left 10 and right 30 cover 20 columns.
void GlDevice::SetScissor(bool enabled, const PixelRect& rect) {
    std::lock_guard lock(context_->Mutex());
    Changing();
    state_.scissorOn = enabled;
    state_.scissor = rect;
}

void GlDevice::SetRasterState(const RasterState& state) {
    std::lock_guard lock(context_->Mutex());
    if (!SameRaster(state, state_.raster)) {
        Changing();
        state_.raster = state;
    }
}

RasterState GlDevice::GetRasterState() const {
    return state_.raster;
}

void GlDevice::SetBlend(const BlendState& blend) {
    std::lock_guard lock(context_->Mutex());
    if (!SameBlend(blend, state_.blend)) {
        Changing();
        state_.blend = blend;
    }
}

// Gives back the blend that was asked for, even when an opaque batch was drawn without blending:
// that swap is recorded in applied_ alone.
BlendState GlDevice::GetBlend() const {
    return state_.blend;
}

void GlDevice::SetStageOperations(StageOperation color, StageOperation alpha) {
    std::lock_guard lock(context_->Mutex());
    if (color != state_.colorOp || alpha != state_.alphaOp) {
        Changing();
        state_.colorOp = color;
        state_.alphaOp = alpha;
    }
}

void GlDevice::GetStageOperations(StageOperation& color, StageOperation& alpha) const {
    color = state_.colorOp;
    alpha = state_.alphaOp;
}

// A null texture empties the stage. Textures of another implementation and the back buffer are
// refused, and the stage then keeps what it held.
bool GlDevice::SetTexture(int stage, std::shared_ptr<ITexture> texture) {
    if (stage < 0 || stage >= kTextureStages) {
        return false;
    }
    std::lock_guard lock(context_->Mutex());
    // The texture the stage holds was checked when it was set: consecutive draws mostly share one.
    if (texture.get() == static_cast<ITexture*>(state_.textures[stage].get())) {
        return true;
    }
    std::shared_ptr<GlTexture> gl = std::dynamic_pointer_cast<GlTexture>(texture);
    if ((texture && !gl) || (gl && gl->IsBackBuffer())) {
        return false;
    }
    if (gl != state_.textures[stage]) {
        // The own stages draw each vertex with the texture of its slot: the first stage's texture
        // changes within a batch.
        if (stage != 0 || !DrawsWithOwnStages()) {
            Changing();
        }
        state_.textures[stage] = std::move(gl);
    }
    return true;
}

bool GlDevice::SetSamplerFilters(int stage, const SamplerFilters& filters) {
    if (stage < 0 || stage >= kTextureStages) {
        return false;
    }
    std::lock_guard lock(context_->Mutex());
    if (!SameFilters(filters, state_.filters[stage])) {
        Changing();
        state_.filters[stage] = filters;
    }
    return true;
}

bool GlDevice::GetSamplerFilters(int stage, SamplerFilters& filters) const {
    if (stage < 0 || stage >= kTextureStages) {
        return false;
    }
    filters = state_.filters[stage];
    return true;
}

// The kind is used directly as an index, so it must be one that the transforms array has a place
// for. An equal matrix leaves the batch alone.
void GlDevice::SetTransform(TransformKind kind, const Matrix4& matrix) {
    std::lock_guard lock(context_->Mutex());
    Matrix4& current = state_.transforms[static_cast<int>(kind)];
    if (current != matrix) {
        Changing();
        current = matrix;
    }
}

Matrix4 GlDevice::GetTransform(TransformKind kind) const {
    return state_.transforms[static_cast<int>(kind)];
}

// Null clears the stage. A shader compiled for the other stage is refused, so vertexShader and
// pixelShader each hold only their own kind, which ApplyState relies on when it asks the pixel
// shader how it reads textures.
bool GlDevice::SetShader(ShaderStage stage, std::shared_ptr<IShader> shader) {
    std::shared_ptr<GlShader> gl = std::dynamic_pointer_cast<GlShader>(shader);
    if ((shader && !gl) || (gl && gl->Stage() != stage)) {
        return false;
    }
    std::lock_guard lock(context_->Mutex());
    std::shared_ptr<GlShader>& current =
        stage == ShaderStage::Vertex ? state_.vertexShader : state_.pixelShader;
    if (gl != current) {
        Changing();
        current = std::move(gl);
    }
    return true;
}

std::shared_ptr<IShader> GlDevice::GetShader(ShaderStage stage) const {
    return stage == ShaderStage::Vertex ? state_.vertexShader : state_.pixelShader;
}

// Registers lie flat in one array, `width` values to each, while start and count are in registers.
// In an array of 128 values with width 4 the limit is 32: start 30 with count 2 fills elements 120
// to 127, and count 3 is refused whole. A count of 0 succeeds and copies nothing, but still runs
// Changing().
template <class Value, std::size_t Size>
bool GlDevice::StoreConstants(std::array<Value, Size>& registers, int width, int start, const Value* values,
                              int count) {
    const int limit = static_cast<int>(Size) / width;
    if (values == nullptr || start < 0 || count < 0 || start + count > limit) {
        return false;
    }
    std::lock_guard lock(context_->Mutex());
    Changing();
    std::copy_n(values, width * count, registers.begin() + width * start);
    return true;
}

bool GlDevice::SetFloatConstants(ShaderStage stage, int start, const float* values, int count) {
    return StoreConstants(state_.constants[static_cast<int>(stage)].floats, 4, start, values, count);
}

bool GlDevice::SetIntConstants(ShaderStage stage, int start, const std::int32_t* values, int count) {
    return StoreConstants(state_.constants[static_cast<int>(stage)].ints, 4, start, values, count);
}

// A boolean register is a single integer, so the width is 1 where the float and integer registers
// take 4.
bool GlDevice::SetBoolConstants(ShaderStage stage, int start, const std::int32_t* values, int count) {
    return StoreConstants(state_.constants[static_cast<int>(stage)].bools, 1, start, values, count);
}

// The flag lies outside state_, so PushState and PopState neither save nor restore it; the same
// holds for pixel counting below.
void GlDevice::SetTextureBatching(bool on) {
    std::lock_guard lock(context_->Mutex());
    Changing();
    textureBatching_ = on;
}

void GlDevice::SetPixelCounting(bool on) {
    std::lock_guard lock(context_->Mutex());
    countsPixels_ = on;
}

// The copy shares ownership of the target, textures and shaders, so they stay alive while saved
// even if the caller lets go of them.
void GlDevice::PushState() {
    std::lock_guard lock(context_->Mutex());
    savedStates_.push_back(state_);
}

// With nothing saved the call does nothing. Otherwise the latest saved state returns, and applied_
// is left alone, so the next ApplyState sends just what differs from what OpenGL last received.
void GlDevice::PopState() {
    std::lock_guard lock(context_->Mutex());
    if (savedStates_.empty()) {
        return;
    }
    Changing();
    state_ = std::move(savedStates_.back());
    savedStates_.pop_back();
}

void GlDevice::ApplyTarget() {
    const GlTexture& target = *state_.target;
    const Viewport& viewport = state_.viewport;
    // A window buffer never gets a framebuffer object, so its name is 0, which binds the window's
    // own framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    // The window's rows run from the bottom up: its clip origin at the upper left draws the
    // picture upright, with the rules of which pixels an edge covers as in a framebuffer object.
    glClipControl(target.InWindow() ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    // Viewports count from the top. In a window 720 rows high, y 100 and height 200 give a bottom
    // of 720 - 100 - 200 = 420. A viewport taller than the window goes below zero, as 600 - 0 -
    // 720 = -120, and its top edge still meets the window's top.
    const int bottom = target.InWindow() ? target.Height() - viewport.y - viewport.height : viewport.y;
    glViewport(viewport.x, bottom, viewport.width, viewport.height);
    glDepthRange(viewport.minDepth, viewport.maxDepth);
}

// Turns the rectangle as ApplyTarget turns the viewport: rows 100 to 300 of a window 720 high
// start at 420 from the bottom, while in a texture target they start at row 100.
void GlDevice::ScissorOnTarget(const PixelRect& rect) {
    const GlTexture& target = *state_.target;
    const int bottom = target.InWindow() ? target.Height() - rect.bottom : rect.top;
    glScissor(rect.left, bottom, rect.right - rect.left, rect.bottom - rect.top);
}

// Sends OpenGL just what differs from applied_, the record of what it last received.
// `atTexelCentres` allows nearest sampling and `opaque` allows blending to be left out; both hold
// for this batch alone.
void GlDevice::ApplyState(bool atTexelCentres, bool opaque) {
    // Code such as GlTexture changes bindings behind the device's back and marks the context as
    // disturbed. The records are then worthless: everything is sent again, and no program or batch
    // texture counts as bound.
    if (context_->TakeDisturbed()) {
        applied_.reset();
        boundProgram_ = 0;
        boundBatch_.fill(0);
    }
    const State* last = applied_ ? &*applied_ : nullptr;
    // The same scissor rectangle has a different bottom row in a window than in a texture, so it
    // must be sent again when the target passes from one kind to the other, even if the rectangle
    // is unchanged.
    const bool targetTurned = last != nullptr && last->target->InWindow() != state_.target->InWindow();
    if (last == nullptr || last->target != state_.target || !SameViewport(last->viewport, state_.viewport)) {
        ApplyTarget();
    }
    if (last == nullptr || targetTurned || last->scissorOn != state_.scissorOn ||
        last->scissor.left != state_.scissor.left || last->scissor.top != state_.scissor.top ||
        last->scissor.right != state_.scissor.right || last->scissor.bottom != state_.scissor.bottom) {
        if (state_.scissorOn) {
            glEnable(GL_SCISSOR_TEST);
            ScissorOnTarget(state_.scissor);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    if (last == nullptr || !SameRaster(last->raster, state_.raster)) {
        ApplyRaster();
    }
    const BlendState blend = BlendOfBatch(state_.blend, opaque);
    if (last == nullptr || !SameBlend(last->blend, blend)) {
        if (blend.enabled) {
            glEnable(GL_BLEND);
            glBlendFunc(GlBlendFactor(blend.source), GlBlendFactor(blend.destination));
        } else {
            glDisable(GL_BLEND);
        }
    }
    // A copy is altered, so that state_ and GetSamplerFilters keep the filters the caller chose.
    std::array<SamplerFilters, kTextureStages> filters = state_.filters;
    for (int stage = 0; atTexelCentres && stage < kTextureStages; ++stage) {
        // At the exact centre of a texel a linear filter gives that texel alone, so nearest
        // sampling yields the same picture. A stage for which this is not established keeps its
        // filters.
        if (SharesTexelsOfFirstStage(stage)) {
            filters[stage].magnification = filters[stage].minification = TextureFilter::Point;
        }
    }
    for (int stage = 0; stage < kTextureStages; ++stage) {
        if (last == nullptr || last->textures[stage] != state_.textures[stage]) {
            // glBindTexture works on the active unit, so the unit is chosen first; name 0 empties
            // it. The sampler calls below name their sampler or unit directly.
            glActiveTexture(GL_TEXTURE0 + stage);
            glBindTexture(GL_TEXTURE_2D, state_.textures[stage] ? state_.textures[stage]->Name() : 0);
        }
        if (last == nullptr || !SameFilters(last->filters[stage], filters[stage])) {
            glSamplerParameteri(samplers_[stage], GL_TEXTURE_MAG_FILTER,
                                GlFilter(filters[stage].magnification));
            glSamplerParameteri(samplers_[stage], GL_TEXTURE_MIN_FILTER,
                                GlFilter(filters[stage].minification));
            glBindSampler(stage, samplers_[stage]);
        }
    }
    // GlTexture binds its textures without choosing a unit, so unit 0 is made active again after
    // the loop.
    glActiveTexture(GL_TEXTURE0);
    // The record must hold what was sent, not what was asked for. Had a batch at texel centres
    // turned linear into nearest and linear been recorded, the next ordinary batch would see no
    // difference and be drawn with nearest.
    applied_ = state_;
    applied_->filters = filters;
    applied_->blend = blend;
}

// Tells whether a coordinate at a texel centre of the first texture is also at one in this
// stage's. The sizes must match: 10.5 / 64 is a centre in a texture 64 wide, but in one 128 wide
// it falls at 21.0, the border between two texels. Without a pixel shader or either texture the
// answer is no.
bool GlDevice::SharesTexelsOfFirstStage(int stage) const {
    if (stage == 0) {
        return true;
    }
    const std::shared_ptr<GlTexture>& first = state_.textures[0];
    const std::shared_ptr<GlTexture>& texture = state_.textures[stage];
    return state_.pixelShader && state_.pixelShader->ReadsOnlyAtTexCoord(stage) && texture && first &&
           texture->Width() == first->Width() && texture->Height() == first->Height();
}

void GlDevice::ApplyRaster() {
    const RasterState& raster = state_.raster;
    if (raster.depthTest) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so of two draws at the same depth the later one covers the earlier.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(raster.depthWrite ? GL_TRUE : GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, raster.wireframe ? GL_LINE : GL_FILL);
    if (raster.cull == CullMode::None) {
        glDisable(GL_CULL_FACE);
    } else {
        // Targets are stored from the top row down, so a triangle that turns clockwise on the
        // screen turns counter-clockwise in OpenGL's window coordinates (the window's clip origin
        // at the upper left turns it the same way).
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // The face culled is the back one, so the front is set to the opposite of what should
        // vanish. For Clockwise, the front is clockwise in OpenGL's coordinates; a triangle
        // clockwise on the screen is counter-clockwise there, counts as back and is dropped.
        glFrontFace(raster.cull == CullMode::Clockwise ? GL_CW : GL_CCW);
    }
    // RasterState has no colour mask. The full one goes along with it, so a first or disturbed
    // ApplyState makes all four channels writable again.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace platform
