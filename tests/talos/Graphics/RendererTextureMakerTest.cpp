/*
 * Takes images from encoded bytes to textures in two steps: Decode, which may run on any thread,
 * and Upload, which belongs to the drawing thread. One test does this by hand and draws the result
 * through the sprite sink; the other leaves it to the image manager and its worker pool.
 */
#include "talos/Graphics/RendererTextureMaker.h"

#include <cstdlib>
#include <thread>

#include "GraphicsTestSupport.h"
#include "support/GameArchives.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RendererSpriteSink.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGrey = 0xFF808080u;

class RendererTextureMakerTest : public OffscreenGraphics {
protected:
    TaRenderer& Renderer() { return *static_cast<TaRenderer*>(renderer_); }
};

TEST_F(RendererTextureMakerTest, DecodedImagesUploadAtTheirOwnSizeAndDrawThroughTheSink) {
    TaRendererTextureMaker maker(Renderer());
    TaRendererSpriteSink sink(Sprites());
    // The sides differ and neither is a power of two, so swapped or rounded sizes would show.
    const std::vector<std::uint8_t> png = PngBytes(SolidImage(3, 5, kRed));
    std::unique_ptr<IDecodedImage> decoded;
    // Decoding runs on another thread; only the upload needs the drawing thread.
    std::thread([&] { decoded = maker.Decode(png.data(), static_cast<std::uint32_t>(png.size())); }).join();
    ASSERT_NE(decoded, nullptr);
    const TextureRef texture = maker.Upload(*decoded);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 3u);
    EXPECT_EQ(texture->GetHeight(), 5u);

    BeginFrame(kGrey);
    sink.ResetStates();
    sink.SetColor({1, 1, 1, 1});
    // The right and bottom edges are exclusive: 10 to 13 covers columns 10, 11 and 12, so column
    // 13 keeps the grey.
    sink.DrawTexture(*texture, {10, 10, 13, 15}, {0, 0, 3, 5});
    EndFrame();
    const Pixels canvas = Canvas();
    EXPECT_EQ(canvas.At(10, 10), kRed);
    EXPECT_EQ(canvas.At(12, 14), kRed);
    EXPECT_EQ(canvas.At(13, 10), kGrey);

    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_EQ(maker.Decode(junk, sizeof junk), nullptr);
}

// The image manager over the built game data: the worker pool decodes a cut-in's frames and the
// drawing thread uploads them when it first asks.
TEST_F(RendererTextureMakerTest, CutInFramesOfTheGameDataLoadOnTheWorkerPool) {
    GameArchives archives;
    OPEN_GAME_ARCHIVES_OR_SKIP(archives);
    {
        // The block ends the manager, then the pool, then the maker, in reverse order of
        // declaration, all before the archives are closed below.
        TaRendererTextureMaker maker(Renderer());
        Talos::Worker::WorkerThreadPool pool;
        ImageResourceManager manager(maker, pool);
        ASSERT_TRUE(manager.OpenArchives());
        ImageResource* cutIn = manager.Request(1 << 16 | 3);
        // The count and the textures are asked for only once decoding is done.
        pool.WaitUntilIdle();
        EXPECT_EQ(cutIn->GetCount(), 2u);
        // Index 1 is the last of the two frames; index 2 gives null.
        const TextureRef frame = cutIn->TryGetTexture(1);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetWidth(), 1024u);
        EXPECT_EQ(cutIn->TryGetTexture(2), nullptr);
    }
    archives.Close();
}

}  // namespace
