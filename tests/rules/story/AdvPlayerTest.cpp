// The story player driven by small scenes: its states, the scene operations, the end question and
// the end of a scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "AdvPlayerFixture.h"
#include "command/CommandServices.h"
#include "text/LogWindow.h"

namespace {

using namespace advtest;

constexpr const char* kScenes = R"(
function two_lines(mark)
    Adv.line("first", "Ombeline", 7)
    Adv.line("second")
    finished = mark
end
function at_once() finished = 1 end
function line_then_wait()
    Adv.line("line")
    Adv.wait(5)
    finished = 1
end
function bare_and_unskippable()
    Adv.set_flags(0x040 + 0x010 + 0x001)
    Adv.line("bare")
    Adv.wait(1)
    finished = 1
end
function cues_and_wait()
    Adv.se(11, 0.5)
    Adv.se(12, 0.5)
    Adv.wait(2)
    finished = 1
end
function asks()
    Adv.line("before")
    finished = Adv.choice("which?", {"a", "b", "c", "d", "e"}, "Vendra")
end
function goes_on_by_itself()
    Adv.jingle(3)
    Adv.line_nowait("aside", "Vendra", 9)
    Adv.line("read me")
end
function shows_a_movie()
    Adv.movie(5)
    Adv.line("after the movie")
end
function fails_later()
    Adv.line("one")
    error("broken")
end
)";

class AdvPlayerTest : public AdvPlayerFixture {
protected:
    const char* Scenes() const override { return kScenes; }
};

TEST_F(AdvPlayerTest, ASceneThatReturnsAtOnceEndsInTheSameCall) {
    EXPECT_FALSE(Start("at_once"));
    EXPECT_EQ(Finished(), 1);
    EXPECT_TRUE(player.IsReady());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "config.ini"));
    EXPECT_EQ(services.applied, (std::vector<int>{1}));
    EXPECT_EQ(fade.state, ScreenFade::kFadingIn);

    EXPECT_FALSE(Start("no_such_scene"));
    EXPECT_TRUE(player.IsReady());
    EXPECT_FALSE(Start(nullptr));
}

TEST_F(AdvPlayerTest, LinesWaitUntilReadAndTheSceneEndsAfterTheLast) {
    ASSERT_TRUE(Start("two_lines", {ScriptArg::OfInteger(5)}));
    EXPECT_EQ(player.GetState(), CAdvPlayer::kStarting);
    EXPECT_FALSE(player.IsIdle());
    OpenWindow();
    ASSERT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_TRUE(player.GetWindow().IsFullyOpen());
    EXPECT_TRUE(player.GetWindow().IsRevealing());

    Tap(kDecide);  // the line at once
    EXPECT_FALSE(player.GetWindow().IsRevealing());
    EXPECT_EQ(player.GetText().GetCount(), 1);
    EXPECT_EQ(player.GetText().GetLine(0)->speakerId, 7);

    Tap(kDecide);  // on to the second line
    EXPECT_EQ(player.GetText().GetCount(), 2);
    EXPECT_EQ(player.GetWindow().currentLine, 0);
    EXPECT_EQ(Finished(), 0);
    EXPECT_EQ(services.voiceStops, 1);

    Tap(kDecide);
    Tap(kDecide);  // the scene returns: the window closes and the scene ends
    EXPECT_EQ(Finished(), 5);
    EXPECT_TRUE(player.IsReady());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "config.ini"));
}

TEST_F(AdvPlayerTest, HeldSkipRunsThroughEveryLine) {
    ASSERT_TRUE(Start("two_lines", {ScriptArg::OfInteger(2)}));
    OpenWindow();
    Frames(30, kSkip);
    EXPECT_EQ(Finished(), 2);
    EXPECT_TRUE(player.IsReady());
}

TEST_F(AdvPlayerTest, TheEndQuestionDeclinedGoesBackAndConfirmedFadesOutThenIn) {
    ASSERT_TRUE(Start("two_lines"));
    OpenWindow();
    Tap(kEnd);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kConfirmEnd);
    EXPECT_EQ(screen.sounds.back(), kOpenSe);
    Tap(kCancel);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_EQ(screen.sounds.back(), kBackSe);

    Tap(kEnd);
    Frames(1, kDecide);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kEnding);
    EXPECT_EQ(fade.state, ScreenFade::kFadingOut);
    EXPECT_FLOAT_EQ(fade.duration, 0.3f);
    Frames(10);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kEnding);  // while the fade runs
    Frames(15);
    EXPECT_TRUE(player.IsReady());
    EXPECT_EQ(fade.state, ScreenFade::kFadingIn);
    EXPECT_FLOAT_EQ(fade.duration, 0.3f);
    EXPECT_EQ(Finished(), 0);  // the rest of the scene never ran
}

