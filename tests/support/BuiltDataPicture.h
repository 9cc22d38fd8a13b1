#pragma once
// A picture test over the build's data set: the offscreen canvas with its renderer, the game
// directory (FESTA_GAME_DIR) as the base directory with its resource archives open, and a texture
// maker and a sprite drawer over the renderer. Skips without FESTA_GAME_DIR.

#include <memory>
#include <string>

#include "support/GameArchives.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"

class BuiltDataPicture : public graphics_test::OffscreenGraphics {
protected:
    void SetUp() override;
    // Closes the archives and leaves the base directory; a derived test releases its textures first.
    void TearDown() override;

    // The canvas saved as a PNG under the folder of the working folder, made when missing.
    void SavePicture(const std::string& folder, const std::string& name);

    GameArchives archives;
    std::unique_ptr<Talos::Graphics::TaRendererTextureMaker> maker;
    std::unique_ptr<Talos::Graphics::TaRendererSpriteSink> sink;
};
