#pragma once
// A set of particles: camera-facing textured quads of the renderer's 3D layer, each with its own
// position, rotation, scale, colour and texture corners, drawn by the renderer's DrawParticles.

#include <array>
#include <cstdint>
#include <vector>

#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {

class ITalosGraphics;
class ITalosTexture;

struct TaParticle {
    std::uint8_t active = 0;  // drawn only when nonzero
    std::array<float, 3> position{0, 0, 0};
    // Radians about x, y and z, applied z first, then x, then y.
    std::array<float, 3> rotation{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
    std::array<float, 3> color{1, 1, 1};  // of the material, when lit
    float alpha = 1;
    // The texture coordinates of the corners top-left, bottom-left, bottom-right, top-right.
    std::array<std::array<float, 2>, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
};

struct TaParticleSettings {
    bool lit = false;
};

class ITalosParticles : public ITalosRefCountObject {
public:
    // n records, each at its initial values; 0 empties the set.
    virtual void SetCount(std::uint32_t count) = 0;
    virtual std::uint32_t GetCount() const = 0;
    // The records, null when empty.
    virtual TaParticle* GetParticles() = 0;
    // Record i, null when i is not below the count.
    virtual TaParticle* GetParticle(std::uint32_t index) = 0;
    // References the texture (null: none) and releases the one before.
    virtual void SetTexture(ITalosTexture* texture) = 0;
    virtual ITalosTexture* GetTexture() const = 0;
    virtual TaParticleSettings& GetSettings() = 0;
    virtual ITalosGraphics* GetGraphics() const = 0;
};

class TaParticles final : public TaRefCounted<ITalosParticles> {
public:
    // References the root.
    explicit TaParticles(ITalosGraphics* graphics);
    TaParticles(const TaParticles&) = delete;
    TaParticles& operator=(const TaParticles&) = delete;

    void SetCount(std::uint32_t count) override;
    std::uint32_t GetCount() const override { return static_cast<std::uint32_t>(particles_.size()); }
    TaParticle* GetParticles() override { return particles_.empty() ? nullptr : particles_.data(); }
    TaParticle* GetParticle(std::uint32_t index) override {
        return index < particles_.size() ? &particles_[index] : nullptr;
    }
    void SetTexture(ITalosTexture* texture) override;
    ITalosTexture* GetTexture() const override { return texture_; }
    TaParticleSettings& GetSettings() override { return settings_; }
    ITalosGraphics* GetGraphics() const override { return graphics_; }

private:
    // Releases the texture and the root.
    ~TaParticles() override;

    ITalosGraphics* graphics_;
    ITalosTexture* texture_ = nullptr;
    TaParticleSettings settings_;
    std::vector<TaParticle> particles_;
};

// The vertex the renderer draws particles with: position, normal, ARGB colour, texture coordinates.
struct TaParticleVertex {
    float x, y, z;
    float nx, ny, nz;
    std::uint32_t color;
    float u, v;
};

// The four triangles of a particle facing a camera whose view rotation is `view` (the upper 3 x 3
// of a view matrix for column vectors): a fan around the centre, its corners in the particle's
// scale, turned by its rotation and then to the camera, at its position; unlit, the colour is
// white with the particle's alpha, lit, the particle's colour. Twelve vertices, as a triangle list.
void BuildParticleTriangles(const TaParticle& particle, const TaMatrix4& view, bool lit,
                            TaParticleVertex* out);

inline constexpr int kParticleVertices = 12;

// Whether the particle's texture corners map the texture affinely (the corners' diagonals share
// their midpoint, as a rectangle of the texture's does, mirrored too): then any split of the quad
// into triangles shows the picture of the fan, and DrawParticles sends its four corners instead.
bool DrawsAsQuad(const TaParticle& particle);

inline constexpr int kParticleQuadVertices = 4;

// The fan's corners top-left, bottom-left, bottom-right, top-right, as BuildParticleTriangles
// makes them: a quad whose triangles are 0-1-2 and 0-2-3.
void BuildParticleQuad(const TaParticle& particle, const TaMatrix4& view, bool lit, TaParticleVertex* out);

}  // namespace Talos::Graphics
