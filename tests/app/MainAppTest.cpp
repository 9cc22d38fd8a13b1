/*
 * Runs CMainApp with recorded game services, scripted message boxes, a manual clock and made-up
 * CPU measurements in place of the real ones. A test first sets the answers in the shared
 * ServiceLog and the boxes, then starts the app and posts window events. It judges the outcome by
 * the recorded calls, the boxes shown, config.ini, standard error and the exit code. The app works
 * on a window thread of its own, so a test has to wait for a noted call, sync through the marker
 * or join the thread before it checks anything.
 */
#include "app/MainApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/MessageBox.h"
#include "support/EventMarker.h"
#include "support/FreshThreadManager.h"
#include "support/ManualClock.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "text/ProductTitle.h"

using platform::MessageBoxAnswer;
using platform::WindowEvent;
using platform::WindowEventKind;
using Talos::Thread::TaThread;

namespace {

// What the recording services answer, and the calls they were given, in order.
struct ServiceLog {
    // These answers are not guarded by the mutex. Set them before the app is started, because the
    // services read them without a lock afterwards.
    bool startGame = true;
    bool foundData = true;
    bool runInProgress = false;
    bool prepareReset = true;
    std::deque<CooperativeLevel> levels;  // answered first, then `level`
    CooperativeLevel level = CooperativeLevel::Ok;
    std::function<void()> onEndGame;

    // Repeated calls are kept as separate entries, which is what Count and the comparisons of the
    // whole list rely on.
    void Note(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
        changed.notify_all();
    }
    // The predicate is tested before the first wait, so a call noted earlier is found too. There
    // is no timeout: wait only for a call that the scenario is bound to make.
    void WaitFor(const std::string& call) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return std::find(calls.begin(), calls.end(), call) != calls.end(); });
    }
    // Returns a copy, so the caller can compare it while another thread goes on noting calls.
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
    // Takes the lock through Calls, so it must not be called with the mutex held.
    int Count(const std::string& call) {
        const std::vector<std::string> all = Calls();
        return static_cast<int>(std::count(all.begin(), all.end(), call));
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> calls;
};

// The app owns this object, while the log is shared with the fixture. A test can therefore put a
// new log in place while an earlier app still holds the old one.
class RecordingServices : public IMainAppServices {
public:
    explicit RecordingServices(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

    // The call is noted before the answer is returned, so a test woken by WaitFor("StartGame") may
    // run before the app has acted on the result.
    bool StartGame() override {
        log_->Note("StartGame");
        return log_->startGame;
    }
    // This query, DescribeStartFailure and IsRunInProgress are answered without a note, so the
    // expected call lists do not depend on how often the app asks.
    bool FoundGameData() override { return log_->foundData; }
    std::string DescribeStartFailure() override {
        return "start-up step LoadGameData failed: actor.spk: missing";
    }
    void EndGame() override {
        // The hook runs before the note, so whatever it stored is complete once WaitFor("EndGame")
        // returns.
        if (log_->onEndGame) {
            log_->onEndGame();
        }
        log_->Note("EndGame");
    }
    bool IsRunInProgress() override { return log_->runInProgress; }
    void DeleteSuspendSave() override { log_->Note("DeleteSuspendSave"); }
    // The flag is printed as a number: full screen at 1280 by 720 is noted as "Prepare 1
    // 1280x720".
    bool PrepareDeviceReset(bool fullscreen, int width, int height) override {
        log_->Note("Prepare " + std::to_string(fullscreen) + " " + std::to_string(width) + "x" +
                   std::to_string(height));
        return log_->prepareReset;
    }
    void ReleaseDeviceResources() override { log_->Note("Release"); }
    CooperativeLevel TestCooperativeLevel() override {
        log_->Note("Test");
        // With levels {Other, NotReset} the first two tests get those answers, and from the third
        // on `level` is returned, which is Ok unless a test changes it.
        if (log_->levels.empty()) {
            return log_->level;
        }
        const CooperativeLevel level = log_->levels.front();
        log_->levels.pop_front();
        return level;
    }
    bool ResetGraphics() override {
        log_->Note("Reset");
        return true;
    }
    void ReloadDeviceResources() override { log_->Note("Reload"); }

private:
    std::shared_ptr<ServiceLog> log_;
};

WindowEvent Of(WindowEventKind kind) {
    WindowEvent event;
    event.kind = kind;
    return event;
}

class MainAppTest : public FreshThreadManager {
protected:
    // The app has to go before the base class tears down, and while the marker, clock and log it
    // was given still exist.
    void TearDown() override {
        app.reset();
        FreshThreadManager::TearDown();
    }

