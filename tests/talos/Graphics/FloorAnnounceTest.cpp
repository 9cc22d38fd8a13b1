/*
 * Gives a floor banner a context, builds and starts it, then checks the integers it publishes and
 * the states it passes through. Among the parameters, entries 4 to 8 hold the digits, 9 the zone
 * label's sprite and 10 the notice strip's. Some tests rebuild one banner in a loop, so values
 * left from the earlier floor would show up as failures. Time advances through Update alone, so
 * the timing needs no real clock.
 */
#include "talos/Graphics/FloorAnnounce.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Talos::Graphics;

namespace {

constexpr int kFirstRoute = 3;

class FloorAnnounceTest : public ::testing::Test {
protected:
    FloorBannerContext Floor(int dungeon, int floorIndex, int zone = 0) const {
        FloorBannerContext context;
        context.dungeonIndex = dungeon;
        context.firstRouteIndex = kFirstRoute;
        context.floorIndex = floorIndex;
        context.zoneId = zone;
        return context;
    }
    // Builds the banner for the dungeon and starts it on the floor.
    void StartOn(const FloorBannerContext& context) {
        banner.Build(context);
        banner.Start(context);
    }
    // Five entries, the ones digit first and -1 where no digit is drawn. Floor index 122 is shown
    // as floor 123 and reads 3, 2, 1, -1, -1.
    std::vector<std::int32_t> Digits() const {
        const auto& parameters = banner.GetParameters();
        return {parameters.begin() + 4, parameters.begin() + 9};
    }

    CFloorAnnounce banner{[](int) { return nullptr; }};
};

}  // namespace

TEST_F(FloorAnnounceTest, ShowsTheDigitsOfTheFloorNumber) {
    StartOn(Floor(kFirstRoute, 6));
    EXPECT_EQ(Digits(), (std::vector<std::int32_t>{7, -1, -1, -1, -1}));
    StartOn(Floor(kFirstRoute, 122));
    EXPECT_EQ(Digits(), (std::vector<std::int32_t>{3, 2, 1, -1, -1}));
    StartOn(Floor(kFirstRoute, 9));
    EXPECT_EQ(Digits(), (std::vector<std::int32_t>{0, 1, -1, -1, -1}));
}

TEST_F(FloorAnnounceTest, TheNoticeStripBelongsToTheFirstTwoRoutes) {
    const std::pair<int, int> notices[] = {{kFirstRoute, 98}, {kFirstRoute + 1, 99}, {kFirstRoute + 2, -1}};
    for (const auto& [dungeon, notice] : notices) {
        StartOn(Floor(dungeon, 0));
        EXPECT_EQ(banner.GetParameters()[10], notice) << dungeon;
    }
}

// A zone whose label lies past the sprite table used to be drawn from outside it.
TEST_F(FloorAnnounceTest, TheZoneLabelNeedsASpriteOfItsOwn) {
    // The sprite is the zone plus 14, so zone 105 gets 119, the last in the table, and 106 would
    // need 120, which FindBannerSprite does not have. Zone -1 must be refused by itself: the sum
    // gives 13, which is a sprite in the table.
    const std::pair<int, int> zones[] = {{0, 14}, {5, 19}, {105, 119}, {106, -1}, {-1, -1}};
    for (const auto& [zone, sprite] : zones) {
        StartOn(Floor(kFirstRoute, 0, zone));
        EXPECT_EQ(banner.GetParameters()[9], sprite) << zone;
    }
}

TEST_F(FloorAnnounceTest, IsNeverShownBeforeTheFirstRoute) {
    for (int dungeon : {0, kFirstRoute - 1}) {
        StartOn(Floor(dungeon, 0));
        EXPECT_EQ(banner.GetState(), CFloorAnnounce::kIdle) << dungeon;
    }
}

TEST_F(FloorAnnounceTest, RunsForItsFullLengthThenGoesIdle) {
    StartOn(Floor(kFirstRoute, 0));
    ASSERT_EQ(banner.GetState(), CFloorAnnounce::kRunning);
    // The emblem one second in: slid 300 to the left and turned 178 degrees back.
    banner.Update(1.0f);
    const SpriteLayer& emblem = banner.GetLayers()[0];
    EXPECT_NEAR(emblem.outputs[kTweenX], 1436 - 300, 1e-3);
    EXPECT_NEAR(emblem.outputs[kTweenAngle], 2, 1e-3);
    EXPECT_EQ(emblem.outputs[kTweenScaleX], 1);

    // Starts at one second because the Update above has already used it. The limit of 10 ends the
    // loop if the banner never finishes.
    float time = 1.0f;
    while (banner.GetState() == CFloorAnnounce::kRunning && time < 10) {
        banner.Update(1.0f / 60);
        time += 1.0f / 60;
    }
    // The end is noticed on a whole step, so the time may be off by one frame, plus a little for
    // the rounding of the summed floats.
    EXPECT_NEAR(time, 5.633f, 1.0f / 60 + 1e-3);
    EXPECT_EQ(banner.GetState(), CFloorAnnounce::kFinished);
    // The finished state lasts until the next Update, which turns it idle.
    banner.Update(1.0f / 60);
    EXPECT_EQ(banner.GetState(), CFloorAnnounce::kIdle);
}

TEST(FloorBannerSprites, TableAndPlayerSets) {
    EXPECT_EQ(FindBannerSprite(7)->source.left, 700);
    EXPECT_EQ(FindBannerSprite(13)->pivotX, 165);
    EXPECT_EQ(FindBannerSprite(15)->source.top, 114);
    EXPECT_EQ(FindBannerSprite(28)->source.left, 400);
    EXPECT_EQ(FindBannerSprite(42)->imageKind, 10);
    EXPECT_EQ(FindBannerSprite(99)->source.top, 160);
    EXPECT_EQ(FindBannerSprite(99)->imageKind, 8);
    EXPECT_EQ(FindBannerSprite(120), nullptr);
    EXPECT_EQ(FindBannerSprite(-1), nullptr);
    const std::pair<int, int> sets[] = {{18, 5}, {30, 6}, {40, 4}, {60, 3}, {0, 2}, {41, 2}};
    for (const auto& [player, set] : sets) {
        EXPECT_EQ(BannerSetOf(player), set) << player;
    }
}
