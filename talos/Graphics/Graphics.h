#pragma once
// The graphics root: it owns the graphics system and the drawing device, creates the device with
// its capability checks, keeps the viewport, sets the transforms and creates the renderer.

#include <cstdint>
#include <memory>

#include "platform/DrawingSystem.h"
#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {

class ITalosRenderer;
class ITalosCamera;
class ITalosParticles;
class TaGeometry;
class TaStaticMesh;
class TaSkinnedMesh;

class ITalosGraphics : public ITalosRefCountObject {
public:
    // Creates the device on the window with the parameters (null: windowed 640 x 480, no shader
    // requirement), sets its viewport, default state and transforms: 0; kTaFailed when the system
    // is missing or refuses, when a required shader version is beyond the device's, or when the
    // viewport is refused (the device is kept then).
    virtual TaResult CreateDevice(platform::IWindow* focusWindow, const DeviceParams* params) = 0;
    // Keeps the given device instead of the current one: 0.
    virtual TaResult AttachDevice(std::shared_ptr<platform::IDrawingDevice> device) = 0;
    // Releases the device and the graphics system: 0; kTaNoDevice without a device.
    virtual TaResult ReleaseDevice() = 0;
    virtual bool HasDevice() const = 0;
    // A reserved flag, always false.
    virtual bool GetFlag() const = 0;
    // The graphics system (not referenced); null once released or when it could not start.
    virtual platform::IDrawingSystem* GetDirect3D() const = 0;
    // The device (not referenced) or null.
    virtual platform::IDrawingDevice* GetDevice() const = 0;
    // Builds the renderer and runs its set-up with the stored parameters: 0 with the renderer in
    // `out`; kTaNoDevice without a device, kTaInvalidArgument for a null `out`, kTaFailed when the
    // set-up fails. The context value is stored by the renderer and never used.
    virtual TaResult CreateRenderer(ITalosRenderer** out, void* context) = 0;
    // The current rectangle: 0; kTaInvalidArgument for null, kTaFailed without a device.
    virtual TaResult GetViewport(TaViewport* out) = 0;
    // Sets the rectangle on the device with the scissor rectangle on the same area; the current
    // rectangle becomes the previous one: 0; kTaInvalidArgument for null, kTaFailed when refused.
    virtual TaResult SetViewport(const TaViewport* rectangle) = 0;
    // Sets the previous rectangle as SetViewport does, so the two swap.
    virtual TaResult RestoreViewport() = 0;
    // Engine matrices (for column vectors) are transposed into the device's form.
    virtual TaResult SetProjectionMatrix(const TaMatrix4* matrix) = 0;
    virtual TaResult SetViewMatrix(const TaMatrix4* matrix) = 0;
    // The matrix is already in the device's form (row vectors).
    virtual TaResult SetWorldMatrix(const TaMatrix4* matrix) = 0;
    // The 3D objects, empty, each referencing the root: 0 with the object in `out` (count 1);
    // kTaNoDevice without a device, kTaInvalidArgument for a null `out`.
    virtual TaResult CreateGeometry(TaGeometry** out) = 0;
    virtual TaResult CreateParticles(ITalosParticles** out) = 0;
    virtual TaResult CreateStaticMesh(TaStaticMesh** out) = 0;
    virtual TaResult CreateSkinnedMesh(TaSkinnedMesh** out) = 0;
    virtual TaResult CreateCamera(ITalosCamera** out) = 0;
};

class TaGraphics final : public TaRefCounted<ITalosGraphics> {
public:
    // Over the given graphics system (null: none, as on a machine without one).
    explicit TaGraphics(std::unique_ptr<platform::IDrawingSystem> system);

    TaResult CreateDevice(platform::IWindow* focusWindow, const DeviceParams* params) override;
    TaResult AttachDevice(std::shared_ptr<platform::IDrawingDevice> device) override;
    TaResult ReleaseDevice() override;
    bool HasDevice() const override { return device_ != nullptr; }
    bool GetFlag() const override { return false; }
    platform::IDrawingSystem* GetDirect3D() const override { return system_.get(); }
    platform::IDrawingDevice* GetDevice() const override { return device_.get(); }
    TaResult CreateRenderer(ITalosRenderer** out, void* context) override;
    TaResult GetViewport(TaViewport* out) override;
    TaResult SetViewport(const TaViewport* rectangle) override;
    TaResult RestoreViewport() override;
    TaResult SetProjectionMatrix(const TaMatrix4* matrix) override;
    TaResult SetViewMatrix(const TaMatrix4* matrix) override;
    TaResult SetWorldMatrix(const TaMatrix4* matrix) override;
    TaResult CreateGeometry(TaGeometry** out) override;
    TaResult CreateParticles(ITalosParticles** out) override;
    TaResult CreateStaticMesh(TaStaticMesh** out) override;
    TaResult CreateSkinnedMesh(TaSkinnedMesh** out) override;
    TaResult CreateCamera(ITalosCamera** out) override;

    const DeviceParams& GetStoredParams() const { return params_; }

private:
    ~TaGraphics() override;
    void SetDefaultState(const DeviceParams& params);
    TaResult SetTransform(platform::TransformKind kind, const TaMatrix4* matrix, bool transpose);
    // A new object of the root for a factory slot.
    template <class Object, class Out>
    TaResult Make(Out** out);

    std::unique_ptr<platform::IDrawingSystem> system_;
    std::shared_ptr<platform::IDrawingDevice> device_;
    TaViewport viewport_{0, 0, 640, 480};
    TaViewport previousViewport_{0, 0, 640, 480};
    DeviceParams params_;
};

// The kind of graphics root the game asks for: drawing on the platform's drawing device.
inline constexpr std::uint32_t kTaGraphicsDrawingDevice = 0x80000001u;

// A new graphics root (count 1) on the machine's graphics system for kTaGraphicsDrawingDevice;
// null for any other kind.
ITalosGraphics* CreateTaGraphics(std::uint32_t kind);

// The device set-up of the parameters: their back-buffer size in Xrgb8888 with a 16-bit depth
// buffer, windowed unless full screen, presenting at the device's choice in a window and at every
// retrace in full screen.
platform::DeviceSetup DeviceSetupOf(const DeviceParams& params);

// The transposed matrix.
TaMatrix4 Transposed(const TaMatrix4& matrix);

}  // namespace Talos::Graphics
