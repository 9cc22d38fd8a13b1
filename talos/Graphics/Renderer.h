#pragma once
// The renderer: the engine's front end to the drawing device. Everything a frame draws lands in an
// off-screen canvas of the viewport's size (the game's 1280 x 720); Present draws the canvas,
// scaled with bilinear filtering, into a rectangle of the back buffer and shows it. A frame begun
// with BeginFrame may instead be drawn straight into a back buffer of the canvas's own size and
// format, which saves the full-screen copy, when nothing reads its picture as a texture. The renderer
// keeps the registry of the objects that hold device resources, sees the device's loss when it
// presents, and resets the device in a fixed order.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/DrawingDevice.h"
#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/Scene3D/Particles.h"
#include "talos/Thread/CriticalSection.h"

namespace Talos::Graphics {

class ITalosGraphics;
class ITalosTexture;
class ITalosTextureManager;
class ITalosSpriteDraw;
class ITalosDebugFont;
class TaRenderer;
class TaTextureManager;
class TaSpriteDraw;
class TaDebugFont;
class ITalosCamera;
class ITalosParticles;
class ITalosBaseMesh;
class ITalosRenderCommandFactory;
class TaGeometry;

// The switches of SetState and GetState.
enum class RenderSwitch : std::uint32_t { DepthTest = 0, DepthWrite = 1, Lighting = 2, Wireframe = 3 };

// The texture filters of SetFilter and GetFilter; any other value means none.
enum TaTextureFilter : std::uint32_t {
    kTaFilterNone = 0,
    kTaFilterPoint = 1,
    kTaFilterLinear = 2,
    kTaFilterAnisotropic = 3,
};

// Clear's targets.
enum TaClearFlags : std::uint32_t { kTaClearColor = 1, kTaClearStencil = 2, kTaClearDepth = 4 };

using TaShader = std::shared_ptr<platform::IShader>;

// The base of every object that holds device resources. Constructing one adds it to its renderer's
// registry under the renderer's lock and references the renderer; destroying one removes it and
// releases the renderer.
class TaGraphicsObject {
public:
    explicit TaGraphicsObject(TaRenderer* renderer);
    TaGraphicsObject(const TaGraphicsObject&) = delete;
    TaGraphicsObject& operator=(const TaGraphicsObject&) = delete;
    virtual ~TaGraphicsObject();
    // Gives up every device resource.
    virtual void ReleaseResources() = 0;
    // The device is about to be reset: gives up what does not survive it.
    virtual void OnDeviceLost() = 0;
    // The device was reset: makes again what OnDeviceLost gave up.
    virtual void OnDeviceReset() = 0;

