/*
 * Checks keyframe animation of pictures, from the curve of a single track up to where a picture
 * lands on the screen. A track turns a time into a value, a pose runs several tracks and gives one
 * output per target, and an image places its picture by those outputs. A sprite frame list
 * separately steps through the cells of a sheet. Tracks and runs are given in frames with a rate
 * per second while updates take seconds, so the expected numbers follow from frame divided by
 * rate.
 */
#include "talos/Graphics/AnimationImage.h"

#include <gtest/gtest.h>

using namespace Talos::Graphics;

namespace {

constexpr std::uint8_t kPosX = static_cast<std::uint8_t>(eAnimTarget::PosX);
constexpr std::uint8_t kAlpha = static_cast<std::uint8_t>(eAnimTarget::Alpha);
constexpr std::uint8_t kScaleX = static_cast<std::uint8_t>(eAnimTarget::ScaleX);
constexpr std::uint8_t kScaleY = static_cast<std::uint8_t>(eAnimTarget::ScaleY);
constexpr std::uint8_t kLinear = static_cast<std::uint8_t>(eAnimIpolate::Linear);
constexpr std::uint8_t kImmediate = static_cast<std::uint8_t>(eAnimIpolate::Immediate);

}  // namespace

TEST(PoseTrack, InterpolationsAtHalfWay) {
    // Time 2 is halfway from 1 to 3, so progress is 0.5: 2.5 is 10 * 0.5 * 0.5 and 7.5 is 10 less
    // that, while curve 0 already gives the full value and curve 6 still gives 0.
    const float expected[] = {10, 5, 2.5f, 7.5f, 5, 5, 0};
    for (std::uint8_t interpolation = 0; interpolation < 7; ++interpolation) {
        PoseTrack track;
        track.start = 1, track.end = 3, track.value = 10, track.interpolation = interpolation;
        EXPECT_NEAR(track.Evaluate(2), expected[interpolation], 1e-5) << int(interpolation);
    }
}

TEST(AnimationPose, ALinearTrackReachesItsValueAndStays) {
    AnimationPose pose;
    // Frames 0 to 30 at 30 a second last one second, so each half-second step adds 50.
    ASSERT_TRUE(pose.AddTrack(30, kPosX, kLinear, 100, 0, 30, 0));
    pose.Update(0.5f, false);
    EXPECT_NEAR(pose.Output(eAnimTarget::PosX), 50, 1e-4);
    pose.Update(0.5f, false);
    EXPECT_NEAR(pose.Output(eAnimTarget::PosX), 100, 1e-4);
    pose.Update(1.0f, false);
    EXPECT_EQ(pose.Output(eAnimTarget::PosX), 100);
    EXPECT_FALSE(pose.IsRunning());
}

TEST(AnimationPose, ALoopingTrackWrapsWithinItsPeriod) {
    AnimationPose pose;
    ASSERT_TRUE(pose.AddTrack(1, kPosX, kLinear, 10, 1, 2, PoseTrack::kLoop));
    // The loop spans seconds 1 to 2, so 2.5 goes back by one period to 1.5, which is halfway and
    // gives 5.
    pose.Update(2.5f, false);
    EXPECT_NEAR(pose.Output(eAnimTarget::PosX), 5, 1e-4);
    EXPECT_NEAR(pose.Tracks()[0].time, 1.5f, 1e-5);
}

TEST(AnimationPose, WithLoopEveryTimeRestartsOnceAllTracksHaveEnded) {
    AnimationPose pose;
    pose.AddTrack(10, kPosX, kLinear, 10, 0, 10, 0);
    pose.AddTrack(10, kAlpha, kLinear, 1, 0, 20, 0);
    // The tracks end at 1 s and 2 s. At 1.5 s the first is over, but its time runs on because the
    // restart waits for the longer one.
    pose.Update(1.5f, true);
    EXPECT_NEAR(pose.Tracks()[0].time, 1.5f, 1e-6);
    // At 2.5 s both times return to 0, yet this update still leaves the end value 10 as the
    // output.
    pose.Update(1.0f, true);
    EXPECT_EQ(pose.Tracks()[0].time, 0);
    EXPECT_EQ(pose.Tracks()[1].time, 0);
    EXPECT_EQ(pose.Output(eAnimTarget::PosX), 10);
}

