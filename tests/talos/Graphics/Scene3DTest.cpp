// The renderer's 3D layer: the factory slots, frame links, empty meshes, the default camera, and
// 10,000 particles drawn on the offscreen OpenGL (the picture goes to "particle-pictures/").
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "GraphicsTestSupport.h"
#include "talos/Graphics/Camera.h"
#include "talos/Graphics/Scene3D/Meshes.h"
#include "talos/Graphics/Scene3D/Particles.h"

namespace {

using namespace graphics_test;

TEST(Frames, ChildrenKeepTheirOrderAndSiblingsJoinTheParent) {
    // The test releases the root alone at the end; the frames made beneath it are not released one
    // by one.
    auto* root = new TaFrame(nullptr);
    ITalosFrame* first = root->CreateChild();
    ITalosFrame* second = root->CreateChild();
    // The sibling goes to the end of the parent's list, not right behind the frame it was asked
    // of: after first and second exist, first's new sibling follows second.
    ITalosFrame* third = first->CreateSibling();
    EXPECT_EQ(root->CreateSibling(), nullptr);  // a root has no parent to join
    EXPECT_EQ(root->GetFirstChild(), first);
    EXPECT_EQ(root->GetLastChild(), third);
    EXPECT_EQ(first->GetNextSibling(), second);
    EXPECT_EQ(second->GetNextSibling(), third);
    EXPECT_EQ(third->GetPrevSibling(), second);
    EXPECT_EQ(second->GetParent(), root);
    ITalosFrame* grandchild = first->CreateChild();
    // Pre-order from the last child to the first: root 0, third 1, second 2, first 3, grandchild 4.
    const ITalosFrame* order[] = {root, third, second, first, grandchild};
    for (int n = 0; n < 5; ++n) {
        // A fresh variable for each search, so that whatever the call does to its argument can't
        // reach the loop counter.
        int index = n;
        EXPECT_EQ(root->FindInPreOrder(index), order[n]) << n;
    }
    // Five frames have the indices 0 to 4, so 5 is the first one past the end.
    int past = 5;
    EXPECT_EQ(root->FindInPreOrder(past), nullptr);
    root->Release();
}

TEST(Particles, TheRecordsStartAtTheirInitialValuesAndStopAtTheCount) {
    ITalosGraphics* graphics = CreateTaGraphics(kTaGraphicsDrawingDevice);
    ASSERT_NE(graphics, nullptr);
    auto* set = new TaParticles(graphics);
    set->SetCount(3);
    set->GetParticle(1)->alpha = 0.5f;
    EXPECT_EQ(set->GetParticle(3), nullptr);
    // The same count again still puts every record back to its initial values, so the alpha of 0.5
    // written above is lost. Callers have to fill in the particles after SetCount, and set active
    // themselves, since it starts at 0.
    set->SetCount(3);
    EXPECT_EQ(set->GetParticle(1)->alpha, 1.0f);
    EXPECT_EQ(set->GetParticle(2)->active, 0);
    set->SetCount(0);
    EXPECT_EQ(set->GetParticles(), nullptr);
    set->Release();
    // Back to the test's own reference: the released set keeps no hold on the graphics object.
    EXPECT_EQ(graphics->GetRefCount(), 1u);
    graphics->Release();
}

TEST(Particles, AParticleFacesTheCameraAtItsPositionInItsScale) {
    TaCamera camera;
    TaParticle particle;
    particle.position = {10, 20, 30};
    particle.scale = {4, 2, 1};
    particle.rotation = {0, 0, 1.5707963f};  // a quarter turn in its own plane
    TaParticleVertex v[kParticleVertices];
    BuildParticleTriangles(particle, camera.GetViewMatrix(), false, v);
    const TaMatrix4 view = camera.GetViewMatrix();
    // The centre sits on the position, its normal pointing to the eye (the view's z row).
    EXPECT_NEAR(v[0].x, 10, 1e-4f);
    EXPECT_NEAR(v[0].z, 30, 1e-4f);
    for (int i = 0; i < 3; ++i) {
        // Reads nx, ny and nz as three floats in a row, so those members have to stay adjacent and
        // in that order.
        EXPECT_NEAR((&v[0].nx)[i], view[8 + i], 1e-4f);
    }
    // Every corner lies in the plane facing the camera, at the half diagonal of 4 x 2 from the centre.
    for (int corner = 1; corner < 3; ++corner) {
        const float d[3] = {v[corner].x - 10, v[corner].y - 20, v[corner].z - 30};
        // A dot product with the view's z row; zero means that the offset from the centre lies in
        // the plane facing the camera.
        EXPECT_NEAR(d[0] * view[8] + d[1] * view[9] + d[2] * view[10], 0, 1e-3f);
        // Half of 4 and half of 2 give sqrt(2 * 2 + 1 * 1) = sqrt(5). The quarter turn moves the
        // corners but leaves this distance alone.
        EXPECT_NEAR(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), std::sqrt(5.0f), 1e-3f);
    }
    EXPECT_EQ(v[0].color, 0xFFFFFFFFu);  // unlit: white with its alpha
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
}

