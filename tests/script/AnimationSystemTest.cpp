/*
 * Drives an AnimationSystem through Lua chunks and checks the clips, images and actions those
 * chunks leave behind. The fixture initialises a system for each test, runs a chunk in it, and
 * results are then read either from Lua globals or from the C++ clip objects. Playback has
 * separate steps: play in a script queues actions on a clip, PlayClip starts it and UpdateClips
 * moves time forward. The last test works on the game archives instead and opens them itself.
 */
#include "script/AnimationSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "script/ScriptManager.h"
#include "support/GameArchives.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/SpriteDraw.h"

using Talos::Graphics::AnimationImage;

namespace {

// Kept outside the fixture because the archive test has no fixture. A global that was never
// assigned reads as nil too, so true covers both an unset name and one set to nil.
bool IsNil(AnimationSystem& system, const char* global) {
    lua_State* L = system.GetScripts()->GetState();
    lua_getglobal(L, global);
    const bool nil = lua_isnil(L, -1);
    lua_pop(L, 1);
    return nil;
}

// A system whose clips come from the chunks a test runs (no package is open).
class AnimationSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(system.Init()); }

    // Runs the chunk; the value of global `result` afterwards as a number (nil: -1).
    double Run(const std::string& chunk) {
        // A failing chunk marks the test as failed but does not stop it, so `result` is still read
        // and may then stem from an earlier chunk.
        EXPECT_TRUE(system.RunAnimationChunk(chunk));
        lua_State* L = system.GetScripts()->GetState();
        lua_getglobal(L, "result");
        // lua_tonumber gives 0 for a value it cannot convert; -1 stands for nil.
        const double value = lua_isnil(L, -1) ? -1 : lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    }
    // Hides the free function of the same name inside the tests, hence the leading :: to reach it.
    bool IsNil(const char* global) { return ::IsNil(system, global); }
    // Here n counts from 0, whereas AnimSys.get_image counts from 1. The clip must already hold
    // the image, since the index is not checked.
    const AnimationImage& Image(int clip, int n) { return *system.GetClip(clip)->images[n]; }

    AnimationSystem system;
};

}  // namespace

TEST_F(AnimationSystemTest, ClipsAreFoundOnlyByTheirIndex) {
    // Valid indexes run from 0 to 5: -1 and 6 lie just outside at either end, and 'x' is not a
    // number at all.
    Run("a = AnimSys.get_clip(-1); b = AnimSys.get_clip(6); c = AnimSys.get_clip(0); d = AnimSys.get_clip(5)"
        " e = AnimSys.get_clip('x')");
    EXPECT_TRUE(IsNil("a"));
    EXPECT_TRUE(IsNil("b"));
    EXPECT_TRUE(IsNil("e"));
    EXPECT_FALSE(IsNil("c"));
    EXPECT_FALSE(IsNil("d"));
}

TEST_F(AnimationSystemTest, ImagesTakeTheirFieldsFromTheScript) {
    Run(R"(
        function registerAnimationClip()
            local clip = AnimSys.get_clip(2)
            local image = AnimSys.add_image(clip, eRsrcFile.Cutin, 70000)
            AnimSys.image_set_alpha(image, 255)
            AnimSys.image_set_rotation(image, 180)
            AnimSys.image_set_priority(image, eDrawPriority.GameObj)
            AnimSys.image_set_flip(image, true, false)
            AnimSys.image_add_pose(image, 0, Target.PosX, Ipolate.Linear, 10, 0, 30, 0)
            AnimSys.image_add_sprite(image, 30, 0, 256, 0, 64, 0, 3)
            result = AnimSys.get_num_images(clip)
            missing = AnimSys.get_image(clip, 2)
            none = AnimSys.get_image(clip, 0)
            first = AnimSys.get_image(clip, 1)
        end)");
    // The images checked below exist, so the function was called; its global is gone afterwards.
    EXPECT_TRUE(IsNil("registerAnimationClip"));
    ASSERT_EQ(system.GetClip(2)->images.size(), 1U);
    const AnimationImage& image = Image(2, 0);
    // 70000 is 65536 + 4464 and Cutin is 1, so the key equals one step of 65536 for the file plus
    // the low 16 bits of the number.
    EXPECT_EQ(image.GetKey(), 65536 + 4464);
    // Scripts use other units than the image: alpha 255 becomes 1, and 180 degrees becomes pi
    // radians.
    EXPECT_FLOAT_EQ(image.GetAlpha(), 1);
    EXPECT_NEAR(image.GetRotation(), 3.14159f, 1e-5);
    EXPECT_EQ(image.GetPriority(), 11);
    EXPECT_EQ(image.GetFlags(), AnimationImage::kMirrorX);  // a rate and a cell width of 0 add nothing
    // With a single image, position 1 is found while 0 and 2 both give nil.
    EXPECT_TRUE(IsNil("missing"));
    EXPECT_TRUE(IsNil("none"));
    EXPECT_FALSE(IsNil("first"));
}

// A reference that names no clip or image of the system used to be taken as one.
TEST_F(AnimationSystemTest, ForeignReferencesAreIgnored) {
    Run(R"(
        local clip = AnimSys.get_clip(0)
        local image = AnimSys.add_image(clip, 0, 1)
        AnimSys.add_image(image, 0, 2)          -- an image where a clip belongs
        AnimSys.image_set_location(clip, 5, 5)  -- a clip where an image belongs
        AnimSys.play(12)
        AnimSys.clear_clip(nil)
        result = AnimSys.get_num_images({})
    )");
    // One image means the add_image call that was handed an image added nothing. The ignored calls
    // raise no Lua error either, or Run would have recorded a failed chunk.
    EXPECT_EQ(system.GetClip(0)->images.size(), 1U);
    EXPECT_TRUE(system.GetClip(0)->actions.empty());
}

