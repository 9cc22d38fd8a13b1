#pragma once
// The sprite drawer: every image, glyph, gauge, fade and overlay of the game is a screen-aligned
// quad drawn by it, in pixels of the current viewport with the origin at the top left and y
// pointing down. Each call draws its quad at once, in call order. Blend mode, colour operation and
// colour are kept here and given to the device only when they differ from what it last received.

#include <array>
#include <cstdint>

#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {

class ITalosTexture;
class TaRenderer;

// The frame-buffer blend of the quads; any other value is kept without touching the device.
enum SpriteBlendMode : std::uint32_t {
    kSpriteBlendOpaque = 1,  // no blending
    kSpriteBlendAlpha = 2,   // source alpha, inverse source alpha
    kSpriteBlendAdd = 3,     // source alpha, one
    kSpriteBlendScreen = 4,  // inverse destination colour, one
};

// How a quad's texture colour meets its vertex colour; any other value is kept without touching
// the device.
enum SpriteColorOp : std::uint32_t {
    kSpriteColorModulate = 1,          // texture x vertex
    kSpriteColorAdd = 2,               // texture + vertex
    kSpriteColorPremultiplyAlpha = 3,  // texture x texture alpha
};

class ITalosSpriteDraw : public ITalosRefCountObject {
public:
    // Takes over the device's state for sprites (no vertex shader, no culling or depth test, linear
    // filter, pixel projection of the viewport) and resets the drawer's own: 0; kTaFailed when
    // already begun.
    virtual TaResult Begin() = 0;
    // Switches the depth test on again: 0.
    virtual TaResult End() = 0;
    // Blend mode Alpha, colour operation Modulate, colour white.
    virtual void ResetStates() = 0;
    virtual void SetBlendMode(std::uint32_t mode) = 0;
    virtual std::uint32_t GetBlendMode() const = 0;
    virtual void SetColorOp(std::uint32_t operation) = 0;
    virtual std::uint32_t GetColorOp() const = 0;
    // The colour of the texture draws (not of the fills): r, g, b, a from 0 to 1.
    virtual void SetColor(float r, float g, float b, float a) = 0;
    virtual const float* GetColor() const = 0;
    // The rectangle (null: the viewport) in the colour: 0; kTaFailed when the device refuses.
    virtual TaResult FillRect(const float* color, const TaRect* rect) = 0;
    // The rectangle with a colour at each corner (top-left, top-right, bottom-right, bottom-left),
    // alpha-blended whatever the blend mode: 0; kTaInvalidArgument for a null rectangle,
    // kTaFailed when the device refuses.
    virtual TaResult FillRectGradient(const TaRect* rect, const float* c0, const float* c1, const float* c2,
                                      const float* c3) = 0;
    // The source rectangle of the texture (null: all of it, in pixels of the stored texture) into
    // the destination (null: the texture's size at the origin); a reversed source mirrors: 0;
    // kTaFailed for a null texture.
    virtual TaResult DrawTexture(ITalosTexture* texture, const TaRect* destination, const TaRect* source) = 0;
    // As DrawTexture, turned by the angle (radians, clockwise on the screen) about the centre.
    virtual TaResult DrawTextureRotated(ITalosTexture* texture, const TaRect* destination,
                                        const TaRect* source, float angle) = 0;
    // The source rectangle with its pivot point at (x, y), scaled and then turned about the pivot;
    // it lands one pixel further right and lower than a DrawTexture of the same place.
    virtual TaResult DrawTextureTransformed(ITalosTexture* texture, float x, float y, float sourceLeft,
                                            float sourceTop, float sourceRight, float sourceBottom,
                                            float pivotX, float pivotY, float scaleX, float scaleY,
                                            float angle) = 0;
};

class TaSpriteDraw final : public TaRefCounted<ITalosSpriteDraw> {
public:
    explicit TaSpriteDraw(TaRenderer* renderer) : renderer_(renderer) {}

    TaResult Begin() override;
    TaResult End() override;
    void ResetStates() override;
    void SetBlendMode(std::uint32_t mode) override { blendMode_ = mode; }
    std::uint32_t GetBlendMode() const override { return blendMode_; }
    void SetColorOp(std::uint32_t operation) override { colorOp_ = operation; }
    std::uint32_t GetColorOp() const override { return colorOp_; }
    void SetColor(float r, float g, float b, float a) override { color_ = {r, g, b, a}; }
    const float* GetColor() const override { return color_.data(); }
    TaResult FillRect(const float* color, const TaRect* rect) override;
    TaResult FillRectGradient(const TaRect* rect, const float* c0, const float* c1, const float* c2,
                              const float* c3) override;
    TaResult DrawTexture(ITalosTexture* texture, const TaRect* destination, const TaRect* source) override;
    TaResult DrawTextureRotated(ITalosTexture* texture, const TaRect* destination, const TaRect* source,
                                float angle) override;
    TaResult DrawTextureTransformed(ITalosTexture* texture, float x, float y, float sourceLeft,
                                    float sourceTop, float sourceRight, float sourceBottom, float pivotX,
                                    float pivotY, float scaleX, float scaleY, float angle) override;

    bool IsBegun() const { return begun_; }

private:
    struct TexturedVertex {
        float x, y, z;
        std::uint32_t color;
        float u, v;
    };
    struct PlainVertex {
        float x, y, z;
        std::uint32_t color;
    };

    // Sends the blend mode and the colour operation when they differ from the applied ones.
    void PushState();
    void ApplyBlendMode(std::uint32_t mode);
    void ApplyColorOp(std::uint32_t operation);
    TaResult DrawPlainQuad();
    // The textured quad of DrawTexture without drawing it; false for a null texture.
    bool BuildTextured(ITalosTexture* texture, const TaRect* destination, const TaRect* source);
    void DrawTexturedQuad(ITalosTexture* texture);

    TaRenderer* renderer_;
    bool begun_ = false;
    std::uint32_t blendMode_ = 0;
    std::uint32_t appliedBlendMode_ = 0;
    std::uint32_t colorOp_ = 0;
    std::uint32_t appliedColorOp_ = 0;
    std::array<float, 4> color_{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<PlainVertex, 4> plain_{};
    std::array<TexturedVertex, 4> textured_{};
};

// The ARGB form of a colour of four floats: each channel x 255, truncated.
std::uint32_t ToArgb(const float* color);

}  // namespace Talos::Graphics