    TaRenderer* GetRenderer() const { return renderer_; }

private:
    TaRenderer* renderer_;
};

// Something that draws the frame's picture as a texture while the frame is drawn (a screen effect
// reading what lies under it): while one answers true, BeginFrame draws the frame into the canvas.
class ITalosFrameReader {
public:
    virtual ~ITalosFrameReader() = default;
    virtual bool ReadsFrame() const = 0;
};

class ITalosRenderer : public ITalosRefCountObject {
public:
    // Releases the canvas, the back buffer, the debug font, the sprite drawer, the texture manager
    // and the graphics root: 0 when only the owner still holds the renderer, else kTaFailed.
    virtual TaResult Shutdown() = 0;
    virtual bool IsDeviceLost() const = 0;
    // Resets the device (null: with the set-up in force, only when the device says it needs a
    // reset) in the fixed order: 0; kTaFailed when a reset is not possible now or the canvas
    // cannot be made, kTaOutOfMemory or kTaInvalidArgument when the device refuses the reset.
    virtual TaResult ResetDevice(const DeviceParams* params) = 0;
    virtual const DeviceParams& GetDeviceParams() const = 0;
    virtual ITalosTextureManager* GetTextureManager() = 0;
    virtual ITalosSpriteDraw* GetSpriteDraw() = 0;
    virtual void* GetContext() const = 0;
    virtual ITalosGraphics* GetGraphics() = 0;
    // Fills the viewport of the current target (flags TaClearFlags, ARGB colour): 0, or
    // kTaInvalidArgument when the device refuses.
    virtual TaResult Clear(std::uint32_t flags, std::uint32_t color, float depth, std::uint32_t stencil) = 0;
    // kTaFailed while the device is lost (without asking it) or when it refuses.
    virtual TaResult BeginScene() = 0;
    // Stops state recording, dropping the recorded entries; kTaFailed when the device refuses.
    virtual TaResult EndScene() = 0;
    // Draws the canvas (source null: all of it) into the destination rectangle of the back buffer
    // (null: its own size at the origin), shows it and draws into the canvas again: 0; kTaFailed
    // when the device is lost (IsDeviceLost then answers true) or refuses. A frame BeginFrame drew
    // straight into the back buffer is shown as it was drawn.
    virtual TaResult Present(const TaRect* source, const TaRect* destination) = 0;
    // Chooses where the next frame draws, before its first drawing: straight into the back buffer
    // when it has the canvas's size and format, the device is not lost, `canvasRead` is false (no
    // one reads the canvas after the frame's present) and no frame reader reads the frame;
    // otherwise into the canvas, as without this call. Present ends the choice: between frames
    // the canvas is the target again.
    virtual void BeginFrame(bool canvasRead) = 0;
    // Whether the frame begun is drawn straight into the back buffer.
    virtual bool DrawsIntoBackBuffer() const = 0;
    // Whether the canvas holds the last frame presented (false after one drawn into the back buffer).
    virtual bool CanvasHoldsLastFrame() const = 0;
    // kTaInvalidArgument for a switch above 3.
    virtual TaResult SetState(RenderSwitch which, bool on) = 0;
    // kTaInvalidArgument for a switch above 3 or a null `out`.
    virtual TaResult GetState(RenderSwitch which, bool* out) = 0;
    // From now on SetState records the value each switch had before.
    virtual void BeginStateRecord() = 0;
    // Stops recording and puts the recorded values back, the last recorded first.
    virtual void RestoreRecordedStates() = 0;
    // Sets the magnification and minification filter of the stage; kTaFailed for a stage out of range.
    virtual TaResult SetFilter(std::uint32_t stage, std::uint32_t filter) = 0;
    // The stage's filter, or kTaFilterNone when the two differ or cannot be read.
    virtual std::uint32_t GetFilter(std::uint32_t stage) = 0;
    // The canvas (not referenced).
    virtual ITalosTexture* GetRenderTargetTexture() = 0;
    // kTaInvalidArgument for null or a texture that is not a render target, kTaFailed when it holds
    // no device texture.
    virtual TaResult SetRenderTarget(ITalosTexture* texture) = 0;
    // Null clears the stage; kTaFailed for a texture of another kind or a stage out of range.
    virtual TaResult SetTexture(std::uint32_t stage, ITalosTexture* texture) = 0;
    // The engine's 3x4 matrix: a rotation row by row for column vectors, then the translation.
    virtual TaResult SetWorldMatrix(const float* matrix) = 0;
    virtual TaResult GetWorldMatrix(float* matrix) = 0;
    // Vertices of position, ARGB colour and texture coordinates (24 bytes each).
    virtual TaResult DrawPrimitive(platform::PrimitiveKind kind, const void* vertices,
                                   std::uint32_t count) = 0;
    // A grid of 15 x 15 lines of 140 units on the ground plane with its two centre lines in black.
    virtual TaResult DrawGrid() = 0;
    // `count` lines between consecutive pairs of the points (x, y, z), unlit in the colour.
    virtual TaResult DrawLines(const float* points, std::uint32_t count, std::uint32_t color) = 0;
    // The twelve edges of a box: centre (3 floats), half extents (3), three unit axes (9).
    virtual TaResult DrawBox(const float* box, std::uint32_t color) = 0;
    // The debug font (not referenced).
    virtual ITalosDebugFont* GetDebugFont() = 0;
    // Compiles GLSL stages (see platform/DrawingDevice.h); kTaInvalidArgument for null arguments,
    // kTaFailed when they do not compile.
    virtual TaResult CreateVertexShader(const char* source, TaShader* out) = 0;
    virtual TaResult CreatePixelShader(const char* source, TaShader* out) = 0;
    virtual TaResult SetVertexShader(TaShader shader) = 0;
    virtual TaResult SetPixelShader(TaShader shader) = 0;
    virtual TaResult SetVertexShaderConstantB(std::uint32_t start, const std::int32_t* data,
                                              std::uint32_t count) = 0;
    virtual TaResult SetVertexShaderConstantI(std::uint32_t start, const std::int32_t* data,
                                              std::uint32_t count) = 0;
    virtual TaResult SetVertexShaderConstantF(std::uint32_t start, const float* data,
                                              std::uint32_t count) = 0;
    virtual TaResult SetPixelShaderConstantB(std::uint32_t start, const std::int32_t* data,
                                             std::uint32_t count) = 0;
    virtual TaResult SetPixelShaderConstantI(std::uint32_t start, const std::int32_t* data,
                                             std::uint32_t count) = 0;
    virtual TaResult SetPixelShaderConstantF(std::uint32_t start, const float* data, std::uint32_t count) = 0;
    // The render-command factory (not referenced).
    virtual ITalosRenderCommandFactory* GetCommandFactory() = 0;
    // Sets the camera's projection and view (null: the default camera's) and keeps it referenced:
    // 0, or the root's failure with no camera current.
    virtual TaResult SetCamera(ITalosCamera* camera) = 0;
    // The current camera (not referenced).
    virtual ITalosCamera* GetCamera() = 0;
    // kTaNotCreated for null; kTaFailed for a mesh without content. The world transform ends as
    // the identity.
    virtual TaResult DrawMesh(ITalosBaseMesh* mesh) = 0;
    // Draws the content of the geometry's frame tree (none: nothing): 0; kTaInvalidArgument for
    // null. The world transform ends as the identity.
    virtual TaResult DrawGeometry(TaGeometry* geometry) = 0;
    // The active particles of the set as quads facing the current camera, depth write off, lit as
    // the set says: 0; kTaInvalidArgument for null, kTaFailed when the device refuses.
    virtual TaResult DrawParticles(ITalosParticles* particles) = 0;
};

class TaRenderer final : public TaRefCounted<ITalosRenderer> {
public:
    // References the root and creates the texture manager and the sprite drawer.
    TaRenderer(ITalosGraphics* graphics, void* context);

