#pragma once
// The drawing device on OpenGL 3.3 core. A back buffer of the window's drawable size is drawn
// straight into the window's framebuffer (a software rasterizer pays for every pixel of a copy); one
// of another size is a framebuffer object, copied into the window (scaled to it) when presented.
// Render targets are textures with framebuffer objects of their own. Framebuffer objects hold their
// rows from the top down, the window from the bottom up (drawn upright with its clip origin at the
// upper left), so a picture reads back as it was drawn on either. Draws that follow each other with
// the same state are gathered and sent to OpenGL together, in the order they were made; while the
// device's own stages draw, the gathered draws may also differ in their first stage's texture (up to
// eight textures a batch, each vertex naming its own), except on a software rasterizer: there every
// pixel pays for the choice among the eight textures, far more than the separate draws cost.

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/DrawingDevice.h"
#include "platform/GlContext.h"
#include "platform/GlResources.h"

namespace platform {

class GlDevice final : public IDrawingDevice {
public:
    // Over a context current on no thread; null when the set-up cannot be used or the programs do
    // not build.
    static std::unique_ptr<GlDevice> Create(std::shared_ptr<GlContext> context, const DeviceSetup& setup);

    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice() override;

    DeviceCaps Capabilities() const override;
    DeviceSetup Setup() const override;
    DeviceStatus TestStatus() const override;
    ResetResult Reset(const DeviceSetup& setup) override;
    std::shared_ptr<ITexture> BackBuffer() override;
    std::shared_ptr<ITexture> CreateTexture(int width, int height, PixelFormat format,
                                            TextureUse use) override;
    std::shared_ptr<IShader> CreateShader(ShaderStage stage, std::string_view source) override;
    bool BeginScene() override;
    bool EndScene() override;
    std::unique_lock<std::recursive_mutex> Hold() override;
    DeviceStatus Present() override;
    bool SetRenderTarget(std::shared_ptr<ITexture> target) override;
    std::shared_ptr<ITexture> GetRenderTarget() const override;
    bool Clear(unsigned targets, std::uint32_t argb, float depth, std::uint32_t stencil) override;
    bool SetViewport(const Viewport& viewport) override;
    Viewport GetViewport() const override;
    void SetScissor(bool enabled, const PixelRect& rect) override;
    void SetRasterState(const RasterState& state) override;
    RasterState GetRasterState() const override;
    void SetBlend(const BlendState& blend) override;
    BlendState GetBlend() const override;
    void SetStageOperations(StageOperation color, StageOperation alpha) override;
    void GetStageOperations(StageOperation& color, StageOperation& alpha) const override;
    bool SetTexture(int stage, std::shared_ptr<ITexture> texture) override;
    bool SetSamplerFilters(int stage, const SamplerFilters& filters) override;
    bool GetSamplerFilters(int stage, SamplerFilters& filters) const override;
    void SetTransform(TransformKind kind, const Matrix4& matrix) override;
    Matrix4 GetTransform(TransformKind kind) const override;
    bool SetShader(ShaderStage stage, std::shared_ptr<IShader> shader) override;
    std::shared_ptr<IShader> GetShader(ShaderStage stage) const override;
    bool SetFloatConstants(ShaderStage stage, int start, const float* values, int count) override;
    bool SetIntConstants(ShaderStage stage, int start, const std::int32_t* values, int count) override;
    bool SetBoolConstants(ShaderStage stage, int start, const std::int32_t* values, int count) override;
    bool Draw(PrimitiveKind kind, unsigned fields, const void* vertices, int primitiveCount) override;
    bool CopyToTarget(const std::shared_ptr<ITexture>& source) override;
    void Finish() override;
    std::uint64_t TrianglesDrawn() const override { return trianglesDrawn_; }
    std::uint64_t PixelsDrawn() const override;
    void SetPixelCounting(bool on) override;
    void SetTextureBatching(bool on) override;
    bool TextureBatching() const override { return textureBatching_; }
    void PushState() override;
    void PopState() override;

private:
    struct Constants {
        std::array<float, 4 * kFloatConstants> floats{};
        std::array<std::int32_t, 4 * kIntConstants> ints{};
        std::array<std::int32_t, kBoolConstants> bools{};
    };
    // Everything a draw depends on, kept here and given to OpenGL before the next batch is drawn.
    struct State {
        std::shared_ptr<GlTexture> target;
        Viewport viewport;
        bool scissorOn = false;
        PixelRect scissor;
        RasterState raster;
        BlendState blend;
        StageOperation colorOp = StageOperation::Modulate;
        StageOperation alphaOp = StageOperation::Modulate;
        std::array<std::shared_ptr<GlTexture>, kTextureStages> textures;
        std::array<SamplerFilters, kTextureStages> filters;
        std::array<Matrix4, 3> transforms{IdentityMatrix(), IdentityMatrix(), IdentityMatrix()};
        std::shared_ptr<GlShader> vertexShader;
        std::shared_ptr<GlShader> pixelShader;
        std::array<Constants, 2> constants;
    };
    // The window as the last open or reset found it.
    struct WindowShape {
        int drawableWidth = 0;
        int drawableHeight = 0;
        bool fullscreen = false;
    };