TEST_F(AnimationSystemTest, PlayingAClipRunsItsActionsAndStopsWhenItsImagesRest) {
    Run(R"(
        local clip = AnimSys.get_clip(1)
        for n = 1, 3 do
            local image = AnimSys.add_image(clip, 0, n)
            AnimSys.image_add_pose(image, 30, Target.PosX, Ipolate.Linear, 100, 0, 30, 0)
        end
        local still = AnimSys.add_image(AnimSys.get_clip(4), 0, 9)
        AnimSys.play(clip)
        AnimSys.play(clip)
        AnimSys.play(AnimSys.get_clip(4))
    )");
    // Two play calls on a clip of three images queue 2 * 3 = 6 actions, and the clip stays
    // inactive until PlayClip.
    EXPECT_EQ(system.GetClip(1)->actions.size(), 6U);
    EXPECT_FALSE(system.IsClipActive(1));
    system.PlayClip(1);
    system.PlayClip(4);
    // Past the last index 5, so this must pass without effect.
    system.PlayClip(99);
    EXPECT_TRUE(system.IsClipActive(1));
    system.UpdateClips(0.5f);
    EXPECT_TRUE(system.IsClipActive(1));
    EXPECT_TRUE((Image(1, 0).GetFlags() & AnimationImage::kPlaying) != 0);
    // The image of clip 4 has no tracks: once its action has run the clip stops.
    EXPECT_FALSE(system.IsClipActive(4));
    // The updates add up to 1.1. A linear track with these settings is halfway at 0.5, as the next
    // test shows, so it ends at 1.0 and the images are at rest by now.
    system.UpdateClips(0.6f);
    EXPECT_FALSE(system.IsClipActive(1));
    // The flag is read after one further update, so the test does not demand that it drop in the
    // same update that brings the images to rest.
    system.UpdateClips(0.1f);
    EXPECT_FALSE(system.GetClip(1)->playing);
}

TEST_F(AnimationSystemTest, ImagesOfTheObjectPriorityAreUpdatedButNeverDrawn) {
    Run(R"(
        local clip = AnimSys.get_clip(3)
        for _, priority in ipairs({ eDrawPriority.ScreenEffect, eDrawPriority.GameObj }) do
            local image = AnimSys.add_image(clip, 0, 1)
            AnimSys.image_set_priority(image, priority)
            AnimSys.image_add_pose(image, 30, Target.PosX, Ipolate.Linear, 100, 0, 30, 0)
        end
        AnimSys.play(clip)
    )");
    system.PlayClip(3);
    system.UpdateClips(0.5f);
    // Index 1 is the image with the GameObj priority. It still moves: half of the way to 100 after
    // 0.5.
    EXPECT_NEAR(Image(3, 1).GetPose().Output(Talos::Graphics::eAnimTarget::PosX), 50, 1e-3);
    Talos::Graphics::TaRenderQueue queue;
    auto sprites = std::make_unique<Talos::Graphics::TaSpriteDraw>(nullptr);
    system.DrawClips(queue, *sprites);
    // Both images were updated, but the ScreenEffect one alone reaches the queue.
    EXPECT_EQ(queue.Size(), 1U);
}

TEST_F(AnimationSystemTest, AFailingChunkIsReportedAndTheStateCarriesOn) {
    EXPECT_FALSE(system.RunAnimationChunk("error('broken clip')"));
    // This chunk itself runs cleanly; the error comes when registerAnimationClip is called
    // afterwards, and that must count as a failure as well.
    EXPECT_FALSE(system.RunAnimationChunk("function registerAnimationClip() error('late') end"));
    EXPECT_EQ(Run("result = 7"), 7);
}

TEST(AnimationSystemData, TheDataSetBuildsSixClipsOfVisibleImages) {
    GameArchives archives;
    OPEN_GAME_ARCHIVES_OR_SKIP(archives);
    {
        // The inner scope destroys the system before the archives are closed.
        AnimationSystem system;
        ASSERT_TRUE(system.Init());
        EXPECT_TRUE(system.LoadDefinitions());
        for (int index = 0; index < AnimationSystem::kClipCount; ++index) {
            const AnimationClip& clip = *system.GetClip(index);
            // Clip 0 has 3 images and each following clip one more, up to 8 in clip 5.
            EXPECT_EQ(clip.images.size(), static_cast<std::size_t>(3 + index)) << index;
            for (const auto& image : clip.images) {
                // Held at full size and opacity by Immediate tracks of 1.
                int held = 0;
                for (const Talos::Graphics::PoseTrack& track : image->GetPose().Tracks()) {
                    // The condition counts as 1 for a matching track and 0 for any other, so the
                    // sum is the number of matching tracks.
                    held += track.interpolation == 0 && track.value == 1 && track.target >= 3 &&
                            track.target <= 5;
                }
                EXPECT_EQ(held, 3) << index;
                EXPECT_TRUE((image->GetFlags() & AnimationImage::kHasSprites) != 0);
            }
        }
        EXPECT_TRUE(IsNil(system, "registerAnimationClip"));
    }
    archives.Close();
}
