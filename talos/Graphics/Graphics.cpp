/*
 * Opens a drawing device, gives it a viewport, raster state and camera matrices, and then creates
 * the objects that draw through it. CreateDevice checks capabilities, opens the device, sets the
 * viewport and ends with SetDefaultState, while AttachDevice only swaps a device in. The factories
 * refuse to work until a device is held, and the stored parameters go to each renderer's set-up.
 * Matrices built here are for row vectors; SetTransform can transpose those written for column
 * vectors.
 */
#include "talos/Graphics/Graphics.h"

#include "talos/Graphics/Camera.h"
#include "talos/Graphics/Scene3D/Meshes.h"
#include "talos/Graphics/Scene3D/Particles.h"

#include <cmath>

#include "talos/Graphics/Renderer.h"

namespace Talos::Graphics {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Vector3 {
    float x, y, z;
};

Vector3 Minus(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Normalized(Vector3 v) {
    const float length = std::sqrt(Dot(v, v));
    // A zero vector comes back as zero instead of being divided by its own length.
    return length > 0.0f ? Vector3{v.x / length, v.y / length, v.z / length} : Vector3{0, 0, 0};
}

// Right-handed perspective for row vectors, depth 0 at the near and 1 at the far plane.
TaMatrix4 PerspectiveRightHanded(float fov, float aspect, float nearPlane, float farPlane) {
    // For a 45 degree field and a 640 x 480 buffer, yScale is about 2.414 and xScale about 1.811.
    const float yScale = 1.0f / std::tan(fov / 2.0f);
    const float xScale = yScale / aspect;
    // The view looks down -z, and the -1 in the matrix puts -z into w. With planes 1 and 2000,
    // depth is about -1.0005: a point at z = -1 gives 0 / 1 = 0, and one at z = -2000 gives 2000 /
    // 2000 = 1.
    const float depth = farPlane / (nearPlane - farPlane);
    return {xScale, 0, 0, 0, 0, yScale, 0, 0, 0, 0, depth, -1, 0, 0, nearPlane * depth, 0};
}

// Right-handed look-at for row vectors.
TaMatrix4 LookAtRightHanded(Vector3 eye, Vector3 at, Vector3 up) {
    // z points from the target back to the eye. For an eye at (0, 0, 1000), the origin as target
    // and up (0, 1, 0), the axes equal the world's and the last row moves points by (0, 0, -1000).
    // up must not run along z, or x and y collapse to zero.
    const Vector3 z = Normalized(Minus(eye, at));
    const Vector3 x = Normalized(Cross(up, z));
    // Already of length 1, since z and x are perpendicular unit vectors.
    const Vector3 y = Cross(z, x);
    return {x.x, y.x, z.x, 0, x.y,          y.y,          z.y,          0,
            x.z, y.z, z.z, 0, -Dot(x, eye), -Dot(y, eye), -Dot(z, eye), 1};
}

}  // namespace

TaMatrix4 Transposed(const TaMatrix4& matrix) {
    TaMatrix4 result{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // A column-vector matrix keeps its x translation at index 3 (row 0, column 3); this
            // moves it to index 12.
            result[column * 4 + row] = matrix[row * 4 + column];
        }
    }
    return result;
}

platform::DeviceSetup DeviceSetupOf(const DeviceParams& params) {
    platform::DeviceSetup setup;
    setup.backBufferWidth = static_cast<int>(params.backBufferWidth);
    setup.backBufferHeight = static_cast<int>(params.backBufferHeight);
    setup.backBufferFormat = platform::PixelFormat::Xrgb8888;
    setup.windowed = !params.fullScreen;
    setup.depthFormat = platform::DepthFormat::Depth16;
    setup.interval = params.fullScreen ? platform::SwapInterval::One : platform::SwapInterval::Default;
    return setup;
}

TaGraphics::TaGraphics(std::unique_ptr<platform::IDrawingSystem> system) : system_(std::move(system)) {}

TaGraphics::~TaGraphics() {
    // The device goes before the system; being shared, it may live on with another owner.
    device_.reset();
    system_.reset();
}

TaResult TaGraphics::CreateDevice(platform::IWindow* focusWindow, const DeviceParams* params) {
    const DeviceParams wanted = params != nullptr ? *params : DeviceParams{};
    if (system_ == nullptr) {
        return kTaFailed;
    }
    const std::optional<platform::DeviceCaps> caps = system_->Capabilities(0, platform::DeviceKind::Hardware);
    if (!caps) {
        return kTaFailed;
    }
    // A vertex shader version the device lacks does not fail the call: like version 0, it selects
    // software vertex processing. A pixel shader version beyond the device's does fail it.
    const bool hardwareVertices = wanted.requiredVertexShaderVersion != 0 &&
                                  caps->vertexShaderVersion >= wanted.requiredVertexShaderVersion;
    if (wanted.requiredPixelShaderVersion > caps->pixelShaderVersion) {
        return kTaFailed;
    }
    params_ = wanted;
    platform::DeviceSetup setup = DeviceSetupOf(wanted);
    setup.softwareVertexProcessing = !hardwareVertices;
    if (focusWindow == nullptr) {
        return kTaFailed;
    }
    std::unique_ptr<platform::IDrawingDevice> device =
        system_->OpenDevice(0, platform::DeviceKind::Hardware, *focusWindow, setup);
    if (device == nullptr) {
        return kTaFailed;
    }
    // Must be stored before SetViewport, which works through device_.
    device_ = std::move(device);
    const TaViewport whole{0, 0, wanted.backBufferWidth, wanted.backBufferHeight};
    if (TaFailed(SetViewport(&whole))) {
        return kTaFailed;
    }
    SetDefaultState(wanted);
    return kTaOk;
}

