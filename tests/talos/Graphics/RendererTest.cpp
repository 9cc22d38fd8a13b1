/*
 * Drives the renderer on an offscreen device through presenting, losing and resetting the device,
 * recorded states, filters, argument checks and shutdown. The presenting tests paint the canvas
 * white and look for its edges against black in the back buffer. The tests of a lost device change
 * the window behind the renderer's back, see its calls refused, and reset it before going on.
 * Objects registered with the renderer write each call they get to a shared log, from which the
 * order is read.
 */
#include <algorithm>
#include <string>

#include "GraphicsTestSupport.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The rectangle of the back buffer that keeps the canvas at 16:9, bars above and below or left
// and right, as the game's frame presents it.
TaRect Letterbox(float width, float height) {
    // The height a 16:9 picture takes at the full width. At 1280 x 1024 it is 720, which leaves
    // (1024 - 720) / 2 = 152 above and below. At 1280 x 600 it is again 720, more than there is,
    // so the height decides instead: the picture is 1066.67 wide, with 106.67 left over on either
    // side.
    const float fitted = width * 720.0f / 1280.0f;
    if (height >= fitted) {
        const float top = (height - fitted) * 0.5f;
        return TaRect{0, top, width, height - top};
    }
    const float left = (width - height * 1280.0f / 720.0f) * 0.5f;
    return TaRect{left, 0, width - left, height};
}

// Logs the calls the renderer makes on a graphics object.
class RecordingObject final : public TaGraphicsObject {
public:
    RecordingObject(TaRenderer* renderer, std::vector<std::string>& log, std::string name)
        : TaGraphicsObject(renderer), log_(log), name_(std::move(name)) {}
    void ReleaseResources() override { log_.push_back("release " + name_); }
    void OnDeviceLost() override { log_.push_back("lost " + name_); }
    void OnDeviceReset() override { log_.push_back("reset " + name_); }

private:
    // A reference to the test's own vector, which has to be declared before the objects so that it
    // outlives them.
    std::vector<std::string>& log_;
    std::string name_;
};

class RendererTest : public OffscreenGraphics {
protected:
    // An unchecked downcast, which holds only while the fixture's renderer is a TaRenderer; the
    // graphics objects' constructor takes that class and not the interface.
    TaRenderer* Concrete() { return static_cast<TaRenderer*>(renderer_); }

    // Black pixels left in the back buffer are then ones the canvas did not reach. The assertions
    // return from this helper only, so the calling test runs on after a failure here.
    void PresentWhiteCanvas(const TaRect* destination) {
        ASSERT_EQ(renderer_->Clear(kTaClearColor, kWhite, 1.0f, 0), kTaOk);
        ASSERT_EQ(renderer_->Present(nullptr, destination), kTaOk);
    }
};

// Both bounds are inclusive. With bars of 106.67 the picture spans 106.67 to 1173.33, and a pixel
// counts as covered when its centre does: 107 (centre 107.5) is the first column and 1172 the
// last, while 106 (centre 106.5) stays black.
struct LetterboxCase {
    std::uint32_t width, height;
    int insideFirst, insideLast;  // the first and last row (bars above and below) or column covered
    bool rows;
};

TEST_F(RendererTest, PresentScalesTheCanvasIntoTheLetterboxOfEachBackBufferSize) {
    const LetterboxCase cases[] = {
        {1920, 1080, 0, 1079, true},    // 16:9 needs no bars
        {1280, 1024, 152, 871, true},   // bars of 152 above and below
        {1440, 900, 45, 854, true},     // bars of 45
        {1280, 600, 107, 1172, false},  // bars of 106.67 left and right
    };
    for (const LetterboxCase& size : cases) {
        const DeviceParams params = WindowedParams(size.width, size.height);
        // The back buffer takes the new size here; the canvas is cleared and presented afresh for
        // each case after it.
        ASSERT_EQ(renderer_->ResetDevice(&params), kTaOk);
        const TaRect letterbox = Letterbox(static_cast<float>(size.width), static_cast<float>(size.height));
        PresentWhiteCanvas(&letterbox);
        const Pixels back = BackBuffer();
        ASSERT_EQ(back.width, static_cast<int>(size.width));
        // Reads along the axis that has the bars, through the middle of the other one: down the
        // centre column for rows, across the centre row for columns.
        const auto at = [&](int along) {
            return size.rows ? back.At(static_cast<int>(size.width) / 2, along)
                             : back.At(along, static_cast<int>(size.height) / 2);
        };
        const int extent = static_cast<int>(size.rows ? size.height : size.width);
        EXPECT_EQ(at(size.insideFirst), kWhite) << size.width << "x" << size.height;
        EXPECT_EQ(at(size.insideLast), kWhite) << size.width << "x" << size.height;
        // At 1920 x 1080 the picture begins at 0 and ends at extent - 1, so there is no bar to
        // look at and both checks are skipped; reading on would leave the buffer.
        if (size.insideFirst > 0) {
            EXPECT_EQ(at(size.insideFirst - 1), kBlack) << size.width << "x" << size.height;
            EXPECT_EQ(at(0), kBlack);
        }
        if (size.insideLast < extent - 1) {
            EXPECT_EQ(at(size.insideLast + 1), kBlack) << size.width << "x" << size.height;
            EXPECT_EQ(at(extent - 1), kBlack);
        }
    }
}

