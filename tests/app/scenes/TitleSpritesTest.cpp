#include <gtest/gtest.h>

#include "app/scenes/TitleImageSource.h"
#include "app/scenes/TitleSprites.h"

namespace {

using Talos::Graphics::AnimationImage;

// Where the image's left edge is and how opaque it is, for its own source size.
AnimationImage::Placement PlaceOf(const AnimationImage& image, const TitleSpriteEntry& entry) {
    return image.Place(entry.source.right - entry.source.left, entry.source.bottom - entry.source.top);
}

struct PoseAt {
    float seconds;  // since the group was shown
    int image;      // of group 0
    float left;
    float alpha;
};

// The menu's rows (at x 440) fade in over 0.2 s while sliding 48 pixels in, easing out; the
// second row starts 1/15 s after the first.
const PoseAt kMenuComesIn[] = {
    {0.0f, 0, 392, 0},
    {0.1f, 0, 428, 0.5f},
    {0.2f, 0, 440, 1},
    {1.0f, 0, 440, 1},
    {0.0f, 1, 392, 0},
    {0.1f, 1, 406.67f, 1.0f / 6},
    {0.2f, 1, 434.67f, 2.0f / 3},
    {1.0f, 1, 440, 1},
};

TEST(TitleSpritesTest, AShownGroupsPicturesFadeAndSlideIntoPlaceOneAfterTheOther) {
    for (const PoseAt& at : kMenuComesIn) {
        TitleSpriteGroups groups;
        groups.Show(0b0001);
        groups.Update(at.seconds);
        const AnimationImage& image = groups.Images(0).at(static_cast<std::size_t>(at.image));
        const AnimationImage::Placement place =
            PlaceOf(image, TitleSpriteTable(0).at(static_cast<std::size_t>(at.image)));
        SCOPED_TRACE(testing::Message() << at.seconds << " s, image " << at.image);
        EXPECT_NEAR(place.left, at.left, 0.01f);
        EXPECT_NEAR(place.alpha, at.alpha, 0.001f);
        EXPECT_FLOAT_EQ(place.right - place.left, 400);  // unscaled
    }
}

TEST(TitleSpritesTest, AGroupThatStaysShownGoesOnAndOneShownAgainComesInAgain) {
    TitleSpriteGroups groups;
    groups.Show(0b1001);
    groups.Update(1);
    groups.Show(0b0110);
    groups.Update(0.1f);  // only the shown groups advance
    groups.Show(0b1111);
    groups.Update(0);
    const auto alphaOf = [&groups](int group) {
        return PlaceOf(groups.Images(group).front(), TitleSpriteTable(group).front()).alpha;
    };
    EXPECT_FLOAT_EQ(alphaOf(1), 0.5f);  // stayed shown: goes on
    EXPECT_FLOAT_EQ(alphaOf(0), 0);     // shown again: from transparent
    EXPECT_FLOAT_EQ(alphaOf(3), 0);
    EXPECT_EQ(groups.Shown(), 0b1111u);
    groups.Show(0xFFFFFFF0u);
    EXPECT_EQ(groups.Shown(), 0u);  // there are four groups
}

TEST(TitleSpritesTest, TheTitlesImageSourceHasNoPictureForAKeyOutsideItsEntries) {
    std::array<Talos::Graphics::TextureCacheEntry*, 4> none{};
    TitleImageSource source(none);
    for (const std::int32_t key : {-1, 2, 4}) {
        EXPECT_EQ(source.TryGetFrame(key, 0), nullptr) << key;
    }
}

}  // namespace