    // Takes the back buffer, creates the canvas of the root's viewport and draws into it, sets
    // linear filters on every stage and creates the debug font: 0; kTaFailed for null parameters
    // or when a step fails.
    TaResult Setup(const DeviceParams* params);

    TaResult Shutdown() override;
    void BeginFrame(bool canvasRead) override;
    bool DrawsIntoBackBuffer() const override { return frameInBackBuffer_; }
    bool CanvasHoldsLastFrame() const override { return canvasHoldsLastFrame_; }
    // The readers BeginFrame asks; a reader removes itself before it is destroyed.
    void AddFrameReader(const ITalosFrameReader* reader);
    void RemoveFrameReader(const ITalosFrameReader* reader);
    bool IsDeviceLost() const override { return deviceLost_; }
    TaResult ResetDevice(const DeviceParams* params) override;
    const DeviceParams& GetDeviceParams() const override { return params_; }
    ITalosTextureManager* GetTextureManager() override;
    ITalosSpriteDraw* GetSpriteDraw() override;
    void* GetContext() const override { return context_; }
    ITalosGraphics* GetGraphics() override { return graphics_; }
    TaResult Clear(std::uint32_t flags, std::uint32_t color, float depth, std::uint32_t stencil) override;
    TaResult BeginScene() override;
    TaResult EndScene() override;
    TaResult Present(const TaRect* source, const TaRect* destination) override;
    TaResult SetState(RenderSwitch which, bool on) override;
    TaResult GetState(RenderSwitch which, bool* out) override;
    void BeginStateRecord() override { recording_ = true; }
    void RestoreRecordedStates() override;
    TaResult SetFilter(std::uint32_t stage, std::uint32_t filter) override;
    std::uint32_t GetFilter(std::uint32_t stage) override;
    ITalosTexture* GetRenderTargetTexture() override { return canvas_; }
    TaResult SetRenderTarget(ITalosTexture* texture) override;
    TaResult SetTexture(std::uint32_t stage, ITalosTexture* texture) override;
    TaResult SetWorldMatrix(const float* matrix) override;
    TaResult GetWorldMatrix(float* matrix) override;
    TaResult DrawPrimitive(platform::PrimitiveKind kind, const void* vertices, std::uint32_t count) override;
    TaResult DrawGrid() override;
    TaResult DrawLines(const float* points, std::uint32_t count, std::uint32_t color) override;
    TaResult DrawBox(const float* box, std::uint32_t color) override;
    ITalosDebugFont* GetDebugFont() override;
    TaResult CreateVertexShader(const char* source, TaShader* out) override;
    TaResult CreatePixelShader(const char* source, TaShader* out) override;
    TaResult SetVertexShader(TaShader shader) override;
    TaResult SetPixelShader(TaShader shader) override;
    TaResult SetVertexShaderConstantB(std::uint32_t start, const std::int32_t* data,
                                      std::uint32_t count) override;
    TaResult SetVertexShaderConstantI(std::uint32_t start, const std::int32_t* data,
                                      std::uint32_t count) override;
    TaResult SetVertexShaderConstantF(std::uint32_t start, const float* data, std::uint32_t count) override;
    TaResult SetPixelShaderConstantB(std::uint32_t start, const std::int32_t* data,
                                     std::uint32_t count) override;
    TaResult SetPixelShaderConstantI(std::uint32_t start, const std::int32_t* data,
                                     std::uint32_t count) override;
    TaResult SetPixelShaderConstantF(std::uint32_t start, const float* data, std::uint32_t count) override;
    ITalosRenderCommandFactory* GetCommandFactory() override { return commandFactory_; }
    TaResult SetCamera(ITalosCamera* camera) override;
    ITalosCamera* GetCamera() override { return camera_; }
    TaResult DrawMesh(ITalosBaseMesh* mesh) override;
    TaResult DrawGeometry(TaGeometry* geometry) override;
    TaResult DrawParticles(ITalosParticles* particles) override;

