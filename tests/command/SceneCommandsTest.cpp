// The commands that reach the game beyond their target: sound, screen fade, message log, cut-ins,
// deferred calls and the sight overlay.

#include "command/CallCommand.h"
#include "command/DimnessCommand.h"
#include "command/FadeCommand.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "media/AudioSystem.h"
#include "media/NullAudioDevice.h"
#include "media/ScreenFade.h"
#include "support/GameObjFakes.h"
#include "tests/command/CommandTestSupport.h"
#include "tests/text/RichTextTestSupport.h"
#include "text/LogWindow.h"

namespace {

// Voice sources that play while `voicePlaying` is set.
class VoiceDevice : public NullAudioDevice {
public:
    // The source refers to the test's flag instead of copying it, so a change of the flag also
    // reaches sources that already play.
    class Source : public NullAudioSource {
    public:
        Source(int channel, int soundId, const bool& playing)
            : NullAudioSource(channel, soundId), playing_(playing) {}
        bool IsPlaying() override { return playing_; }

    private:
        const bool& playing_;
    };

    explicit VoiceDevice(const bool& playing) : playing_(playing) {}
    // Loaded and streamed sounds get the same kind of source, so the tests do not depend on which
    // way a voice is played.
    std::unique_ptr<IAudioSource> CreateSource(int channel, int soundId, const WaveFormat&,
                                               SoundBuffer) override {
        return std::make_unique<Source>(channel, soundId, playing_);
    }
    std::unique_ptr<IAudioSource> CreateStreamSource(int channel, int soundId,
                                                     std::unique_ptr<DecoderBase>) override {
        return std::make_unique<Source>(channel, soundId, playing_);
    }

private:
    const bool& playing_;
};

class SceneCommandTest : public CommandTest {
protected:
    // This replaces the base SetUp and installs the fake actors and effects together with the real
    // audio system and fade.
    void SetUp() override {
        CommandServices services = FakeServices();
        services.audio = &audio;
        services.fade = &fade;
        Install(services);
    }

