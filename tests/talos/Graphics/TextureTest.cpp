/*
 * Exercises texture creation, saving, copying and reference counting on the offscreen renderer.
 * Pictures are built in code, made into textures or render targets, then drawn or read back, and
 * the pixels compared with values known beforehand. A texture handed out by a creating call is
 * released by the test, and a failed call leaves the out pointer as it was. Loading from a file or
 * stream falls back to a substitute image from the base directory, which is why some tests switch
 * that directory.
 */
#include <cstdlib>
#include <thread>

#include "GraphicsTestSupport.h"
#include "support/TempDirectory.h"
#include "talos/IO/MemoryStreamReader.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kMagenta = 0xFFFF00FFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

class TextureTest : public OffscreenGraphics {
protected:
    // The game directory, which holds "noImage.bmp".
    static std::filesystem::path GameDirectory() {
        // The fallback is a relative path, so without the variable the tests depend on the working
        // directory.
        const char* directory = std::getenv("FESTA_GAME_DIR");
        return directory != nullptr ? directory : "build/default/game";
    }
};

TEST_F(TextureTest, AnImageKeepsItsOwnSizeAndItsSourceRectangleShowsItWhole) {
    // 300 x 200 green with a red last column and a blue last row.
    platform::Image image = SolidImage(300, 200, kGreen);
    for (int y = 0; y < 200; ++y) {
        image.argb[y * 300 + 299] = 0xFFFF0000u;
    }
    // Written after the red column, so the shared corner (299, 199) is blue.
    for (int x = 0; x < 300; ++x) {
        image.argb[199 * 300 + x] = 0xFF0000FFu;
    }
    ITalosTexture* texture = TextureOf(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 300u);
    EXPECT_EQ(texture->GetHeight(), 200u);
    EXPECT_EQ(texture->GetName(), std::string());  // made from memory
    BeginFrame(0xFF808080u);
    const TaRect whole{0, 0, 300, 200};
    Sprites().DrawTexture(texture, &whole, &whole);
    EndFrame();
    const Pixels canvas = Canvas();
    // Both sides of the edge are checked: column 298 green, 299 red and 300 already background
    // show that nothing is padded, cut or scaled.
    EXPECT_EQ(canvas.At(298, 0), kGreen);
    EXPECT_EQ(canvas.At(299, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(0, 199), 0xFF0000FFu);
    EXPECT_EQ(canvas.At(300, 0), 0xFF808080u);
    EXPECT_EQ(canvas.At(0, 200), 0xFF808080u);
    texture->Release();
}

TEST_F(TextureTest, AFileOrStreamThatCannotBeDecodedShowsTheSubstituteImage) {
    ScopedBaseDirectory base(GameDirectory());
    ITalosTexture* missing = nullptr;
    // Success despite the missing file: the substitute is loaded, but the texture keeps the name
    // that was asked for.
    ASSERT_EQ(Textures().CreateTextureFromFile(&missing, "no such file.png"), kTaOk);
    EXPECT_STREQ(missing->GetName(), "no such file.png");
    EXPECT_EQ(missing->GetWidth(), 64u);
    const Pixels checker = ReadPixels(missing);
    // Eight-pixel cells, the top-left one black.
    EXPECT_EQ(checker.At(0, 0), kBlack);
    EXPECT_EQ(checker.At(8, 0), kMagenta);
    EXPECT_EQ(checker.At(8, 8), kBlack);

    const char garbage[] = "not an image at all";
    Talos::IO::TaMemoryStreamReader stream(garbage, sizeof garbage);
    ITalosTexture* fromStream = nullptr;
    ASSERT_EQ(Textures().CreateTextureFromStream(&fromStream, &stream), kTaOk);
    EXPECT_EQ(ReadPixels(fromStream).At(8, 0), kMagenta);
    missing->Release();
    fromStream->Release();
}

TEST_F(TextureTest, FailuresHandOutNothing) {
    TempDirectory empty;
    ScopedBaseDirectory base(empty.Path());  // no substitute image here
    // A made-up address that is not dereferenced. Had a failing call written null or anything
    // else, the comparisons below would show it.
    auto* const untouched = reinterpret_cast<ITalosTexture*>(0x1);
    ITalosTexture* texture = untouched;
    const char garbage[] = "not an image";
    EXPECT_EQ(Textures().CreateTextureFromMemory(&texture, garbage, sizeof garbage), kTaFailed);
    EXPECT_EQ(Textures().CreateTextureFromFile(&texture, "missing.png"), kTaFailed);
    Talos::IO::TaMemoryStreamReader stream(garbage, sizeof garbage);
    EXPECT_EQ(Textures().CreateTextureFromStream(&texture, &stream), kTaFailed);
    EXPECT_EQ(texture, untouched);
    // Null arguments are told apart from data that fails to load: the first give
    // kTaInvalidArgument, the second kTaFailed. A width of 0 counts as a failure, not as a bad
    // argument.
    EXPECT_EQ(Textures().CreateTextureFromMemory(nullptr, garbage, sizeof garbage), kTaInvalidArgument);
    EXPECT_EQ(Textures().CreateTextureFromMemory(&texture, nullptr, 4), kTaInvalidArgument);
    EXPECT_EQ(Textures().CreateTextureFromStream(&texture, nullptr), kTaInvalidArgument);
    EXPECT_EQ(Textures().CreateRenderTarget(nullptr, 4, 4, platform::PixelFormat::Xrgb8888),
              kTaInvalidArgument);
    EXPECT_EQ(Textures().CreateRenderTarget(&texture, 0, 4, platform::PixelFormat::Xrgb8888), kTaFailed);
    EXPECT_EQ(texture, untouched);
}

TEST_F(TextureTest, ARenderTargetOfAnyFormatIsXrgbAndDrawsIntoTheCanvas) {
    ITalosTexture* target = nullptr;
    ASSERT_EQ(Textures().CreateRenderTarget(&target, 64, 64, platform::PixelFormat::Argb8888), kTaOk);
    EXPECT_EQ(target->GetData()->GetKind(), kTaRenderTargetTextureData);
    EXPECT_EQ(target->GetData()->GetDXTexture().GetFormat(), platform::PixelFormat::Xrgb8888);
    EXPECT_EQ(target->GetData()->GetDXTexture().GetPool(), TaTexturePool::Default);

    ASSERT_EQ(renderer_->SetRenderTarget(target), kTaOk);
    renderer_->Clear(kTaClearColor, kGreen, 1.0f, 0);
    // The canvas must be the target again before the texture is drawn into it; otherwise the
    // texture would be source and target at once.
    ASSERT_EQ(renderer_->SetRenderTarget(renderer_->GetRenderTargetTexture()), kTaOk);
    BeginFrame(kBlack);
    const TaRect place{100, 100, 164, 132};
    const TaRect source{0, 0, 64, 32};
    Sprites().DrawTexture(target, &place, &source);
    EndFrame();
    const Pixels canvas = Canvas();
    EXPECT_EQ(canvas.At(100, 100), kGreen);
    EXPECT_EQ(canvas.At(163, 131), kGreen);
    EXPECT_EQ(canvas.At(164, 131), kBlack);
    target->Release();
}

TEST_F(TextureTest, TheCanvasSavesAsPngAndJpeg) {
    TempDirectory directory;
    BeginFrame(kBlack);
    const float red[4] = {1, 0, 0, 1};
    const TaRect left{0, 0, 640, 720};
    Sprites().FillRect(red, &left);
    EndFrame();
    ITalosTexture* canvas = renderer_->GetRenderTargetTexture();
    const std::string png = (directory.Path() / "shot.png").string();
    const std::string jpeg = (directory.Path() / "shot.jpg").string();
    ASSERT_EQ(Textures().SaveTextureToFile(canvas, png.c_str(), TaImageFileFormat::Png), kTaOk);
    ASSERT_EQ(Textures().SaveTextureToFile(canvas, jpeg.c_str(), TaImageFileFormat::Jpeg), kTaOk);
    // The two refused calls name the same file as the good save. It is decoded below, so they must
    // not have emptied it.
    EXPECT_EQ(Textures().SaveTextureToFile(nullptr, png.c_str(), TaImageFileFormat::Png), kTaInvalidArgument);
    EXPECT_EQ(Textures().SaveTextureToFile(canvas, png.c_str(), static_cast<TaImageFileFormat>(2)),
              kTaFailed);

    for (const char* name : {"shot.png", "shot.jpg"}) {
        const std::string bytes = directory.Read(name);
        const std::optional<platform::Image> saved = platform::DecodeImage(bytes.data(), bytes.size());
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(saved->width, 1280);
        EXPECT_EQ(saved->height, 720);
        // JPEG is lossy, so a tolerance of 8 replaces equality. Columns 100 and 1000 lie far from
        // the edge at 640, where compression can blur the two colours.
        EXPECT_PRED3(Near, saved->argb[100 * 1280 + 100], 0xFFFF0000u, 8) << name;
        EXPECT_PRED3(Near, saved->argb[100 * 1280 + 1000], kBlack, 8) << name;
    }
}

TEST_F(TextureTest, ReferencesFollowTheHoldersAndTheRendererCountsItsObjects) {
    const std::uint32_t rendererCount = renderer_->GetRefCount();
    ITalosTexture* texture = TextureOf(SolidImage(2, 2, kGreen));
    EXPECT_EQ(texture->GetRefCount(), 1u);
    ITalosTextureData* data = texture->GetData();
    EXPECT_EQ(data->GetRefCount(), 1u);  // the texture's
    EXPECT_GT(renderer_->GetRefCount(), rendererCount);

    // Releasing the old data before taking the new would free it here, as the texture holds the
    // only reference.
    EXPECT_EQ(texture->SetData(data), kTaOk);  // the same data again keeps it alive
    EXPECT_EQ(data->GetRefCount(), 1u);
    // Drops the last reference, so data must not be used after this; the texture itself lives on
    // with width 0 and no name.
    EXPECT_EQ(texture->SetData(nullptr), kTaOk);
    EXPECT_EQ(texture->GetWidth(), 0u);
    EXPECT_EQ(texture->GetName(), nullptr);
    texture->Release();
    // Equal only if the objects made here gave back their counts on the renderer.
    EXPECT_EQ(renderer_->GetRefCount(), rendererCount);
}

TEST_F(TextureTest, LockedPixelsGoBackOnUnlockAndCopiesPassThroughTheRetainedImage) {
    ITalosTexture* source = nullptr;
    ITalosTexture* destination = nullptr;
    ASSERT_EQ(Textures().CreateRenderTarget(&source, 8, 8, platform::PixelFormat::Xrgb8888), kTaOk);
    ASSERT_EQ(Textures().CreateRenderTarget(&destination, 8, 8, platform::PixelFormat::Xrgb8888), kTaOk);
    TaDXTexture& device = source->GetData()->GetDXTexture();
    void* bits = nullptr;
    std::uint32_t pitch = 0;
    ASSERT_TRUE(device.Lock(&bits, &pitch, 0, false));
    // The pitch is in bytes, 8 pixels * 4, while the index below counts pixels: row 1, column 1 is
    // 1 * 8 + 1 = 9.
    EXPECT_EQ(pitch, 32u);
    EXPECT_FALSE(device.Lock(&bits, &pitch, 0, false));  // already locked
    // While locked, a second lock and a clear are both refused, and bits must still point to the
    // first lock's memory for the write that follows.
    EXPECT_FALSE(device.ClearToZero());
    static_cast<std::uint32_t*>(bits)[9] = kMagenta;  // (1, 1)
    ASSERT_TRUE(device.Unlock(0));
    EXPECT_EQ(ReadPixels(source).At(1, 1), kMagenta);

    ASSERT_EQ(Textures().CopyRenderTarget(destination, source), kTaOk);
    EXPECT_EQ(ReadPixels(destination).At(1, 1), kMagenta);
    ASSERT_TRUE(device.ClearToZero());
    // The cleared pixels read back as opaque black, since the format has no alpha.
    EXPECT_EQ(ReadPixels(source).At(1, 1), kBlack);
    source->Release();
    destination->Release();
}

TEST_F(TextureTest, AnotherThreadMakesAndDropsTexturesWhileFramesAreDrawn) {
    const std::vector<std::uint8_t> bytes = PngBytes(SolidImage(16, 16, kGreen));
    // A plain int is enough: only the loader changes it, and it is read after the join, which
    // orders the two threads.
    int made = 0;
    std::thread loader([&] {
        for (int i = 0; i < 20; ++i) {
            ITalosTexture* texture = nullptr;
            if (Textures().CreateTextureFromMemory(&texture, bytes.data(),
                                                   static_cast<std::uint32_t>(bytes.size())) == kTaOk) {
                made += ReadPixels(texture).At(3, 3) == kGreen ? 1 : 0;
                texture->Release();
            }
        }
    });
    const float white[4] = {1, 1, 1, 1};
    for (int frame = 0; frame < 20; ++frame) {
        BeginFrame(kBlack);
        const TaRect rect{0, 0, 100, 100};
        Sprites().FillRect(white, &rect);
        EndFrame();
        EXPECT_EQ(renderer_->Present(nullptr, nullptr), kTaOk);
    }
    loader.join();
    EXPECT_EQ(made, 20);
    // The loader's work on its own textures must not have disturbed what this thread drew into the
    // canvas.
    EXPECT_EQ(Canvas().At(50, 50), 0xFFFFFFFFu);
}

}  // namespace
