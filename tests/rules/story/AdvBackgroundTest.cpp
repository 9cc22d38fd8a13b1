/*
 * Checks how a story background changes from its shown image to a pending one, by a cross fade or
 * by a rule image and a shader. The tests start a transition, advance it with Update, draw into a
 * recording sink and then read the names and alpha of the quads. They also follow the reference
 * counts of the slots, which show whether the finished change let go of the old image and the rule
 * image.
 */
#include "rules/story/AdvBackground.h"

#include <gtest/gtest.h>

#include "StoryPictureFixture.h"

namespace {

// Stands in for the shader: it notes the images and the progress of a call and counts how often it
// is switched off, without drawing anything.
class RecordingTransition : public IAdvTransitionShader {
public:
    bool Apply(const Talos::Graphics::IDeviceTexture& pending, const Talos::Graphics::IDeviceTexture& rule,
               float, float progress, float, float) override {
        // The pending image comes first, then the rule, as in "pic1/pic2".
        applied.push_back(NameOf(&pending) + "/" + NameOf(&rule));
        lastProgress = progress;
        return supported;
    }
    void SwitchOff() override { ++switchedOff; }

    bool supported = true;
    std::vector<std::string> applied;
    float lastProgress = -1;
    int switchedOff = 0;
};

// A background of slot 0 changing to slot 1, both 16 x 16 at the centre of the screen.
struct ChangingBackground {
    // The tests declare this after the fixture whose cache and slots it uses, so the background is
    // destroyed first.
    ChangingBackground(StoryPictureFixture& f, IAdvTransitionShader* shader) : background(f.cache, shader) {
        background.SetSlot(f.Slot(0));
        background.source = {0, 0, 16, 16};
        background.x = 640;
        background.y = 360;
        background.flags = CAdvImage::kVisible;
        background.SetPending(f.Slot(1), {0, 0, 16, 16});
    }
    CAdvBackground background;
};

std::vector<std::string> Textures(const RecordingSpriteSink& sink) {
    std::vector<std::string> names;
    for (const DrawnQuad& quad : sink.quads) {
        names.push_back(quad.texture);
    }
    return names;
}

}  // namespace

TEST(AdvBackground, CrossFadeLaysThePendingImageOverTheOldOneThenReplacesIt) {
    StoryPictureFixture f;
    ChangingBackground changing(f, nullptr);
    CAdvBackground& background = changing.background;
    background.StartTransition(CAdvBackground::kCrossFade, 1.0f);
    background.Update(0.25f);
    background.Draw(f.sink);
    ASSERT_EQ(Textures(f.sink), (std::vector<std::string>{"pic0", "pic1"}));
    EXPECT_FLOAT_EQ(f.sink.quads[0].color.a, 1);
    // After 0.25 of 1.0 the new image has alpha 0.25. The old one below it stays opaque, so the
    // screen behind does not shine through.
    EXPECT_FLOAT_EQ(f.sink.quads[1].color.a, 0.25f);
    EXPECT_TRUE(background.IsAnimatingOnce());

    // The total of 1.25 goes past the duration of 1.0; the change must end cleanly all the same.
    background.Update(1.0f);
    EXPECT_EQ(background.GetTransition(), CAdvBackground::kNoTransition);
    EXPECT_EQ(background.GetSlot(), f.Slot(1));
    EXPECT_EQ(background.GetPending(), nullptr);
    // The old image's only reference went with it; the new one is held once.
    EXPECT_EQ(f.Slot(0)->texture, nullptr);
    EXPECT_EQ(f.Slot(1)->references, 1u);
    // The sink collects quads over all draws, so it is emptied to see the next one alone.
    f.sink.quads.clear();
    background.Draw(f.sink);
    EXPECT_EQ(Textures(f.sink), (std::vector<std::string>{"pic1"}));
}

TEST(AdvBackground, RuleTransitionDrawsThroughTheShaderAndWithoutOneShowsTheOldImage) {
    StoryPictureFixture f;
    RecordingTransition shader;
    ChangingBackground changing(f, &shader);
    changing.background.StartTransition(CAdvBackground::kRuleTransition, 2.0f, f.Slot(2), 0.1f);
    changing.background.Update(0.5f);
    changing.background.Draw(f.sink);
    EXPECT_EQ(shader.applied, (std::vector<std::string>{"pic1/pic2"}));
    // 0.5 of 2.0 has passed, which is a progress of 0.25.
    EXPECT_FLOAT_EQ(shader.lastProgress, 0.25f);
    EXPECT_EQ(shader.switchedOff, 1);
    // The sink gets a single quad, the old image; the new one reaches the picture through the
    // shader's arguments.
    EXPECT_EQ(Textures(f.sink), (std::vector<std::string>{"pic0"}));

    // A device without the program: the old image alone until the time is up, then the new one.
    StoryPictureFixture plain;
    ChangingBackground unshaded(plain, nullptr);
    unshaded.background.StartTransition(CAdvBackground::kRuleTransition, 2.0f, plain.Slot(2), 0.1f);
    unshaded.background.Update(1.9f);
    unshaded.background.Draw(plain.sink);
    // 1.9 and 0.1 make up the full 2.0, so the draw before this step shows the old image and the
    // one after it the new.
    unshaded.background.Update(0.1f);
    unshaded.background.Draw(plain.sink);
    EXPECT_EQ(Textures(plain.sink), (std::vector<std::string>{"pic0", "pic1"}));
    // The end of the change also releases the rule image, even though no shader ever used it.
    EXPECT_EQ(plain.Slot(2)->references, 0u);
}

TEST(AdvBackground, AChangeOfNoTimeCompletesAtTheNextUpdateAndFinishCompletesAtOnce) {
    StoryPictureFixture f;
    ChangingBackground instant(f, nullptr);
    instant.background.StartTransition(CAdvBackground::kCrossFade, 0.0f);
    instant.background.Draw(f.sink);  // a progress of 1, not 0 / 0
    EXPECT_FLOAT_EQ(f.sink.quads.back().color.a, 1);
    // A step of 0 is enough to complete a change that takes no time.
    instant.background.Update(0.0f);
    EXPECT_EQ(instant.background.GetSlot(), f.Slot(1));

    StoryPictureFixture g;
    ChangingBackground finished(g, nullptr);
    finished.background.StartTransition(CAdvBackground::kCrossFade, 5.0f);
    // No Update has run, so Finish itself must swap the images with all 5 seconds still to go.
    finished.background.Finish();
    EXPECT_EQ(finished.background.GetSlot(), g.Slot(1));
    EXPECT_FALSE(finished.background.IsAnimating());
}