    // Uses the log that is current at this moment, so a test that wants a new log must assign it
    // first. The measurement reads the fixture's `readings` and `measurements` at each call, so a
    // test may change both after the app is made.
    void MakeApp() {
        auto measure = [this](Talos::System::CpuClockResult& result) {
            // Each call takes the next reading. An empty entry, or a call past the end, counts as
            // a failed measurement with 0 megahertz: the default {2400} succeeds once and then
            // fails.
            const std::optional<std::uint32_t> reading =
                measurements < readings.size() ? readings[measurements] : std::nullopt;
            ++measurements;
            result.megahertz = reading.value_or(0);
            return reading.has_value();
        };
        // An earlier app is destroyed only after the new one has been constructed.
        app = std::make_unique<CMainApp>(std::make_unique<RecordingServices>(log), measure, clock);
        app->GetHookList().Add(&marker);
    }
    // Starts the window thread and waits until it has started the game.
    void StartApp() {
        MakeApp();
        // A failed assertion returns from this helper before the wait, which would otherwise block
        // for a game that was never started.
        ASSERT_EQ(app->Start(), 0);
        log->WaitFor("StartGame");
    }
    // Starts in full-screen mode and switches away and back: a device restore is requested.
    void StartFullScreenAndReactivate() {
        // The file must be there before the start for full-screen mode to apply.
        dir.Write("config.ini", "[Graphics]\nFullscreen=True\n");
        StartApp();
        app->PostEvent(Of(WindowEventKind::Deactivated));
        app->PostEvent(Of(WindowEventKind::Activated));
        // Both events are handled on the window thread, so the device state can be checked only
        // after this sync.
        marker.Sync(*app);
    }
    // Waits until the window thread has ended the game, then until it has ended itself (the
    // settings are written last). Joined rather than waited for through the thread count, which
    // counts one thread too many when the thread manager was first used on another thread.
    void WaitForTheEnd() {
        log->WaitFor("EndGame");
        app->StopAndJoin();
    }
    void AnswerBoxes(std::vector<MessageBoxAnswer> answers) {
        boxes = std::make_unique<platform::ScriptedMessageBoxes>(std::move(answers));
    }
    std::filesystem::path ConfigFile() const { return dir.Path() / "config.ini"; }

    // Members are initialised in order of declaration, so `dir` must stay ahead of the two members
    // that take its path. It is also destroyed after them.
    TempDirectory dir;
    ScopedBaseDirectory base{dir.Path()};
    ScopedEnvironment runtime{"XDG_RUNTIME_DIR", dir.Path().string()};
    std::unique_ptr<platform::ScriptedMessageBoxes> boxes =
        std::make_unique<platform::ScriptedMessageBoxes>();
    std::shared_ptr<ServiceLog> log = std::make_shared<ServiceLog>();
    ManualClock clock{0};
    std::vector<std::optional<std::uint32_t>> readings{2400};
    std::size_t measurements = 0;
    EventMarker marker;
    // Declared last so that it is destroyed first, ahead of the members it was given.
    std::unique_ptr<CMainApp> app;
};

}  // namespace