// A texture mapped affinely (a rectangle of it, even a mirrored one) is drawn as the fan's four
// corners, a quad; other corners keep the whole fan.
TEST(Particles, AnAffinelyMappedParticleIsDrawnAsTheFansFourCorners) {
    const TaCamera camera;
    struct Case {
        std::array<std::array<float, 2>, 4> corners;
        bool quad;
    };
    // In the three quads the opposite corners have equal sums: for the first, (0, 0) + (1, 1) =
    // (0, 1) + (1, 0). In the last, (0, 0) + (1, 1) = (1, 1) but (0, 1) + (0.5, 0) = (0.5, 1), so
    // two triangles would not map the texture as the fan around the centre does.
    const Case cases[] = {
        {{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, true},
        {{{{0.25f, 0.5f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}}}, true},
        {{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, true},
        {{{{0, 0}, {0, 1}, {1, 1}, {0.5f, 0}}}, false},
    };
    for (const Case& c : cases) {
        TaParticle particle;
        particle.position = {1, 2, 3};
        particle.scale = {4, 2, 1};
        // Turned about all three axes and scaled unevenly, so that a step applied in another order
        // by one of the two builders would show.
        particle.rotation = {0.3f, 0.2f, 1.1f};
        particle.corners = c.corners;
        ASSERT_EQ(DrawsAsQuad(particle), c.quad) << c.corners[3][0];
        if (!c.quad) {
            continue;
        }
        TaParticleVertex fan[kParticleVertices];
        BuildParticleTriangles(particle, camera.GetViewMatrix(), true, fan);
        TaParticleVertex drawn[kParticleQuadVertices];
        BuildParticleQuad(particle, camera.GetViewMatrix(), true, drawn);
        // The fan's corners top-left, bottom-left, bottom-right, top-right, as BuildParticleTriangles
        // lists them.
        const int corners[kParticleQuadVertices] = {1, 2, 5, 8};
        for (int i = 0; i < kParticleQuadVertices; ++i) {
            // Compared bit for bit and not within a tolerance, so both builders have to arrive at
            // exactly the same floats.
            EXPECT_EQ(std::memcmp(&drawn[i], &fan[corners[i]], sizeof drawn[i]), 0)
                << c.corners[3][0] << " vertex " << i;
        }
    }
}

class Scene3D : public OffscreenGraphics {};

TEST_F(Scene3D, TheFactorySlotsMakeEmptyObjectsAndMeshesWithoutContentDrawNothing) {
    TaGeometry* geometry = nullptr;
    TaStaticMesh* mesh = nullptr;
    TaSkinnedMesh* skinned = nullptr;
    ITalosCamera* camera = nullptr;
    ITalosParticles* particles = nullptr;
    ASSERT_EQ(graphics_->CreateGeometry(&geometry), kTaOk);
    ASSERT_EQ(graphics_->CreateStaticMesh(&mesh), kTaOk);
    ASSERT_EQ(graphics_->CreateSkinnedMesh(&skinned), kTaOk);
    ASSERT_EQ(graphics_->CreateCamera(&camera), kTaOk);
    ASSERT_EQ(graphics_->CreateParticles(&particles), kTaOk);
    EXPECT_EQ(graphics_->CreateCamera(nullptr), kTaInvalidArgument);
    // The answers differ by case: a mesh without content fails, a null mesh is reported as not
    // created, and an empty geometry is drawn successfully as nothing.
    EXPECT_EQ(renderer_->DrawMesh(mesh), kTaFailed);
    EXPECT_EQ(renderer_->DrawMesh(skinned), kTaFailed);
    EXPECT_EQ(renderer_->DrawMesh(nullptr), kTaNotCreated);
    EXPECT_EQ(renderer_->DrawGeometry(geometry), kTaOk);
    EXPECT_EQ(renderer_->DrawGeometry(nullptr), kTaInvalidArgument);
    EXPECT_EQ(renderer_->DrawParticles(nullptr), kTaInvalidArgument);
    // An empty geometry already has both controllers, so they can be called without a null check;
    // they merely find no track and no frame.
    EXPECT_EQ(geometry->GetMotionController()->ChangeTrack(1), kTaFailed);
    EXPECT_EQ(geometry->GetSkinController()->FindFrame(0), nullptr);
    EXPECT_EQ(mesh->GetKind(), 1u);
    EXPECT_EQ(skinned->GetKind(), 2u);
    EXPECT_EQ(renderer_->SetCamera(camera), kTaOk);
    EXPECT_EQ(renderer_->GetCamera(), camera);
    // Done before the releases below, so that the renderer is back on its own camera when the test
    // gives up this one.
    EXPECT_EQ(renderer_->SetCamera(nullptr), kTaOk);  // the default camera again
    // The list's type is spelled out because the five pointers have different types, from which no
    // common one would be deduced.
    for (ITalosRefCountObject* object :
         std::initializer_list<ITalosRefCountObject*>{geometry, mesh, skinned, camera, particles}) {
        object->Release();
    }
}

TEST_F(Scene3D, TheDefaultCameraSetsTheProjectionAndViewWhenTheRendererIsMade) {
    const TaCamera camera;
    // A freshly made camera supplies the expected values. The device holds its matrices transposed
    // with respect to the camera's, hence the conversion before comparing.
    EXPECT_EQ(Device().GetTransform(platform::TransformKind::Projection),
              Transposed(camera.GetProjectionMatrix()));
    EXPECT_EQ(Device().GetTransform(platform::TransformKind::View), Transposed(camera.GetViewMatrix()));
}

TEST_F(Scene3D, TenThousandParticlesDrawAsACloudOfColouredQuads) {
    ITalosParticles* set = nullptr;
    ASSERT_EQ(graphics_->CreateParticles(&set), kTaOk);
    constexpr int kCount = 10000;
    set->SetCount(kCount);
    set->GetSettings().lit = true;
    // Plain white, so that the texture adds no colour of its own to the particles'.
    ITalosTexture* dot = TextureOf(SolidImage(8, 8, 0xFFFFFFFFu));
    set->SetTexture(dot);
    for (int i = 0; i < kCount; ++i) {
        TaParticle& p = *set->GetParticle(static_cast<std::uint32_t>(i));
        const float t = static_cast<float>(i) / kCount;
        // t runs from 0 to just under 1 and the angle through 20 full turns, so the particles wind
        // up a widening spiral from height -40 to 40. Halfway, at i = 5000, t is 0.5 and the angle
        // 20 pi, which puts the particle at about (30, 0, 0).
        const float angle = t * 40 * 3.14159265f;
        // Leaves 9,000 of the 10,000 records to draw.
        p.active = i % 10 != 9 ? 1 : 0;  // every tenth left out
        p.position = {60 * t * std::cos(angle), 80 * t - 40, 60 * t * std::sin(angle)};
        p.scale = {2.5f, 2.5f, 1};
        p.rotation = {0, 0, angle};
        // The sine is shifted and halved to keep blue between 0 and 1, as red and green already
        // are.
        p.color = {t, 1 - t, 0.5f + 0.5f * std::sin(angle)};
        p.alpha = 0.8f;
    }
    ASSERT_EQ(renderer_->Clear(kTaClearColor | kTaClearDepth, 0xFF101018u, 1.0f, 0), kTaOk);
    ASSERT_EQ(renderer_->BeginScene(), kTaOk);
    EXPECT_EQ(renderer_->DrawParticles(set), kTaOk);
    ASSERT_EQ(renderer_->EndScene(), kTaOk);
    const auto folder = std::filesystem::absolute("particle-pictures");
    std::filesystem::create_directories(folder);
    SaveCanvas((folder / "particles_10000.png").string());
    const Pixels canvas = Canvas();
    int lit = 0;
    for (const std::uint32_t pixel : canvas.argb) {
        // Counts the pixels that no longer have the clear colour, whatever colour they took.
        lit += pixel != 0xFF101018u ? 1 : 0;
    }
    EXPECT_GT(lit, 20000);                    // a cloud, not a few dots
    EXPECT_EQ(canvas.At(0, 0), 0xFF101018u);  // the corners stay clear of it
    EXPECT_EQ(renderer_->GetState(RenderSwitch::DepthWrite, nullptr), kTaInvalidArgument);
    bool depthWrite = false;
    renderer_->GetState(RenderSwitch::DepthWrite, &depthWrite);
    // Depth writing has to be on after the particles, or later draws in the frame would leave no
    // depth behind.
    EXPECT_TRUE(depthWrite);
    dot->Release();
    set->Release();
}

}  // namespace
