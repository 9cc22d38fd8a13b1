// The pictures of a story scene as its operations place them: the layers' order, a cross-fade
// that the reading completes, a scene start that waits for its pictures, what the end of a scene
// gives back, a lost device, and the screen effects' time and the rules they borrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AdvPlayerFixture.h"
#include "support/CatalogueFixtures.h"
#include "talos/FileArchiver/EntryBytes.h"

namespace {

using namespace advtest;

constexpr const char* kScenes = R"(
local body = {poses = {{slot = 2, w = 100, h = 200, face = {10, 10, 50, 50}}, {slot = 3, w = 100, h = 200}},
              faces = {{slot = 4, rect = {0, 0, 40, 40}}}}
function layers()
    Adv.bg(0)
    Adv.stand(2, body, 900)
    Adv.stand(1, {poses = {{slot = 5, w = 100, h = 200}}}, 300)
    Adv.image(6, 100, 100, 32, 32, 0x8000)
    Adv.image(7, 200, 100, 32, 32, 1)
    Adv.line("look")
    Adv.stand_front(1)
    Adv.stand_front(9)
    Adv.line("first in front")
end
function fades()
    Adv.bg(0)
    Adv.line("day")
    Adv.bg(1, {mode = "fade", time = 1.0})
    Adv.line("evening")
    Adv.line("night")
end
function slides_in()
    Adv.stand(1, body, 640)
    Adv.stand_tween(1, {target = 0, curve = 3, value = -200, start = 0, finish = 0.5})
    Adv.line("here")
end
function waits_for_the_slide()
    Adv.stand(1, body, 640)
    Adv.line("first")
    Adv.stand_tween(1, {target = 0, curve = 1, value = -100, start = 0, finish = 1})
    Adv.wait_animation("stand", 1)
    Adv.line("after")
end
function fades_out()
    Adv.line("before")
    Adv.fade("out", 1, 1, 1, 1)
    Adv.line("white")
    Adv.line("covered")
end
function borrows_rules()
    Adv.back_colour(2, 1, 1, 1, 0.2, 1)
    Adv.rule_alpha(2, 0.2, -1)
    Adv.line("held")
    Adv.line("given back")
    Adv.back_colour(3, 0, 0, 0)
end
function ends_holding_a_rule()
    Adv.rule_alpha(4, 0.2, 1)
end
function tones()
    Adv.tone(0, 0, 1, 1)
    Adv.wait_animation()
    Adv.blur(2, 1)
    Adv.line("blurring")
    Adv.line("blurred")
end
function out_of_range()
    Adv.bg(999)
    Adv.stand(5, body)
    Adv.tween(42, {target = 0, value = 1})
    Adv.line("nothing")
end
)";

class AdvScenePicturesTest : public AdvPlayerFixture {
protected:
    const char* Scenes() const override { return kScenes; }

    void SetUp() override {
        AdvPlayerFixture::SetUp();
        catalogue_ = FakeSingleCatalogue({"bg0", "bg1", "body", "pose2", "face", "other", "back", "front"});
        auto archive = std::make_unique<Talos::FileArchiver::TaArchiveManager>();
        Talos::FileArchiver::OpenInMemory(*archive, catalogue_.data(),
                                          static_cast<std::uint32_t>(catalogue_.size()));
        player.SetPictures(std::move(archive), &maker);
    }

    // The pictures' textures drawn in one frame, in order (the window's skin left out).
    std::vector<std::string> Drawn() {
        screen.Quads().clear();
        player.Draw();
        std::vector<std::string> names;
        for (const DrawnQuad& quad : screen.Quads()) {
            if (quad.texture.rfind("bg", 0) == 0 || quad.texture == "body" || quad.texture == "pose2" ||
                quad.texture == "face" || quad.texture == "other" || quad.texture == "back" ||
                quad.texture == "front") {
                names.push_back(quad.texture);
            }
        }
        return names;
    }
    const DrawnQuad* Quad(const std::string& texture) {
        const auto found = std::find_if(screen.Quads().begin(), screen.Quads().end(),
                                        [&](const DrawnQuad& quad) { return quad.texture == texture; });
        return found == screen.Quads().end() ? nullptr : &*found;
    }

