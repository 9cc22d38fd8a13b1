#include "platform/GlDevice.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kBatchLimit = 6 * 8192;  // vertices gathered before they are sent regardless
// The quads one indexed draw of a batch of quads covers: their vertex numbers fit 16 bits.
constexpr GLsizei kQuadsPerDraw = 16384;

constexpr const char* kDefaultVertexStage = R"(#version 330 core
in vec3 a_position;
in vec4 a_color;
in vec2 a_texcoord;
in int a_slot;
uniform mat4 u_transform;
out vec4 v_color;
out vec2 v_texcoord;
flat out int v_slot;
void main() {
    v_color = a_color;
    v_texcoord = a_texcoord;
    v_slot = a_slot;
    gl_Position = u_transform * vec4(a_position, 1.0);
}
)";

// The first texture stage of the fixed pipeline: operations 0 modulate, 1 add, 2 texture times its
// alpha, 3 texture, 4 vertex; then the alpha test. Each pixel stage below puts its own `Texel()`
// (where the texture colour comes from) between the common head and this tail.
constexpr const char* kPixelStageHead = R"(#version 330 core
in vec4 v_color;
in vec2 v_texcoord;
)";

constexpr const char* kPixelStageTail = R"(uniform int u_colorOp;
uniform int u_alphaOp;
uniform bool u_alphaTest;
uniform float u_alphaReference;
out vec4 o_color;
vec4 Combine(int op, vec4 t, vec4 d) {
    if (op == 0) return t * d;
    if (op == 1) return min(t + d, vec4(1.0));
    if (op == 2) return vec4(t.rgb * t.a, t.a);
    if (op == 3) return t;
    return d;
}
void main() {
    vec4 t = Texel();
    vec3 rgb = Combine(u_colorOp, t, v_color).rgb;
    float a = Combine(u_alphaOp, t, v_color).a;
    if (u_alphaTest && floor(a * 255.0 + 0.5) < u_alphaReference) discard;
    o_color = vec4(rgb, a);
}
)";

// One texture on unit 0, or opaque white for an untextured draw.
constexpr const char* kDefaultTexel = R"(uniform sampler2D s0;
uniform bool u_textured;
vec4 Texel() {
    return u_textured ? texture(s0, v_texcoord) : vec4(1.0);
}
)";

// A batch whose draws have textures of their own: each vertex reads the texture of its slot (t0 ...
// t7 on the units after the stages), or opaque white for slot -1.
constexpr const char* kBatchTexel = R"(flat in int v_slot;
uniform sampler2D t0;
uniform sampler2D t1;
uniform sampler2D t2;
uniform sampler2D t3;
uniform sampler2D t4;
uniform sampler2D t5;
uniform sampler2D t6;
uniform sampler2D t7;
vec4 Texel() {
    switch (v_slot) {
        case 0: return textureLod(t0, v_texcoord, 0.0);
        case 1: return textureLod(t1, v_texcoord, 0.0);
        case 2: return textureLod(t2, v_texcoord, 0.0);
        case 3: return textureLod(t3, v_texcoord, 0.0);
        case 4: return textureLod(t4, v_texcoord, 0.0);
        case 5: return textureLod(t5, v_texcoord, 0.0);
        case 6: return textureLod(t6, v_texcoord, 0.0);
        case 7: return textureLod(t7, v_texcoord, 0.0);
    }
    return vec4(1.0);
}
)";

std::string PixelStage(const char* texel) {
    return std::string(kPixelStageHead) + texel + kPixelStageTail;
}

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

GLint GlFilter(TextureFilter filter) {
    return filter == TextureFilter::Linear || filter == TextureFilter::Anisotropic ? GL_LINEAR : GL_NEAREST;
}

bool SameViewport(const Viewport& a, const Viewport& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.minDepth == b.minDepth && a.maxDepth == b.maxDepth;
}

bool SameRaster(const RasterState& a, const RasterState& b) {
    return a.depthTest == b.depthTest && a.depthWrite == b.depthWrite && a.lighting == b.lighting &&
           a.wireframe == b.wireframe && a.cull == b.cull && a.ambient == b.ambient &&
           a.alphaTest == b.alphaTest && a.alphaReference == b.alphaReference;
}

bool SameFilters(const SamplerFilters& a, const SamplerFilters& b) {
    return a.magnification == b.magnification && a.minification == b.minification && a.mipmap == b.mipmap;
}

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
// depth spread over -1..1.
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