TEST_F(RendererTest, PresentWithoutADestinationCopiesTheCanvasUnscaledToTheTopLeft) {
    // Larger than the canvas both ways, so that a scaled or centred copy would show: the last
    // white pixel has to be (1279, 719), with black right after it.
    const DeviceParams params = WindowedParams(1600, 900);
    ASSERT_EQ(renderer_->ResetDevice(&params), kTaOk);
    PresentWhiteCanvas(nullptr);
    const Pixels back = BackBuffer();
    EXPECT_EQ(back.At(0, 0), kWhite);
    EXPECT_EQ(back.At(1279, 719), kWhite);
    EXPECT_EQ(back.At(1280, 0), kBlack);
    EXPECT_EQ(back.At(0, 720), kBlack);
}

TEST_F(RendererTest, AResizedWindowLosesTheDeviceUntilTheResetBringsEveryObjectBack) {
    std::vector<std::string> log;
    RecordingObject first(Concrete(), log, "first");
    RecordingObject second(Concrete(), log, "second");
    ITalosTexture* target = nullptr;
    ASSERT_EQ(Textures().CreateRenderTarget(&target, 64, 32, platform::PixelFormat::Argb8888), kTaOk);
    ITalosTexture* canvas = renderer_->GetRenderTargetTexture();

    // Not lost: a reset without parameters is refused and touches nothing.
    EXPECT_EQ(renderer_->ResetDevice(nullptr), kTaFailed);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(renderer_->GetRenderTargetTexture(), canvas);

    // Only the window changes size; the renderer is not told. The Present that follows fails, and
    // from then on the device counts as lost and scenes are refused until the reset.
    ASSERT_TRUE(window_->EnterWindowed(0, 0, 1000, 600));
    EXPECT_EQ(renderer_->Present(nullptr, nullptr), kTaFailed);
    EXPECT_TRUE(renderer_->IsDeviceLost());
    EXPECT_EQ(renderer_->BeginScene(), kTaFailed);
    RecordingObject during(Concrete(), log, "during");  // made while the device is lost

    ASSERT_EQ(renderer_->ResetDevice(nullptr), kTaOk);  // the device asks for the reset itself
    EXPECT_FALSE(renderer_->IsDeviceLost());
    // Three objects with two calls each: the three "lost" entries come first, then the three
    // "reset" ones. No object is reset before all have been told of the loss, and no "release"
    // appears among them.
    ASSERT_EQ(log.size(), 6u);
    std::vector<std::string> lostOrder, resetOrder;
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(log[i].rfind("lost ", 0), 0u) << log[i];
        ASSERT_EQ(log[i + 3].rfind("reset ", 0), 0u) << log[i + 3];
        // Cuts off "lost " (5 characters) and "reset " (6), leaving the bare names to compare.
        lostOrder.push_back(log[i].substr(5));
        resetOrder.push_back(log[i + 3].substr(6));
    }
    EXPECT_EQ(lostOrder, resetOrder);  // both walks go in registry order
    EXPECT_NE(std::find(lostOrder.begin(), lostOrder.end(), "during"), lostOrder.end());

    // A new canvas of the viewport's size; render targets keep their size and start empty.
    EXPECT_EQ(renderer_->GetRenderTargetTexture()->GetWidth(), kCanvasWidth);
    EXPECT_EQ(target->GetWidth(), 64u);
    // The target was asked for as Argb8888 but reports a format without alpha, and its empty
    // pixels read as opaque black.
    EXPECT_EQ(target->GetData()->GetDXTexture().GetFormat(), platform::PixelFormat::Xrgb8888);
    EXPECT_EQ(ReadPixels(target).At(10, 10), kBlack);
    EXPECT_EQ(renderer_->BeginScene(), kTaOk);
    EXPECT_EQ(renderer_->EndScene(), kTaOk);
    target->Release();
}

TEST_F(RendererTest, EnteringFullScreenLosesTheDevice) {
    ASSERT_EQ(renderer_->Present(nullptr, nullptr), kTaOk);
    ASSERT_TRUE(window_->EnterFullscreen(1280, 720));
    // The new size equals the canvas's, yet the switch of mode alone makes the device ask for a
    // reset, before any Present has failed.
    EXPECT_EQ(Device().TestStatus(), platform::DeviceStatus::NeedsReset);
    EXPECT_EQ(renderer_->Present(nullptr, nullptr), kTaFailed);
    DeviceParams params = WindowedParams(1280, 720);
    params.fullScreen = true;
    ASSERT_EQ(renderer_->ResetDevice(&params), kTaOk);
    EXPECT_TRUE(renderer_->GetDeviceParams().fullScreen);
    EXPECT_EQ(renderer_->Present(nullptr, nullptr), kTaOk);
}

