/*
 * Loads fonts from small catalogues built in memory, where a font's pixel size tells which entry
 * it came from. The tests compare the loaded sizes to see which entries a variant picked, and
 * count texture uploads to see pages being made again.
 */
#include "app/text/GameFonts.h"

#include <gtest/gtest.h>

#include "support/CatalogueFixtures.h"
#include "support/FontFixtures.h"

namespace {

// A font catalogue of `count` fonts, entry n a font of 10 + n pixels.
packer::ArchiveEntry FontCatalogue(int count) {
    std::vector<catalogue::Image> fonts;
    for (int n = 0; n < count; ++n) {
        // Six fonts have sizes 10 to 15, so size 13 can only be entry 3.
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
    // Declared after the maker and sink whose addresses Load receives, so it is destroyed before
    // them.
    GameFonts fonts;
};

TEST_F(GameFontsTest, TheVariantPicksEveryOtherEntryOfTheCatalogue) {
    ResourceSetFixture set({FontCatalogue(6)});
    ASSERT_TRUE(set.opened);
    // Variant 1 takes entries 1, 3 and 5; loading variant 0 afterwards replaces them with 0, 2 and
    // 4.
    ASSERT_TRUE(fonts.Load(1, &maker, &sprites));
    EXPECT_EQ(Sizes(), (std::vector<int>{11, 13, 15}));
    ASSERT_TRUE(fonts.Load(0, &maker, &sprites));
    EXPECT_EQ(Sizes(), (std::vector<int>{10, 12, 14}));
}

TEST_F(GameFontsTest, AMissingFontOrCatalogueFailsTheLoad) {
    {
        // Five fonts end at entry 4. The block closes this set before the next one opens.
        ResourceSetFixture set({FontCatalogue(5)});
        EXPECT_FALSE(fonts.Load(1, &maker, &sprites));  // entry 5 is missing
    }
    ResourceSetFixture withoutFonts({packer::ArchiveEntry{"menu_title.cat", {0}}});
    EXPECT_FALSE(fonts.Load(0, &maker, &sprites));
}

TEST_F(GameFontsTest, ThePagesAreMadeAgainAfterADeviceReset) {
    ResourceSetFixture set({FontCatalogue(6)});
    ASSERT_TRUE(fonts.Load(0, &maker, &sprites));
    const int uploads = maker.Uploads();
    fonts.ReleasePages();
    ASSERT_TRUE(fonts.ReloadPages());
    // The reload uploads as much as the first load did, doubling the count.
    EXPECT_EQ(maker.Uploads(), 2 * uploads);
    EXPECT_EQ(Sizes(), (std::vector<int>{10, 12, 14}));
}

}  // namespace
