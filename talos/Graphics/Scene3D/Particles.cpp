#include "talos/Graphics/Scene3D/Particles.h"

#include <algorithm>
#include <cmath>

#include "talos/Graphics/Graphics.h"
#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

// The fan: centre, then the corners top-left, bottom-left, bottom-right, top-right, top-left, in
// halves of the particle's width and height.
constexpr float kFan[6][2] = {{0, 0}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr float kCornerNormal = 0.7f;  // the corners' normals point outwards diagonally

}  // namespace

TaParticles::TaParticles(ITalosGraphics* graphics) : graphics_(graphics) {
    graphics_->AddRef();
}

TaParticles::~TaParticles() {
    SafeRelease(texture_);
    graphics_->Release();
}

void TaParticles::SetCount(std::uint32_t count) {
    particles_.assign(count, TaParticle{});
}

void TaParticles::SetTexture(ITalosTexture* texture) {
    if (texture != nullptr) {
        texture->AddRef();
    }
    SafeRelease(texture_);
    texture_ = texture;
}

namespace {

using Vector3 = std::array<float, 3>;

// What every vertex of a particle shares: half its width and half its height along its own x and
// y axes, those axes as normals of the corners, its z axis (the centre's normal), all turned by its
// rotation and then to the camera; and its colour.
struct ParticleFrame {
    Vector3 halfWidth, halfHeight;
    Vector3 normalX, normalY, normalZ;
    std::uint32_t color;
};

Vector3 Scaled(const Vector3& v, float factor) {
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}

ParticleFrame FrameOf(const TaParticle& particle, const TaMatrix4& view, bool lit) {
    const float sx = std::sin(particle.rotation[0]), cx = std::cos(particle.rotation[0]);
    const float sy = std::sin(particle.rotation[1]), cy = std::cos(particle.rotation[1]);
    const float sz = std::sin(particle.rotation[2]), cz = std::cos(particle.rotation[2]);
    // The columns of the rotation about z, then x, then y (Ry Rx Rz).
    const Vector3 own[3] = {{cy * cz + sy * sx * sz, cx * sz, cy * sx * sz - sy * cz},
                            {sy * sx * cz - cy * sz, cx * cz, sy * sz + cy * sx * cz},
                            {sy * cx, -sx, cy * cx}};
    // Turned to the camera by the inverse of the view's rotation, its transpose.
    Vector3 axes[3];
    for (int axis = 0; axis < 3; ++axis) {
        for (int row = 0; row < 3; ++row) {
            axes[axis][row] =
                view[row] * own[axis][0] + view[4 + row] * own[axis][1] + view[8 + row] * own[axis][2];
        }
    }
    const std::uint32_t alpha = Channel(particle.alpha) << 24;
    return {Scaled(axes[0], particle.scale[0] / 2),
            Scaled(axes[1], particle.scale[1] / 2),
            Scaled(axes[0], kCornerNormal),
            Scaled(axes[1], kCornerNormal),
            axes[2],
            lit ? alpha | Channel(particle.color[0]) << 16 | Channel(particle.color[1]) << 8 |
                      Channel(particle.color[2])
                : alpha | 0x00FFFFFFu};
}

// Vertex `i` of the fan, in kFan's order.
TaParticleVertex FanVertex(const TaParticle& particle, const ParticleFrame& frame, int i) {
    const float across = kFan[i][0], up = kFan[i][1];
    TaParticleVertex vertex;
    float* position = &vertex.x;
    float* normal = &vertex.nx;
    for (int row = 0; row < 3; ++row) {
        position[row] = particle.position[row] + across * frame.halfWidth[row] + up * frame.halfHeight[row];
        normal[row] = i == 0 ? frame.normalZ[row] : across * frame.normalX[row] + up * frame.normalY[row];
    }
    const auto& c = particle.corners;
    const std::array<float, 2> uv =
        i == 0 ? std::array<float, 2>{(c[1][0] + c[3][0]) / 2, (c[1][1] + c[3][1]) / 2} : c[(i - 1) % 4];
    vertex.color = frame.color;
    vertex.u = uv[0];
    vertex.v = uv[1];
    return vertex;
}

}  // namespace

void BuildParticleTriangles(const TaParticle& particle, const TaMatrix4& view, bool lit,
                            TaParticleVertex* out) {
    const ParticleFrame frame = FrameOf(particle, view, lit);
    TaParticleVertex fan[6];
    for (int i = 0; i < 6; ++i) {
        fan[i] = FanVertex(particle, frame, i);
    }
    for (int triangle = 0; triangle < 4; ++triangle) {
        out[triangle * 3] = fan[0];
        out[triangle * 3 + 1] = fan[triangle + 1];
        out[triangle * 3 + 2] = fan[triangle + 2];
    }
}

bool DrawsAsQuad(const TaParticle& particle) {
    const auto& c = particle.corners;
    return c[0][0] + c[2][0] == c[1][0] + c[3][0] && c[0][1] + c[2][1] == c[1][1] + c[3][1];
}

void BuildParticleQuad(const TaParticle& particle, const TaMatrix4& view, bool lit, TaParticleVertex* out) {
    const ParticleFrame frame = FrameOf(particle, view, lit);
    for (int corner = 0; corner < kParticleQuadVertices; ++corner) {
        out[corner] = FanVertex(particle, frame, corner + 1);
    }
}

}  // namespace Talos::Graphics
