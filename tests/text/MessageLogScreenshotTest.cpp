// The message log drawn for real: the built game data's fonts and icon sheet through the engine's
// renderer on the offscreen canvas, saved as a screenshot. FESTA_SCREENSHOT_DIR keeps the picture
// (message_log.png) in that folder; without it the picture goes to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "persist/GameSetting.h"
#include "support/GameArchives.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/TextureCache.h"
#include "text/LogDisplay.h"
#include "text/LogWindow.h"
#include "text/RichTextMarkup.h"

using namespace graphics_test;
using Talos::FileArchiver::MakeMemberCode;
using Talos::FontLib::CBmpFont;

namespace {

constexpr std::uint32_t kBackground = 0xFF1C2430u;
constexpr int kOutlined = 1;  // FontTexType

// The message log's screen: its fonts and icon sheet from the game directory, and its messages.
class MessageLogScreenshotTest : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        sink = std::make_unique<TaRendererSpriteSink>(Sprites());
        LoadFonts();
        menus = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "menu_dungeon.cat"), false);
        iconSheet = menus->Acquire(8);
        ASSERT_NE(iconSheet, nullptr);
        ASSERT_TRUE(log.Init(fonts, settings));
        log.SetDrawContext(sink.get(), iconSheet);
        display = std::make_unique<LogDisplay>(log.GetOnScreen(), settings);
        log.AttachDisplay(display.get());
    }

    void TearDown() override {
        display.reset();
        log.GetOnScreen().Release();
        log.GetBacklog().Release();
        if (menus != nullptr) {
            menus->Release(8);
        }
        menus.reset();
        for (CBmpFont& font : fonts) {
            font.Release();
        }
        archives.Close();
        OffscreenGraphics::TearDown();
    }

    void LoadFonts() {
        std::unique_ptr<Talos::FileArchiver::TaArchiveManager> catalogue =
            Talos::FileArchiver::OpenNestedArchive(MakeMemberCode(3, "font.cat"),
                                                   Talos::FileArchiver::kGameArchiveKey);
        ASSERT_NE(catalogue, nullptr);
        for (int i = 0; i < 3; ++i) {
            const Talos::FileArchiver::TaEntryBytes entry(*catalogue,
                                                          static_cast<std::uint32_t>(kOutlined + 2 * i));
            fonts[i].SetRenderer(maker.get(), sink.get());
            ASSERT_TRUE(fonts[i].Load(entry.Data(), entry.Size())) << "font " << i;
        }
    }

    // Adds the messages and lets the log come to rest.
    void AddMessages(const std::vector<std::string>& messages) {
        for (const std::string& message : messages) {
            log.AddMessage(message);
            for (int frame = 0; frame < 30; ++frame) {
                display->Update(1 / 60.0f);
            }
        }
    }

    // Draws the log into the canvas and saves it; returns the canvas.
    Pixels Screenshot(const std::string& name) {
        BeginFrame(kBackground);
        display->Draw();
        EndFrame();
        const char* keep = std::getenv("FESTA_SCREENSHOT_DIR");
        const std::filesystem::path folder = keep != nullptr ? std::filesystem::path(keep) : temp.Path();
        SaveCanvas((folder / name).string());
        return Canvas();
    }

    // How many pixels of the band of the canvas differ from the background.
    static int InkIn(const Pixels& canvas, int left, int top, int right, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                ink += Near(canvas.At(x, y), kBackground, 24) ? 0 : 1;
            }
        }
        return ink;
    }

    // Whether some pixel of the band is near the colour.
    static bool HasColour(const Pixels& canvas, int top, int bottom, std::uint32_t argb) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (Near(canvas.At(x, y), argb, 12)) {
                    return true;
                }
            }
        }
        return false;
    }

    GameArchives archives;
    TempDirectory temp;
    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TaRendererSpriteSink> sink;
    CBmpFont fonts[3];
    std::unique_ptr<TextureCache> menus;
    TextureCacheEntry* iconSheet = nullptr;
    GameSetting settings;
    LogWindow log;
    std::unique_ptr<LogDisplay> display;
};

TEST_F(MessageLogScreenshotTest, MarkedUpJapaneseLinesDrawWithColoursRubyIconsAndMovedBreaks) {
    const std::string player = "<リリカ>";  // a name a player gave, escaped below
    AddMessages({
        "スライムは合計<color = 255, 130, 140>12</color>のダメージを受けた",
        "<icon = 12>" + EscapeMarkup(player) + "は羨望の炎に包まれた！",
        "<color = 120, 200, 255><ruby = かんじ>漢字</ruby></color>の<ruby=よ>読</ruby>みを<icon = 3>覚えた。",
        // Twenty characters fill the row: the 。 stays beyond the limit rather than begin a row.
        "ダンジョンの奥で古い宝箱を見つけて開けた。",
        // The 「 would end the row within one glyph of the limit: it begins the next one.
        "<color=255,220,120>店主</color>が声をかけてきた。品物は全部で12こ「いらっしゃいませ」",
        "リリカはレベル<color=255,255,0>5</color>に上がった！",
    });
    EXPECT_EQ(display->GetShown(), 7);
    const Pixels canvas = Screenshot("message_log.png");

    // Seven rows of 29 pixels at the bottom of the 14 slots from y = 140, the newest lowest.
    const int lowest = 140 + 29 * 13;
    for (int row = 0; row < 7; ++row) {
        const int top = lowest - 29 * row;
        EXPECT_GT(InkIn(canvas, 23, top, 23 + 500, top + 29), 200) << "row " << row;
    }
    EXPECT_EQ(InkIn(canvas, 23, 140, 523, lowest - 29 * 7 + 1), 0);  // the empty slots above
    // The damage number, the yellow level and the ruby above 漢字.
    EXPECT_TRUE(HasColour(canvas, lowest - 29 * 6, lowest - 29 * 5, 0xFFFF828Cu));
    EXPECT_TRUE(HasColour(canvas, lowest, lowest + 29, 0xFFFFFF00u));
    EXPECT_GT(InkIn(canvas, 23, lowest - 29 * 4 - 12, 23 + 60, lowest - 29 * 4), 20);
    // The escaped name shows its '<'; the 。 of the full row lies beyond the 500-pixel limit.
    EXPECT_EQ(log.GetOnScreen().GetLine(5)->blocks[1].text.substr(0, 1), "<");
    EXPECT_GT(InkIn(canvas, 23 + 500, lowest - 29 * 3, 23 + 525, lowest - 29 * 2), 5);
}

}  // namespace
