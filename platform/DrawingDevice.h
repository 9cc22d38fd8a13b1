#pragma once
// The drawing device: draws primitives into a back buffer or into render-target textures and
// presents the back buffer in its window. Coordinates follow the engine's convention: pixel (0, 0)
// is the top-left pixel of the target and pixel centres lie on whole coordinates, rows run from the
// top down, and texture coordinates (0, 0) address the top-left corner of the top-left texel.
//
// Any thread may call the device; one call runs at a time. Between BeginScene and EndScene the
// device belongs to the thread that began the scene, and calls from other threads wait for its end.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/DrawingTypes.h"

namespace platform {

// How a texture is used.
enum class TextureUse : std::uint8_t {
    Image,         // filled by Write, sampled by drawing
    RenderTarget,  // drawn into, and sampled
};

// A two-dimensional image on the device, or the back buffer (which can be drawn into, not sampled).
class ITexture {
public:
    virtual ~ITexture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual PixelFormat Format() const = 0;
    virtual TextureUse Use() const = 0;
    // Replaces the pixels of the rectangle with 32-bit ARGB words, `pitch` words a row, rows from
    // the top; false when the rectangle leaves the texture or the texture is the back buffer.
    virtual bool Write(const PixelRect& rect, const std::uint32_t* argb, int pitch) = 0;
    // The whole content as ARGB words, rows from the top; false when it cannot be read.
    virtual bool Read(std::vector<std::uint32_t>& argb) const = 0;
};

enum class ShaderStage : std::uint8_t { Vertex, Pixel };

// A compiled GLSL stage of one of the device's drawing programs.
//
// A vertex stage takes `in vec3 a_position; in vec4 a_color; in vec2 a_texcoord;` and
// `uniform mat4 u_transform;` (world x view x projection, for column vectors) and writes
// `out vec4 v_color; out vec2 v_texcoord;` and gl_Position in the engine's clip space. A pixel stage
// reads v_color and v_texcoord, the samplers `s0` ... `s7` of the texture stages and writes
// `out vec4 o_color`. Both may read their constants: `uniform vec4 c[32]; uniform ivec4 i[16];
// uniform bool b[16];`.
class IShader {
public:
    virtual ~IShader() = default;
    virtual ShaderStage Stage() const = 0;
};

// The switches of the drawing pipeline.
struct RasterState {
    bool depthTest = true;
    bool depthWrite = true;
    bool lighting = false;
    bool wireframe = false;
    CullMode cull = CullMode::None;
    std::uint32_t ambient = 0;  // ARGB
    bool alphaTest = false;     // drops pixels whose alpha is below the reference
    std::uint8_t alphaReference = 0;
};

enum ClearTarget : std::uint8_t { kClearColor = 1, kClearStencil = 2, kClearDepth = 4 };

class IDrawingDevice {
public:
    virtual ~IDrawingDevice() = default;

    virtual DeviceCaps Capabilities() const = 0;
    // The set-up in force (the one of the last open or reset).
    virtual DeviceSetup Setup() const = 0;

    // Whether the device can draw: NeedsReset after its window changed size or left or entered
    // full screen since the last open or reset, Lost while the window is minimised.
    virtual DeviceStatus TestStatus() const = 0;
    // Makes a new back buffer of the set-up's size and takes the window as it is now; the old back
    // buffer's object stays valid but is no longer drawn to the window. Everything else survives.
    virtual ResetResult Reset(const DeviceSetup& setup) = 0;

    // The back buffer of the current set-up, as a render target.
    virtual std::shared_ptr<ITexture> BackBuffer() = 0;
    // A new texture of the size, format and use; null when the device cannot make it (a size of 0
    // or above the device's limit, a format it cannot sample).
    virtual std::shared_ptr<ITexture> CreateTexture(int width, int height, PixelFormat format,
                                                    TextureUse use) = 0;
    // A compiled stage; null when the source does not compile (the compiler's log goes to stderr).
    virtual std::shared_ptr<IShader> CreateShader(ShaderStage stage, std::string_view source) = 0;

    // Claims the device for the calling thread until EndScene; false when a scene is already begun.
    virtual bool BeginScene() = 0;
    // Ends the scene of the calling thread; false when it has none.
    virtual bool EndScene() = 0;
    // Keeps other threads' calls waiting until the returned lock goes, as a scene does, without
    // drawing. A caller that calls the device while it holds locks of its own takes this first, so
    // that the device's lock comes before theirs everywhere, as it does inside a scene.
    virtual std::unique_lock<std::recursive_mutex> Hold() = 0;
    // Shows the back buffer in the window, scaled to the window's size. Ready when shown; Lost or
    // NeedsReset (nothing shown) when the window changed as TestStatus tells. A back buffer of the
    // window's own size may be the window's framebuffer: what it holds after a present is then
    // undefined, as with a swap that discards (the next frame draws it whole).
    virtual DeviceStatus Present() = 0;

