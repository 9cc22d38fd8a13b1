/*
 * Turns rectangles and textures into four-vertex fans and sends them to the device. Begin prepares
 * the device and clears the record of applied modes; after that the setters change just the wanted
 * modes, and PushState carries differences over before a quad goes out. Fills write plain_, while
 * texture draws write textured_ through BuildTextured; the rotated and transformed draws then move
 * its corners before DrawTexturedQuad sends it. Both arrays are scratch space, overwritten by the
 * next draw of their kind.
 */
#include "talos/Graphics/SpriteDraw.h"

#include <algorithm>
#include <cmath>

#include "talos/Graphics/Graphics.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

// These flags describe the vertex structs to the device and must change together with them:
// PlainVertex is position and colour, TexturedVertex adds u and v.
constexpr unsigned kPlainFields = platform::kVertexPosition | platform::kVertexColor;
constexpr unsigned kTexturedFields = kPlainFields | platform::kVertexTexCoord;

// The clamp keeps a channel within 8 bits, so that ToArgb's shifts cannot spill into a neighbour;
// 0.5 gives 127.5, cut to 127.
std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

TaViewport RootViewport(TaRenderer* renderer) {
    TaViewport viewport;
    if (renderer->GetGraphics() != nullptr) {
        renderer->GetGraphics()->GetViewport(&viewport);
    }
    return viewport;
}

}  // namespace

// The input is ordered r, g, b, a, but alpha goes to the top byte: (1, 0.5, 0, 1) becomes
// 0xFFFF7F00.
std::uint32_t ToArgb(const float* color) {
    return Channel(color[3]) << 24 | Channel(color[0]) << 16 | Channel(color[1]) << 8 | Channel(color[2]);
}

TaResult TaSpriteDraw::Begin() {
    if (begun_) {
        return kTaFailed;
    }
    platform::IDrawingDevice* device = renderer_->Device();
    // On this early return begun_ stays false, so IsBegun, not the result, tells whether the setup
    // took place.
    if (device == nullptr || !device->SetShader(platform::ShaderStage::Vertex, nullptr)) {
        return kTaOk;
    }
    platform::RasterState raster = device->GetRasterState();
    raster.cull = platform::CullMode::None;
    raster.depthTest = false;
    device->SetRasterState(raster);
    renderer_->SetFilter(0, kTaFilterLinear);
    begun_ = true;
    ResetStates();
    // Zero equals no valid mode, so the PushState below sends both modes whatever the device held
    // before. ResetStates has to run first, since it chooses the modes that are sent.
    appliedBlendMode_ = 0;
    appliedColorOp_ = 0;
    PushState();
    const TaViewport viewport = RootViewport(renderer_);
    // Read back again so that this write changes nothing but lighting and ambient. The vertices
    // carry their own colour and no normal, so lighting has to be off.
    raster = device->GetRasterState();
    raster.lighting = false;
    raster.ambient = 0xFFFFFFFFu;
    device->SetRasterState(raster);
    const float w = static_cast<float>(viewport.width);
    const float h = static_cast<float>(viewport.height);
    // Row vectors: x becomes 2x / w - 1 and y becomes 1 - 2y / h. In an 800 x 600 viewport (0, 0)
    // maps to (-1, 1) and (800, 600) to (1, -1). The size is taken here once, so a viewport
    // changed later needs a new Begin.
    device->SetTransform(platform::TransformKind::Projection,
                         {2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1});
    device->SetTransform(platform::TransformKind::View, platform::IdentityMatrix());
    return kTaOk;
}

// Of the state Begin took over, just the depth test is switched back; culling, lighting, blend and
// transforms stay as they are. Without a Begin this does nothing and still answers kTaOk.
TaResult TaSpriteDraw::End() {
    platform::IDrawingDevice* device = renderer_->Device();
    if (begun_ && device != nullptr) {
        platform::RasterState raster = device->GetRasterState();
        raster.depthTest = true;
        device->SetRasterState(raster);
        begun_ = false;
    }
    return kTaOk;
}

// Changes the wanted values alone; the device hears of them at the next PushState.
void TaSpriteDraw::ResetStates() {
    blendMode_ = kSpriteBlendAlpha;
    colorOp_ = kSpriteColorModulate;
    color_ = {1.0f, 1.0f, 1.0f, 1.0f};
}

