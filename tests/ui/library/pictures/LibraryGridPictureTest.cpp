// The character library's grid drawn for real: the built portrait sheet and window skin through the
// engine's renderer on the offscreen canvas. The picture goes to "ui-pictures/library_grid.png" in
// the working folder.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "script/enums/DungeonEnums.h"
#include "support/BuiltDataPicture.h"
#include "support/MenuFixtures.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/TextureCache.h"
#include "ui/library/CharacterLibrary.h"

using namespace graphics_test;
using Talos::FileArchiver::MakeMemberCode;
using Talos::Graphics::TextureCache;
using Talos::Graphics::TextureCacheEntry;

namespace {

constexpr std::uint32_t kBackground = 0xFF1C2430u;
constexpr int kSkinEntry = 0;
constexpr int kPortraitEntry = 7;

// A menu screen that draws with the renderer and the built window skin and portraits.
class RendererMenuScreen : public FakeMenuScreen {
public:
    RendererMenuScreen(Talos::Graphics::ISpriteSink& sprites, const TextureCacheEntry& skinEntry,
                       const TextureCacheEntry& portraitEntry)
        : sprites_(sprites), skin_(skinEntry), portraits_(portraitEntry) {}
    Talos::Graphics::ISpriteSink& GetSprites() override { return sprites_; }
    Talos::Graphics::TextureRef TryGetImage(int slot) const override {
        if (slot == kWindowSkinSlot) {
            return skin_.TryGetTexture(0);
        }
        return slot == library_portraits::kPortraitSlot ? portraits_.TryGetTexture(0) : nullptr;
    }

private:
    Talos::Graphics::ISpriteSink& sprites_;
    const TextureCacheEntry& skin_;
    const TextureCacheEntry& portraits_;
};

// Everyone met but the last two; the first with every record complete.
class MetAllButTwo : public ILibraryProgress {
public:
    std::optional<LibraryActorEntry> FindActorEntry(int type) const override {
        if (type == kLibraryOrder[44] || type == kLibraryOrder[45]) {
            return std::nullopt;
        }
        return type == kLibraryOrder[0] ? LibraryActorEntry{99, 100, 3000} : LibraryActorEntry{10, 100, 0};
    }
    int GetActorEntryCount() const override { return 44; }
    bool HasGlobalFlag(int flag) const override { return flag == eGF::route_05_clear; }
    std::uint64_t GetTotalPlaySeconds() const override { return 0; }
};

class LibraryGridPicture : public BuiltDataPicture {
protected:
    void SetUp() override {
        BuiltDataPicture::SetUp();
        if (IsSkipped()) {
            return;
        }
        menus = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "menu_dungeon.cat"), false);
        skin = menus->Acquire(kSkinEntry);
        portraits = menus->Acquire(kPortraitEntry);
        ASSERT_TRUE(skin != nullptr && portraits != nullptr);
    }
    void TearDown() override {
        if (menus != nullptr) {
            menus->Release(kSkinEntry);
            menus->Release(kPortraitEntry);
        }
        menus.reset();
        BuiltDataPicture::TearDown();
    }

    std::unique_ptr<TextureCache> menus;
    TextureCacheEntry* skin = nullptr;
    TextureCacheEntry* portraits = nullptr;
};

// The 46 characters in twelve columns: coloured portraits with their plates and numbers, the first
// with three stars, the last two unmet as silhouettes.
TEST_F(LibraryGridPicture, ShowsPortraitsPlatesStarsAndSilhouettes) {
    ASSERT_NE(portraits->TryGetTexture(0), nullptr);
    EXPECT_EQ(portraits->TryGetTexture(0)->GetWidth(), 1024u);
    CharacterLibrary library;
    library.GetList().Build(kLibraryOrder, MetAllButTwo());
    ASSERT_EQ(library.GetList().GetRowCount(), 46);
    std::array<library_portraits::GridCell, 46> positions;
    for (int i = 0; i < 46; ++i) {
        positions[i] = {i % 13, i / 13};
    }
    RendererMenuScreen screen(*sink, *skin, *portraits);
    BeginFrame(kBackground);
    library.DrawPortraitWithNumber(screen, positions, 40, 1, true);
    EndFrame();
    SavePicture("ui-pictures", "library_grid.png");

    const Pixels picture = Canvas();
    // A met character's head is in colour; an unmet one's is black.
    EXPECT_FALSE(Near(picture.At(55 + 45, 40 + 20), 0xFF000000u, 60));
    EXPECT_TRUE(Near(picture.At(55 + 90 * (45 % 13) + 45, 40 + 100 * (45 / 13) + 20), 0xFF000000u, 12));
    // The plate under the first portrait.
    EXPECT_FALSE(Near(picture.At(55 + 12 + 60, 40 + 70 + 11), kBackground, 8));
}

}  // namespace