    // Draws into the texture from now on (null: the back buffer); false when it is not a render
    // target. The viewport becomes the whole target.
    virtual bool SetRenderTarget(std::shared_ptr<ITexture> target) = 0;
    virtual std::shared_ptr<ITexture> GetRenderTarget() const = 0;
    // Fills the viewport of the current target (within the scissor rectangle while it is on), in
    // order with the draws: like them, it may reach OpenGL only with the next drawing, a texture's
    // read or write, or the picture shown.
    virtual bool Clear(unsigned targets, std::uint32_t argb, float depth, std::uint32_t stencil) = 0;

    // The rectangle drawing maps to, which may reach beyond the target (nothing is drawn there);
    // false when it is empty or starts left of or above the target.
    virtual bool SetViewport(const Viewport& viewport) = 0;
    virtual Viewport GetViewport() const = 0;
    virtual void SetScissor(bool enabled, const PixelRect& rect) = 0;

    virtual void SetRasterState(const RasterState& state) = 0;
    virtual RasterState GetRasterState() const = 0;
    virtual void SetBlend(const BlendState& blend) = 0;
    virtual BlendState GetBlend() const = 0;
    // The colour and the alpha operation of the first texture stage.
    virtual void SetStageOperations(StageOperation color, StageOperation alpha) = 0;
    virtual void GetStageOperations(StageOperation& color, StageOperation& alpha) const = 0;
    // Samples the texture in the stage (null: no texture, which reads as opaque white); false for a
    // stage out of range or the back buffer.
    virtual bool SetTexture(int stage, std::shared_ptr<ITexture> texture) = 0;
    // False for a stage out of range.
    virtual bool SetSamplerFilters(int stage, const SamplerFilters& filters) = 0;
    virtual bool GetSamplerFilters(int stage, SamplerFilters& filters) const = 0;
    virtual void SetTransform(TransformKind kind, const Matrix4& matrix) = 0;
    virtual Matrix4 GetTransform(TransformKind kind) const = 0;

    // Replaces the stage of the drawing program (null: the device's own); false when the shader is
    // of the other stage.
    virtual bool SetShader(ShaderStage stage, std::shared_ptr<IShader> shader) = 0;
    virtual std::shared_ptr<IShader> GetShader(ShaderStage stage) const = 0;
    // Sets `count` constant registers of a stage from `start`: four floats, four ints or one bool
    // (as a 32-bit int) each; false when they leave the 32 float, 16 int or 16 bool registers.
    virtual bool SetFloatConstants(ShaderStage stage, int start, const float* values, int count) = 0;
    virtual bool SetIntConstants(ShaderStage stage, int start, const std::int32_t* values, int count) = 0;
    virtual bool SetBoolConstants(ShaderStage stage, int start, const std::int32_t* values, int count) = 0;

    // Draws `primitiveCount` primitives from vertices in memory with the fields (VertexField);
    // false when the fields lack a position or the count is not positive.
    virtual bool Draw(PrimitiveKind kind, unsigned fields, const void* vertices, int primitiveCount) = 0;
    // Copies what was drawn into the render target `source` (its alpha too, whatever its format)
    // pixel for pixel into the current target from its top-left corner, in order with the draws,
    // whatever the viewport, scissor, blending and switches; false (nothing copied) when it is not
    // a render target at most the target's size, or is the target itself or a back buffer.
    virtual bool CopyToTarget(const std::shared_ptr<ITexture>& source) = 0;

    // Sends the gathered draws and waits until the graphics system has carried out every call made
    // so far, its own threads' work included (for measuring a frame's whole cost).
    virtual void Finish() {}
    // The triangles drawn since the device was made (a quad counts two; lines and points none).
    virtual std::uint64_t TrianglesDrawn() const { return 0; }
    // The pixels those triangles covered on their targets while the count was on: each one's
    // area after the transform, within the viewport and the scissor rectangle (a quad counts its
    // rectangle's area; culled triangles, wireframes, lines and points none), and those
    // CopyToTarget wrote. A program's own vertex stage is taken to place its vertices as the
    // device's transform does. What Present copies into the window itself does not count.
    virtual std::uint64_t PixelsDrawn() const { return 0; }
    // Counts PixelsDrawn from now on (on) or no longer (off, as the device starts): the count
    // costs every draw work that only measuring reads.
    virtual void SetPixelCounting(bool on) { (void)on; }

    // Whether draws that differ only in the first stage's texture may be sent to the graphics
    // system together. The device chooses at its start what its graphics system draws fastest
    // (off: one texture at a time); the picture is the same either way. For measuring and tests.
    virtual void SetTextureBatching(bool on) { (void)on; }
    virtual bool TextureBatching() const { return false; }

    // Keeps a copy of the drawing state (target, viewport, scissor, switches, blending, stage
    // operations, textures, filters, transforms, shaders) to be put back by PopState.
    virtual void PushState() = 0;
    virtual void PopState() = 0;
};

}  // namespace platform
