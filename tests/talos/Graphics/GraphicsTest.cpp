/*
 * Drives the graphics root through its interface: reference counts, result codes, device creation
 * and viewports. Some tests use a root without a drawing system or with a scripted one, so that
 * failures can be forced; the others open a real small window. Where a test makes them all, the
 * order is device, viewport, renderer, and the teardown runs backwards: the renderer's Shutdown
 * and Release, then ReleaseDevice, then the root's Release.
 */
#include "talos/Graphics/Graphics.h"

#include <gtest/gtest.h>

#include "ScriptedDrawingSystem.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"

using namespace Talos::Graphics;

namespace {

// The caller owns the window and keeps it until the device made on it is released. A device whose
// parameters give no size takes its back buffer from this client area, 640 x 480.
std::unique_ptr<platform::IWindow> OpenSmallWindow() {
    platform::WindowOptions options;
    options.clientWidth = 640;
    options.clientHeight = 480;
    return platform::OpenWindow(options);
}

TEST(TaGraphics, OnlyTheDrawingDeviceKindMakesARoot) {
    EXPECT_EQ(CreateTaGraphics(0), nullptr);
    ITalosGraphics* graphics = CreateTaGraphics(kTaGraphicsDrawingDevice);
    ASSERT_NE(graphics, nullptr);
    EXPECT_EQ(graphics->GetRefCount(), 1u);
    EXPECT_EQ(graphics->AddRef(), 2u);
    // Release returns the count that is left, so 0 means the root is gone and the pointer must not
    // be used again.
    EXPECT_EQ(graphics->Release(), 1u);
    EXPECT_EQ(graphics->Release(), 0u);
}

TEST(TaGraphics, OperationsWithoutADeviceOrWithNullArgumentsReportTheirCodes) {
    auto* graphics = new TaGraphics(nullptr);  // as on a machine without a graphics system
    ITalosRenderer* renderer = nullptr;
    TaViewport viewport;
    const TaMatrix4 identity = platform::IdentityMatrix();
    EXPECT_EQ(graphics->CreateDevice(nullptr, nullptr), kTaFailed);
    EXPECT_FALSE(graphics->HasDevice());
    EXPECT_FALSE(graphics->GetFlag());
    EXPECT_EQ(graphics->ReleaseDevice(), kTaNoDevice);
    EXPECT_EQ(graphics->CreateRenderer(&renderer, nullptr), kTaNoDevice);
    // The argument is checked before the device: null gives kTaInvalidArgument even though there
    // is no device either, while a valid pointer gets as far as kTaFailed.
    EXPECT_EQ(graphics->GetViewport(nullptr), kTaInvalidArgument);
    EXPECT_EQ(graphics->GetViewport(&viewport), kTaFailed);
    EXPECT_EQ(graphics->SetViewport(nullptr), kTaInvalidArgument);
    EXPECT_EQ(graphics->SetViewport(&viewport), kTaFailed);
    EXPECT_EQ(graphics->SetProjectionMatrix(nullptr), kTaInvalidArgument);
    EXPECT_EQ(graphics->SetWorldMatrix(&identity), kTaFailed);
    EXPECT_EQ(renderer, nullptr);
    graphics->Release();
}

TEST(TaGraphics, ADeviceWithoutPixelShaders20FailsUntilTheRequirementIsDropped) {
    auto system = std::make_unique<graphics_test::ScriptedDrawingSystem>();
    system->caps.pixelShaderVersion = platform::ShaderVersion(1, 4);
    // The move below leaves the pointer empty and gives the root ownership, so this reference is
    // how the test still reads what the fake recorded. It is not used after ReleaseDevice.
    graphics_test::ScriptedDrawingSystem& scripted = *system;
    auto* graphics = new TaGraphics(std::move(system));
    auto window = OpenSmallWindow();
    ASSERT_NE(window, nullptr);

    DeviceParams params;
    params.requiredVertexShaderVersion = kVertexShader20;
    params.requiredPixelShaderVersion = kPixelShader20;
    EXPECT_EQ(graphics->CreateDevice(window.get(), &params), kTaFailed);
    EXPECT_FALSE(graphics->HasDevice());
    // The shader versions are compared with the caps first, so a refusal opens no device. With 1.4
    // on offer and 2.0 required, the list of openings stays empty.
    EXPECT_TRUE(scripted.openedWith.empty());

    // Zero drops a requirement. The same root is tried again, which shows that a failed
    // CreateDevice leaves it usable.
    params.requiredVertexShaderVersion = params.requiredPixelShaderVersion = 0;
    ASSERT_EQ(graphics->CreateDevice(window.get(), &params), kTaOk);
    ASSERT_EQ(scripted.openedWith.size(), 1u);
    EXPECT_TRUE(scripted.openedWith[0].softwareVertexProcessing);
    EXPECT_TRUE(scripted.openedWith[0].windowed);
    EXPECT_EQ(scripted.openedWith[0].backBufferWidth, 640);

    ITalosRenderer* renderer = nullptr;
    EXPECT_EQ(graphics->CreateRenderer(nullptr, nullptr), kTaInvalidArgument);
    ASSERT_EQ(graphics->CreateRenderer(&renderer, nullptr), kTaOk);
    EXPECT_EQ(renderer->Shutdown(), kTaOk);
    renderer->Release();
    EXPECT_EQ(graphics->ReleaseDevice(), kTaOk);
    EXPECT_EQ(graphics->GetDirect3D(), nullptr);
    graphics->Release();
}

TEST(TaGraphics, RestoreViewportSwapsTheLastTwoRectangles) {
    ITalosGraphics* graphics = CreateTaGraphics(kTaGraphicsDrawingDevice);
    auto window = OpenSmallWindow();
    ASSERT_EQ(graphics->CreateDevice(window.get(), nullptr), kTaOk);
    const TaViewport first{0, 0, 320, 240}, second{10, 20, 100, 50};
    ASSERT_EQ(graphics->SetViewport(&first), kTaOk);
    ASSERT_EQ(graphics->SetViewport(&second), kTaOk);
    TaViewport current;
    // The restore swaps the current and the previous rectangle instead of walking back through a
    // history: the first call returns to the 320 wide one, the second to the one at (10, 20).
    ASSERT_EQ(graphics->RestoreViewport(), kTaOk);
    graphics->GetViewport(&current);
    EXPECT_EQ(current.width, 320u);
    ASSERT_EQ(graphics->RestoreViewport(), kTaOk);
    graphics->GetViewport(&current);
    EXPECT_EQ(current.x, 10u);
    EXPECT_EQ(current.height, 50u);
    // The device must follow the root, or drawing would go on in the old rectangle.
    EXPECT_EQ(graphics->GetDevice()->GetViewport().y, 20);

    const TaViewport canvas{0, 0, 1280, 720};  // larger than the 640 x 480 back buffer
    EXPECT_EQ(graphics->SetViewport(&canvas), kTaOk);
    // A width of zero is enough for a refusal, although the height is valid.
    const TaViewport empty{0, 0, 0, 100};
    EXPECT_EQ(graphics->SetViewport(&empty), kTaFailed);
    graphics->ReleaseDevice();
    graphics->Release();
}

// Regression: the 1280 x 720 viewport was refused while a smaller back buffer was the target, so
// the renderer's canvas took the back buffer's size and the game's picture was cut.
TEST(TaGraphics, TheCanvasKeepsTheViewportSizeOnASmallerBackBuffer) {
    ITalosGraphics* graphics = CreateTaGraphics(kTaGraphicsDrawingDevice);
    auto window = OpenSmallWindow();
    ASSERT_EQ(graphics->CreateDevice(window.get(), nullptr), kTaOk);  // 640 x 480
    const TaViewport canvas{0, 0, 1280, 720};
    // Set before the renderer is made, because its canvas is expected to take this size and not
    // the back buffer's.
    ASSERT_EQ(graphics->SetViewport(&canvas), kTaOk);
    ITalosRenderer* renderer = nullptr;
    ASSERT_EQ(graphics->CreateRenderer(&renderer, nullptr), kTaOk);
    EXPECT_EQ(renderer->GetRenderTargetTexture()->GetWidth(), 1280u);
    EXPECT_EQ(renderer->GetRenderTargetTexture()->GetHeight(), 720u);
    renderer->Shutdown();
    renderer->Release();
    graphics->ReleaseDevice();
    graphics->Release();
}

}  // namespace
