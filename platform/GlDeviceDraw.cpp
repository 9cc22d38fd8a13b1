// The OpenGL drawing device's drawing: the scene, the clears, the draws gathered into batches (with
// the textures of their slots), the uniforms loaded before a batch, the flush that sends it, and
// the present that copies the back buffer into the window.

#include "platform/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/GlDeviceParts.h"
#include "platform/TexelCentres.h"
#include "platform/TriangleCoverage.h"

namespace platform {
namespace {

constexpr std::size_t kBatchLimit = 6 * 8192;  // vertices gathered before they are sent regardless

// Row-vector product a x b.
Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 product{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a[row * 4 + k] * b[k * 4 + column];
            }
            product[row * 4 + column] = sum;
        }
    }
    return product;
}

// From the engine's clip space (pixel centres on whole coordinates, y up on the screen, depth 0..1)
// to OpenGL's for a target stored from the top row down: half a pixel right and down, y mirrored,
// depth spread over -1..1. The window, whose rows run from the bottom up, turns y back with its
// clip origin at the upper left.
Matrix4 ClipAdjustment(int width, int height) {
    return {1,
            0,
            0,
            0,
            0,
            -1,
            0,
            0,
            0,
            0,
            2,
            0,
            1.0f / static_cast<float>(width),
            1.0f / static_cast<float>(height),
            -1,
            1};
}

// The vertex of `fields` at `at` in the device's one layout.
GlVertex ReadVertex(const std::uint8_t* at, unsigned fields) {
    GlVertex vertex{0, 0, 0, 0xFFFFFFFFu, 0, 0, -1};
    std::memcpy(&vertex.x, at, 12);
    at += 12;
    if (fields & kVertexNormal) {
        at += 12;
    }
    if (fields & kVertexColor) {
        std::memcpy(&vertex.argb, at, 4);
        at += 4;
    }
    if (fields & kVertexTexCoord) {
        std::memcpy(&vertex.u, at, 8);
    }
    return vertex;
}

// The vertex's position in OpenGL's clip space.
ClipCorner ClipPosition(const GlVertex& vertex, const Matrix4& toClip) {
    ClipCorner clip{};
    for (int column = 0; column < 4; ++column) {
        clip[column] = vertex.x * toClip[column] + vertex.y * toClip[4 + column] +
                       vertex.z * toClip[8 + column] + toClip[12 + column];
    }
    return clip;
}

// Calls `visit` with the vertex numbers of the primitives in the order of a plain list of points,
// lines or triangles.
template <class Visit>
void ForEachListVertex(PrimitiveKind kind, int count, Visit&& visit) {
    switch (kind) {
        case PrimitiveKind::PointList:
        case PrimitiveKind::LineList:
        case PrimitiveKind::TriangleList: {
            const int per = kind == PrimitiveKind::PointList ? 1 : kind == PrimitiveKind::LineList ? 2 : 3;
            for (int i = 0; i < count * per; ++i) {
                visit(i);
            }
            break;
        }
        case PrimitiveKind::LineStrip:
            for (int i = 0; i < count; ++i) {
                visit(i);
                visit(i + 1);
            }
            break;
        case PrimitiveKind::TriangleStrip:
            for (int i = 0; i < count; ++i) {
                visit(i % 2 == 0 ? i : i + 1);
                visit(i % 2 == 0 ? i + 1 : i);
                visit(i + 2);
            }
            break;
        case PrimitiveKind::TriangleFan:
            for (int i = 0; i < count; ++i) {
                visit(0);
                visit(i + 1);
                visit(i + 2);
            }
            break;
        case PrimitiveKind::QuadList:
            for (int quad = 0; quad < 4 * count; quad += 4) {
                for (int corner : {0, 1, 2, 0, 2, 3}) {
                    visit(quad + corner);
                }
            }
            break;
    }
}