    GlDevice(std::shared_ptr<GlContext> context, const DeviceSetup& setup);
    bool Initialise();
    WindowShape CurrentWindowShape() const;
    // A change of drawing state: the gathered draws go first.
    void Changing() { Flush(); }
    void Flush();
    // Draws the batch's quads of four vertices each through the shared quad indices.
    void DrawQuads(GLsizei quads);
    // A clear waiting for the next drawing, so that a clear before the scene begins reaches
    // OpenGL inside the scene: leaving the context makes the driver send what it holds to the
    // rasterizer, and a clear sent alone would cost the frame a second hand-off.
    struct PendingClear {
        unsigned targets;
        std::uint32_t argb;
        float depth;
        std::uint32_t stencil;
        PixelRect area;  // the viewport within the scissor rectangle, not empty
    };
    void RunClear(const PendingClear& clear);
    // Gives OpenGL the state that differs from what it holds; when `atTexelCentres` (the batch
    // samples the first stage's texels at their centres) the stages that share those texels sample
    // the nearest one, whatever their filters, and blending that an opaque batch cannot tell from
    // none is left off when `opaque`.
    void ApplyState(bool atTexelCentres, bool opaque);
    // The first stage, or one the pixel program reads only at the texture coordinates, as it
    // reads the first, in a texture of the first one's size: its texels fall where the first's do.
    bool SharesTexelsOfFirstStage(int stage) const;
    void ApplyTarget();
    void ApplyRaster();
    // A linked program with the places of the uniforms the device sets.
    struct Program {
        GLuint name = 0;
        GLint transform = -1;
        GLint alphaReference = -1;
        std::array<std::array<GLint, 3>, 2> constants{};  // float, int, bool registers of each stage
        // What the uniforms were last given; nothing before the first batch.
        struct Loaded {
            Matrix4 transform;
            float alphaReference;
            std::array<Constants, 2> constants;
        };
        std::optional<Loaded> loaded;
    };
    // The program of the current shader stages, linked on first use; name 0 when it does not link.
    Program& CurrentProgram();
    // The device's own pixel stage for the current texture, stage operations and alpha test,
    // compiled on first use; null when it does not compile.
    GlShader* OwnPixelStage();
    // The current transforms and viewport's product: from a vertex's position to OpenGL's clip space.
    Matrix4 Transform() const;
    // Gives the program the uniforms of the state that differ from what it holds.
    void LoadUniforms(Program& program);
    void BlitBackBufferToWindow();
    // The back buffer of the set-up: the window's framebuffer when it has the set-up's size and
    // buffers, else a framebuffer object; null when OpenGL refuses.
    std::shared_ptr<GlTexture> MakeBackBuffer(const DeviceSetup& setup);
    bool WindowFitsBackBuffer(const DeviceSetup& setup) const;
    // Gives OpenGL the scissor rectangle `rect` of the current target (rows from the top).
    void ScissorOnTarget(const PixelRect& rect);
    // Whether the device's own stages draw, which take each vertex's texture from its slot.
    bool DrawsWithOwnStages() const {
        return textureBatching_ && !state_.vertexShader && !state_.pixelShader;
    }
    // The slot of the first stage's texture in the batch, taken when new (the batch drawn first
    // when its slots are full); 0 or -1 (no texture) when the stages are not the own ones.
    std::int32_t BatchSlot();
    void BindBatchTextures();
    // Reads the four corners of each of the `count` quads at `vertices` into `corners_`; true when
    // they keep their texels sampled at their centres.
    bool ReadQuadCorners(PrimitiveKind kind, unsigned fields, const std::uint8_t* vertices, int count);
    // Whether the `quads` quads of four vertices at `corners`, drawn with the current state, keep
    // the batch's texels sampled at their centres.
    bool KeepsTexelCentres(const GlVertex* corners, int quads) const;
    // Whether the `count` vertices at `vertices`, drawn with the current state, give every pixel
    // full alpha: the device's own stages over an opaque texture (or none) and opaque colours.
    bool DrawsOpaque(const GlVertex* vertices, std::size_t count) const;
    // The rectangle of the target drawn in: the viewport within the scissor rectangle when it is on.
    PixelRect DrawnArea() const;
    // Adds the pixels covered by the triangles of the `count` vertices at `vertices`, drawn with the
    // current state: whole quads of four corners each when `quads`, else lists of triangles.
    void CountPixels(const GlVertex* vertices, std::size_t count, bool quads);
    // Copies `count` registers of `width` values each into the registers from `start`; false when
    // they leave the array.
    template <class Value, std::size_t Size>
    bool StoreConstants(std::array<Value, Size>& registers, int width, int start, const Value* values,
                        int count);