    FakeTextureMaker maker;

private:
    std::vector<std::uint8_t> catalogue_;
};

TEST_F(AdvScenePicturesTest, LayersDrawBackgroundImagesBehindPicturesInTheirOrderThenImagesInFront) {
    ASSERT_TRUE(Start("layers"));
    OpenWindow();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg0", "back", "other", "body", "face", "front"}));
    // Picture 2 stands on the bottom edge centred on its x, its face laid into the body.
    const DrawnQuad* body = Quad("body");
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->destination.left, 850);
    EXPECT_FLOAT_EQ(body->destination.bottom, 720);
    EXPECT_FLOAT_EQ(Quad("face")->destination.left, 860);

    // Picture 1 brought to the front (a position out of range changes nothing).
    ReadOn();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg0", "back", "body", "face", "other", "front"}));
}

TEST_F(AdvScenePicturesTest, ACrossFadeRunsWhileTheLineShowsAndReadingOnCompletesIt) {
    ASSERT_TRUE(Start("fades"));
    OpenWindow();
    Tap(kDecide);  // the line is revealed
    Tap(kDecide);  // read: the scene starts the fade with the next line
    Frames(28);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg0", "bg1"}));
    const float alpha = Quad("bg1")->color.a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);

    Tap(kDecide);
    Tap(kDecide);  // read before the fade is over: it completes
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg1"}));
}

TEST_F(AdvScenePicturesTest, TheSceneStartWaitsForItsPicturesUnlessDecideIsPressed) {
    ASSERT_TRUE(Start("slides_in"));
    Frames(10);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kStarting);
    Frames(25);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_FLOAT_EQ(player.GetStage().Picture(0)->x, 440);  // the slide committed

    Frames(30, kSkip);
    Frames(30);
    ASSERT_TRUE(player.IsReady());
    ASSERT_TRUE(Start("slides_in"));
    Tap(kDecide);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
}

TEST_F(AdvScenePicturesTest, TheEndOfASceneRemovesItsPicturesAndGivesTheirTexturesBack) {
    ASSERT_TRUE(Start("layers"));
    OpenWindow();
    ASSERT_EQ(player.GetStage().ImageCount(), 2u);
    Tap(kDecide);
    Tap(kDecide);
    ReadOn();
    Frames(30);
    ASSERT_TRUE(player.IsReady());
    EXPECT_EQ(player.GetStage().ImageCount(), 0u);
    EXPECT_TRUE(player.GetStage().Picture(1)->IsEmpty());
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(player.GetSlot(slot)->references, 0u) << slot;
        EXPECT_EQ(player.GetSlot(slot)->texture, nullptr) << slot;
    }
    EXPECT_TRUE(Drawn().empty());

    ASSERT_TRUE(Start("layers"));  // the next scene loads them again, in the first draw order
    OpenWindow();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg0", "back", "other", "body", "face", "front"}));
}

TEST_F(AdvScenePicturesTest, ALostDeviceDrawsNoPictureUntilItIsBack) {
    ASSERT_TRUE(Start("layers"));
    OpenWindow();
    ASSERT_FALSE(Drawn().empty());
    player.OnDeviceLost();
    EXPECT_EQ(player.GetSlot(0)->texture, nullptr);
    EXPECT_TRUE(Drawn().empty());
    player.OnDeviceReset();
    EXPECT_EQ(Drawn().size(), 6u);
}

TEST_F(AdvScenePicturesTest, OperationsOnSlotsPositionsOrImagesThatDoNotExistDoNothing) {
    ASSERT_TRUE(Start("out_of_range"));
    OpenWindow();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(player.GetStage().Background().GetSlot(), nullptr);
    EXPECT_TRUE(scripts.RunChunk("Adv.bg(0) Adv.image(0, 1, 1, 8, 8)"));  // outside the scene's thread
    EXPECT_EQ(player.GetStage().ImageCount(), 0u);
}