TEST_F(MainAppTest, ASecondInstanceIsRefusedAndWritesNoSettings) {
    std::unique_ptr<platform::InstanceLock> running;
    // The test holds the lock itself, under the same title, and keeps it until the end, so it
    // plays the first instance.
    ASSERT_EQ(platform::InstanceLock::Take(kProductTitle, running), platform::InstanceLock::Result::Taken);
    MakeApp();
    testing::internal::CaptureStderr();
    // Start returns 0 even here. The refusal shows only in the exit code once the window thread
    // has ended.
    ASSERT_EQ(app->Start(), 0);
    WaitForTheEnd();
    const std::string errors = testing::internal::GetCapturedStderr();
    // Regression: every other failed start named its cause on standard error, this one did not.
    EXPECT_NE(errors.find("another copy of the game is already running\n"), std::string::npos) << errors;
    ASSERT_EQ(boxes->ShownTexts(), std::vector<std::string>{"アプリケーションは既に起動しています。"});
    EXPECT_EQ(boxes->Shown()[0].caption, "Error");
    EXPECT_FALSE(app->AreSettingsLoaded());
    EXPECT_FALSE(std::filesystem::exists(ConfigFile()));
    EXPECT_EQ(measurements, 0U);
    // EndGame is called although StartGame never was, so it has to cope with a game that was not
    // started.
    EXPECT_EQ(log->Calls(), std::vector<std::string>{"EndGame"});
    EXPECT_EQ(app->GetExitCode(), 1);
}

TEST_F(MainAppTest, TheFirstRunChoosesTheFrameSkipByTheMeasuredClock) {
    // A first reading of 2000 settles on no frame skip without a second measurement. Below that,
    // or after a failure, the second reading alone decides: 1500 and 1000 give 1, while 999 gives
    // 3 even after a first reading of 1500. Two failures also give 3.
    const struct {
        std::vector<std::optional<std::uint32_t>> readings;
        int frameSkip;
        std::size_t measurements;
    } cases[] = {
        {{2000}, 0, 1},
        {{1999, 1500}, 1, 2},
        {{std::nullopt, 1000}, 1, 2},
        {{1500, 999}, 3, 2},
        {{std::nullopt, std::nullopt}, 3, 2},
    };
    // The app is never started here; CreateDefaultConfig is called directly on the test's thread,
    // so no waiting is needed.
    MakeApp();
    for (const auto& c : cases) {
        TempDirectory caseDir;
        ScopedBaseDirectory caseBase(caseDir.Path());
        readings = c.readings;
        measurements = 0;
        app->CreateDefaultConfig();
        EXPECT_EQ(measurements, c.measurements);
        const GameSetting& chosen = app->GetSettings();
        EXPECT_EQ(chosen.frameSkip, c.frameSkip);
        EXPECT_EQ(chosen.fontTexType, 0);
        EXPECT_EQ(chosen.actorTexType, 0);
        EXPECT_EQ(chosen.movieQuality, 0);
        // Written only once the game's data is found.
        EXPECT_FALSE(std::filesystem::exists(caseDir.Path() / "config.ini"));
    }

    // With the file present nothing is measured or written.
    const std::string existing = "[Graphics]\nFrameSkip=2\n";
    dir.Write("config.ini", existing);
    measurements = 0;
    app->CreateDefaultConfig();
    EXPECT_EQ(measurements, 0U);
    EXPECT_EQ(app->GetSettings().frameSkip, 2);
    // The file does not name this setting, yet 1 is expected and not the 0 of a first run: the
    // first-run choices are not laid over an existing file.
    EXPECT_EQ(app->GetSettings().fontTexType, 1);
    EXPECT_EQ(dir.Read("config.ini"), existing);
}