// Whether the draw is of whole quads: a quad list, or a fan of two triangles.
bool DrawsQuads(PrimitiveKind kind, int count) {
    return kind == PrimitiveKind::QuadList || (kind == PrimitiveKind::TriangleFan && count == 2);
}

// The triangles 0-1-2 and 0-2-3 of each of kQuadsPerDraw quads of four vertices.
std::vector<GLushort> QuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(6 * static_cast<std::size_t>(kQuadsPerDraw));
    for (GLsizei quad = 0; quad < kQuadsPerDraw; ++quad) {
        for (GLsizei corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
    }
    return indices;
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

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(std::shared_ptr<GlContext> context, const DeviceSetup& setup) {
    std::unique_ptr<GlDevice> device(new GlDevice(std::move(context), setup));
    if (!device->Initialise()) {
        return nullptr;
    }
    return device;
}

GlDevice::GlDevice(std::shared_ptr<GlContext> context, const DeviceSetup& setup)
    : context_(std::move(context)), setup_(setup) {}

bool GlDevice::Initialise() {
    GlContext::Scope scope(*context_);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    if (setup_.backBufferWidth <= 0 || setup_.backBufferHeight <= 0 ||
        setup_.backBufferWidth > maxTextureSize_ || setup_.backBufferHeight > maxTextureSize_) {
        return false;
    }
    defaultVertex_ = GlShader::Compile(context_, ShaderStage::Vertex, kDefaultVertexStage);
    defaultPixel_ = GlShader::Compile(context_, ShaderStage::Pixel, PixelStage(kDefaultTexel));
    batchPixel_ = GlShader::Compile(context_, ShaderStage::Pixel, PixelStage(kBatchTexel));
    backBuffer_ = GlTexture::Create(context_, setup_.backBufferWidth, setup_.backBufferHeight,
                                    setup_.backBufferFormat, TextureUse::RenderTarget, true);
    if (!defaultVertex_ || !defaultPixel_ || !batchPixel_ || !backBuffer_) {
        return false;
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GlVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, argb)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_INT, sizeof(GlVertex),
                           reinterpret_cast<const void*>(offsetof(GlVertex, slot)));
    glGenBuffers(1, &quadIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);  // held by the vertex array
    const std::vector<GLushort> indices = QuadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    glGenSamplers(kTextureStages, samplers_.data());
    for (int slot = 0; slot < kBatchTextures; ++slot) {
        glBindSampler(kBatchUnit + slot, samplers_[0]);  // a batch's textures sample as stage 0 does
    }
    SDL_GL_SetSwapInterval(setup_.interval == SwapInterval::Immediate ? 0 : 1);
    state_.target = backBuffer_;
    state_.viewport = Viewport{0, 0, setup_.backBufferWidth, setup_.backBufferHeight, 0.0f, 1.0f};
    shape_ = CurrentWindowShape();
    context_->SetFlush([this] { Flush(); });
    return CurrentProgram().name != 0;
}

