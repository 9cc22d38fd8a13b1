#include "rules/story/AdvStandingPicture.h"

#include <gtest/gtest.h>

#include "StoryPictureFixture.h"

using Talos::Graphics::TaRect;

namespace {

// Two bodies of 200 x 400 (slots 0 and 1) with the face 20..60 across and 10..50 down, and two
// faces (slots 2 and 3), at x = 640.
struct Character {
    explicit Character(StoryPictureFixture& f) : picture(f.cache) {
        const TaRect faceRect{20, 10, 60, 50};
        picture.SetParts({{f.Slot(0), 200, 400, faceRect}, {f.Slot(1), 200, 400, faceRect}},
                         {{f.Slot(2), {0, 0, 40, 40}}, {f.Slot(3), {0, 0, 40, 40}}});
        picture.x = 640;
    }
    AdvStandingPicture picture;
};

}  // namespace

TEST(AdvStandingPicture, StandsOnTheBottomEdgeWithItsFaceInsideTheBody) {
    StoryPictureFixture f;
    Character c(f);
    c.picture.Draw(f.sink);
    ASSERT_EQ(f.sink.quads.size(), 2u);
    ExpectRect(f.sink.quads[0].destination, 540, 320, 740, 720);
    ExpectRect(f.sink.quads[0].source, 0, 0, 200, 400);
    ExpectRect(f.sink.quads[1].destination, 560, 330, 600, 370);
    EXPECT_EQ(f.sink.quads[1].texture, "pic2");

    // Mirrored, the face is measured from the body's right edge.
    c.picture.flags |= AdvStandingPicture::kMirrored;
    f.sink.quads.clear();
    c.picture.Draw(f.sink);
    ExpectRect(f.sink.quads[0].destination, 740, 320, 540, 720);
    ExpectRect(f.sink.quads[1].destination, 720, 330, 680, 370);

    // Scaled, the layout grows about the foot point, rounded to whole pixels.
    c.picture.flags = AdvStandingPicture::kVisible;
    c.picture.scaleX = c.picture.scaleY = 0.5f;
    c.picture.x = 640.2f;
    f.sink.quads.clear();
    c.picture.Draw(f.sink);
    ExpectRect(f.sink.quads[0].destination, 590, 520, 690, 720);
}

TEST(AdvStandingPicture, AReplacedPoseOrFaceFadesOutOverHalfASecond) {
    StoryPictureFixture f;
    Character c(f);
    c.picture.SetPose(1);
    c.picture.Update(0.25f);
    c.picture.Draw(f.sink);
    // The new pose and face, then the old pose and its face on top at 1 − (2 × 0.25)².
    ASSERT_EQ(f.sink.quads.size(), 4u);
    EXPECT_EQ(f.sink.quads[0].texture, "pic1");
    EXPECT_EQ(f.sink.quads[2].texture, "pic0");
    EXPECT_FLOAT_EQ(f.sink.quads[2].color.a, 0.75f);

    c.picture.Update(0.25f);
    EXPECT_FALSE(c.picture.HasOutgoing());

    // A new face alone fades its predecessor inside the current body.
    c.picture.SetFace(1);
    f.sink.quads.clear();
    c.picture.Draw(f.sink);
    ASSERT_EQ(f.sink.quads.size(), 3u);
    EXPECT_EQ(f.sink.quads[1].texture, "pic3");
    EXPECT_EQ(f.sink.quads[2].texture, "pic2");
    ExpectRect(f.sink.quads[2].destination, 560, 330, 600, 370);
}

TEST(AdvStandingPicture, FinishAddsFinalValuesAndResetGivesEveryReferenceBack) {
    StoryPictureFixture f;
    Character c(f);
    AdvTweenSet::Key slide;
    slide.target = kAdvTweenX;
    slide.curve = 3;
    slide.value = -800;
    slide.end = 1;
    c.picture.tweens.Add(slide);
    c.picture.Finish();
    EXPECT_FLOAT_EQ(c.picture.x, -160);
    EXPECT_FALSE(c.picture.Has(AdvStandingPicture::kVisible));  // wholly left of the screen
    EXPECT_TRUE(c.picture.tweens.IsEmpty());

    c.picture.Draw(f.sink);
    EXPECT_TRUE(f.sink.quads.empty());
    EXPECT_EQ(f.Slot(0)->references, 1u);
    c.picture.Reset();
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(f.Slot(n)->references, 0u) << n;
    }
    EXPECT_TRUE(c.picture.IsEmpty());
}