TEST_F(MainAppTest, ACloseOutsideARunQuitsAtOnceAndTheSettingsAreWrittenAfterTheGameEnded) {
    const std::string existing = "[Graphics]\nFrameSkip=2\n";
    dir.Write("config.ini", existing);
    std::string atEndGame;
    // Captures the file as it stands while the game is ending. It still has the old text then, and
    // the BGMVolume entry found after the join proves that the writing came later.
    log->onEndGame = [&] { atEndGame = dir.Read("config.ini"); };
    StartApp();
    EXPECT_EQ(app->GetWindowSettings().title, std::string(kProductTitle) + " Linux");
    EXPECT_EQ(app->GetWindowSettings().clientWidth, 1280);
    app->PostEvent(Of(WindowEventKind::CloseRequest));
    WaitForTheEnd();
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(log->Calls(), (std::vector<std::string>{"StartGame", "EndGame"}));
    EXPECT_EQ(atEndGame, existing);
    const std::string written = dir.Read("config.ini");
    EXPECT_NE(written.find("FrameSkip=2"), std::string::npos);
    EXPECT_NE(written.find("BGMVolume="), std::string::npos);
}

// Settings that could not be written used to be lost without a word.
TEST_F(MainAppTest, SettingsThatCannotBeWrittenAreToldOnStandardErrorAndFailTheExitStatus) {
    std::filesystem::create_directory(ConfigFile());  // in the way of the file, even for root
    StartApp();
    // Capturing begins after the start, so the text compared as a whole below holds only what the
    // closing printed.
    testing::internal::CaptureStderr();
    app->PostEvent(Of(WindowEventKind::CloseRequest));
    WaitForTheEnd();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "the settings cannot be written to " + ConfigFile().string() + "\n");
    EXPECT_EQ(app->GetExitCode(), 1);
}

TEST_F(MainAppTest, ACloseDuringARunAsksAndOnlyYesDeletesTheSuspendSaveAndQuits) {
    log->runInProgress = true;
    AnswerBoxes({MessageBoxAnswer::No, MessageBoxAnswer::Yes});
    StartApp();
    app->PostEvent(Of(WindowEventKind::CloseRequest));
    // Without this sync the checks could pass simply because the first close had not been handled
    // yet.
    marker.Sync(*app);
    EXPECT_TRUE(app->ShouldRun());
    EXPECT_EQ(log->Count("DeleteSuspendSave"), 0);

    app->PostEvent(Of(WindowEventKind::CloseRequest));
    WaitForTheEnd();
    EXPECT_EQ(log->Calls(), (std::vector<std::string>{"StartGame", "DeleteSuspendSave", "EndGame"}));
    const std::vector<platform::MessageBoxRequest> shown = boxes->Shown();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_TRUE(shown[0].text.starts_with("データを保存せずに終了します。よろしいですか？\n"))
        << shown[0].text;
    // It says that the run ends, and how to keep it instead.
    EXPECT_NE(shown[0].text.find("「ちゅうだん」"), std::string::npos);
    EXPECT_EQ(shown[0].caption, kProductTitle);
    EXPECT_EQ(shown[0].buttons, platform::MessageBoxButtons::YesNo);
    EXPECT_EQ(shown[0].defaultAnswer, MessageBoxAnswer::No);
    EXPECT_EQ(shown[0].icon, platform::MessageBoxIcon::Warning);
    EXPECT_NE(shown[0].owner, nullptr);
}

// Regression: a game thread that ended on its own left a dead window that neither showed, exited
// nor told anything. Even during a run it closes without a question and keeps the suspend save.
TEST_F(MainAppTest, AGameThatStopsOnItsOwnShowsTheFailureTellsWhyAndExitsWithAFailure) {
    log->runInProgress = true;
    StartApp();
    testing::internal::CaptureStderr();
    // Called from the test's thread, which stands in for the game thread.
    app->ReportGameStopped("the game stopped: script base_event#3: syntax error");
    WaitForTheEnd();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("the game stopped: script base_event#3: syntax error\n"), std::string::npos)
        << errors;
    // The box has the same text as for a failed start; the particular reason appears only on
    // standard error.
    EXPECT_EQ(boxes->ShownTexts(), std::vector<std::string>{"アプリケーションの起動に失敗しました。"});
    EXPECT_EQ(log->Calls(), (std::vector<std::string>{"StartGame", "EndGame"}));
    EXPECT_EQ(app->GetExitCode(), 1);
}

