#include "dungeon/DungeonEffect.h"

#include <gtest/gtest.h>

#include "dungeon/DungeonStatistics.h"
#include "support/CatalogueFixtures.h"
#include "support/FakeDrawing.h"
#include "talos/Graphics/TextureCache.h"

namespace {

// Effect 2's catalogue with two variants; the other effects' catalogues are missing.
class DungeonEffectTest : public ::testing::Test {
protected:
    std::string PictureShown() const {
        return effect.GetPictures() != nullptr ? NameOf(effect.GetPictures()->TryGetTexture(0)) : "";
    }

    ResourceSetFixture set{{{DungeonEffectCatalogue(2), FakeGroupedCatalogue({{"fog 0"}, {"fog 1"}})}}};
    FakeTextureMaker maker;
    DungeonStatistics record;
    CDungeonEffect effect{maker, record};
};

}  // namespace

TEST_F(DungeonEffectTest, AVariantPlaysItsSheetLoopingAndTheRecordKeepsBothPlusOne) {
    ASSERT_TRUE(set.opened);
    ASSERT_TRUE(effect.Play(2));
    ASSERT_TRUE(effect.SetVariant(1));
    EXPECT_EQ(record.dungeon_effect, 3);
    EXPECT_EQ(record.effect_variant, 2);
    EXPECT_EQ(PictureShown(), "fog 1");

    // It fades in and keeps stepping through its cells long after.
    EXPECT_EQ(effect.GetLayer().Alpha(), 0);
    for (int frame = 0; frame < 600; ++frame) {
        effect.Update(1.0f / 60);
    }
    EXPECT_GT(effect.GetLayer().Alpha(), 0.5f);
    const auto cellAt = [this] { return effect.GetLayer().frames.Current()->currentCell; };
    const int before = cellAt();
    effect.Update(0.5f);
    EXPECT_NE(cellAt(), before) << "the sheet loops";

    // Another variant replaces it; stopping forgets both.
    ASSERT_TRUE(effect.SetVariant(0));
    EXPECT_EQ(PictureShown(), "fog 0");
    EXPECT_EQ(record.effect_variant, 1);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.GetPictures(), nullptr);
    EXPECT_EQ(record.dungeon_effect, 0);
    EXPECT_EQ(record.effect_variant, 0);
}

// An effect or variant that does not exist shows nothing and leaves no effect in the record, so that
// a resumed floor does not look for it again.
TEST_F(DungeonEffectTest, AnEffectOrVariantThatDoesNotExistStopsEverything) {
    ASSERT_TRUE(set.opened);
    struct Case {
        int effect;
        int variant;
    };
    for (const Case& c : {Case{-1, 0}, Case{6, 0}, Case{2, 2}, Case{2, -1}, Case{4, 0}}) {
        ASSERT_TRUE(effect.Play(2) && effect.SetVariant(0));
        if (effect.Play(c.effect)) {
            EXPECT_FALSE(effect.SetVariant(c.variant)) << c.effect << " " << c.variant;
        }
        EXPECT_FALSE(effect.IsPlaying()) << c.effect << " " << c.variant;
        EXPECT_EQ(record.dungeon_effect, 0) << c.effect << " " << c.variant;
        EXPECT_EQ(record.effect_variant, 0) << c.effect << " " << c.variant;
    }
    EXPECT_FALSE(effect.SetVariant(0)) << "no effect was played";
}