    std::shared_ptr<GlContext> context_;
    DeviceSetup setup_;
    WindowShape shape_;
    std::shared_ptr<GlTexture> backBuffer_;
    State state_;
    std::vector<State> savedStates_;
    std::shared_ptr<GlShader> defaultVertex_;
    // The own pixel stages by their choice of texel, stage operations and alpha test.
    std::map<unsigned, std::shared_ptr<GlShader>> ownPixelStages_;
    Program unlinked_;  // what a draw uses whose own pixel stage does not compile: nothing drawn
    // The linked programs by the serials of their stages (a freed shader's address may be reused).
    std::map<std::pair<std::uint64_t, std::uint64_t>, Program> programs_;
    // The state OpenGL was last given; nothing when it has to be given whole.
    std::optional<State> applied_;
    std::array<GLuint, kTextureStages> samplers_{};
    GLuint vertexArray_ = 0;
    bool textureBatching_ = true;
    GLuint boundProgram_ = 0;  // the program in use since the last batch; 0 when unknown
    GLuint vertexBuffer_ = 0;
    GLuint quadIndices_ = 0;  // the triangles of kQuadsPerDraw quads, in the vertex array
    GLint maxTextureSize_ = 0;
    // The draws gathered since the last flush, as lists of points, lines or triangles.
    std::vector<GlVertex> batch_;
    std::optional<PendingClear> clear_;                      // drawn before the batch
    std::vector<std::shared_ptr<GlTexture>> batchTextures_;  // the textures of the batch's slots
    std::array<GLuint, kBatchTextures> boundBatch_{};        // what the batch units hold; 0 unknown
    GLenum batchMode_ = GL_TRIANGLES;
    bool batchQuads_ = false;  // the batch holds whole quads, four vertices each
    // Every quad of the batch samples its texels at their centres (or has no texture): its texels
    // filtered or not draw the same picture.
    bool batchTexelCentres_ = false;
    std::vector<GlVertex> corners_;  // the corners of the quads being drawn
    bool batchOpaque_ = false;       // every pixel of the batch comes out with full alpha
    std::uint64_t trianglesDrawn_ = 0;
    bool countsPixels_ = false;
    double pixelsDrawn_ = 0;
};

// What every OpenGL 3.3 device of the system can do.
DeviceCaps GlDeviceCaps();

}  // namespace platform