GlDevice::~GlDevice() {
    GlContext::Scope scope(*context_);
    batch_.clear();
    context_->SetFlush(nullptr);
    for (const auto& [stages, program] : programs_) {
        glDeleteProgram(program.name);
    }
    glDeleteSamplers(kTextureStages, samplers_.data());
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &quadIndices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

DeviceCaps GlDevice::Capabilities() const {
    return GlDeviceCaps();
}

DeviceCaps GlDeviceCaps() {
    DeviceCaps caps;
    caps.hardwareTransform = true;
    caps.vertexShaderVersion = ShaderVersion(3, 0);
    caps.pixelShaderVersion = ShaderVersion(3, 0);
    caps.swapIntervals = {SwapInterval::Immediate, SwapInterval::One};
    return caps;
}

DeviceSetup GlDevice::Setup() const {
    return setup_;
}

GlDevice::WindowShape GlDevice::CurrentWindowShape() const {
    WindowShape shape;
    SDL_GL_GetDrawableSize(context_->Window(), &shape.drawableWidth, &shape.drawableHeight);
    shape.fullscreen = (SDL_GetWindowFlags(context_->Window()) & SDL_WINDOW_FULLSCREEN) != 0;
    return shape;
}

DeviceStatus GlDevice::TestStatus() const {
    if ((SDL_GetWindowFlags(context_->Window()) & SDL_WINDOW_MINIMIZED) != 0) {
        return DeviceStatus::Lost;
    }
    const WindowShape now = CurrentWindowShape();
    const bool same = now.drawableWidth == shape_.drawableWidth &&
                      now.drawableHeight == shape_.drawableHeight && now.fullscreen == shape_.fullscreen;
    return same ? DeviceStatus::Ready : DeviceStatus::NeedsReset;
}

ResetResult GlDevice::Reset(const DeviceSetup& setup) {
    if (setup.backBufferWidth <= 0 || setup.backBufferHeight <= 0 ||
        setup.backBufferWidth > maxTextureSize_ || setup.backBufferHeight > maxTextureSize_) {
        return ResetResult::Invalid;
    }
    GlContext::Scope scope(*context_);
    Flush();
    std::shared_ptr<GlTexture> backBuffer =
        GlTexture::Create(context_, setup.backBufferWidth, setup.backBufferHeight, setup.backBufferFormat,
                          TextureUse::RenderTarget, true);
    if (!backBuffer) {
        return ResetResult::OutOfMemory;
    }
    if (state_.target == backBuffer_) {
        state_.target = backBuffer;
        state_.viewport = Viewport{0, 0, setup.backBufferWidth, setup.backBufferHeight, 0.0f, 1.0f};
    }
    backBuffer_ = std::move(backBuffer);
    setup_ = setup;
    shape_ = CurrentWindowShape();
    SDL_GL_SetSwapInterval(setup_.interval == SwapInterval::Immediate ? 0 : 1);
    return ResetResult::Done;
}

std::shared_ptr<ITexture> GlDevice::BackBuffer() {
    return backBuffer_;
}

std::shared_ptr<ITexture> GlDevice::CreateTexture(int width, int height, PixelFormat format, TextureUse use) {
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_ ||
        format == PixelFormat::Unknown) {
        return nullptr;
    }
    return GlTexture::Create(context_, width, height, format, use, false);
}

std::shared_ptr<IShader> GlDevice::CreateShader(ShaderStage stage, std::string_view source) {
    return GlShader::Compile(context_, stage, source);
}

bool GlDevice::BeginScene() {
    return context_->BeginScene();
}

bool GlDevice::EndScene() {
    return context_->EndScene();
}

DeviceStatus GlDevice::Present() {
    GlContext::Scope scope(*context_);
    Flush();
    const DeviceStatus status = TestStatus();
    if (status != DeviceStatus::Ready) {
        return status;
    }
    BlitBackBufferToWindow();
    SDL_GL_SwapWindow(context_->Window());
    return DeviceStatus::Ready;
}

void GlDevice::BlitBackBufferToWindow() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(context_->Window(), &width, &height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const bool sameSize = width == backBuffer_->Width() && height == backBuffer_->Height();
    // The window's rows run from the bottom up: the back buffer's top row goes to the top.
    glBlitFramebuffer(0, 0, backBuffer_->Width(), backBuffer_->Height(), 0, height, width, 0,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    context_->Disturb();
}

bool GlDevice::SetRenderTarget(std::shared_ptr<ITexture> target) {
    std::shared_ptr<GlTexture> texture = target ? std::dynamic_pointer_cast<GlTexture>(target) : backBuffer_;
    if (!texture || texture->Use() != TextureUse::RenderTarget) {
        return false;
    }
    GlContext::Scope scope(*context_);
    Changing();
    state_.target = std::move(texture);
    state_.viewport = Viewport{0, 0, state_.target->Width(), state_.target->Height(), 0.0f, 1.0f};
    return true;
}

std::shared_ptr<ITexture> GlDevice::GetRenderTarget() const {
    return state_.target;
}

bool GlDevice::Clear(unsigned targets, std::uint32_t argb, float depth, std::uint32_t stencil) {
    std::lock_guard lock(context_->Mutex());
    Flush();
    PixelRect area{state_.viewport.x, state_.viewport.y, state_.viewport.x + state_.viewport.width,
                   state_.viewport.y + state_.viewport.height};
    if (state_.scissorOn) {
        area = PixelRect{std::max(area.left, state_.scissor.left), std::max(area.top, state_.scissor.top),
                         std::min(area.right, state_.scissor.right),
                         std::min(area.bottom, state_.scissor.bottom)};
    }
    if (area.right > area.left && area.bottom > area.top) {
        clear_ = PendingClear{targets, argb, depth, stencil, area};
    }
    return true;
}

void GlDevice::RunClear(const PendingClear& clear) {
    ApplyTarget();
    const PixelRect& area = clear.area;
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.left, area.top, area.right - area.left, area.bottom - area.top);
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
    bits |= (clear.targets & kClearDepth) ? GL_DEPTH_BUFFER_BIT : 0;
    bits |= (clear.targets & kClearStencil) ? GL_STENCIL_BUFFER_BIT : 0;
    glClear(bits);
    context_->Disturb();
}

