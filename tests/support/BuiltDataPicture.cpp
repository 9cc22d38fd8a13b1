#include "support/BuiltDataPicture.h"

#include <cstdlib>
#include <filesystem>

#include "talos/FileArchiver/ResourceArchives.h"

void BuiltDataPicture::SetUp() {
    OffscreenGraphics::SetUp();
    const char* gameDir = std::getenv("FESTA_GAME_DIR");
    if (gameDir == nullptr) {
        GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
    }
    base = std::make_unique<ScopedBaseDirectory>(gameDir);
    ASSERT_TRUE(Talos::FileArchiver::OpenResourceArchives());
    maker = std::make_unique<Talos::Graphics::TaRendererTextureMaker>(
        *static_cast<Talos::Graphics::TaRenderer*>(renderer_));
    sink = std::make_unique<Talos::Graphics::TaRendererSpriteSink>(Sprites());
}

void BuiltDataPicture::TearDown() {
    sink.reset();
    maker.reset();
    Talos::FileArchiver::CloseResourceArchives();
    base.reset();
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
