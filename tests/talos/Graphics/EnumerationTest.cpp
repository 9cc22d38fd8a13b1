/*
 * Checks how display modes are gathered from a scripted graphics system and how device settings
 * are chosen from them. Enumerate fills the adapter list for a preferred size and returns 0 on
 * success, and the two choosing calls then write into settings owned by the caller. Enumerate
 * therefore has to run before a choice, and a choice with nothing to pick from leaves the settings
 * as they were.
 */
#include "talos/Graphics/Enumeration.h"

#include <gtest/gtest.h>

#include "ScriptedDrawingSystem.h"

using namespace Talos::Graphics;
using graphics_test::ScriptedAdapter;
using graphics_test::ScriptedDrawingSystem;
using platform::DisplayMode;
using platform::PixelFormat;

namespace {

constexpr PixelFormat kX888 = PixelFormat::Xrgb8888;

TEST(D3DEnumeration, ListsOnlyModesOfTheAcceptedSizesAndRatesSorted) {
    ScriptedDrawingSystem system;
    // Three modes pass the filter: 1920 x 1080 and both 800 x 600 modes with an accepted format,
    // at 60 and 75 Hz. They are listed out of order so that the sorting shows.
    system.adapters[0].modes = {{1920, 1080, 60, kX888},
                                {1280, 720, 59, kX888},
                                {1024, 768, 0, kX888},
                                {800, 600, 75, PixelFormat::Rgb565},
                                {640, 400, 60, kX888},
                                {800, 600, 60, kX888},
                                {800, 600, 72, PixelFormat::Argb8888}};
    D3DEnumeration enumeration;
    ASSERT_EQ(enumeration.Enumerate(nullptr, &system, 1280, 720), 0);
    EXPECT_TRUE(enumeration.enumerated);
    const std::vector<DisplayMode>& modes = enumeration.adapters.at(0)->displayModes;
    ASSERT_EQ(modes.size(), 3u);  // 59 Hz, 0 Hz, 640 x 400 and the Argb8888 mode are left out
    EXPECT_EQ(modes[0].width, 800);
    EXPECT_EQ(modes[0].format, kX888);  // Xrgb8888 sorts before Rgb565 by its value
    EXPECT_EQ(modes[1].format, PixelFormat::Rgb565);
    // Size ranks above format: this Xrgb8888 mode comes after the smaller Rgb565 one.
    EXPECT_EQ(modes[2].width, 1920);
    enumeration.Clear();
    EXPECT_TRUE(enumeration.adapters.empty());
}

TEST(D3DEnumeration, FullScreenTakesTheLargestModeReachingThePreferredSizeOrElseTheSmallest) {
    ScriptedDrawingSystem system;
    // Only 1600 x 900 and 1920 x 1080 reach 1280 x 720 in both directions; 1024 x 768 is high
    // enough but too narrow. The larger of the two wins.
    system.adapters[0].modes = {
        {1024, 768, 60, kX888}, {800, 600, 60, kX888}, {1920, 1080, 60, kX888}, {1600, 900, 60, kX888}};
    D3DEnumeration reaching;
    reaching.Enumerate(nullptr, &system, 1280, 720);
    DeviceSettings settings;
    reaching.ChooseFullscreenSettings(settings);
    EXPECT_FALSE(settings.setup.windowed);
    EXPECT_EQ(settings.setup.backBufferWidth, 1920);
    EXPECT_EQ(settings.setup.backBufferHeight, 1080);

    // No mode reaches 4000 x 3000: every mode scores the same and the first, the smallest, wins.
    D3DEnumeration beyond;
    beyond.Enumerate(nullptr, &system, 4000, 3000);
    // The settings still hold 1920 x 1080 from the first choice, so 800 x 600 shows that they were
    // overwritten.
    beyond.ChooseFullscreenSettings(settings);
    EXPECT_EQ(settings.setup.backBufferWidth, 800);
    EXPECT_EQ(settings.setup.backBufferHeight, 600);
}

TEST(D3DEnumeration, AWindowGetsThePreferredSizeEvenBeyondTheDesktop) {
    ScriptedDrawingSystem system;
    // The desktop and its only mode are both smaller than the window asked for, so a size clamped
    // to either would show up as 1024 x 768.
    system.screenWidth = 1024;
    system.screenHeight = 768;
    system.adapters[0].modes = {{1024, 768, 60, kX888}};
    D3DEnumeration enumeration;
    enumeration.Enumerate(nullptr, &system, 2560, 1440);
    DeviceSettings settings;
    enumeration.ChooseWindowedSettings(settings);
    EXPECT_TRUE(settings.setup.windowed);
    EXPECT_EQ(settings.setup.backBufferWidth, 2560);
    EXPECT_EQ(settings.setup.backBufferHeight, 1440);
    EXPECT_EQ(settings.setup.depthFormat, platform::DepthFormat::Depth24Stencil8);
    EXPECT_EQ(settings.setup.interval, platform::SwapInterval::Immediate);
}

TEST(D3DEnumeration, ChoicesKeepTheSettingsWhenNothingIsUsable) {
    ScriptedDrawingSystem system;
    // A system without adapters still enumerates successfully, unlike a null system, and just
    // leaves nothing to choose from.
    system.adapters.clear();
    D3DEnumeration enumeration;
    EXPECT_NE(enumeration.Enumerate(nullptr, nullptr, 1280, 720), 0);  // no graphics system
    ASSERT_EQ(enumeration.Enumerate(nullptr, &system, 1280, 720), 0);
    DeviceSettings settings;
    // 123 is a marker that neither choice would produce, so finding it afterwards proves that both
    // left the field alone.
    settings.setup.backBufferWidth = 123;
    enumeration.ChooseWindowedSettings(settings);
    enumeration.ChooseFullscreenSettings(settings);
    EXPECT_EQ(settings.setup.backBufferWidth, 123);
}

TEST(D3DEnumeration, AdaptersOfTheSameDescriptionAreNumbered) {
    ScriptedDrawingSystem system;
    // The descriptions differ only in case, which still counts as the same. Each keeps its own
    // spelling and gets its index as a suffix, the first one included.
    system.adapters = {ScriptedAdapter{"Mesa llvmpipe", {}, {}}, ScriptedAdapter{"MESA LLVMPIPE", {}, {}}};
    D3DEnumeration twins;
    twins.Enumerate(nullptr, &system, 1280, 720);
    EXPECT_EQ(twins.adapters[0]->uniqueDescription, "Mesa llvmpipe (#0)");
    EXPECT_EQ(twins.adapters[1]->uniqueDescription, "MESA LLVMPIPE (#1)");

    // Once the names differ, the suffix is gone. A fresh enumeration is used, so nothing carries
    // over from the numbered one.
    system.adapters[1].description = "Other";
    D3DEnumeration distinct;
    distinct.Enumerate(nullptr, &system, 1280, 720);
    EXPECT_EQ(distinct.adapters[0]->uniqueDescription, "Mesa llvmpipe");
}

}  // namespace
