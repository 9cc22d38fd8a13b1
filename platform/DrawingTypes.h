#pragma once
// The vocabulary of the drawing services: surface and depth formats, device kinds, display modes,
// device capabilities and set-up, and the pieces of drawing state (viewport, blending, texture
// stage operations, filters, vertex layouts, primitives, matrices).

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

// Pixel layouts of display modes, back buffers and textures, named from the most significant bit;
// X bits are unused.
enum class PixelFormat : std::uint8_t {
    Unknown,
    Xrgb8888,
    Argb8888,
    Xrgb1555,
    Argb1555,
    Rgb565,
    Argb2101010,
    Alpha8  // a picture white throughout whose alpha alone varies, one byte a texel (textures only)
};

enum class DepthFormat : std::uint8_t {
    Depth16,
    Depth15Stencil1,
    Depth24,
    Depth24Stencil8,
    Depth24Stencil4,
    Depth32
};

// How a device does its work: on the graphics hardware, in software, or as a slow reference.
enum class DeviceKind : std::uint8_t { Hardware, Software, Reference };

// When a presented picture replaces the shown one: at once, at the device's choice, or after 1-4
// vertical retraces.
enum class SwapInterval : std::uint8_t { Immediate, Default, One, Two, Three, Four };

// A shader model version as major << 8 | minor; 0 stands for none.
constexpr std::uint32_t ShaderVersion(std::uint32_t major, std::uint32_t minor) {
    return major << 8 | minor;
}

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when the system does not say
    PixelFormat format = PixelFormat::Unknown;
};

struct DeviceCaps {
    bool hardwareTransform = false;  // transforms and lights vertices itself
    bool pureDevice = false;         // keeps no copy of the state for reading back
    std::uint32_t vertexShaderVersion = 0;
    std::uint32_t pixelShaderVersion = 0;
    std::vector<SwapInterval> swapIntervals;  // the intervals it can present with besides Default
};

// What a device is opened or reset with.
struct DeviceSetup {
    int backBufferWidth = 640;
    int backBufferHeight = 480;
    PixelFormat backBufferFormat = PixelFormat::Xrgb8888;
    bool windowed = true;
    DepthFormat depthFormat = DepthFormat::Depth16;
    SwapInterval interval = SwapInterval::Default;
    bool softwareVertexProcessing = false;
};

// The answer of a device asked whether it can draw.
enum class DeviceStatus : std::uint8_t {
    Ready,       // it draws and presents
    Lost,        // the window changed under it and cannot take a reset yet (minimised)
    NeedsReset,  // the window changed under it (size, full screen); a reset brings it back
};

enum class ResetResult : std::uint8_t {
    Done,
    OutOfMemory,  // the back buffer could not be made
    Invalid,      // the set-up cannot be used (a size of 0)
};

// A rectangle of the current target in pixels with the depth range it maps to.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float minDepth = 0.0f;
    float maxDepth = 1.0f;
};

// Integer rectangle: left and top inside, right and bottom outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceAlpha,
    InverseSourceAlpha,
    DestinationColor,
    InverseDestinationColor,
};

struct BlendState {
    bool enabled = false;
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
};

// How the first texture stage combines the texture's value with the vertex colour.
enum class StageOperation : std::uint8_t {
    Modulate,              // texture x vertex
    Add,                   // texture + vertex
    TextureTimesItsAlpha,  // texture x texture alpha (the vertex value is ignored)
    Texture,               // the texture alone
    Vertex,                // the vertex value alone
};

enum class TextureFilter : std::uint8_t { None, Point, Linear, Anisotropic };

struct SamplerFilters {
    TextureFilter magnification = TextureFilter::Point;
    TextureFilter minification = TextureFilter::Point;
    TextureFilter mipmap = TextureFilter::None;
};

enum class CullMode : std::uint8_t { None, Clockwise, CounterClockwise };

enum class PrimitiveKind : std::uint8_t {
    PointList,
    LineList,
    LineStrip,
    TriangleList,
    TriangleStrip,
    TriangleFan,
    QuadList  // four vertices a quad, whose triangles are 0-1-2 and 0-2-3 (a fan of two)
};

// Which fields a vertex has; they follow each other in this order, packed: position (three floats),
// normal (three floats), colour (32-bit ARGB), texture coordinates (two floats).
enum VertexField : std::uint8_t {
    kVertexPosition = 1,
    kVertexNormal = 2,
    kVertexColor = 4,
    kVertexTexCoord = 8,
};

// The byte size of a vertex with the fields.
constexpr int VertexStride(unsigned fields) {
    return ((fields & kVertexPosition) ? 12 : 0) + ((fields & kVertexNormal) ? 12 : 0) +
           ((fields & kVertexColor) ? 4 : 0) + ((fields & kVertexTexCoord) ? 8 : 0);
}

// A 4x4 matrix stored row by row, applied to row vectors (v' = v M): the translation is the last row.
using Matrix4 = std::array<float, 16>;

constexpr Matrix4 IdentityMatrix() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The vertex-processing transforms.
enum class TransformKind : std::uint8_t { World, View, Projection };

// The number of texture stages and sampler units of a device.
inline constexpr int kTextureStages = 8;

}  // namespace platform