    // The flag must stay above the audio system, whose device and sources refer to it until they
    // are destroyed.
    bool voicePlaying = true;
    AudioSystem audio{std::make_unique<VoiceDevice>(voicePlaying)};
    ScreenFade fade;
};

TEST_F(SceneCommandTest, AVoiceComesTheUpdateAfterItsDelayAndIsWaitedForOnlyAtAVolume) {
    CCmdSystemVoice voice(&actor, 7, 0.25f, true, true);
    // The clock reaches the delay here, but the voice follows one update later, unlike commands
    // that act as soon as their time is reached.
    EXPECT_FALSE(voice.Update(0.25f));
    EXPECT_TRUE(actors.Of(actor).voices.empty());
    audio.PlayVoice(1);                 // stands in for the actor's line, which the fake actors do not play
    EXPECT_FALSE(voice.Update(0.25f));  // played, and a voice still plays
    EXPECT_EQ(actors.Of(actor).voices, std::vector<int>{7});
    EXPECT_FALSE(voice.Update(0.25f));
    voicePlaying = false;
    EXPECT_TRUE(voice.Update(0.25f));
    // The update spent waiting did not play the line again.
    EXPECT_EQ(actors.Of(actor).voices.size(), 1U);

    voicePlaying = true;
    // This is a copy of the installed services, so it stays valid when Install withdraws the old
    // ones before setting the new.
    CommandServices silent = GetCommandServices();
    silent.voiceVolume = 0;
    Install(silent);
    CCmdSystemVoice muted(&actor, 3, 0, true, true);
    // A voice is still playing and the wait flag is set, but at volume 0 there is nothing to hear,
    // so the command does not wait.
    EXPECT_TRUE(muted.Update(0.25f));
}

TEST_F(SceneCommandTest, AFadeRunsItsModeAndWithTheWaitFlagLastsUntilTheFadeEnds) {
    CCmdFade fadeOut(0, 0.5f, CCmdFade::FadeOut, 3, true, 0xff336699);
    EXPECT_FALSE(fadeOut.Update(0.25f));
    EXPECT_EQ(fade.state, ScreenFade::kFadingOut);
    EXPECT_EQ(fade.blendMode, 3U);
    // The colour is packed as alpha, red, green, blue: 0x33 is red, the first component, and 0x99
    // is blue, the third.
    EXPECT_FLOAT_EQ(fade.color[0], 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(fade.color[2], 0x99 / 255.0f);
    // The fade runs on its own updates, not on the command's. 0.6 s takes it past its length of
    // 0.5 s.
    fade.Update(0.6f);
    EXPECT_TRUE(fadeOut.Update(0.25f));  // covered: the fade it started has run out
    EXPECT_EQ(fade.state, ScreenFade::kCovered);

    CCmdFade quick(0, 0.5f, CCmdFade::FadeIn, 2, false, 0);
    // Without the wait flag the command ends as soon as it has started the fade, which is still
    // running.
    EXPECT_TRUE(quick.Update(0));
    EXPECT_EQ(fade.state, ScreenFade::kFadingIn);
}

TEST_F(SceneCommandTest, AFadeThatMeetsARunningFadeWaitsAndStartsOnlyInsideItsWindow) {
    fade.Start(ScreenFade::kFadingIn, 1, 0, 0, 0);
    // The command may start its fade only from its delay until its length has passed, here 0 to
    // 0.5 s. The running fade blocks the first try at 0.25 s, and the next update is already at
    // 0.75 s.
    CCmdFade late(0, 0.5f, CCmdFade::FadeOut, 2, true, 0);
    EXPECT_FALSE(late.Update(0.25f));
    fade.Update(1.1f);
    EXPECT_TRUE(late.Update(0.5f));  // its window closed at 0.5 s: it starts nothing
    EXPECT_EQ(fade.state, ScreenFade::kClear);

    fade.Start(ScreenFade::kFadingIn, 1, 0, 0, 0);
    // The longer fade has a window of 2 s, so at 0.5 s, with the other fade over, it can still
    // start.
    CCmdFade inTime(0, 2, CCmdFade::FadeOut, 2, false, 0);
    EXPECT_FALSE(inTime.Update(0.25f));
    fade.Update(1.1f);
    EXPECT_TRUE(inTime.Update(0.25f));
    EXPECT_EQ(fade.state, ScreenFade::kFadingOut);
}

// Regression: a fade in or out with the wait flag whose fade ended before its window closed (the
// fade runs on unscaled time) started the same fade again.
TEST_F(SceneCommandTest, AWaitingFadeDoesNotReplayItsFadeInsideItsWindow) {
    CCmdFade fadeIn(0, 1, CCmdFade::FadeIn, 2, true, 0);
    EXPECT_FALSE(fadeIn.Update(0.1f));
    fade.Update(1.1f);
    // The command's clock is only at 0.2 s of its 1 s window, though the fade itself has run 1.1
    // s. The command must remember that it has started its fade and not judge by the screen being
    // free again.
    EXPECT_TRUE(fadeIn.Update(0.1f));
    EXPECT_EQ(fade.state, ScreenFade::kClear);
}

TEST_F(CommandTest, ALogLineIsAddedAtItsDelayToTheScreenOrOnlyTheBacklog) {
    RichTextFonts fonts;
    GameSetting settings;
    LogWindow log;
    ASSERT_TRUE(log.Init(fonts.Fonts(), settings));
    CommandServices services = FakeServices();
    services.log = &log;
    Install(services);

    std::string text = "a line";
    CCmdLogMessage line(text, 0.5f, false);
    text = "changed";  // the command keeps its own copy
    CCmdLogMessage backlogOnly("b", 0, true);
    EXPECT_FALSE(line.Update(0.25f));
    EXPECT_TRUE(backlogOnly.Update(0.25f));
    EXPECT_TRUE(line.Update(0.25f));
    EXPECT_EQ(log.GetOnScreen().GetCount(), 1);
    // Both lines reach the backlog, while the screen above holds only the one that was not limited
    // to it.
    EXPECT_EQ(log.GetBacklog().GetCount(), 2);
}

TEST_F(CommandTest, ACallRunsOnceAtItsDelayAndACallNeverReachedIsDeletedUnrun) {
    int runs = 0;
    bool deleted = false;
    // The command takes ownership of the call. It deletes the call once it has run, or in its own
    // destructor if its time never came.
    CCmdCallFunction call(new CountingCall(runs, deleted), 0.5f);
    EXPECT_EQ(UpdatesUntilFinished(call, 0.25f), 2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(deleted);

    int neverRuns = 0;
    bool neverDeleted = false;
    delete new CCmdCallFunction(new CountingCall(neverRuns, neverDeleted), 0);
    EXPECT_EQ(neverRuns, 0);
    EXPECT_TRUE(neverDeleted);
    CCmdCallFunction empty(nullptr, 1);
    // With no call to make, the command ends at once and does not wait for its delay of 1 s.
    EXPECT_TRUE(empty.Update(0));
}

class RecordingCutIns : public ICutInPlayer {
public:
    // Standing in for the cut-in manager, it only notes the numbers it is given, so the test sees
    // both which cut-in started and how often.
    void Play(int cutIn) override { played.push_back(cutIn); }
    std::vector<int> played;
};

TEST_F(CommandTest, ACutInStartsAtItsDelay) {
    RecordingCutIns cutIns;
    CommandServices services = FakeServices();
    services.cutIns = &cutIns;
    Install(services);
    CCmdPlayCutIn cutIn(12, 0.25f);
    EXPECT_FALSE(cutIn.Update(0.125f));
    EXPECT_TRUE(cutIn.Update(0.125f));
    EXPECT_EQ(cutIns.played, std::vector<int>{12});
}

}  // namespace