TEST_F(AdvPlayerTest, ASceneIsRefusedUnlessThePlayerIsReady) {
    // Set up as the game's visit sets it up: its text ring linked, the gate still shut.
    CAdvPlayer unready{screen, services, fade, nullptr, nullptr};
    ASSERT_TRUE(unready.SetUp(screen.fonts.fonts));
    EXPECT_FALSE(unready.StartScene({}, coroutine, "two_lines"));
    EXPECT_EQ(unready.GetState(), CAdvPlayer::kInactive);
    EXPECT_EQ(Finished(), 0);

    ASSERT_TRUE(Start("two_lines"));
    LuaCoroutine* other = scripts.CreateCoroutine();
    EXPECT_FALSE(player.StartScene({}, other, "at_once"));
    EXPECT_EQ(Finished(), 0);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kStarting);
    scripts.ReleaseCoroutine(other);
}

TEST_F(AdvPlayerTest, AnErrorInALaterStepEndsTheScene) {
    ASSERT_TRUE(Start("fails_later"));
    OpenWindow();
    Tap(kDecide);
    Tap(kDecide);
    Frames(20);
    EXPECT_TRUE(player.IsReady());
}

// Outside a scene a line is only written to the message log.
TEST_F(AdvPlayerTest, OperationsOutsideASceneDoNothingAndNeverYield) {
    GameSetting settings;
    LogWindow log;
    ASSERT_TRUE(log.Init(screen.fonts.fonts, settings));
    CommandServices services;
    services.log = &log;
    const ScopedCommandServices installed(services);
    EXPECT_TRUE(scripts.RunChunk("Adv.line('aside', 'Vendra') Adv.clear_colour(1, 0, 0) done = 1"));
    EXPECT_EQ(player.GetText().GetCount(), 0);
    EXPECT_EQ(log.GetBacklog().GetCount(), 1);
    command_->SetPlayer(nullptr);
    ASSERT_FALSE(Start("two_lines"));  // without a player the line does not wait
    EXPECT_TRUE(player.IsReady());
}

TEST_F(AdvPlayerTest, HeldSkipStopsAtTheChoiceAndTheChosenNumberReachesTheScene) {
    ASSERT_TRUE(Start("asks"));
    OpenWindow();
    Frames(30, kSkip);
    ASSERT_EQ(player.GetState(), CAdvPlayer::kChoice);
    EXPECT_FALSE(player.GetWindow().IsRevealing());
    EXPECT_EQ(player.GetChoices().GetCount(), 4);  // the fifth is refused

    Frames(2, kUp);  // up from the first wraps to the last
    Frames(1);
    EXPECT_EQ(player.GetChoices().GetCursor(), 3);
    EXPECT_EQ(screen.sounds.back(), kCursorSe);
    Tap(kDecide);
    EXPECT_EQ(screen.sounds.back(), kChosenSe);
    Frames(60);  // the decision plays out, the scene resumes with choice 4 and returns
    EXPECT_EQ(Finished(), 4);
    EXPECT_TRUE(player.IsReady());
}

TEST_F(AdvPlayerTest, TheBacklogReplaysAVoiceAndTheSettingsPanelIsWrittenOnLeaving) {
    ASSERT_TRUE(Start("two_lines"));
    OpenWindow();
    Tap(kBacklog);
    ASSERT_EQ(player.GetState(), CAdvPlayer::kBacklog);
    EXPECT_EQ(screen.sounds.back(), kOpenSe);
    Tap(kDecide);  // the line's voice again
    EXPECT_EQ(services.playedVoices, (std::vector<int>{7, 7}));
    Tap(kCancel);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_EQ(screen.sounds.back(), kBackSe);

    Tap(kSettings);
    ASSERT_EQ(player.GetState(), CAdvPlayer::kSettings);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "config.ini"));
    Tap(kCancel);  // nothing changed: written all the same
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "config.ini"));
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
}