TEST_F(AdvScenePicturesTest, AWaitForAPictureEndsWithItsMoveOrOnDecide) {
    for (const bool cut : {false, true}) {
        ASSERT_TRUE(Start("waits_for_the_slide"));
        OpenWindow();
        ReadOn();
        ASSERT_EQ(player.GetState(), CAdvPlayer::kWaitAnimation);
        if (cut) {
            Tap(kDecide);
        } else {
            Frames(30);
            EXPECT_EQ(player.GetState(), CAdvPlayer::kWaitAnimation);
            Frames(35);
        }
        EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage) << cut;
        EXPECT_FLOAT_EQ(player.GetStage().Picture(0)->x, 540) << cut;
        Frames(30, kSkip);
        Frames(30);
        ASSERT_TRUE(player.IsReady());
    }
}

TEST_F(AdvScenePicturesTest, ThePlayersFadeCoversThePicturesAndReadingOnCompletesIt) {
    ASSERT_TRUE(Start("fades_out"));
    OpenWindow();
    ReadOn();  // the fade starts with the next line
    Frames(28);
    screen.Quads().clear();
    player.Draw();
    const DrawnQuad* cover = Quad("fill");
    ASSERT_NE(cover, nullptr);
    EXPECT_FLOAT_EQ(cover->color.r, 1);
    EXPECT_NEAR(cover->color.a, 0.5f, 0.05f);

    ReadOn();
    screen.Quads().clear();
    player.Draw();
    EXPECT_FLOAT_EQ(Quad("fill")->color.a, 1);
}

}  // namespace

namespace {

// A rule passes borrow is held by the script step that set it, not by a picture: it is given back
// when the scene reads on or ends, even when the scene ends in its first run.
TEST_F(AdvScenePicturesTest, AStepHoldsTheRulesOfItsEffectsUntilItReadsOnOrTheSceneEnds) {
    ASSERT_TRUE(Start("borrows_rules"));
    OpenWindow();
    EXPECT_EQ(player.GetSlot(2)->references, 2u);
    EXPECT_NE(player.GetSlot(2)->texture, nullptr);
    ReadOn();
    EXPECT_EQ(player.GetSlot(2)->references, 0u);
    EXPECT_EQ(player.GetSlot(2)->state, AdvTextureSlot::kFree);
    ReadOn();  // the last step takes slot 3, then the scene returns
    Frames(30);
    ASSERT_TRUE(player.IsReady());
    EXPECT_EQ(player.GetSlot(3)->references, 0u);
    EXPECT_EQ(player.GetEffect().StepReferenceCount(), 0u);

    EXPECT_FALSE(Start("ends_holding_a_rule"));
    EXPECT_EQ(player.GetSlot(4)->references, 0u);
    EXPECT_EQ(player.GetSlot(4)->texture, nullptr);
}

// The tone's and the blur's time: the start and an animation wait wait for them, reading on brings
// them to their targets, and the end of the scene takes them off.
TEST_F(AdvScenePicturesTest, ScreenEffectsRunTheirTimeAreWaitedForAndEndWithTheScene) {
    const Talos::Graphics::ScreenEffect& passes = player.GetEffect().Passes();
    ASSERT_TRUE(Start("tones"));
    Frames(30);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kStarting);
    EXPECT_NEAR(passes.GetToneStrength(), 0.5f, 0.05f);
    Frames(40);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_FLOAT_EQ(passes.GetToneStrength(), 1);
    Frames(30);
    EXPECT_GT(passes.GetBlurStrength(), 0.5f);  // on its way to 2
    EXPECT_LT(passes.GetBlurStrength(), 1.9f);
    ReadOn();
    EXPECT_FLOAT_EQ(passes.GetBlurStrength(), 2);
    ReadOn();
    Frames(30);
    ASSERT_TRUE(player.IsReady());
    EXPECT_EQ(passes.GetToneStrength(), 0);
    EXPECT_EQ(passes.GetBlurStrength(), 0);
}

}  // namespace
