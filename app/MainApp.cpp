/*
 * Runs the window side of the game: it takes a single-instance lock, loads the settings, puts the
 * window into its configured mode, starts the game through services_ and writes the settings back
 * at shutdown. PrepareWindow comes before OnWindowCreated, and OnShutdown tells from
 * settingsLoaded_, windowCreated_ and dataFound_ how far the start got. A lost graphics device is
 * recovered by a handshake on deviceState_: Normal, RestoreRequested, ResetPending with the game
 * thread suspended, then Normal again as it resumes. Each reset try is started by a posted
 * message, until resetRetries_ runs out.
 */
#include "app/MainApp.h"

#include <string>

#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "talos/IO/FileUtility.h"
#include "talos/IO/Path.h"
#include "talos/System/Singleton.h"
#include "talos/Thread/ThreadManager.h"
#include "text/ProductTitle.h"

namespace {

constexpr char kConfigPath[] = "./config.ini";
constexpr char kWindowTitleSuffix[] = "Linux";
constexpr char kAlreadyRunning[] = "アプリケーションは既に起動しています。";
constexpr char kStartFailed[] = "アプリケーションの起動に失敗しました。";
// The question, and beneath it what "without saving" means for the run and how to keep it.
constexpr char kQuitWithoutSaving[] =
    "データを保存せずに終了します。よろしいですか？\n"
    "いまの冒険はここで終わります。続きから遊ぶには「ちゅうだん」で終了してください。";

void ShowError(const char* text) {
    platform::MessageBoxRequest request;
    request.caption = "Error";
    request.text = text;
    request.icon = platform::MessageBoxIcon::Error;
    platform::ShowMessageBox(request);
}

}  // namespace

// The services are created before this object's own members are constructed, so CreateGameServices
// may keep the reference but must not use those members through it yet.
CMainApp::CMainApp()
    : CMainApp(
          CreateGameServices(*this),
          [](Talos::System::CpuClockResult& result) { return Talos::System::MeasureCpuClock(result); },
          *Talos::System::singleton<Talos::Timer::TaSystemClock>::GetInstance()) {}

CMainApp::CMainApp(std::unique_ptr<IMainAppServices> services, ClockMeasurement measure,
                   Talos::Timer::ITalosClock& clock)
    : services_(std::move(services)), measure_(std::move(measure)), clock_(clock) {}

// The threads are stopped in the body because members such as services_ are destroyed right after
// it. An exception leaving here ends the process.
CMainApp::~CMainApp() noexcept {
    Talos::Thread::TaThreadManager::StopAllThreads();
    StopAndJoin();
}

// When the lock is refused nothing has been loaded, and settingsLoaded_ stays false, which keeps
// OnShutdown from reporting a second failure or writing settings.
bool CMainApp::PrepareWindow(Talos::Window::TaWindowSettings& settings) {
    if (!TakeInstanceLock()) {
        return false;
    }
    CreateDefaultConfig();
    settings.title = std::string(kProductTitle) + " " + kWindowTitleSuffix;
    settings.clientWidth = settings_.screenWidth;
    settings.clientHeight = settings_.screenHeight;
    settings.resizable = false;
    SetBlockingLoop(true);
    return true;
}

bool CMainApp::TakeInstanceLock() {
    switch (platform::InstanceLock::Take(kProductTitle, instanceLock_)) {
        case platform::InstanceLock::Result::Taken:
            return true;
        case platform::InstanceLock::Result::HeldElsewhere:
            ShowError(kAlreadyRunning);
            platform::WriteErrorLine("another copy of the game is already running");
            exitCode_ = 1;
            return false;
        case platform::InstanceLock::Result::Failed:
            break;
    }
    ReportStartFailure("the instance lock cannot be taken");
    return false;
}

void CMainApp::CreateDefaultConfig() {
    settings_.Load();
    settingsLoaded_ = true;
    firstRun_ = !Talos::IO::FileExists(kConfigPath);
    if (!firstRun_) {
        return;
    }
    // On a first run these values replace the loaded ones in memory; the file is written later,
    // once the game's data is found.
    settings_.frameSkip = MeasuredFrameSkip();
    settings_.fontTexType = 0;
    settings_.actorTexType = 0;
    settings_.movieQuality = 0;
}

void CMainApp::WriteSettings() {
    if (!settings_.Save()) {
        platform::WriteErrorLine("the settings cannot be written to " + Talos::IO::GetFullPath(kConfigPath));
        exitCode_ = 1;
    }
}

