// The story scene's text views drawn for real: the built window skin and fonts through the
// engine's renderer on the offscreen canvas. The pictures go to "story-pictures/" in the working
// folder.
#include <gtest/gtest.h>

#include <memory>

#include "rules/story/AdvBacklogView.h"
#include "rules/story/AdvEndConfirm.h"
#include "rules/story/AdvMessageWindow.h"
#include "rules/story/AdvSettingsOverlay.h"
#include "support/BuiltDataPicture.h"
#include "support/FakeConfigServices.h"
#include "support/MenuFixtures.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/TextureCache.h"
#include "text/GameFonts.h"

using namespace graphics_test;
using Talos::FileArchiver::MakeMemberCode;
using Talos::Graphics::TextureCache;
using Talos::Graphics::TextureCacheEntry;

namespace {

constexpr int kOutlined = 1;
constexpr std::uint32_t kBackground = 0xFF3A5A78u;

// A menu screen that draws with the renderer, the built window skin and the game's fonts.
class RendererMenuScreen : public FakeMenuScreen {
public:
    RendererMenuScreen(Talos::Graphics::ISpriteSink& sprites, const TextureCacheEntry& skin,
                       const Talos::FontLib::CBmpFont* fonts)
        : sprites_(sprites), skin_(skin), fonts_(fonts) {}
    Talos::Graphics::ISpriteSink& GetSprites() override { return sprites_; }
    Talos::Graphics::TextureRef TryGetImage(int slot) const override {
        return slot == kWindowSkinSlot ? skin_.TryGetTexture(0) : nullptr;
    }
    const Talos::FontLib::CBmpFont* GetFont(int index) const override { return &fonts_[index]; }

private:
    Talos::Graphics::ISpriteSink& sprites_;
    const TextureCacheEntry& skin_;
    const Talos::FontLib::CBmpFont* fonts_;
};

class StoryViewsPicture : public BuiltDataPicture {
protected:
    void SetUp() override {
        BuiltDataPicture::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(fonts.Load(kOutlined, maker.get(), sink.get())) << fonts.GetError();
        menus = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "menu_dungeon.cat"), false);
        skinEntry = menus->Acquire(0);
        ASSERT_NE(skinEntry, nullptr);
        screen = std::make_unique<RendererMenuScreen>(*sink, *skinEntry, fonts.Get());
        ASSERT_TRUE(text.Init(fonts.Get()));
        text.spriteDrawer = sink.get();
        text.AddSpeech("今日もいい天気ですね。", "ヴェンドラ", -1);
        text.AddSpeech("そうだね、散歩にでも行こうか。", "オンブリーヌ", -1);
    }
    void TearDown() override {
        text.Release();
        screen.reset();
        if (menus != nullptr) {
            menus->Release(0);
        }
        menus.reset();
        fonts.Release();
        BuiltDataPicture::TearDown();
    }

    // Draws the views into a frame and saves it.
    template <class DrawViews>
    Pixels Picture(const char* name, DrawViews draw) {
        BeginFrame(kBackground);
        draw();
        EndFrame();
        SavePicture("story-pictures", name);
        return Canvas();
    }

    GameFonts fonts;
    std::unique_ptr<TextureCache> menus;
    TextureCacheEntry* skinEntry = nullptr;
    std::unique_ptr<RendererMenuScreen> screen;
    RichTextBuffer text;
};

TEST_F(StoryViewsPicture, TheMessageWindowShowsTheSpeakerTheLineTheGaugeAndTheHelpRow) {
    AdvMessageWindow window(*screen);
    window.SetText(&text);
    window.currentLine = 0;
    window.textSpeed = 2;
    window.Open();
    window.Update(0.2f);
    window.RevealLine();
    window.flags &= ~AdvMessageWindow::kGaugeHidden;
    window.Update(0.3f);
    const Pixels picture = Picture("message_window.png", [&] { window.Draw(false); });
    EXPECT_FALSE(Near(picture.At(640, 630), kBackground, 8));  // the band
    EXPECT_FALSE(Near(picture.At(40, 550), kBackground, 8));   // the name plate
    EXPECT_TRUE(Near(picture.At(640, 300), kBackground, 2));
}

TEST_F(StoryViewsPicture, TheBacklogDimsTheScreenAndListsTheLines) {
    AdvBacklogView view(*screen);
    view.SetText(&text);
    view.Show(0);
    view.Update(0.2f);
    const Pixels picture = Picture("backlog.png", [&] { view.Draw(); });
    EXPECT_TRUE(Near(picture.At(640, 360), 0xFF1D2D3Cu, 6));    // the background at half brightness
    EXPECT_FALSE(Near(picture.At(1230, 360), 0xFF1D2D3Cu, 6));  // the scroll thumb
}

TEST_F(StoryViewsPicture, TheSettingsPanelAndTheEndQuestion) {
    TempDirectory folder;
    FakeConfigServices services(folder);
    AdvSettingsOverlay panel(*screen);
    panel.SetServices(&services);
    panel.Show();
    panel.Update(0.2f);
    panel.row = 2;
    const Pixels settings = Picture("settings.png", [&] { panel.Draw(); });
    EXPECT_FALSE(Near(settings.At(600, 150), kBackground, 8));

    AdvEndConfirm confirm(*screen);
    confirm.shown = 1;
    const Pixels question = Picture("end_confirm.png", [&] { confirm.Draw(); });
    EXPECT_FALSE(Near(question.At(400, 350), kBackground, 8));
    EXPECT_TRUE(Near(question.At(200, 350), kBackground, 2));
}

}  // namespace
