// The story scene's text views and a scene's pictures drawn for real: the built window skin, fonts
// and story pictures through the engine's renderer on the offscreen canvas. The pictures go to
// "story-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "RendererMenuScreen.h"
#include "platform/Clock.h"
#include "rules/story/AdvBacklogView.h"
#include "rules/story/AdvCommand.h"
#include "rules/story/AdvEndConfirm.h"
#include "rules/story/AdvMessageWindow.h"
#include "rules/story/AdvPlayer.h"
#include "rules/story/AdvRendererTransition.h"
#include "rules/story/AdvSettingsOverlay.h"
#include "script/ScriptManager.h"
#include "support/BuiltDataPicture.h"
#include "support/FakeConfigServices.h"
#include "support/StoryCharacters.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/TextureCache.h"
#include "text/GameFonts.h"

using namespace graphics_test;
using Talos::FileArchiver::MakeMemberCode;
using Talos::Graphics::TextureCache;
using Talos::Graphics::TextureCacheEntry;

namespace {

constexpr int kOutlined = 1;
constexpr std::uint32_t kBackground = 0xFF3A5A78u;
constexpr int kDecide = 5;

// Two characters before the base by day, which cross-fades to the evening and wipes back (over
// kStoryCharacterFunction); a scene under the screen effects; a movie.
constexpr const char* kScene = R"(
function scene()
    Adv.bg(0)
    Adv.stand(1, character(6), 380)
    Adv.stand(2, character(3), 900)
    Adv.line("今日も拠点は静かね。", "オンブリーヌ")
    Adv.bg(1, {mode = "fade", time = 1})
    Adv.line("静かすぎて退屈なくらいさ。", "ヴェンドラ")
    Adv.bg(0, {mode = "rule", time = 1, rule = 2, vague = 0.2})
    Adv.line("……", "オンブリーヌ")
end
function effects_scene()
    Adv.bg(0)
    Adv.stand(1, character(6), 380)
    Adv.tone(0, 0, 1)
    Adv.line("……", "オンブリーヌ")
    Adv.tone(0, 0, 0)
    Adv.back_colour(2, 1, 1, 1, 0.25, 1)
    Adv.line("……", "オンブリーヌ")
    Adv.line("……", "オンブリーヌ")
    Adv.fade("in", 0.01)
    Adv.rule_alpha(2, 0.25, 1)
    Adv.line("……", "オンブリーヌ")
end
function movie_scene()
    Adv.movie(5)
    Adv.line("……", "オンブリーヌ")
end
)";

constexpr int kEnd = 13;

// The movies of the sample bank, on the renderer and silent.
class RendererMovies : public IAdvMovieSource {
public:
    explicit RendererMovies(Talos::Graphics::ITalosRenderer* renderer) : renderer_(renderer) {}
    bool Open(MoviePlayer& player, int movie) override {
        return player.Open(renderer_, nullptr, MovieBankCode(0), movie);
    }

private:
    Talos::Graphics::ITalosRenderer* renderer_;
};

class StoryViewsPicture : public BuiltDataPicture {
protected:
    void SetUp() override {
        BuiltDataPicture::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(fonts.Load(kOutlined, maker.get(), sink.get())) << fonts.GetError();
        menus = std::make_unique<TextureCache>(*maker, MakeMemberCode(3, "menu_dungeon.cat"), false);
        skinEntry = menus->Acquire(0);
        ASSERT_NE(skinEntry, nullptr);
        screen = std::make_unique<RendererMenuScreen>(*sink, *skinEntry, fonts.Get());
        ASSERT_TRUE(text.Init(fonts.Get()));
        text.spriteDrawer = sink.get();
        text.AddSpeech("今日もいい天気ですね。", "ヴェンドラ", -1);
        text.AddSpeech("そうだね、散歩にでも行こうか。", "オンブリーヌ", -1);
    }
    void TearDown() override {
        text.Release();
        screen.reset();
        if (menus != nullptr) {
            menus->Release(0);
        }
        menus.reset();
        fonts.Release();
        BuiltDataPicture::TearDown();
    }

    // Draws the views into a frame and saves it.
    template <class DrawViews>
    Pixels Picture(const char* name, DrawViews draw) {
        BeginFrame(kBackground);
        draw();
        EndFrame();
        SavePicture("story-pictures", name);
        return Canvas();
    }

    GameFonts fonts;
    std::unique_ptr<TextureCache> menus;
    TextureCacheEntry* skinEntry = nullptr;
    std::unique_ptr<RendererMenuScreen> screen;
    RichTextBuffer text;
};