void TaSpriteDraw::ApplyBlendMode(std::uint32_t mode) {
    using platform::BlendFactor;
    platform::IDrawingDevice* device = renderer_->Device();
    // Recorded even when the mode is out of range, so PushState does not offer the same unknown
    // value again at each draw; the device then keeps its former blend.
    appliedBlendMode_ = mode;
    if (device == nullptr || mode < kSpriteBlendOpaque || mode > kSpriteBlendScreen) {
        return;
    }
    // Alpha is the starting point and Add replaces just its destination factor. Screen gives s(1 -
    // d) + d: 0.5 over 0.5 becomes 0.75.
    platform::BlendState blend{true, BlendFactor::SourceAlpha, BlendFactor::InverseSourceAlpha};
    if (mode == kSpriteBlendOpaque) {
        blend = {false, BlendFactor::One, BlendFactor::Zero};
    } else if (mode == kSpriteBlendAdd) {
        blend.destination = BlendFactor::One;
    } else if (mode == kSpriteBlendScreen) {
        blend = {true, BlendFactor::InverseDestinationColor, BlendFactor::One};
    }
    device->SetBlend(blend);
    // Blending by source alpha needs texture alpha times vertex alpha, so that the colour's alpha
    // fades the quad. The colour operation is read and written back because ApplyColorOp owns it.
    if (mode != kSpriteBlendOpaque) {
        platform::StageOperation color, alpha;
        device->GetStageOperations(color, alpha);
        device->SetStageOperations(color, platform::StageOperation::Modulate);
    }
}

void TaSpriteDraw::ApplyColorOp(std::uint32_t operation) {
    platform::IDrawingDevice* device = renderer_->Device();
    appliedColorOp_ = operation;
    if (device == nullptr || operation < kSpriteColorModulate || operation > kSpriteColorPremultiplyAlpha) {
        return;
    }
    platform::StageOperation color, alpha;
    // Both operations are set in one call, so the alpha operation chosen by ApplyBlendMode is read
    // first and passed back unchanged.
    device->GetStageOperations(color, alpha);
    color = operation == kSpriteColorModulate ? platform::StageOperation::Modulate
            : operation == kSpriteColorAdd    ? platform::StageOperation::Add
                                              : platform::StageOperation::TextureTimesItsAlpha;
    device->SetStageOperations(color, alpha);
}

// Compares with the drawer's own record, not with the device. A blend or stage operation set by
// other code between two draws goes unnoticed until a mode changes or Begin clears the record.
void TaSpriteDraw::PushState() {
    if (blendMode_ != appliedBlendMode_) {
        ApplyBlendMode(blendMode_);
    }
    if (colorOp_ != appliedColorOp_) {
        ApplyColorOp(colorOp_);
    }
}

TaResult TaSpriteDraw::DrawPlainQuad() {
    platform::IDrawingDevice* device = renderer_->Device();
    // Stage 0 is emptied so that the image of an earlier texture draw does not colour the fill.
    // The fan's two triangles are corners 0-1-2 and 0-2-3, so plain_ must be filled in ring order.
    if (device == nullptr || !device->SetTexture(0, nullptr) ||
        !device->Draw(platform::PrimitiveKind::TriangleFan, kPlainFields, plain_.data(), 2)) {
        return kTaFailed;
    }
    return kTaOk;
}