TEST_F(AdvPlayerTest, CuesFireTogetherAndTheNextFrameRunsAtASixtieth) {
    ASSERT_TRUE(Start("cues_and_wait"));
    screen.sounds.clear();
    player.Update(0.4f);  // starting: the window opens, the wait begins
    player.Update(0.2f);  // both cues reach their delay
    EXPECT_EQ(screen.sounds, (std::vector<int>{11, 12}));
    player.Update(1.3f);  // counted as 1/60 s: the 2 s wait goes on
    EXPECT_EQ(player.GetState(), CAdvPlayer::kWaitTime);
    player.Update(1.8f);
    EXPECT_EQ(Finished(), 1);
}

TEST_F(AdvPlayerTest, DecideCutsAWaitShortAndAutoModeGoesOnByItself) {
    ASSERT_TRUE(Start("cues_and_wait"));
    Frames(2);
    ASSERT_EQ(player.GetState(), CAdvPlayer::kWaitTime);
    Tap(kDecide);
    EXPECT_EQ(Finished(), 1);

    ASSERT_TRUE(Start("two_lines", {ScriptArg::OfInteger(3)}));
    OpenWindow();
    Tap(kAuto);
    EXPECT_TRUE(player.GetWindow().Has(AdvMessageWindow::kAutoIndicator));
    Frames(60 * 4);  // each line revealed, then a second later on
    EXPECT_EQ(Finished(), 3);
}

TEST_F(AdvPlayerTest, DecideAndSkipInOneFrameStepOnceOnly) {
    ASSERT_TRUE(Start("line_then_wait"));
    OpenWindow();
    Tap(kDecide);  // revealed
    screen.device.down = {kDecide, kSkip};
    screen.keys.Update();
    player.Update(kFrame);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kWaitTime);
    EXPECT_EQ(Finished(), 0);
    Frames(2, kSkip);  // held skip cuts the wait
    EXPECT_EQ(Finished(), 1);
}

TEST_F(AdvPlayerTest, AWindowlessSceneReadsOnAndItsUnskippableWaitRunsOut) {
    ASSERT_TRUE(Start("bare_and_unskippable"));
    Frames(1);
    ASSERT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_TRUE(player.GetWindow().Has(AdvMessageWindow::kClosed));  // never opened
    Tap(kDecide);
    Tap(kDecide);
    ASSERT_EQ(player.GetState(), CAdvPlayer::kWaitTime);
    Frames(30, kSkip);  // neither skip nor decide cuts it
    Tap(kDecide);
    EXPECT_EQ(Finished(), 0);
    Frames(30);
    EXPECT_EQ(Finished(), 1);
}

TEST_F(AdvPlayerTest, ANoWaitLineGoesOnByItselfOnceItsVoiceIsOver) {
    ASSERT_TRUE(Start("goes_on_by_itself"));
    services.voicePlaying = true;  // the voice wait is on by default
    Frames(180);
    EXPECT_EQ(services.playedJingles, (std::vector<int>{3}));
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessageNoWait);

    services.voicePlaying = false;
    Frames(50);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessageNoWait);  // a second after it shows
    Frames(20);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_EQ(player.GetText().GetLine(player.GetWindow().currentLine)->speakerId, -1);  // "read me"
}

// A movie source that opens nothing, answering as told.
class FakeMovies : public IAdvMovieSource {
public:
    bool Open(MoviePlayer&, int movie) override {
        asked.push_back(movie);
        return opens;
    }
    bool opens = false;
    std::vector<int> asked;
};

TEST_F(AdvPlayerTest, AMovieThatCannotOpenIsSkippedAndOneThatIsOverGoesOn) {
    FakeMovies movies;
    player.SetMovieSource(&movies);
    ASSERT_TRUE(Start("shows_a_movie"));  // nothing opens: the line follows at once
    EXPECT_EQ(movies.asked, (std::vector<int>{5}));
    OpenWindow();
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
    Frames(30, kSkip);
    Frames(30);
    ASSERT_TRUE(player.IsReady());

    movies.opens = true;
    ASSERT_TRUE(Start("shows_a_movie"));
    Frames(1);
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMovie);
    Frames(1);  // the movie is not playing: the scene goes on
    EXPECT_EQ(player.GetState(), CAdvPlayer::kMessage);
    EXPECT_EQ(player.GetText().GetCount(), 2);
}

}  // namespace