// Whether the draw is of whole quads: a quad list, or a fan or strip of two triangles.
bool DrawsQuads(PrimitiveKind kind, int count) {
    return kind == PrimitiveKind::QuadList ||
           ((kind == PrimitiveKind::TriangleFan || kind == PrimitiveKind::TriangleStrip) && count == 2);
}

// The vertex of a draw of quads at each corner of a quad, in the order of the shared quad indices
// (triangles 0 1 2 and 0 2 3): a strip's two triangles 0 1 2 and 2 1 3 are the same triangles,
// turning the same way, split along the same diagonal.
int QuadCornerVertex(PrimitiveKind kind, int corner) {
    constexpr int kStripCorners[4] = {1, 3, 2, 0};
    return kind == PrimitiveKind::TriangleStrip ? kStripCorners[corner] : corner;
}

GLenum BatchMode(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::PointList:
            return GL_POINTS;
        case PrimitiveKind::LineList:
        case PrimitiveKind::LineStrip:
            return GL_LINES;
        default:
            return GL_TRIANGLES;
    }
}

std::uint64_t TrianglesOf(PrimitiveKind kind, int count) {
    if (BatchMode(kind) != GL_TRIANGLES) {
        return 0;
    }
    return static_cast<std::uint64_t>(count) * (kind == PrimitiveKind::QuadList ? 2 : 1);
}

}  // namespace

bool GlDevice::BeginScene() {
    return context_->BeginScene();
}

bool GlDevice::EndScene() {
    return context_->EndScene();
}

std::unique_lock<std::recursive_mutex> GlDevice::Hold() {
    return std::unique_lock(context_->Mutex());
}

DeviceStatus GlDevice::Present() {
    GlContext::Scope scope(*context_);
    Flush();
    const DeviceStatus status = TestStatus();
    if (status != DeviceStatus::Ready) {
        return status;
    }
    if (!backBuffer_->InWindow()) {
        BlitBackBufferToWindow();
        SDL_GL_SwapWindow(context_->Window());
        return DeviceStatus::Ready;
    }
    SDL_GL_SwapWindow(context_->Window());
    // After a swap of a frame drawn straight into the window, Mesa's software rasterizer was seen to
    // let a read of a texture the frame drew (the canvas) come before that drawing had ended; the
    // frame is finished here so that whatever follows sees it whole. It costs no processor time:
    // the frame's drawing is done either way.
    glFinish();
    return DeviceStatus::Ready;
}