TEST_F(MainAppTest, EscapeNeverCloses) {
    StartApp();
    WindowEvent escape = Of(WindowEventKind::KeyDown);
    escape.key = platform::kKeyEscape;
    app->PostEvent(escape);
    marker.Sync(*app);
    // Proves that the key did reach the app, so that still running means it was ignored and not
    // merely pending.
    EXPECT_EQ(marker.Count(WindowEventKind::KeyDown), 1);
    EXPECT_TRUE(app->ShouldRun());
    app->RequestStop();
    WaitForTheEnd();
    EXPECT_TRUE(boxes->Shown().empty());
}

// A failed start used to say nothing of why, end with status 0, and write the first run's
// settings into whatever folder it was started from.
TEST_F(MainAppTest, AFailedGameStartTellsWhyFailsTheExitStatusAndWritesSettingsOnlyWhereTheDataIs) {
    const struct {
        bool startGame;
        bool foundData;
        bool settingsWritten;
        int exitCode;
    } cases[] = {
        {true, true, true, 0},
        {false, true, true, 1},    // the data opened, a later step failed
        {false, false, false, 1},  // started from a folder without the game's data
    };
    for (const auto& c : cases) {
        TempDirectory caseDir;
        ScopedBaseDirectory caseBase(caseDir.Path());
        log = std::make_shared<ServiceLog>();
        log->startGame = c.startGame;
        log->foundData = c.foundData;
        boxes = std::make_unique<platform::ScriptedMessageBoxes>();
        MakeApp();
        testing::internal::CaptureStderr();
        ASSERT_EQ(app->Start(), 0);
        // Only a game that started needs a close request; a failed start brings the window thread
        // to its end by itself.
        if (c.startGame) {
            log->WaitFor("StartGame");
            app->PostEvent(Of(WindowEventKind::CloseRequest));
        }
        WaitForTheEnd();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::filesystem::exists(caseDir.Path() / "config.ini"), c.settingsWritten) << c.foundData;
        EXPECT_EQ(app->GetExitCode(), c.exitCode);
        if (c.startGame) {
            EXPECT_TRUE(boxes->Shown().empty());
            continue;
        }
        EXPECT_EQ(boxes->ShownTexts(), std::vector<std::string>{"アプリケーションの起動に失敗しました。"});
        EXPECT_EQ(log->Calls(), (std::vector<std::string>{"StartGame", "EndGame"}));
        // The cause must be the last line, on a line of its own after other output.
        EXPECT_TRUE(errors.ends_with("\nstart-up step LoadGameData failed: actor.spk: missing\n")) << errors;
    }
}

TEST_F(MainAppTest, ReactivationInFullScreenSuspendsTheGameThreadUntilTheResetResumesIt) {
    // The first answer makes the app test again and the second allows the reset, hence two "Test"
    // entries before "Reset" in the list below.
    log->levels = {CooperativeLevel::Other, CooperativeLevel::NotReset};
    StartFullScreenAndReactivate();
    EXPECT_EQ(app->GetDeviceState(), DeviceState::RestoreRequested);
    EXPECT_EQ(app->GetResetRetries(), CMainApp::kResetRetries);

    // The test's thread plays the game thread's part. This object is never started; only whether
    // it is marked as suspended matters.
    TaThread gameThread;
    app->CheckDeviceState(gameThread);
    EXPECT_TRUE(gameThread.IsSuspended());
    marker.Sync(*app);
    EXPECT_EQ(app->GetDeviceState(), DeviceState::Normal);
    EXPECT_FALSE(gameThread.IsSuspended());
    EXPECT_EQ(log->Calls(), (std::vector<std::string>{"StartGame", "Prepare 1 1280x720", "Release", "Test",
                                                      "Test", "Reset", "Reload"}));
    app->CheckDeviceState(gameThread);  // nothing pending
    EXPECT_FALSE(gameThread.IsSuspended());
}