bool GlDevice::SetViewport(const Viewport& viewport) {
    std::lock_guard lock(context_->Mutex());
    // A viewport may reach beyond the target (the 1280 x 720 canvas's viewport is set while a
    // smaller back buffer is the target); what lies outside is not drawn.
    if (viewport.width <= 0 || viewport.height <= 0 || viewport.x < 0 || viewport.y < 0) {
        return false;
    }
    if (!SameViewport(viewport, state_.viewport)) {
        Changing();
        state_.viewport = viewport;
    }
    return true;
}

Viewport GlDevice::GetViewport() const {
    return state_.viewport;
}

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
    if (blend.enabled != state_.blend.enabled || blend.source != state_.blend.source ||
        blend.destination != state_.blend.destination) {
        Changing();
        state_.blend = blend;
    }
}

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

bool GlDevice::SetBoolConstants(ShaderStage stage, int start, const std::int32_t* values, int count) {
    return StoreConstants(state_.constants[static_cast<int>(stage)].bools, 1, start, values, count);
}

bool GlDevice::Draw(PrimitiveKind kind, unsigned fields, const void* vertices, int primitiveCount) {
    if ((fields & kVertexPosition) == 0 || vertices == nullptr || primitiveCount <= 0) {
        return false;
    }
    GlContext::Scope scope(*context_);
    const GLenum mode = BatchMode(kind);
    const bool quads = DrawsQuads(kind, primitiveCount);
    if (mode != batchMode_ || batch_.size() >= kBatchLimit || (batchQuads_ && !quads)) {
        Flush();
        batchMode_ = mode;
    }
    if (batch_.empty()) {
        batchQuads_ = quads;
    }
    const std::int32_t slot = BatchSlot();
    const auto* bytes = static_cast<const std::uint8_t*>(vertices);
    const std::size_t stride = static_cast<std::size_t>(VertexStride(fields));
    auto append = [&](int i) {
        GlVertex& vertex =
            batch_.emplace_back(ReadVertex(bytes + static_cast<std::size_t>(i) * stride, fields));
        vertex.slot = slot;
    };
    if (batchQuads_) {
        // Each quad's four corners once; the shared quad indices make its two triangles.
        const int corners = 4 * (kind == PrimitiveKind::QuadList ? primitiveCount : 1);
        for (int i = 0; i < corners; ++i) {
            append(i);
        }
    } else {
        ForEachListVertex(kind, primitiveCount, append);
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

void GlDevice::SetTextureBatching(bool on) {
    std::lock_guard lock(context_->Mutex());
    Changing();
    textureBatching_ = on;
}

void GlDevice::PushState() {
    std::lock_guard lock(context_->Mutex());
    savedStates_.push_back(state_);
}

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
    glBindFramebuffer(GL_FRAMEBUFFER, state_.target->Framebuffer());
    glViewport(state_.viewport.x, state_.viewport.y, state_.viewport.width, state_.viewport.height);
    glDepthRange(state_.viewport.minDepth, state_.viewport.maxDepth);
}

void GlDevice::ApplyState() {
    if (context_->TakeDisturbed()) {
        applied_.reset();
        boundProgram_ = 0;
        boundBatch_.fill(0);
    }
    const State* last = applied_ ? &*applied_ : nullptr;
    if (last == nullptr || last->target != state_.target || !SameViewport(last->viewport, state_.viewport)) {
        ApplyTarget();
    }
    if (last == nullptr || last->scissorOn != state_.scissorOn || last->scissor.left != state_.scissor.left ||
        last->scissor.top != state_.scissor.top || last->scissor.right != state_.scissor.right ||
        last->scissor.bottom != state_.scissor.bottom) {
        if (state_.scissorOn) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(state_.scissor.left, state_.scissor.top, state_.scissor.right - state_.scissor.left,
                      state_.scissor.bottom - state_.scissor.top);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    if (last == nullptr || !SameRaster(last->raster, state_.raster)) {
        ApplyRaster();
    }
    if (last == nullptr || last->blend.enabled != state_.blend.enabled ||
        last->blend.source != state_.blend.source || last->blend.destination != state_.blend.destination) {
        if (state_.blend.enabled) {
            glEnable(GL_BLEND);
            glBlendFunc(GlBlendFactor(state_.blend.source), GlBlendFactor(state_.blend.destination));
        } else {
            glDisable(GL_BLEND);
        }
    }
    for (int stage = 0; stage < kTextureStages; ++stage) {
        if (last == nullptr || last->textures[stage] != state_.textures[stage]) {
            glActiveTexture(GL_TEXTURE0 + stage);
            glBindTexture(GL_TEXTURE_2D, state_.textures[stage] ? state_.textures[stage]->Name() : 0);
        }
        if (last == nullptr || !SameFilters(last->filters[stage], state_.filters[stage])) {
            const SamplerFilters& filters = state_.filters[stage];
            glSamplerParameteri(samplers_[stage], GL_TEXTURE_MAG_FILTER, GlFilter(filters.magnification));
            glSamplerParameteri(samplers_[stage], GL_TEXTURE_MIN_FILTER, GlFilter(filters.minification));
            glBindSampler(stage, samplers_[stage]);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    applied_ = state_;
}

void GlDevice::ApplyRaster() {
    const RasterState& raster = state_.raster;
    if (raster.depthTest) {
        glEnable(GL_DEPTH_TEST);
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
        // screen turns counter-clockwise in OpenGL's window coordinates.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(raster.cull == CullMode::Clockwise ? GL_CW : GL_CCW);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

GlDevice::Program& GlDevice::CurrentProgram() {
    GlShader* vertex = state_.vertexShader ? state_.vertexShader.get() : defaultVertex_.get();
    GlShader* pixel = state_.pixelShader     ? state_.pixelShader.get()
                      : DrawsWithOwnStages() ? batchPixel_.get()
                                             : defaultPixel_.get();
    const auto key = std::make_pair(vertex->Serial(), pixel->Serial());
    const auto found = programs_.find(key);
    if (found != programs_.end()) {
        return found->second;
    }
    Program program;
    program.name = LinkProgram(vertex->Name(), pixel->Name());
    boundProgram_ = 0;  // linking leaves no program in use
    if (program.name != 0) {
        program.transform = glGetUniformLocation(program.name, "u_transform");
        program.textured = glGetUniformLocation(program.name, "u_textured");
        program.colorOp = glGetUniformLocation(program.name, "u_colorOp");
        program.alphaOp = glGetUniformLocation(program.name, "u_alphaOp");
        program.alphaTest = glGetUniformLocation(program.name, "u_alphaTest");
        program.alphaReference = glGetUniformLocation(program.name, "u_alphaReference");
        const char* names[2][3] = {{"vc", "vi", "vb"}, {"c", "i", "b"}};
        for (int stage = 0; stage < 2; ++stage) {
            for (int kind = 0; kind < 3; ++kind) {
                program.constants[stage][kind] = glGetUniformLocation(program.name, names[stage][kind]);
            }
        }
    }
    return programs_.emplace(key, program).first->second;
}

void GlDevice::LoadUniforms(Program& program) {
    const Matrix4 transform =
        Multiply(Multiply(Multiply(state_.transforms[0], state_.transforms[1]), state_.transforms[2]),
                 ClipAdjustment(state_.viewport.width, state_.viewport.height));
    const Program::Loaded now{transform,
                              state_.textures[0] ? 1 : 0,
                              static_cast<GLint>(state_.colorOp),
                              static_cast<GLint>(state_.alphaOp),
                              state_.raster.alphaTest ? 1 : 0,
                              static_cast<float>(state_.raster.alphaReference),
                              state_.constants};
    const Program::Loaded* last = program.loaded ? &*program.loaded : nullptr;
    if (last == nullptr || last->transform != now.transform) {
        glUniformMatrix4fv(program.transform, 1, GL_FALSE, now.transform.data());
    }
    const auto setInt = [last](GLint place, GLint Program::Loaded::*field, const Program::Loaded& values) {
        if (last == nullptr || last->*field != values.*field) {
            glUniform1i(place, values.*field);
        }
    };
    setInt(program.textured, &Program::Loaded::textured, now);
    setInt(program.colorOp, &Program::Loaded::colorOp, now);
    setInt(program.alphaOp, &Program::Loaded::alphaOp, now);
    setInt(program.alphaTest, &Program::Loaded::alphaTest, now);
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
        ApplyState();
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

}  // namespace platform