    // The drawing device of the root; null once the root is released or has none.
    platform::IDrawingDevice* Device() const;
    // The registry, for the graphics objects' constructors and destructors.
    void Register(TaGraphicsObject* object);
    void Unregister(TaGraphicsObject* object);
    // The registered objects in registry order.
    std::vector<TaGraphicsObject*> RegisteredObjects();
    // Whether the object is registered now.
    bool IsRegistered(TaGraphicsObject* object);

private:
    ~TaRenderer() override;
    void ReleaseMembers();
    TaResult CreateCanvas(std::uint32_t width, std::uint32_t height);
    void CreateDebugFont();
    TaResult ShaderResult(bool accepted) const { return accepted ? kTaOk : kTaFailed; }
    TaResult CreateShader(platform::ShaderStage stage, const char* source, TaShader* out);
    template <class Value>
    TaResult SetConstants(bool (platform::IDrawingDevice::*store)(platform::ShaderStage, int, const Value*,
                                                                  int),
                          platform::ShaderStage stage, std::uint32_t start, const Value* data,
                          std::uint32_t count);
    // Tells every registered object that the device is lost (true) or was reset (false).
    void NotifyRegistry(bool lost);
    bool BackBufferFitsCanvas() const;
    bool AnyReaderReadsFrame();
    // Clears the back buffer and draws the canvas's source rectangle into its destination.
    void DrawCanvasIntoBackBuffer(const TaRect* source, const TaRect* destination);

    ITalosGraphics* graphics_;
    Thread::TaCriticalSection lock_;
    DeviceParams params_;
    std::shared_ptr<platform::ITexture> backBuffer_;
    ITalosTexture* canvas_ = nullptr;
    TaTextureManager* textureManager_ = nullptr;
    TaSpriteDraw* spriteDraw_ = nullptr;
    ITalosRenderCommandFactory* commandFactory_ = nullptr;
    ITalosCamera* defaultCamera_ = nullptr;
    ITalosCamera* camera_ = nullptr;                  // referenced
    std::vector<TaParticleVertex> particleVertices_;  // the vertices of DrawParticles, kept between frames
    std::shared_ptr<TaDebugFont> debugFont_;
    void* context_;
    std::set<TaGraphicsObject*> registry_;
    std::vector<const ITalosFrameReader*> frameReaders_;  // under lock_
    bool deviceLost_ = false;
    bool frameInBackBuffer_ = false;
    bool canvasHoldsLastFrame_ = true;
    bool recording_ = false;
    struct RecordedState {
        std::uint32_t which;
        std::uint32_t previous;
    };
    std::vector<RecordedState> recorded_;
};

}  // namespace Talos::Graphics