TEST_F(StoryViewsPicture, TheMessageWindowShowsTheSpeakerTheLineTheGaugeAndTheHelpRow) {
    AdvMessageWindow window(*screen);
    window.SetText(&text);
    window.currentLine = 0;
    window.textSpeed = 2;
    window.Open();
    window.Update(0.2f);
    window.RevealLine();
    window.flags &= ~AdvMessageWindow::kGaugeHidden;
    window.Update(0.3f);
    const Pixels picture = Picture("message_window.png", [&] { window.Draw(false); });
    EXPECT_FALSE(Near(picture.At(640, 630), kBackground, 8));  // the band
    EXPECT_FALSE(Near(picture.At(40, 550), kBackground, 8));   // the name plate
    EXPECT_TRUE(Near(picture.At(640, 300), kBackground, 2));
}

TEST_F(StoryViewsPicture, TheBacklogDimsTheScreenAndListsTheLines) {
    AdvBacklogView view(*screen);
    view.SetText(&text);
    view.Show(0);
    view.Update(0.2f);
    const Pixels picture = Picture("backlog.png", [&] { view.Draw(); });
    EXPECT_TRUE(Near(picture.At(640, 360), 0xFF1D2D3Cu, 6));    // the background at half brightness
    EXPECT_FALSE(Near(picture.At(1230, 360), 0xFF1D2D3Cu, 6));  // the scroll thumb
}

TEST_F(StoryViewsPicture, TheSettingsPanelAndTheEndQuestion) {
    TempDirectory folder;
    FakeConfigServices services(folder);
    AdvSettingsOverlay panel(*screen);
    panel.SetServices(&services);
    panel.Show();
    panel.Update(0.2f);
    panel.row = 2;
    const Pixels settings = Picture("settings.png", [&] { panel.Draw(); });
    EXPECT_FALSE(Near(settings.At(600, 150), kBackground, 8));

    AdvEndConfirm confirm(*screen);
    confirm.shown = 1;
    const Pixels question = Picture("end_confirm.png", [&] { confirm.Draw(); });
    EXPECT_FALSE(Near(question.At(400, 350), kBackground, 8));
    EXPECT_TRUE(Near(question.At(200, 350), kBackground, 2));
}

// The player over the built story pictures and movies, playing a scene of kScene.
class ScenePlayback {
public:
    ScenePlayback(RendererMenuScreen& screen, Talos::Graphics::ITextureMaker& maker,
                  Talos::Graphics::ITalosRenderer* renderer, const GameFonts& fonts,
                  const TextureCacheEntry* skin, const char* scene = "scene")
        : screen_(screen),
          transition_(dynamic_cast<Talos::Graphics::TaRenderer*>(renderer)),
          movies_(renderer),
          player_(screen, services_, fade_, &transition_,
                  dynamic_cast<Talos::Graphics::TaRenderer*>(renderer)) {
        player_.SetMovieSource(&movies_);
        auto command = std::make_unique<AdvCommand>();
        command->SetPlayer(&player_);
        ready_ = scripts_.AddCommand(std::move(command)) && scripts_.Open() &&
                 scripts_.RunChunk(kStoryCharacterFunction) && scripts_.RunChunk(kScene) &&
                 player_.SetUp(fonts.Get());
        player_.MakeReady();
        player_.SetWindowSkin(skin);
        player_.SetPictures(Talos::FileArchiver::OpenNestedArchive(MakeMemberCode(1, "adventure.cat"),
                                                                   Talos::FileArchiver::kGameArchiveKey),
                            &maker);
        coroutine_ = scripts_.CreateCoroutine();
        ready_ = ready_ && player_.StartScene({}, coroutine_, scene);
    }
    ~ScenePlayback() { scripts_.ReleaseCoroutine(coroutine_); }

    bool IsPlaying() const { return ready_; }
    // Frames with the button pressed in the first (−1: none).
    void Frames(int count, int button = -1) {
        for (int i = 0; i < count; ++i) {
            if (button >= 0 && i == 0) {
                screen_.Press(button);
            } else {
                screen_.Idle();
            }
            player_.Update(1.0f / 60);
            fade_.Update(1.0f / 60);
        }
    }
    // The line revealed at once and read on.
    void ReadOn() {
        Frames(2, kDecide);
        Frames(2, kDecide);
    }
    CAdvPlayer& Player() { return player_; }

private:
    RendererMenuScreen& screen_;
    TempDirectory folder_;
    FakeConfigServices services_{folder_};
    ScreenFade fade_;
    AdvRendererTransition transition_;
    RendererMovies movies_;
    CAdvPlayer player_;
    ScriptManager scripts_;
    LuaCoroutine* coroutine_ = nullptr;
    bool ready_ = false;
};