TEST(AnimationPose, ARateOfZeroOrLessIsRefused) {
    AnimationPose pose;
    EXPECT_FALSE(pose.AddTrack(0, kPosX, kLinear, 1, 0, 1, 0));
    EXPECT_FALSE(pose.AddTrack(-30, kPosX, kLinear, 1, 0, 1, 0));
    SpriteFrameList frames;
    EXPECT_FALSE(frames.AddFrame(0, 0, 256, 64, 64, 0, 3));
    EXPECT_FALSE(frames.AddFrame(30, 0, 256, 0, 64, 0, 3));
    EXPECT_TRUE(pose.IsEmpty());
    EXPECT_TRUE(frames.IsEmpty());
}

TEST(SpriteFrameList, RunsPlayInTurnAndLoopFromTheFirst) {
    SpriteFrameList frames;
    ASSERT_TRUE(frames.AddFrame(10, 1, 256, 64, 32, 0, 2));
    // A run whose first cell is above its last plays backwards, here 6 and then 5.
    ASSERT_TRUE(frames.AddFrame(10, 2, 256, 64, 32, 6, 5));
    frames.Update(0.25f, true);
    EXPECT_EQ(frames.Current()->currentCell, 2);
    frames.Update(0.1f, true);  // the last cell has had its frame time: the next run
    EXPECT_EQ(frames.Current()->frameIndex, 2);
    EXPECT_EQ(frames.Current()->currentCell, 6);
    frames.Update(0.1f, true);
    EXPECT_EQ(frames.Current()->currentCell, 5);
    // A sheet 256 wide holds four cells of 64 in a row, so cell 5 is column 1 of row 1.
    const TaRect cell = frames.Current()->CellRect();
    EXPECT_EQ(cell.left, 64);
    EXPECT_EQ(cell.top, 32);
    frames.Update(0.1f, true);
    EXPECT_EQ(frames.Current()->frameIndex, 1);
    EXPECT_EQ(frames.Current()->currentCell, 0);

    // The skip goes to the end of the last run, although the first run is current here.
    frames.SkipToEnd();
    EXPECT_EQ(frames.Current()->currentCell, 5);
    EXPECT_TRUE(frames.IsOver());
    frames.Clear();
    EXPECT_EQ(frames.Current(), nullptr);
}

TEST(AnimationImage, PlaysWhileItsTracksRun) {
    AnimationImage image;
    image.AddPose(30, kPosX, kLinear, 100, 0, 30, 0);
    EXPECT_FALSE(image.IsAnimating());
    image.Play();
    EXPECT_TRUE(image.IsAnimating());
    image.Update(0.5f);
    EXPECT_TRUE(image.IsAnimating());
    image.Update(0.6f);
    EXPECT_FALSE(image.IsAnimating());
    // Looping revives the ended image without another Play.
    image.SetLoop(true, false);
    EXPECT_TRUE(image.IsAnimating());
}

TEST(AnimationImage, IsPlacedByItsOutputs) {
    AnimationImage image;
    image.SetLocation(100, 200);
    image.AddPose(30, kScaleX, kImmediate, 1, 0, 1, 0);
    image.AddPose(30, kScaleY, kImmediate, 2, 0, 1, 0);
    image.AddPose(30, kAlpha, kImmediate, 1.5f, 0, 1, 0);
    image.Play();
    image.Update(0.1f);
    // Scales 1 and 2 turn 64 x 32 into 64 x 64, centred on the location: 100 - 32 = 68 and 200 -
    // 32 = 168.
    AnimationImage::Placement place = image.Place(64, 32);
    EXPECT_EQ(place.alpha, 1);  // limited
    EXPECT_EQ(place.left, 68);
    EXPECT_EQ(place.top, 168);
    EXPECT_EQ(place.right, 132);
    EXPECT_EQ(place.bottom, 232);

    // A flip is expressed by swapping the two edges, so left may exceed right.
    image.SetFlip(true, false);
    place = image.Place(64, 32);
    EXPECT_EQ(place.left, 132);
    EXPECT_EQ(place.right, 68);

    image.SetCenter(10, 0);
    image.SetRotation(0.5f);
    // Now left and top are the location less one, without half the size taken off.
    place = image.Place(64, 32);
    EXPECT_TRUE(place.aboutCenter);
    EXPECT_EQ(place.left, 99);
    EXPECT_EQ(place.top, 199);
}

TEST(AnimationImage, WithoutScaleAndAlphaTracksItIsInvisible) {
    AnimationImage image;
    // A target without a track keeps the output 0, so a visible image needs both scales and alpha.
    image.AddPose(30, kPosX, kLinear, 10, 0, 30, 0);
    image.Play();
    image.Update(0.1f);
    const AnimationImage::Placement place = image.Place(64, 64);
    EXPECT_EQ(place.scaleX, 0);
    EXPECT_EQ(place.alpha, 0);
}
