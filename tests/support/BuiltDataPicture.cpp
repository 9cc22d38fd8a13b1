/*
 * Opens the game archives on top of the offscreen canvas, builds the texture maker and sprite sink
 * over its renderer, and saves the canvas on request.
 */
#include "support/BuiltDataPicture.h"

#include <filesystem>

void BuiltDataPicture::SetUp() {
    OffscreenGraphics::SetUp();
    OPEN_GAME_ARCHIVES_OR_SKIP(archives);
    maker = std::make_unique<Talos::Graphics::TaRendererTextureMaker>(
        *static_cast<Talos::Graphics::TaRenderer*>(renderer_));
    sink = std::make_unique<Talos::Graphics::TaRendererSpriteSink>(Sprites());
}

void BuiltDataPicture::TearDown() {
    // Both work over the base fixture's renderer, so they go before it does. After a skipped SetUp
    // they are still null, and resetting them does nothing.
    sink.reset();
    maker.reset();
    archives.Close();
    OffscreenGraphics::TearDown();
}

void BuiltDataPicture::SavePicture(const std::string& folder, const std::string& name) {
    const std::filesystem::path path = std::filesystem::absolute(folder);
    std::filesystem::create_directories(path);
    EXPECT_EQ(
        Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), (path / name).string().c_str(),
                                     graphics_test::TaImageFileFormat::Png),
        graphics_test::kTaOk);
}