TEST_F(StoryViewsPicture, ASceneCrossFadesAndWipesItsBackgroundBehindTwoStandingPictures) {
    ScenePlayback scene(*screen, *maker, renderer_, fonts, skinEntry);
    ASSERT_TRUE(scene.IsPlaying());
    scene.Frames(30);
    const Pixels day = Picture("scene_day.png", [&] { scene.Player().Draw(); });
    EXPECT_TRUE(Near(day.At(20, 20), 0xFFAAB4C8u, 8));    // the day's wall
    EXPECT_TRUE(Near(day.At(380, 450), 0xFFB4466Eu, 8));  // the body of the first character
    EXPECT_TRUE(Near(day.At(900, 450), 0xFF466EBEu, 8));  // and of the second

    scene.ReadOn();
    scene.Frames(26);  // half the cross-fade
    const Pixels crossFade = Picture("scene_cross_fade.png", [&] { scene.Player().Draw(); });
    EXPECT_TRUE(Near(crossFade.At(20, 20), 0xFFB9A5A0u, 12));  // half day, half evening
    EXPECT_TRUE(Near(crossFade.At(380, 450), 0xFFB4466Eu, 8));

    scene.ReadOn();
    scene.Frames(26);  // half the wipe back to the day
    const Pixels wipe = Picture("scene_rule_wipe.png", [&] { scene.Player().Draw(); });
    EXPECT_FALSE(Near(wipe.At(20, 20), wipe.At(1260, 480), 30));
    scene.Frames(40);
    const Pixels after = Picture("scene_after_wipe.png", [&] { scene.Player().Draw(); });
    EXPECT_TRUE(Near(after.At(20, 20), 0xFFAAB4C8u, 8));
}

bool IsGrey(std::uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return std::abs(r - g) <= 3 && std::abs(g - b) <= 3;
}

// The tone greys the pictures but not the window; a fade to white along the rule leaves the screen
// white once read on; a fade of the scene along the rule lets the floor show through.
TEST_F(StoryViewsPicture, TheScreenEffectsLieOverThePicturesUntilTheSceneReadsOn) {
    ScenePlayback scene(*screen, *maker, renderer_, fonts, skinEntry, "effects_scene");
    ASSERT_TRUE(scene.IsPlaying());
    scene.Frames(30);
    const Pixels grey = Picture("scene_tone.png", [&] { scene.Player().Draw(); });
    EXPECT_TRUE(IsGrey(grey.At(20, 20)));    // the day's wall
    EXPECT_TRUE(IsGrey(grey.At(380, 450)));  // the character's body
    EXPECT_FALSE(Near(grey.At(20, 20), 0xFFAAB4C8u, 8));

    scene.ReadOn();
    scene.Frames(26);  // half the fade to white
    const Pixels half = Picture("scene_back_colour.png", [&] { scene.Player().Draw(); });
    EXPECT_FALSE(Near(half.At(20, 20), half.At(1260, 480), 30));
    EXPECT_TRUE(Near(half.At(20, 20), 0xFFFFFFFFu, 8));  // the rule's dark top left first

    scene.ReadOn();  // the pass is over: the player's fade covers the scene in white
    const Pixels white = Picture("scene_white.png", [&] { scene.Player().Draw(); });
    EXPECT_TRUE(Near(white.At(20, 20), 0xFFFFFFFFu, 2));
    EXPECT_TRUE(Near(white.At(1260, 480), 0xFFFFFFFFu, 2));
    EXPECT_EQ(scene.Player().GetEffect().StepReferenceCount(), 0u);

    scene.ReadOn();
    scene.Frames(26);  // half the scene faded out over the floor
    const Pixels through = Picture("scene_rule_alpha.png", [&] { scene.Player().Draw(); });
    // The rule's dark top left goes first: the floor shows there, the scene still at the far corner.
    EXPECT_TRUE(Near(through.At(20, 20), kBackground, 8));
    EXPECT_FALSE(Near(through.At(1260, 480), kBackground, 30));
    EXPECT_EQ(scene.Player().GetEffect().StepReferenceCount(), 1u);  // the rule, held for the step
}

TEST_F(StoryViewsPicture, AMoviePlaysAloneOverTheScreenUntilTheEndButtonCutsItShort) {
    ScenePlayback scene(*screen, *maker, renderer_, fonts, skinEntry, "movie_scene");
    ASSERT_TRUE(scene.IsPlaying());
    scene.Frames(1);
    ASSERT_EQ(scene.Player().GetState(), CAdvPlayer::kMovie);
    // The decoder runs on its own threads: a few real frames bring its first picture.
    for (int frame = 0; frame < 30; ++frame) {
        platform::SleepMilliseconds(16);
        scene.Frames(1);
    }
    ASSERT_EQ(scene.Player().GetState(), CAdvPlayer::kMovie);
    Picture("scene_movie.png", [&] { scene.Player().Draw(); });

    scene.Frames(1, kEnd);
    EXPECT_EQ(scene.Player().GetState(), CAdvPlayer::kMessage);
}

}  // namespace
