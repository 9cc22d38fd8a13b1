/*
 * Checks a story image through the quads it hands to a recording sink: placement, tweens, cell
 * animation and the return of its texture slot. ShownImage puts a visible picture on slot 0 of the
 * fixture's cache, and the tests then change its fields, tweens or frames directly. Tween values
 * are offsets that affect only the drawing until Finish or CommitTweens adds them to the image's
 * own fields.
 */
#include "rules/story/AdvImage.h"

#include <gtest/gtest.h>

#include "StoryPictureFixture.h"

using Talos::Graphics::TaRect;

namespace {

AdvTweenSet::Key Key(std::uint8_t target, float value) {
    AdvTweenSet::Key key;
    key.target = target;
    key.curve = 1;
    key.value = value;
    key.end = 1;
    return key;
}

// A 16 x 16 picture of slot 0 at (100, 50), shown.
struct ShownImage {
    // The image is built on the fixture's cache, so a test declares the fixture first: locals are
    // destroyed in reverse order, and the image then goes before its cache.
    explicit ShownImage(StoryPictureFixture& f) : image(f.cache) {
        image.SetSlot(f.Slot(0));
        image.source = {0, 0, 16, 16};
        image.x = 100;
        image.y = 50;
        image.flags = CAdvImage::kVisible;
    }
    void Tween(std::uint8_t target, float value) {
        image.tweens.Add(Key(target, value));
        // The key goes straight into the tween set, so the running flag is raised by hand.
        image.SetFlag(CAdvImage::kTweenRunning, true);
    }
    CAdvImage image;
};

}  // namespace

TEST(AdvImage, DrawsCentredScaledMirroredAndTurnedAboutItsPivot) {
    StoryPictureFixture f;
    ShownImage shown(f);
    CAdvImage& image = shown.image;
    image.scaleX = image.scaleY = 2;
    image.Draw(f.sink);
    ASSERT_EQ(f.sink.quads.size(), 1u);
    EXPECT_EQ(f.sink.quads[0].texture, "pic0");
    // 16 pixels at scale 2 are 32, so the edges lie 16 either side of (100, 50).
    ExpectRect(f.sink.quads[0].destination, 84, 34, 116, 66);

    image.SetFlag(CAdvImage::kMirrored, true);
    image.pivotX = 4;  // without a turn the pivot only moves the picture
    image.Draw(f.sink);
    // The pivot offset is scaled too: 4 x 2 moves the centre from 100 to 92. Mirroring swaps the
    // edges, so left is 92 + 16 = 108 and right 76.
    ExpectRect(f.sink.quads[1].destination, 108, 34, 76, 66);

    // A quarter turn about a pivot 4 pixels right of the centre: the centre swings above it.
    image.SetFlag(CAdvImage::kMirrored, false);
    image.scaleX = image.scaleY = 1;
    image.rotation = 1.5707964f;
    image.Draw(f.sink);
    // The sink keeps the rectangle unturned with the angle beside it, so the test compares the
    // rectangle's centre.
    const TaRect& turned = f.sink.quads[2].destination;
    EXPECT_NEAR((turned.left + turned.right) / 2, 99, 1e-3);
    EXPECT_NEAR((turned.top + turned.bottom) / 2, 45, 1e-3);
    EXPECT_FLOAT_EQ(f.sink.quads[2].angle, 1.5707964f);
}

TEST(AdvImage, TweenOutputsMoveTheDrawingUntilCommitted) {
    StoryPictureFixture f;
    ShownImage shown(f);
    shown.Tween(kAdvTweenX, 20);
    shown.Tween(kAdvTweenSourceY, 16);
    shown.image.Update(0.5f);
    shown.image.Draw(f.sink);
    // Half of the tween's time gives half of each value: x is drawn at 100 + 10, and the source
    // rectangle starts at row 8.
    ExpectRect(f.sink.quads[0].destination, 102, 42, 118, 58);
    ExpectRect(f.sink.quads[0].source, 0, 8, 16, 24);
    shown.image.Finish();
    // Finish takes the whole value, not the half reached so far: 100 + 20.
    EXPECT_FLOAT_EQ(shown.image.x, 120);
    EXPECT_FALSE(shown.image.Has(CAdvImage::kTweenRunning));
    EXPECT_FALSE(shown.image.IsAnimating());
}

TEST(AdvImage, CommitHidesAPictureLeftOffTheScreenOrTransparent) {
    struct Case {
        const char* what;
        std::uint8_t target;
        float value;
        bool visible;
    };
    // Half the 16-pixel width is 8: the picture at x = 100 − 108 lies wholly left of the screen.
    const Case cases[] = {{"off the left edge", kAdvTweenX, -108, false},
                          {"one pixel on screen", kAdvTweenX, -107, true},
                          {"off the right edge", kAdvTweenX, 1188, false},
                          {"faded out", kAdvTweenAlpha, -1, false},
                          {"half faded", kAdvTweenAlpha, -0.5f, true}};
    for (const Case& c : cases) {
        StoryPictureFixture f;
        ShownImage shown(f);
        shown.Tween(c.target, c.value);
        // No Update runs first, so the commit applies the full value: 1188 puts the centre at 1288
        // and the left edge at 1280, just past the screen.
        shown.image.CommitTweens();
        EXPECT_EQ(shown.image.Has(CAdvImage::kVisible), c.visible) << c.what;
        if (!c.visible) {
            // A hidden picture gets its full alpha back, even when fading to 0 is what hid it.
            EXPECT_EQ(shown.image.color.a, 1) << c.what;
        }
    }
}

TEST(AdvImage, FramesStepThroughCellsAndAGridWithoutColumnsDrawsNothing) {
    StoryPictureFixture f;
    ShownImage shown(f);
    Talos::Graphics::SpriteFrame run;
    run.frameTime = 0.1f;
    run.firstCell = 0;
    run.lastCell = 3;
    run.columns = 2;
    run.cellWidth = 8;
    run.cellHeight = 8;
    shown.image.frames.AddRun(run);
    shown.image.SetFlag(CAdvImage::kFramesRunning, true);
    shown.image.Update(0.35f);
    shown.image.Draw(f.sink);
    // After 0.35 s at 0.1 s a cell the run shows cell 3, which in two columns is column 1, row 1.
    // The run still counts as animating, as its last cell lasts until 0.4 s.
    ExpectRect(f.sink.quads.back().source, 8, 8, 16, 16);
    EXPECT_TRUE(shown.image.IsAnimatingOnce());
    shown.image.Finish();
    EXPECT_FALSE(shown.image.IsAnimating());

    CAdvImage& image = shown.image;
    image.frames.Clear();
    run.columns = 0;
    image.frames.AddRun(run);
    // The sink keeps the quads of earlier draws, so only an unchanged count shows that nothing was
    // drawn.
    const std::size_t before = f.sink.quads.size();
    image.Draw(f.sink);
    EXPECT_EQ(f.sink.quads.size(), before);
}

TEST(AdvImage, ResetGivesTheSlotBack) {
    StoryPictureFixture f;
    ShownImage shown(f);
    shown.image.Draw(f.sink);
    EXPECT_EQ(f.Slot(0)->references, 1u);
    // This image holds the only reference, so the texture goes when the count falls to 0.
    shown.image.Reset();
    EXPECT_EQ(f.Slot(0)->references, 0u);
    EXPECT_EQ(f.Slot(0)->texture, nullptr);
    EXPECT_EQ(shown.image.flags, 0);
}
