#pragma once
// The OpenGL objects behind the drawing device's textures, render targets and shaders.

#include <epoxy/gl.h>

#include <memory>
#include <string_view>

#include "platform/DrawingDevice.h"
#include "platform/GlContext.h"

namespace platform {

inline constexpr int kFloatConstants = 32;
inline constexpr int kIntConstants = 16;
inline constexpr int kBoolConstants = 16;

// The one vertex layout the device draws with; absent fields take white and (0, 0). `slot` is the
// place of the vertex's texture among the textures of its batch (-1: none).
struct GlVertex {
    float x, y, z;
    std::uint32_t argb;
    float u, v;
    std::int32_t slot;
};

// The texture units of a batch's textures: kBatchUnit, kBatchUnit + 1, ... (after the stages).
inline constexpr int kBatchUnit = kTextureStages;
inline constexpr int kBatchTextures = 8;

class GlTexture final : public ITexture {
public:
    // A texture of the size (with a framebuffer object for a render target, and a depth and stencil
    // buffer as well for a back buffer); null when OpenGL refuses.
    static std::shared_ptr<GlTexture> Create(std::shared_ptr<GlContext> context, int width, int height,
                                             PixelFormat format, TextureUse use, bool backBuffer);
    // A back buffer that is the window's own framebuffer (of the window's drawable size, with its
    // depth and stencil buffers), drawn into directly: its rows run from the bottom up.
    static std::shared_ptr<GlTexture> CreateWindowBuffer(std::shared_ptr<GlContext> context, int width,
                                                         int height, PixelFormat format);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const override { return format_; }
    TextureUse Use() const override { return use_; }
    bool Write(const PixelRect& rect, const std::uint32_t* argb, int pitch) override;
    bool Read(std::vector<std::uint32_t>& argb) const override;

    bool IsBackBuffer() const { return backBuffer_; }
    bool InWindow() const { return inWindow_; }
    // Every texel is opaque: the format has no alpha, or every texel of the image was last
    // written with full alpha. A render target with alpha is never taken for opaque (drawing into
    // it is not watched).
    bool Opaque() const { return opaque_; }
    GLuint Name() const { return texture_; }
    GLuint Framebuffer() const { return framebuffer_; }

private:
    GlTexture(std::shared_ptr<GlContext> context, int width, int height, PixelFormat format, TextureUse use,
              bool backBuffer)
        : context_(std::move(context)),
          width_(width),
          height_(height),
          format_(format),
          use_(use),
          backBuffer_(backBuffer) {}
    bool Build();
    // Into the bound one-channel texture: the alpha of the ARGB words.
    void WriteAlpha(const PixelRect& rect, const std::uint32_t* argb, int pitch);
    // The bound one-channel texture's alpha as white ARGB words.
    void ReadAlphaAsWhite(std::vector<std::uint32_t>& argb) const;
    void ReadWindow(std::vector<std::uint32_t>& argb) const;

    std::shared_ptr<GlContext> context_;
    int width_;
    int height_;
    PixelFormat format_;
    TextureUse use_;
    bool backBuffer_;
    bool inWindow_ = false;
    bool opaque_ = false;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    GLuint depthStencil_ = 0;
};

class GlShader final : public IShader {
public:
    // The compiled stage; null (the log written to stderr) when it does not compile.
    static std::shared_ptr<GlShader> Compile(std::shared_ptr<GlContext> context, ShaderStage stage,
                                             std::string_view source);
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader() override;

    ShaderStage Stage() const override { return stage_; }
    GLuint Name() const { return shader_; }
    // A number no other shader of the process has, even after this one is gone (its address and
    // its OpenGL name may be taken again).
    std::uint64_t Serial() const { return serial_; }
    // A pixel stage that reads the texture stage only at the interpolated texture coordinates.
    bool ReadsOnlyAtTexCoord(int stage) const { return (plainReads_ >> stage) & 1u; }

private:
    GlShader(std::shared_ptr<GlContext> context, ShaderStage stage, GLuint shader, unsigned plainReads)
        : context_(std::move(context)),
          stage_(stage),
          shader_(shader),
          serial_(NextSerial()),
          plainReads_(plainReads) {}
    static std::uint64_t NextSerial();

    std::shared_ptr<GlContext> context_;
    ShaderStage stage_;
    GLuint shader_;
    std::uint64_t serial_;
    unsigned plainReads_;  // a bit for each texture stage read only at the texture coordinates
};

// Links the two stages with the device's attribute places; 0 (the log written to stderr) when
// they do not link.
GLuint LinkProgram(GLuint vertexShader, GLuint pixelShader);

}  // namespace platform