void GlDevice::BlitBackBufferToWindow() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(context_->Window(), &width, &height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const bool sameSize = width == backBuffer_->Width() && height == backBuffer_->Height();
    // The window's rows run from the bottom up: the back buffer's top row goes to the top.
    glBlitFramebuffer(0, 0, backBuffer_->Width(), backBuffer_->Height(), 0, height, width, 0,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    context_->Disturb();
}

bool GlDevice::Clear(unsigned targets, std::uint32_t argb, float depth, std::uint32_t stencil) {
    std::lock_guard lock(context_->Mutex());
    Flush();
    const PixelRect area = DrawnArea();
    if (area.right > area.left && area.bottom > area.top) {
        clear_ = PendingClear{targets, argb, depth, stencil, area};
    }
    return true;
}

PixelRect GlDevice::DrawnArea() const {
    const PixelRect area{state_.viewport.x, state_.viewport.y, state_.viewport.x + state_.viewport.width,
                         state_.viewport.y + state_.viewport.height};
    if (!state_.scissorOn) {
        return area;
    }
    return PixelRect{std::max(area.left, state_.scissor.left), std::max(area.top, state_.scissor.top),
                     std::min(area.right, state_.scissor.right),
                     std::min(area.bottom, state_.scissor.bottom)};
}

void GlDevice::RunClear(const PendingClear& clear) {
    ApplyTarget();
    glEnable(GL_SCISSOR_TEST);
    ScissorOnTarget(clear.area);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFFFFFFFFu);
    glClearColor(static_cast<float>((clear.argb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((clear.argb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(clear.argb & 0xFF) / 255.0f,
                 static_cast<float>(clear.argb >> 24) / 255.0f);
    glClearDepth(clear.depth);
    glClearStencil(static_cast<GLint>(clear.stencil));
    GLbitfield bits = 0;
    bits |= (clear.targets & kClearColor) ? GL_COLOR_BUFFER_BIT : 0;
    // No draw tests the stencil, so what it holds is never seen: cleared with the depth, which
    // shares its words, the clear is a plain fill rather than a read and write of every word.
    bits |= (clear.targets & kClearDepth) ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0;
    bits |= (clear.targets & kClearStencil) ? GL_STENCIL_BUFFER_BIT : 0;
    glClear(bits);
    context_->Disturb();
}

bool GlDevice::Draw(PrimitiveKind kind, unsigned fields, const void* vertices, int primitiveCount) {
    if ((fields & kVertexPosition) == 0 || vertices == nullptr || primitiveCount <= 0) {
        return false;
    }
    GlContext::Scope scope(*context_);
    const GLenum mode = BatchMode(kind);
    const bool quads = DrawsQuads(kind, primitiveCount);
    const auto* bytes = static_cast<const std::uint8_t*>(vertices);
    const std::size_t stride = static_cast<std::size_t>(VertexStride(fields));
    const bool centres = quads && ReadQuadCorners(kind, fields, bytes, primitiveCount);
    // A run of quads that sample texel centres goes apart from one that is filtered, so that one
    // scaled quad does not make a whole batch of unscaled ones filtered.
    if (mode != batchMode_ || batch_.size() >= kBatchLimit || (batchQuads_ && !quads) ||
        (batchQuads_ && !batch_.empty() && centres != batchTexelCentres_)) {
        Flush();
        batchMode_ = mode;
    }
    if (batch_.empty()) {
        batchQuads_ = quads;
        batchTexelCentres_ = centres;
        batchOpaque_ = true;
    }
    trianglesDrawn_ += TrianglesOf(kind, primitiveCount);
    const std::int32_t slot = BatchSlot();
    const std::size_t first = batch_.size();  // after the slot, which may have sent the batch
    if (batchQuads_) {
        // Each quad's four corners once; the shared quad indices make its two triangles.
        for (GlVertex corner : corners_) {
            corner.slot = slot;
            batch_.push_back(corner);
        }
    } else {
        ForEachListVertex(kind, primitiveCount, [&](int i) {
            GlVertex& vertex =
                batch_.emplace_back(ReadVertex(bytes + static_cast<std::size_t>(i) * stride, fields));
            vertex.slot = slot;
        });
    }
    batchOpaque_ = batchOpaque_ && DrawsOpaque(batch_.data() + first, batch_.size() - first);
    if (countsPixels_) {
        CountPixels(batch_.data() + first, batch_.size() - first, batchQuads_);
    }
    return true;
}

bool GlDevice::CopyToTarget(const std::shared_ptr<ITexture>& source) {
    GlContext::Scope scope(*context_);
    const auto picture = std::dynamic_pointer_cast<GlTexture>(source);
    const GlTexture& target = *state_.target;
    if (picture == nullptr || picture->Use() != TextureUse::RenderTarget || picture->IsBackBuffer() ||
        picture == state_.target || picture->Width() > target.Width() ||
        picture->Height() > target.Height()) {
        return false;
    }
    Flush();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The window's rows run from the bottom up: the picture's top row goes to its top.
    const int width = picture->Width(), height = picture->Height();
    const int top = target.InWindow() ? target.Height() : 0;
    const int bottom = target.InWindow() ? target.Height() - height : height;
    glBlitFramebuffer(0, 0, width, height, 0, top, width, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    context_->Disturb();
    pixelsDrawn_ += countsPixels_ ? static_cast<double>(width) * height : 0;
    return true;
}

void GlDevice::CountPixels(const GlVertex* vertices, std::size_t count, bool quads) {
    if (batchMode_ != GL_TRIANGLES || state_.raster.wireframe) {
        return;
    }
    const Matrix4 toClip = Transform();
    const PixelRect bounds = DrawnArea();
    const CullMode cull = state_.raster.cull;
    auto add = [&](const ClipCorner& a, const ClipCorner& b, const ClipCorner& c) {
        const double area = TriangleAreaOnTarget({a, b, c}, state_.viewport, bounds);
        const bool culled =
            (cull == CullMode::Clockwise && area > 0) || (cull == CullMode::CounterClockwise && area < 0);
        pixelsDrawn_ += culled ? 0 : std::abs(area);
    };
    const std::size_t per = quads ? 4 : 3;
    for (std::size_t first = 0; first + per <= count; first += per) {
        std::array<ClipCorner, 4> corners{};
        for (std::size_t i = 0; i < per; ++i) {
            corners[i] = ClipPosition(vertices[first + i], toClip);
        }
        add(corners[0], corners[1], corners[2]);
        if (quads) {
            add(corners[0], corners[2], corners[3]);
        }
    }
}

std::uint64_t GlDevice::PixelsDrawn() const {
    return static_cast<std::uint64_t>(std::llround(pixelsDrawn_));
}

bool GlDevice::DrawsOpaque(const GlVertex* vertices, std::size_t count) const {
    const std::shared_ptr<GlTexture>& texture = state_.textures[0];
    if (state_.vertexShader || state_.pixelShader || (texture != nullptr && !texture->Opaque())) {
        return false;
    }
    return std::all_of(vertices, vertices + count,
                       [](const GlVertex& vertex) { return (vertex.argb >> 24) == 0xFF; });
}

bool GlDevice::ReadQuadCorners(PrimitiveKind kind, unsigned fields, const std::uint8_t* vertices, int count) {
    const int corners = 4 * (kind == PrimitiveKind::QuadList ? count : 1);
    const std::size_t stride = static_cast<std::size_t>(VertexStride(fields));
    corners_.clear();
    for (int i = 0; i < corners; ++i) {
        const int vertex = 4 * (i / 4) + QuadCornerVertex(kind, i % 4);
        corners_.push_back(ReadVertex(vertices + static_cast<std::size_t>(vertex) * stride, fields));
    }
    return KeepsTexelCentres(corners_.data(), corners / 4);
}

bool GlDevice::KeepsTexelCentres(const GlVertex* corners, int quads) const {
    const std::shared_ptr<GlTexture>& texture = state_.textures[0];
    if (texture == nullptr) {
        return true;
    }
    if (state_.vertexShader || (state_.pixelShader && !state_.pixelShader->ReadsOnlyAtTexCoord(0))) {
        return false;
    }
    const Matrix4 toClip = Transform();
    const double width = texture->Width(), height = texture->Height();
    for (int quad = 0; quad < quads; ++quad) {
        std::array<QuadCorner, 4> onTarget{};
        double firstW = 0;
        for (int i = 0; i < 4; ++i) {
            const GlVertex& corner = corners[4 * quad + i];
            const std::array<double, 4> clip = ClipPosition(corner, toClip);
            if (i == 0) {
                firstW = clip[3];
            }
            if (clip[3] != firstW || clip[3] == 0) {
                return false;  // in perspective the texture does not run evenly over the quad
            }
            onTarget[i] = QuadCorner{(clip[0] / clip[3] + 1) * 0.5 * state_.viewport.width,
                                     (clip[1] / clip[3] + 1) * 0.5 * state_.viewport.height, corner.u * width,
                                     corner.v * height};
        }
        if (!SamplesTexelCentres(onTarget)) {
            return false;
        }
    }
    return true;
}

std::int32_t GlDevice::BatchSlot() {
    const std::shared_ptr<GlTexture>& texture = state_.textures[0];
    if (!DrawsWithOwnStages() || texture == nullptr) {
        return texture != nullptr ? 0 : -1;
    }
    auto found = std::find(batchTextures_.begin(), batchTextures_.end(), texture);
    if (found == batchTextures_.end()) {
        if (batchTextures_.size() == static_cast<std::size_t>(kBatchTextures)) {
            Flush();
        }
        batchTextures_.push_back(texture);
        found = batchTextures_.end() - 1;
    }
    return static_cast<std::int32_t>(found - batchTextures_.begin());
}

void GlDevice::BindBatchTextures() {
    for (std::size_t slot = 0; slot < batchTextures_.size(); ++slot) {
        const GLuint name = batchTextures_[slot]->Name();
        if (boundBatch_[slot] != name) {
            glActiveTexture(GL_TEXTURE0 + kBatchUnit + static_cast<GLenum>(slot));
            glBindTexture(GL_TEXTURE_2D, name);
            boundBatch_[slot] = name;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

Matrix4 GlDevice::Transform() const {
    return Multiply(Multiply(Multiply(state_.transforms[0], state_.transforms[1]), state_.transforms[2]),
                    ClipAdjustment(state_.viewport.width, state_.viewport.height));
}

void GlDevice::LoadUniforms(Program& program) {
    const Matrix4 transform = Transform();
    const Program::Loaded now{transform, static_cast<float>(state_.raster.alphaReference), state_.constants};
    const Program::Loaded* last = program.loaded ? &*program.loaded : nullptr;
    if (last == nullptr || last->transform != now.transform) {
        glUniformMatrix4fv(program.transform, 1, GL_FALSE, now.transform.data());
    }
    if (last == nullptr || last->alphaReference != now.alphaReference) {
        glUniform1f(program.alphaReference, now.alphaReference);
    }
    for (int stage = 0; stage < 2; ++stage) {
        const Constants& constants = state_.constants[stage];
        const std::array<GLint, 3>& places = program.constants[stage];
        const Constants* before = last != nullptr ? &last->constants[stage] : nullptr;
        if (places[0] >= 0 && (before == nullptr || before->floats != constants.floats)) {
            glUniform4fv(places[0], kFloatConstants, constants.floats.data());
        }
        if (places[1] >= 0 && (before == nullptr || before->ints != constants.ints)) {
            glUniform4iv(places[1], kIntConstants, constants.ints.data());
        }
        if (places[2] >= 0 && (before == nullptr || before->bools != constants.bools)) {
            glUniform1iv(places[2], kBoolConstants, constants.bools.data());
        }
    }
    program.loaded = now;
}

void GlDevice::Flush() {
    if (batch_.empty() && !clear_) {
        return;
    }
    GlContext::Scope scope(*context_);
    if (clear_) {
        const PendingClear clear = *clear_;
        clear_.reset();
        RunClear(clear);
    }
    if (batch_.empty()) {
        return;
    }
    Program& program = CurrentProgram();
    if (program.name != 0) {
        ApplyState(batchTexelCentres_, batchOpaque_);
        // Program, vertex array and buffer stay bound between batches: binding them again makes
        // OpenGL check the whole pipeline anew, which costs more than a small batch's drawing.
        if (boundProgram_ != program.name) {
            glUseProgram(program.name);
            glBindVertexArray(vertexArray_);
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
            boundProgram_ = program.name;
        }
        LoadUniforms(program);
        BindBatchTextures();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(GlVertex)),
                     batch_.data(), GL_STREAM_DRAW);
        if (batchQuads_) {
            DrawQuads(static_cast<GLsizei>(batch_.size() / 4));
        } else {
            glDrawArrays(batchMode_, 0, static_cast<GLsizei>(batch_.size()));
        }
    }
    batch_.clear();
    batchTextures_.clear();
}

void GlDevice::DrawQuads(GLsizei quads) {
    for (GLsizei first = 0; first < quads; first += kQuadsPerDraw) {
        const GLsizei count = std::min(kQuadsPerDraw, quads - first);
        glDrawElementsBaseVertex(GL_TRIANGLES, 6 * count, GL_UNSIGNED_SHORT, nullptr, 4 * first);
    }
}

void GlDevice::Finish() {
    GlContext::Scope scope(*context_);
    Flush();
    glFinish();
}

}  // namespace platform