TEST_F(MainAppTest, AFailedEnumerationEndsTheHandshakeAndTheGameThreadGoesOn) {
    // The sequence stops at the preparation, before anything is released, so there is nothing to
    // reload.
    log->prepareReset = false;
    StartFullScreenAndReactivate();
    TaThread gameThread;
    app->CheckDeviceState(gameThread);
    marker.Sync(*app);
    EXPECT_EQ(app->GetDeviceState(), DeviceState::Normal);
    EXPECT_FALSE(gameThread.IsSuspended());
    EXPECT_EQ(log->Count("Release"), 0);
}

// Regression: a size command suspended the game thread with nothing to resume it.
TEST_F(MainAppTest, WindowedReactivationAndSizeChangesLeaveTheDeviceAlone) {
    StartApp();
    WindowEvent resized = Of(WindowEventKind::Resized);
    resized.width = 800;
    resized.height = 600;
    for (const WindowEvent& event :
         {Of(WindowEventKind::Deactivated), Of(WindowEventKind::Activated), resized}) {
        app->PostEvent(event);
    }
    marker.Sync(*app);
    EXPECT_EQ(app->GetDeviceState(), DeviceState::Normal);
    // With no restore requested, the check must leave the thread running, as nothing would come to
    // resume it.
    TaThread gameThread;
    app->CheckDeviceState(gameThread);
    EXPECT_FALSE(gameThread.IsSuspended());
    EXPECT_EQ(log->Calls(), std::vector<std::string>{"StartGame"});
}

// Regression: the cooperative-level test was repeated without bound while it answered anything
// but "lost" or "can be reset", and a refused close after the last attempt left the game thread
// suspended for good.
TEST_F(MainAppTest, ResetsThatKeepFailingEndInTheCloseQuestionAndARefusalStartsAnotherRound) {
    // `levels` stays empty, so every test gets the same answer. Other is asked again up to the
    // limit within one attempt, while Lost ends the attempt after a single test.
    const struct {
        CooperativeLevel level;
        int testsPerAttempt;
    } cases[] = {{CooperativeLevel::Other, CMainApp::kCooperativeLevelTests}, {CooperativeLevel::Lost, 1}};
    for (const auto& c : cases) {
        log = std::make_shared<ServiceLog>();
        log->runInProgress = true;
        log->level = c.level;
        // The clock is shared by both passes, so the pauses of the first must not be counted in
        // the second.
        clock.slept.clear();
        AnswerBoxes({MessageBoxAnswer::No, MessageBoxAnswer::Yes});
        StartFullScreenAndReactivate();
        TaThread gameThread;
        app->CheckDeviceState(gameThread);
        WaitForTheEnd();

        // The No after the first round of retries allows a second full round, and the Yes after
        // that one quits: two rounds, with one pause for each attempt.
        constexpr int kAttempts = 2 * CMainApp::kResetRetries;
        EXPECT_EQ(log->Count("Test"), kAttempts * c.testsPerAttempt);
        EXPECT_EQ(log->Count("Reset"), 0);
        EXPECT_EQ(clock.slept, std::vector<std::uint32_t>(kAttempts, CMainApp::kResetPauseMs));
        EXPECT_EQ(boxes->Shown().size(), 2U);
        EXPECT_EQ(log->Calls().back(), "EndGame");
        EXPECT_EQ(log->Count("DeleteSuspendSave"), 1);
        // The app must be gone before `gameThread`, which it was handed, leaves scope at the end
        // of this pass.
        app.reset();
    }
}
