/*
 * Checks that GameFonts loads its fonts from the catalogue entries its variant selects, fails when
 * one is missing, and can make its texture pages again after releasing them. Most tests use a
 * small made-up catalogue in which a font's size tells its entry number, with a fake texture maker
 * that counts uploads. The last test opens the real game archives instead and looks up the
 * characters of the item texts in each loaded font.
 */
#include "text/GameFonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "item/model/ItemTextTable.h"
#include "platform/Text.h"
#include "script/enums/ItemEnums.h"
#include "support/CatalogueFixtures.h"
#include "support/FontFixtures.h"
#include "support/GameArchives.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/FontLib/CharKey.h"

namespace {

// A font catalogue of `count` fonts, entry n a font of 10 + n pixels.
packer::ArchiveEntry FontCatalogue(int count) {
    std::vector<catalogue::Image> fonts;
    for (int n = 0; n < count; ++n) {
        // The size marks the entry: a loaded font of 13 pixels can only be entry 3.
        const auto size = static_cast<std::uint8_t>(10 + n);
        fonts.push_back({"font" + std::to_string(n), FontEntry(UniformFont(size, size, AsciiChars(), size))});
    }
    return {"font.cat", catalogue::BuildSingleCatalogue(fonts)};
}

class GameFontsTest : public ::testing::Test {
protected:
    std::vector<int> Sizes() const {
        std::vector<int> sizes;
        for (int i = 0; i < GameFonts::kCount; ++i) {
            sizes.push_back(fonts.Get()[i].GetSize());
        }
        return sizes;
    }

    FakeTextureMaker maker;
    RecordingSpriteSink sprites;
    GameFonts fonts;
};

TEST_F(GameFontsTest, TheVariantPicksEveryOtherEntryOfTheCatalogue) {
    ResourceSetFixture set({FontCatalogue(6)});
    ASSERT_TRUE(set.opened);
    ASSERT_TRUE(fonts.Load(1, &maker, &sprites));
    // Font i comes from entry 2 * i + variant, so variant 1 takes entries 1, 3 and 5. The second
    // load runs without a Release between and must replace all three.
    EXPECT_EQ(Sizes(), (std::vector<int>{11, 13, 15}));
    ASSERT_TRUE(fonts.Load(0, &maker, &sprites));
    EXPECT_EQ(Sizes(), (std::vector<int>{10, 12, 14}));
}

TEST_F(GameFontsTest, AMissingFontOrCatalogueFailsTheLoad) {
    {
        // Five fonts end at entry 4. Variant 1 finds entries 1 and 3, and the lack of the third
        // font alone must fail the load.
        ResourceSetFixture set({FontCatalogue(5)});
        EXPECT_FALSE(fonts.Load(1, &maker, &sprites));  // entry 5 is missing
    }
    ResourceSetFixture withoutFonts({packer::ArchiveEntry{"menu_title.cat", {0}}});
    EXPECT_FALSE(fonts.Load(0, &maker, &sprites));
}

TEST_F(GameFontsTest, ThePagesAreMadeAgainAfterADeviceReset) {
    ResourceSetFixture set({FontCatalogue(6)});
    ASSERT_TRUE(fonts.Load(0, &maker, &sprites));
    // Taken after the first load, so twice this number means the reload uploaded as many pages
    // again. The sizes checked afterwards show that the fonts keep their data while their pages
    // are gone.
    const int uploads = maker.Uploads();
    fonts.ReleasePages();
    ASSERT_TRUE(fonts.ReloadPages());
    EXPECT_EQ(maker.Uploads(), 2 * uploads);
    EXPECT_EQ(Sizes(), (std::vector<int>{10, 12, 14}));
}

// Regression: the fonts' character list left out the characters of the item tables, so 12 of the
// weapon and shield names had no glyph. Every name and reading of every item kind draws in every
// font of the build's catalogue.
TEST_F(GameFontsTest, EveryItemNameOfTheBuildHasItsGlyphs) {
    GameArchives archives;
    OPEN_GAME_ARCHIVES_OR_SKIP(archives);
    ASSERT_TRUE(fonts.Load(1, &maker, &sprites));
    // Collects the gaps instead of stopping at the first, and names a character once however many
    // texts or fonts lack it.
    std::set<std::string> missing;
    for (int category = 0; category < eItemCategory::MaxItem; ++category) {
        // The kinds of a category have no count of their own: the first kind without stages ends
        // the walk.
        for (int kind = 0; GetItemTextStageCount(category, kind) > 0; ++kind) {
            for (int stage = 0; stage < GetItemTextStageCount(category, kind); ++stage) {
                const ItemText* text = GetItemText(category, kind, stage);
                for (const std::string_view shown : {text->name, text->reading}) {
                    // The texts are Shift-JIS, where a character takes one or two bytes, so they
                    // are walked by character; at is the byte offset of c within shown.
                    Talos::FontLib::ForEachSjisChar(
                        shown, [&](const Talos::FontLib::SjisChar& c, std::size_t at) {
                            for (int font = 0; font < GameFonts::kCount; ++font) {
                                // The two spaces may lack a glyph without counting as missing.
                                if (c.key != Talos::FontLib::kSpaceKey &&
                                    c.key != Talos::FontLib::kFullWidthSpaceKey &&
                                    fonts.Get()[font].FindGlyph(c.key) == nullptr) {
                                    // Converted to UTF-8 so that the failure message can show the
                                    // character itself.
                                    missing.insert(platform::SjisToUtf8(shown.substr(at, c.length)));
                                }
                            }
                        });
                }
            }
        }
    }
    fonts.Release();
    archives.Close();
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
