#include "talos/Graphics/Scene3D/Particles.h"

#include <algorithm>
#include <cmath>

#include "talos/Graphics/Graphics.h"
#include "talos/Graphics/Texture.h"

namespace Talos::Graphics {
namespace {

using Matrix3 = std::array<float, 9>;  // row by row, for column vectors

Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product[row * 3 + column] =
                a[row * 3] * b[column] + a[row * 3 + 1] * b[3 + column] + a[row * 3 + 2] * b[6 + column];
        }
    }
    return product;
}

// About z first, then x, then y.
Matrix3 Rotation(const std::array<float, 3>& angles) {
    const float sx = std::sin(angles[0]), cx = std::cos(angles[0]);
    const float sy = std::sin(angles[1]), cy = std::cos(angles[1]);
    const float sz = std::sin(angles[2]), cz = std::cos(angles[2]);
    const Matrix3 x{1, 0, 0, 0, cx, -sx, 0, sx, cx};
    const Matrix3 y{cy, 0, sy, 0, 1, 0, -sy, 0, cy};
    const Matrix3 z{cz, -sz, 0, sz, cz, 0, 0, 0, 1};
    return Multiply(y, Multiply(x, z));
}

std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

// The fan: centre, then the corners top-left, bottom-left, bottom-right, top-right, top-left.
constexpr float kFan[6][2] = {{0, 0},        {-0.5f, 0.5f}, {-0.5f, -0.5f},
                              {0.5f, -0.5f}, {0.5f, 0.5f},  {-0.5f, 0.5f}};
constexpr float kFanNormals[6][2] = {{0, 0},        {-0.7f, 0.7f}, {-0.7f, -0.7f},
                                     {0.7f, -0.7f}, {0.7f, 0.7f},  {-0.7f, 0.7f}};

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

// What every vertex of a particle shares: its turn to the camera and its colour.
struct ParticleFrame {
    Matrix3 turn;
    std::uint32_t color;
};

ParticleFrame FrameOf(const TaParticle& particle, const TaMatrix4& view, bool lit) {
    // The inverse of the view's rotation is its transpose.
    const Matrix3 facing{view[0], view[4], view[8], view[1], view[5], view[9], view[2], view[6], view[10]};
    const std::uint32_t alpha = Channel(particle.alpha) << 24;
    return {Multiply(facing, Rotation(particle.rotation)),
            lit ? alpha | Channel(particle.color[0]) << 16 | Channel(particle.color[1]) << 8 |
                      Channel(particle.color[2])
                : alpha | 0x00FFFFFFu};
}

// Vertex `i` of the fan, in kFan's order.
TaParticleVertex FanVertex(const TaParticle& particle, const ParticleFrame& frame, int i) {
    const auto& c = particle.corners;
    const float uv[6][2] = {{(c[1][0] + c[3][0]) / 2, (c[1][1] + c[3][1]) / 2},
                            {c[0][0], c[0][1]},
                            {c[1][0], c[1][1]},
                            {c[2][0], c[2][1]},
                            {c[3][0], c[3][1]},
                            {c[0][0], c[0][1]}};
    const float local[3] = {kFan[i][0] * particle.scale[0], kFan[i][1] * particle.scale[1], 0};
    const float normal[3] = {kFanNormals[i][0], kFanNormals[i][1], i == 0 ? 1.0f : 0.0f};
    const Matrix3& turn = frame.turn;
    TaParticleVertex vertex;
    float* position = &vertex.x;
    float* turned = &vertex.nx;
    for (int row = 0; row < 3; ++row) {
        position[row] = turn[row * 3] * local[0] + turn[row * 3 + 1] * local[1] + turn[row * 3 + 2] * local[2] +
                        particle.position[row];
        turned[row] = turn[row * 3] * normal[0] + turn[row * 3 + 1] * normal[1] + turn[row * 3 + 2] * normal[2];
    }
    vertex.color = frame.color;
    vertex.u = uv[i][0];
    vertex.v = uv[i][1];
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
