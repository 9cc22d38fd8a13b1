// The partner rules' texts and the route head's stars and stamp.
#include "ui/flow/RouteHeader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/MenuFixtures.h"
#include "ui/flow/RouteSprites.h"

namespace {

// The first three fields follow the argument order of FormatPartyLimit: maximum, mode, minimum.
struct PartyLimitCase {
    int maximum;
    int mode;
    int minimum;
    const char* text;
};

TEST(FormatPartyLimit, NamesEachRuleOfTheRoutes) {
    // The mode decides before the numbers: 3, 1, 2 reads 不可 although both limits are set. In mode
    // 0 a limit of 0 sets no bound, and a maximum of 30 reads like none, so 30 with a minimum of 2
    // gives 2人以上, while 4 with 2 gives 特殊.
    const PartyLimitCase cases[] = {
        {0, 0, 0, "制限なし"}, {3, 0, 0, "3人以下"}, {0, 0, 2, "2人以上"}, {30, 0, 2, "2人以上"},
        {4, 0, 2, "特殊"},     {0, 1, 0, "不可"},    {3, 1, 2, "不可"},    {3, 2, 0, "特殊"},
    };
    for (const PartyLimitCase& c : cases) {
        EXPECT_EQ(FormatPartyLimit(c.maximum, c.mode, c.minimum), c.text)
            << c.maximum << ", " << c.mode << ", " << c.minimum;
    }
}

int CountSource(FakeMenuScreen& screen, const Talos::Graphics::TaRect& source) {
    return static_cast<int>(
        std::count_if(screen.Quads().begin(), screen.Quads().end(), [&](const DrawnQuad& quad) {
            // Only the top left corner of the source is compared, so a quad cut to another size
            // still counts.
            return quad.texture == "skin" && quad.source.left == source.left && quad.source.top == source.top;
        }));
}

TEST(RouteHeader, ShowsTheDifficultyOverFiveStarsAndTheStampOnlyWhenCleared) {
    FakeMenuScreen screen;
    RouteHeader route{.name = "route", .difficulty = 3, .floorCount = 10};
    DrawRouteHeader(screen, route, 1);
    EXPECT_EQ(CountSource(screen, route_sprites::kEmptyStar), 5);
    EXPECT_EQ(CountSource(screen, route_sprites::kFullStar), 3);
    EXPECT_EQ(CountSource(screen, route_sprites::kClearedStamp), 0);

    // The recorded quads pile up over draws; without the clear, the three full stars drawn before
    // would be counted again.
    screen.Quads().clear();
    route.cleared = true;
    route.difficulty = 9;  // more than the stars there are
    DrawRouteHeader(screen, route, 1);
    EXPECT_EQ(CountSource(screen, route_sprites::kFullStar), 5);
    EXPECT_EQ(CountSource(screen, route_sprites::kClearedStamp), 1);
}

TEST(RouteHeader, DrawsNothingBeforeTheWindowSkinIsLoaded) {
    FakeMenuScreen screen;
    screen.skinLoaded = false;
    DrawRouteHeader(screen, RouteHeader{.name = "route"}, 1);
    EXPECT_TRUE(screen.Quads().empty());
}

}  // namespace
