// The OpenGL drawing device's life and resources: its creation with the default stages, the vertex
// array, the shared quad indices and the samplers; the window's shape and the reset; the back
// buffer, textures and shaders it makes; the programs linked from the current stages.

#include "platform/GlDevice.h"

#include <string>

#include "platform/GlDeviceParts.h"
#include "platform/RendererName.h"

namespace platform {
namespace {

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
// alpha, 3 texture, 4 vertex; then the alpha test. The operations, whether a texture is set and
// whether the alpha test is on are constants of each pixel stage (see PixelStage), so that the
// compiler drops every branch the stage does not take: a software rasterizer runs each pixel's
// program as it stands. Each pixel stage puts its own `Texel()` (where the texture colour comes
// from) between the common head and this tail.
constexpr const char* kPixelStageHead = R"(in vec4 v_color;
in vec2 v_texcoord;
)";

constexpr const char* kPixelStageTail = R"(uniform float u_alphaReference;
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
    vec3 rgb = Combine(kColorOp, t, v_color).rgb;
    float a = Combine(kAlphaOp, t, v_color).a;
    if (kAlphaTest && floor(a * 255.0 + 0.5) < u_alphaReference) discard;
    o_color = vec4(rgb, a);
}
)";

// One texture on unit 0, or opaque white for an untextured draw.
constexpr const char* kDefaultTexel = R"(uniform sampler2D s0;
vec4 Texel() {
    return kTextured ? texture(s0, v_texcoord) : vec4(1.0);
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

std::string BoolConstant(const char* name, bool value) {
    return std::string("const bool ") + name + (value ? " = true;\n" : " = false;\n");
}

std::string OperationConstant(const char* name, StageOperation operation) {
    return std::string("const int ") + name + " = " + std::to_string(static_cast<int>(operation)) + ";\n";
}

std::string PixelStage(const char* texel, bool textured, StageOperation color, StageOperation alpha,
                       bool alphaTest) {
    return std::string("#version 330 core\n") + BoolConstant("kTextured", textured) +
           OperationConstant("kColorOp", color) + OperationConstant("kAlphaOp", alpha) +
           BoolConstant("kAlphaTest", alphaTest) + kPixelStageHead + texel + kPixelStageTail;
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
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    textureBatching_ = !IsSoftwareRenderer(renderer != nullptr ? renderer : "");
    if (setup_.backBufferWidth <= 0 || setup_.backBufferHeight <= 0 ||
        setup_.backBufferWidth > maxTextureSize_ || setup_.backBufferHeight > maxTextureSize_) {
        return false;
    }
    defaultVertex_ = GlShader::Compile(context_, ShaderStage::Vertex, kDefaultVertexStage);
    backBuffer_ = MakeBackBuffer(setup_);
    if (!defaultVertex_ || !backBuffer_) {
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
    std::shared_ptr<GlTexture> backBuffer = MakeBackBuffer(setup);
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

std::shared_ptr<GlTexture> GlDevice::MakeBackBuffer(const DeviceSetup& setup) {
    if (WindowFitsBackBuffer(setup)) {
        return GlTexture::CreateWindowBuffer(context_, setup.backBufferWidth, setup.backBufferHeight,
                                             setup.backBufferFormat);
    }
    return GlTexture::Create(context_, setup.backBufferWidth, setup.backBufferHeight, setup.backBufferFormat,
                             TextureUse::RenderTarget, true);
}

// The window's framebuffer stands in for a back buffer of its size whose depth, stencil and
// alpha it holds as precisely as the back buffer's own framebuffer object would.
bool GlDevice::WindowFitsBackBuffer(const DeviceSetup& setup) const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(context_->Window(), &width, &height);
    if (width != setup.backBufferWidth || height != setup.backBufferHeight) {
        return false;
    }
    int depth = 0, stencil = 0, alpha = 0;
    const bool known = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth) == 0 &&
                       SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil) == 0 &&
                       SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &alpha) == 0;
    while (glGetError() != GL_NO_ERROR) {
    }
    const bool alphaKept = setup.backBufferFormat != PixelFormat::Argb8888 || alpha >= 8;
    const bool clipOrigin = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    return known && depth >= 24 && stencil >= 8 && alphaKept && clipOrigin;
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

GlShader* GlDevice::OwnPixelStage() {
    const bool batch = DrawsWithOwnStages();
    // A batch's vertices name their own textures (or none): the stage does not depend on stage 0's.
    const bool textured = !batch && state_.textures[0] != nullptr;
    const bool alphaTest = state_.raster.alphaTest;
    const unsigned key = (batch ? 1u : 0u) | (textured ? 2u : 0u) | (alphaTest ? 4u : 0u) |
                         static_cast<unsigned>(state_.colorOp) << 3 |
                         static_cast<unsigned>(state_.alphaOp) << 6;
    auto found = ownPixelStages_.find(key);
    if (found == ownPixelStages_.end()) {
        const std::string source = PixelStage(batch ? kBatchTexel : kDefaultTexel, textured, state_.colorOp,
                                              state_.alphaOp, alphaTest);
        found = ownPixelStages_.emplace(key, GlShader::Compile(context_, ShaderStage::Pixel, source)).first;
    }
    return found->second.get();
}

GlDevice::Program& GlDevice::CurrentProgram() {
    GlShader* vertex = state_.vertexShader ? state_.vertexShader.get() : defaultVertex_.get();
    GlShader* pixel = state_.pixelShader ? state_.pixelShader.get() : OwnPixelStage();
    if (pixel == nullptr) {
        return unlinked_;
    }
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

}  // namespace platform