void TaGraphics::SetDefaultState(const DeviceParams& params) {
    platform::RasterState raster;
    raster.depthTest = true;
    raster.depthWrite = true;
    raster.lighting = true;
    raster.cull = platform::CullMode::Clockwise;
    raster.ambient = 0;
    raster.alphaTest = true;
    raster.alphaReference = 8;
    device_->SetRasterState(raster);
    device_->SetBlend(platform::BlendState{true, platform::BlendFactor::One, platform::BlendFactor::Zero});
    const float aspect =
        static_cast<float>(params.backBufferWidth) / static_cast<float>(params.backBufferHeight);
    // Both matrices are already in row-vector form, so they go straight to the device and not
    // through the transposing setters.
    device_->SetTransform(platform::TransformKind::Projection,
                          PerspectiveRightHanded(kPi / 4, aspect, 1.0f, 2000.0f));
    device_->SetTransform(platform::TransformKind::View,
                          LookAtRightHanded({0, 0, 1000}, {0, 0, 0}, {0, 1, 0}));
}

TaResult TaGraphics::AttachDevice(std::shared_ptr<platform::IDrawingDevice> device) {
    device_ = std::move(device);
    return kTaOk;
}

TaResult TaGraphics::ReleaseDevice() {
    if (device_ == nullptr) {
        return kTaNoDevice;
    }
    // With the system gone too, a later CreateDevice returns kTaFailed; AttachDevice can still
    // supply a device.
    device_.reset();
    system_.reset();
    return kTaOk;
}

TaResult TaGraphics::CreateRenderer(ITalosRenderer** out, void* context) {
    if (device_ == nullptr) {
        return kTaNoDevice;
    }
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    auto* renderer = new TaRenderer(this, context);
    if (TaFailed(renderer->Setup(&params_))) {
        renderer->Release();
        return kTaFailed;
    }
    *out = renderer;
    return kTaOk;
}

TaResult TaGraphics::GetViewport(TaViewport* out) {
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    if (device_ == nullptr) {
        return kTaFailed;
    }
    *out = viewport_;
    return kTaOk;
}

TaResult TaGraphics::SetViewport(const TaViewport* rectangle) {
    if (rectangle == nullptr) {
        return kTaInvalidArgument;
    }
    const platform::Viewport viewport{static_cast<int>(rectangle->x),
                                      static_cast<int>(rectangle->y),
                                      static_cast<int>(rectangle->width),
                                      static_cast<int>(rectangle->height),
                                      0.0f,
                                      1.0f};
    // Nothing is recorded when the device refuses, so viewport_ keeps the last accepted rectangle.
    if (device_ == nullptr || !device_->SetViewport(viewport)) {
        return kTaFailed;
    }
    // The scissor takes edges, not sizes: x 100 with width 200 gives a right edge of 300.
    device_->SetScissor(true, platform::PixelRect{viewport.x, viewport.y, viewport.x + viewport.width,
                                                  viewport.y + viewport.height});
    previousViewport_ = viewport_;
    viewport_ = *rectangle;
    return kTaOk;
}

TaResult TaGraphics::RestoreViewport() {
    // The copy is needed: SetViewport overwrites previousViewport_ before it last reads its
    // argument, so a pointer to the member itself would store the current rectangle back into
    // viewport_.
    const TaViewport previous = previousViewport_;
    return SetViewport(&previous);
}

TaResult TaGraphics::SetTransform(platform::TransformKind kind, const TaMatrix4* matrix, bool transpose) {
    if (matrix == nullptr) {
        return kTaInvalidArgument;
    }
    if (device_ == nullptr) {
        return kTaFailed;
    }
    device_->SetTransform(kind, transpose ? Transposed(*matrix) : *matrix);
    return kTaOk;
}

TaResult TaGraphics::SetProjectionMatrix(const TaMatrix4* matrix) {
    return SetTransform(platform::TransformKind::Projection, matrix, true);
}

TaResult TaGraphics::SetViewMatrix(const TaMatrix4* matrix) {
    return SetTransform(platform::TransformKind::View, matrix, true);
}

TaResult TaGraphics::SetWorldMatrix(const TaMatrix4* matrix) {
    return SetTransform(platform::TransformKind::World, matrix, false);
}

ITalosGraphics* CreateTaGraphics(std::uint32_t kind) {
    if (kind != kTaGraphicsDrawingDevice) {
        return nullptr;
    }
    return new TaGraphics(platform::CreateDrawingSystem());
}

// The device is checked first, so a null out without a device gives kTaNoDevice. Each object is
// built with this root, and out is written only on success.
template <class Object, class Out>
TaResult TaGraphics::Make(Out** out) {
    if (device_ == nullptr) {
        return kTaNoDevice;
    }
    if (out == nullptr) {
        return kTaInvalidArgument;
    }
    *out = new Object(this);
    return kTaOk;
}

TaResult TaGraphics::CreateGeometry(TaGeometry** out) {
    return Make<TaGeometry>(out);
}

TaResult TaGraphics::CreateParticles(ITalosParticles** out) {
    return Make<TaParticles>(out);
}

TaResult TaGraphics::CreateStaticMesh(TaStaticMesh** out) {
    return Make<TaStaticMesh>(out);
}

TaResult TaGraphics::CreateSkinnedMesh(TaSkinnedMesh** out) {
    return Make<TaSkinnedMesh>(out);
}

TaResult TaGraphics::CreateCamera(ITalosCamera** out) {
    return Make<TaCamera>(out);
}

}  // namespace Talos::Graphics