TaResult TaSpriteDraw::FillRect(const float* color, const TaRect* rect) {
    const TaViewport viewport = RootViewport(renderer_);
    const TaRect whole{0.0f, 0.0f, static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    const TaRect& r = rect != nullptr ? *rect : whole;
    const std::uint32_t argb = ToArgb(color);
    // Half a pixel is taken off because, as in Direct3D 9, pixel centres lie at whole coordinates:
    // a rectangle from 0 to 10 runs from -0.5 to 9.5 and covers pixels 0 to 9.
    plain_[0] = {r.left - 0.5f, r.top - 0.5f, 0.0f, argb};
    plain_[1] = {r.right - 0.5f, r.top - 0.5f, 0.0f, argb};
    plain_[2] = {r.right - 0.5f, r.bottom - 0.5f, 0.0f, argb};
    plain_[3] = {r.left - 0.5f, r.bottom - 0.5f, 0.0f, argb};
    PushState();
    return DrawPlainQuad();
}

TaResult TaSpriteDraw::FillRectGradient(const TaRect* rect, const float* c0, const float* c1, const float* c2,
                                        const float* c3) {
    if (rect == nullptr) {
        return kTaInvalidArgument;
    }
    plain_[0] = {rect->left - 0.5f, rect->top - 0.5f, 0.0f, ToArgb(c0)};
    plain_[1] = {rect->right - 0.5f, rect->top - 0.5f, 0.0f, ToArgb(c1)};
    plain_[2] = {rect->right - 0.5f, rect->bottom - 0.5f, 0.0f, ToArgb(c2)};
    plain_[3] = {rect->left - 0.5f, rect->bottom - 0.5f, 0.0f, ToArgb(c3)};
    // Applied past blendMode_ and colorOp_, which keep the caller's choice; the next PushState
    // sees the difference and restores it.
    if (appliedBlendMode_ != kSpriteBlendAlpha) {
        ApplyBlendMode(kSpriteBlendAlpha);
    }
    if (appliedColorOp_ != kSpriteColorModulate) {
        ApplyColorOp(kSpriteColorModulate);
    }
    return DrawPlainQuad();
}

// Fills positions, colour and coordinates from the current color_, so SetColor must come before
// the draw. A null destination takes the size of the whole texture, even when the source is a part
// of it.
bool TaSpriteDraw::BuildTextured(ITalosTexture* texture, const TaRect* destination, const TaRect* source) {
    if (texture == nullptr) {
        return false;
    }
    const float wt = static_cast<float>(texture->GetWidth());
    const float ht = static_cast<float>(texture->GetHeight());
    const TaRect whole{0.0f, 0.0f, wt, ht};
    const TaRect& src = source != nullptr ? *source : whole;
    const TaRect& dst = destination != nullptr ? *destination : whole;
    // A texture without pixels gives no coordinates to divide by; its quad takes the corner texel.
    const float uL = wt > 0 ? src.left / wt : 0, uR = wt > 0 ? src.right / wt : 0;
    // Pixels divided by texture size: columns 32 to 64 of a 128-wide texture give u 0.25 to 0.5. A
    // reversed source gives reversed coordinates, which mirrors the image while the corners stay
    // in place.
    const float vT = ht > 0 ? src.top / ht : 0, vB = ht > 0 ? src.bottom / ht : 0;
    const std::uint32_t argb = ToArgb(color_.data());
    textured_[0] = {dst.left - 0.5f, dst.top - 0.5f, 0.0f, argb, uL, vT};
    textured_[1] = {dst.right - 0.5f, dst.top - 0.5f, 0.0f, argb, uR, vT};
    textured_[2] = {dst.right - 0.5f, dst.bottom - 0.5f, 0.0f, argb, uR, vB};
    textured_[3] = {dst.left - 0.5f, dst.bottom - 0.5f, 0.0f, argb, uL, vB};
    return true;
}

// Expects a texture already checked by BuildTextured. If the device or the texture data is
// missing, the quad is dropped without a report, and the callers still answer kTaOk.
void TaSpriteDraw::DrawTexturedQuad(ITalosTexture* texture) {
    PushState();
    platform::IDrawingDevice* device = renderer_->Device();
    ITalosTextureData* data = texture->GetData();
    if (device == nullptr || data == nullptr || data->GetDXTexture().IsEmpty() ||
        !device->SetTexture(0, data->GetDXTexture().GetD3DTexture())) {
        return;
    }
    device->Draw(platform::PrimitiveKind::TriangleFan, kTexturedFields, textured_.data(), 2);
}

TaResult TaSpriteDraw::DrawTexture(ITalosTexture* texture, const TaRect* destination, const TaRect* source) {
    if (!BuildTextured(texture, destination, source)) {
        return kTaFailed;
    }
    DrawTexturedQuad(texture);
    return kTaOk;
}

TaResult TaSpriteDraw::DrawTextureRotated(ITalosTexture* texture, const TaRect* destination,
                                          const TaRect* source, float angle) {
    if (!BuildTextured(texture, destination, source)) {
        return kTaFailed;
    }
    // Corners 0 and 2 are opposite, so their mean is the centre. It is taken before the loop,
    // which overwrites both.
    const float cx = (textured_[0].x + textured_[2].x) / 2.0f;
    const float cy = (textured_[0].y + textured_[2].y) / 2.0f;
    const float s = std::sin(angle), c = std::cos(angle);
    for (TexturedVertex& vertex : textured_) {
        const float dx = vertex.x - cx, dy = vertex.y - cy;
        // With y pointing down this turns clockwise: at a quarter turn an offset of (1, 0) becomes
        // (0, 1), below the centre.
        vertex.x = c * dx - s * dy + cx;
        vertex.y = s * dx + c * dy + cy;
    }
    DrawTexturedQuad(texture);
    return kTaOk;
}

TaResult TaSpriteDraw::DrawTextureTransformed(ITalosTexture* texture, float x, float y, float sourceLeft,
                                              float sourceTop, float sourceRight, float sourceBottom,
                                              float pivotX, float pivotY, float scaleX, float scaleY,
                                              float angle) {
    const TaRect source{sourceLeft, sourceTop, sourceRight, sourceBottom};
    // Called for the colour and texture coordinates; the positions it writes are replaced below.
    if (!BuildTextured(texture, nullptr, &source)) {
        return kTaFailed;
    }
    // The absolute size keeps a mirrored source from flipping the corners too, which would cancel
    // the mirroring already in the coordinates.
    const float w = std::fabs(sourceRight - sourceLeft), h = std::fabs(sourceBottom - sourceTop);
    const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    // An angle this close to zero uses exactly 0 and 1, so an upright quad keeps straight edges.
    const bool turned = std::fabs(angle) >= 0.000001f;
    const float s = turned ? std::sin(angle) : 0.0f, c = turned ? std::cos(angle) : 1.0f;
    for (int i = 0; i < 4; ++i) {
        // The pivot is in unscaled source pixels from the rectangle's corner. A 10 x 10 source
        // with pivot (5, 5) and scale 2 at (100, 50) puts its first corner at (-10, -10) from the
        // pivot, thus at (90.5, 40.5).
        const float dx = (corners[i][0] - pivotX) * scaleX, dy = (corners[i][1] - pivotY) * scaleY;
        textured_[i].x = dx * c - dy * s + (x + 0.5f);
        textured_[i].y = dy * c + dx * s + (y + 0.5f);
    }
    DrawTexturedQuad(texture);
    return kTaOk;
}

}  // namespace Talos::Graphics