void CMainApp::ReportStartFailure(const std::string& why) {
    ShowError(kStartFailed);
    platform::WriteErrorLine(why);
    exitCode_ = 1;
}

// A first reading of 2400 MHz gives 0. One that fails or lies below 2000 is followed by a second
// measurement, held against 1000 alone: 1500 there gives 1, while 900 or another failure gives 3.
std::int32_t CMainApp::MeasuredFrameSkip() {
    Talos::System::CpuClockResult clock;
    if (measure_(clock) && clock.megahertz >= 2000) {
        return 0;
    }
    if (measure_(clock) && clock.megahertz >= 1000) {
        return 1;
    }
    return 3;
}

bool CMainApp::OnWindowCreated() {
    windowCreated_ = true;
    platform::IWindow* window = GetPlatformWindow();
    // Taken before the mode switch below, since EnterWindowed returns the window to this
    // placement.
    window->GetPosition(savedPlacement_.x, savedPlacement_.y);
    window->GetClientSize(savedPlacement_.width, savedPlacement_.height);
    EnterSettingsWindowMode();
    // The screen saver and monitor power-saving never start while the game's window is open.
    window->AllowScreenSaver(false);
    const bool started = services_->StartGame();
    // Asked even when the start failed, because both the first-run write below and the one in
    // OnShutdown depend on the answer.
    dataFound_ = services_->FoundGameData();
    if (firstRun_ && dataFound_) {
        WriteSettings();
    }
    if (!started) {
        ReportStartFailure(services_->DescribeStartFailure());
        return false;
    }
    return true;
}

void CMainApp::EnterSettingsWindowMode() {
    if (settings_.fullscreen) {
        EnterFullscreen(settings_.screenWidth, settings_.screenHeight);
        SetCursorVisible(false);
    } else {
        EnterWindowed();
        SetCursorVisible(true);
    }
}

void CMainApp::EnterFullscreen(int width, int height) {
    platform::IWindow* window = GetPlatformWindow();
    window->EnterFullscreen(width, height);
    window->ConfineCursor(true);
    window->BringToFront();
}

void CMainApp::EnterWindowed() {
    platform::IWindow* window = GetPlatformWindow();
    window->EnterWindowed(savedPlacement_.x, savedPlacement_.y, savedPlacement_.width,
                          savedPlacement_.height);
    window->ConfineCursor(false);
    window->BringToFront();
}

int CMainApp::OnMessage(ITalosWindow&, const platform::WindowEvent& event) {
    switch (event.kind) {
        case platform::WindowEventKind::Deactivated:
            applicationActive_ = false;
            return 0;
        case platform::WindowEventKind::Activated:
            // A full-screen window coming back from inactive asks for a device restore; a repeated
            // activation without a deactivation between does not.
            if (settings_.fullscreen && !applicationActive_) {
                RequestDeviceRestore();
            }
            applicationActive_ = true;
            return 0;
        case platform::WindowEventKind::Application:
            if (event.code != kResetDeviceMessage) {
                return 0;
            }
            OnResetMessage();
            return 1;
        default:
            // A size change needs no device state of its own: the renderer finds the device lost
            // at its next present, and the game thread then requests the restore.
            return 0;
    }
}

bool CMainApp::OnCloseRequest() {
    // No question is asked when no run would be lost, or when the game loop has already ended by
    // itself.
    if (gameStopped_ || !services_->IsRunInProgress()) {
        return true;
    }
    platform::IWindow* window = GetPlatformWindow();
    // Minimised first, with the cursor shown, so that the full-screen window does not cover the
    // question.
    if (settings_.fullscreen) {
        window->Minimise();
        SetCursorVisible(true);
    }
    platform::MessageBoxRequest question;
    question.caption = kProductTitle;
    question.text = kQuitWithoutSaving;
    question.buttons = platform::MessageBoxButtons::YesNo;
    question.icon = platform::MessageBoxIcon::Warning;
    question.defaultAnswer = platform::MessageBoxAnswer::No;
    question.owner = window;
    // Every answer other than No counts as consent, and the suspend save goes with the run.
    if (platform::ShowMessageBox(question) != platform::MessageBoxAnswer::No) {
        services_->DeleteSuspendSave();
        return true;
    }
    if (settings_.fullscreen) {
        window->Restore();
        SetCursorVisible(false);
    }
    // Refused after the resets gave up: the device is tried again rather than leaving the game
    // thread suspended for good.
    if (deviceState_ == DeviceState::ResetPending && resetRetries_ <= 0) {
        resetRetries_ = kResetRetries;
        PostResetMessage();
    }
    return false;
}