TEST_F(RendererTest, RecordedStatesComeBackInReverseUnlessTheSceneEnds) {
    bool on = false;
    // A value outside the switches is refused for setting and reading alike, as is a null place
    // for the answer.
    EXPECT_EQ(renderer_->SetState(static_cast<RenderSwitch>(4), true), kTaInvalidArgument);
    EXPECT_EQ(renderer_->GetState(static_cast<RenderSwitch>(4), &on), kTaInvalidArgument);
    EXPECT_EQ(renderer_->GetState(RenderSwitch::Lighting, nullptr), kTaInvalidArgument);

    ASSERT_EQ(renderer_->GetState(RenderSwitch::Lighting, &on), kTaOk);
    ASSERT_TRUE(on);  // the device's default
    renderer_->BeginStateRecord();
    renderer_->SetState(RenderSwitch::Lighting, false);
    // Set twice on purpose. If each set records the value it replaces, the entries are true, then
    // false; undone from the last to the first they end at true, whereas the other order would
    // leave lighting off.
    renderer_->SetState(RenderSwitch::Lighting, false);
    renderer_->RestoreRecordedStates();
    renderer_->GetState(RenderSwitch::Lighting, &on);
    EXPECT_TRUE(on);

    renderer_->BeginStateRecord();
    renderer_->SetState(RenderSwitch::Wireframe, true);
    renderer_->BeginScene();
    renderer_->EndScene();  // drops the entries without restoring them
    renderer_->RestoreRecordedStates();
    renderer_->GetState(RenderSwitch::Wireframe, &on);
    // Wireframe stays on: the scene's end emptied the record, so the restore had nothing to undo.
    EXPECT_TRUE(on);
}

TEST_F(RendererTest, FiltersReadBackOnlyWhenBothAgree) {
    EXPECT_EQ(renderer_->GetFilter(3), kTaFilterLinear);  // set on every stage by the set-up
    // Set on the device directly, because SetFilter takes one filter for the stage. Point and
    // Linear disagree, so no single filter describes the stage and the renderer answers
    // kTaFilterNone.
    Device().SetSamplerFilters(
        1, {platform::TextureFilter::Point, platform::TextureFilter::Linear, platform::TextureFilter::None});
    EXPECT_EQ(renderer_->GetFilter(1), kTaFilterNone);
    EXPECT_EQ(renderer_->SetFilter(1, kTaFilterPoint), kTaOk);
    EXPECT_EQ(renderer_->GetFilter(1), kTaFilterPoint);
    EXPECT_EQ(renderer_->SetFilter(8, kTaFilterPoint), kTaFailed);
}

TEST_F(RendererTest, TargetsAndTexturesAreCheckedForTheirKind) {
    ITalosTexture* image = TextureOf(SolidImage(2, 2, kWhite));
    // A render target can't be null and can't be an ordinary image, whereas a texture stage
    // accepts null, which unbinds it.
    EXPECT_EQ(renderer_->SetRenderTarget(nullptr), kTaInvalidArgument);
    EXPECT_EQ(renderer_->SetRenderTarget(image), kTaInvalidArgument);
    EXPECT_EQ(renderer_->SetTexture(0, image), kTaOk);
    EXPECT_EQ(renderer_->SetTexture(0, nullptr), kTaOk);
    EXPECT_EQ(renderer_->SetTexture(9, image), kTaFailed);
    EXPECT_EQ(renderer_->DrawLines(nullptr, 1, kWhite), kTaInvalidArgument);
    image->Release();
}

TEST_F(RendererTest, ShutdownReleasesItsMembersButReportsATextureStillHeld) {
    ITalosTexture* held = TextureOf(SolidImage(2, 2, kWhite));
    const std::uint32_t before = renderer_->GetRefCount();
    EXPECT_GT(before, 1u);  // the canvas, the debug font and the texture hold it
    // The held texture still has its reference to the renderer, hence the failure; the members are
    // gone all the same, as the null getters show. Once the texture is released the count falls to
    // the test's own reference, and a second Shutdown succeeds.
    EXPECT_EQ(renderer_->Shutdown(), kTaFailed);
    EXPECT_EQ(renderer_->GetSpriteDraw(), nullptr);
    EXPECT_EQ(renderer_->GetTextureManager(), nullptr);
    EXPECT_EQ(renderer_->GetRenderTargetTexture(), nullptr);
    held->Release();
    EXPECT_EQ(renderer_->GetRefCount(), 1u);
    EXPECT_EQ(renderer_->Shutdown(), kTaOk);
}

}  // namespace