void CMainApp::OnShutdown() {
    // Settings loaded but no window created means the start broke off between PrepareWindow and
    // OnWindowCreated.
    if (settingsLoaded_ && !windowCreated_) {
        ReportStartFailure("start-up step OpenWindow failed: the window cannot be opened");
    }
    services_->EndGame();
    // A second instance never loaded the settings; a start without the game's data writes none.
    if (settingsLoaded_ && dataFound_) {
        WriteSettings();
    }
}

void CMainApp::RequestDeviceRestore() {
    DeviceState expected = DeviceState::Normal;
    // Succeeds only from Normal, so a request made during a running recovery neither restarts it
    // nor refills its retries.
    if (deviceState_.compare_exchange_strong(expected, DeviceState::RestoreRequested)) {
        resetRetries_ = kResetRetries;
    }
}

void CMainApp::CheckDeviceState(Talos::Thread::ITalosThread& gameThread) {
    DeviceState expected = DeviceState::RestoreRequested;
    // The exchange lets one caller through per request, so the thread is suspended and the message
    // posted once.
    if (!deviceState_.compare_exchange_strong(expected, DeviceState::ResetPending)) {
        return;
    }
    gameThread.Suspend(0);
    suspendedGameThread_ = &gameThread;
    // Posted last, so that suspendedGameThread_ is already set when the message leads to
    // FinishDeviceReset.
    PostResetMessage();
}

void CMainApp::RequestClose() {
    platform::WindowEvent close;
    close.kind = platform::WindowEventKind::CloseRequest;
    PostEvent(close);
}

void CMainApp::ReportGameStopped(const std::string& why) {
    // Set before the error box and the close request, so that OnCloseRequest lets the window close
    // without asking.
    gameStopped_ = true;
    ReportStartFailure(why);
    RequestClose();
}

void CMainApp::PostResetMessage() {
    platform::WindowEvent message;
    message.kind = platform::WindowEventKind::Application;
    message.code = kResetDeviceMessage;
    PostEvent(message);
}

// With one retry left, a failed try lowers the count to 0 and posts again; that next message gives
// up here and requests a close, the game thread still suspended.
void CMainApp::OnResetMessage() {
    if (resetRetries_ > 0) {
        ResetDevice();
        return;
    }
    platform::WriteErrorLine("Failed DeviceReset.");
    PostCloseRequest();
}

void CMainApp::ResetDevice() {
    // A refusal here ends the handshake without a reset, and the game thread resumes.
    if (!services_->PrepareDeviceReset(settings_.fullscreen, settings_.screenWidth, settings_.screenHeight)) {
        FinishDeviceReset();
        return;
    }
    EnterSettingsWindowMode();
    if (ResetGraphicsDevice()) {
        FinishDeviceReset();
        return;
    }
    clock_.Sleep(kResetPauseMs);
    --resetRetries_;
    deviceState_ = DeviceState::ResetPending;
    // Posting instead of looping lets the window handle other events between tries.
    PostResetMessage();
}

// A failed try leaves the resources released, and the next one calls ReleaseDeviceResources again
// with no reload between.
bool CMainApp::ResetGraphicsDevice() {
    services_->ReleaseDeviceResources();
    if (!PassCooperativeLevelTest() || !services_->ResetGraphics()) {
        return false;
    }
    services_->ReloadDeviceResources();
    return true;
}

// Ok and NotReset both allow a reset, Lost ends the try at once, and Other is tested again without
// a pause, up to kCooperativeLevelTests times.
bool CMainApp::PassCooperativeLevelTest() {
    for (int test = 0; test < kCooperativeLevelTests; ++test) {
        switch (services_->TestCooperativeLevel()) {
            case CooperativeLevel::Ok:
            case CooperativeLevel::NotReset:
                return true;
            case CooperativeLevel::Lost:
                return false;
            case CooperativeLevel::Other:
                break;
        }
    }
    return false;
}

void CMainApp::FinishDeviceReset() {
    // Back to Normal before the thread resumes, so that a loss it meets straight away can be
    // requested again. The exchange with null resumes a suspended thread once and does nothing
    // when there is none.
    deviceState_ = DeviceState::Normal;
    if (Talos::Thread::ITalosThread* gameThread = suspendedGameThread_.exchange(nullptr)) {
        gameThread->Resume();
    }
}
