#include "support/PlayDriver.h"

#include "support/GameFolder.h"

#include <thread>

#include "app/GameManager.h"
#include "app/MainApp.h"
#include "platform/Text.h"
#include "talos/InputSystem/GamePadManager.h"
#include "talos/InputSystem/InputSystem.h"
#include "talos/System/Singleton.h"
#include "talos/System/TalosManager.h"

namespace {

using Application = Talos::System::singleton<CMainApp>;
using GameManager = Talos::System::singleton<CGameManager>;

constexpr auto kPollInterval = std::chrono::milliseconds(50);

// The text of a laid-out record, its ruby readings and icons left out.
std::string LineText(const RichTextLine& line) {
    std::string text;
    for (const TextBlock& block : line) {
        if (!block.IsIcon() && !block.IsRuby()) {
            text += block.text;
        }
    }
    return text;
}

// A file given for the game folder replaces the link to the build's game file of that name: the copy
// must never write through the link into the build's own data.
void UnlinkReplacedGameFiles(const std::filesystem::path& from, const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path target = folder / entry.path().filename();
        if (std::filesystem::is_symlink(target)) {
            std::filesystem::remove(target);
        }
    }
}

}  // namespace

PlayDriver::PlayDriver(Options options)
    : options_(std::move(options)),
      runtime_("XDG_RUNTIME_DIR", folder_.Path().string()),
      config_("XDG_CONFIG_HOME", (folder_.Path() / "user").string()) {}

PlayDriver::~PlayDriver() {
    Shutdown();
}

void PlayDriver::KeepFiles(const std::filesystem::path& folder) const {
    for (const char* kept : {"save", "user"}) {
        if (std::filesystem::exists(folder_.Path() / kept)) {
            std::filesystem::copy(
                folder_.Path() / kept, folder / kept,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }
}

bool PlayDriver::Boot() {
    LinkGameFiles(folder_.Path());
    if (options_.filesFrom) {
        UnlinkReplacedGameFiles(*options_.filesFrom, folder_.Path());
        std::filesystem::copy(
            *options_.filesFrom, folder_.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    if (options_.config) {
        folder_.Write("config.ini", *options_.config);
    }
    // The engine takes the current directory as the game's base directory, as the program does.
    previousDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    engine_ = std::make_unique<Talos::System::TaTalosManager>();
    // The game manager exists before the window thread starts it, so that the driver follows
    // every frame.
    CGameManager* game = GameManager::GetInstance();
    if (!options_.realTime) {
        game->SetClock(clock_);
    }
    game->SetFrameObserver([this](CGameManager::FramePoint point) { OnFramePoint(point); });
    game->SetDrawGate([this] { return DrawsFrame(); });
    game->SetCanvasGate([this] { return KeepsFrameInCanvas(); });
    running_ = Application::GetInstance()->Start() == 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options_.timeoutSeconds);
    while (running_ && !game->IsStarted() && std::chrono::steady_clock::now() < deadline) {
        if (Application::GetInstance()->WaitForStop(50) == false) {
            return false;  // the window thread stopped: the start-up failed
        }
    }
    return game->IsStarted();
}

void PlayDriver::OnFramePoint(CGameManager::FramePoint point) {
    if (options_.watch) {
        options_.watch(point, frames_);
    }
    if (point != CGameManager::FramePoint::Ended) {
        return;
    }
    std::unique_lock lock(mutex_);
    if (++frames_ == 1) {
        // Presses count from the next poll, the one of frame 2.
        std::vector<platform::RecordedKey> keys = options_.keys;
        for (platform::RecordedKey& key : keys) {
            key.frame = key.frame > 2 ? key.frame - 2 : 0;
        }
        if (platform::IInputDevices* input =
                Talos::InputSystem::TaInputSystem::GetInstance()->GetInputDevices()) {
            input->SetEventSource(std::make_shared<platform::RecordedKeySource>(std::move(keys)));
        }
    }
    changed_.notify_all();
    if (frames_ != holdAt_) {
        return;
    }
    held_ = true;
    changed_.notify_all();
    while (held_) {
        changed_.wait(lock, [&] { return !held_ || task_; });
        if (task_) {
            task_();
            task_ = nullptr;
            changed_.notify_all();
        }
    }
}

bool PlayDriver::DrawsFrame() {
    constexpr std::uint32_t kDrawnOneIn = 10;
    std::lock_guard lock(mutex_);
    const std::uint32_t frame = frames_ + 1;
    return options_.drawEveryFrame || frame == holdAt_ || frame % kDrawnOneIn == 0;
}

// A test reads and saves the last frame drawn before the one it is held at, which the frame skip
// may leave undrawn: the frames drawn one in ten all stay in the canvas. Drawing every frame, only
// the one held at does; the others are drawn as the game draws them, straight to the screen where
// it can.
bool PlayDriver::KeepsFrameInCanvas() {
    std::lock_guard lock(mutex_);
    return !options_.drawEveryFrame || frames_ + 1 == holdAt_;
}

bool PlayDriver::RunUntilFrame(std::uint32_t frame) {
    CGameManager* game = GameManager::PeekInstance();
    if (!running_ || game == nullptr) {
        return false;
    }
    std::unique_lock lock(mutex_);
    if (frame == frames_ && held_) {
        return true;
    }
    if (frame <= frames_) {
        return false;
    }
    holdAt_ = frame;
    held_ = false;
    changed_.notify_all();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options_.timeoutSeconds);
    while (!held_) {
        if (std::chrono::steady_clock::now() > deadline || game->GetGameThread().GetHandle() == nullptr) {
            return false;
        }
        changed_.wait_for(lock, kPollInterval);
    }
    return true;
}

void PlayDriver::EndInput() {
    Talos::System::singleton<Talos::InputSystem::TaInputSystem>::Destroy();
    Talos::System::singleton<Talos::InputSystem::TaDI8GamePadManager>::Destroy();
}

void PlayDriver::Release() {
    std::lock_guard lock(mutex_);
    holdAt_ = 0;
    held_ = false;
    changed_.notify_all();
}

void PlayDriver::OnGameThread(const std::function<void(CGameManager&)>& call) {
    CGameManager* game = GameManager::PeekInstance();
    std::unique_lock lock(mutex_);
    if (!held_ || game == nullptr) {
        return;
    }
    task_ = [&call, game] { call(*game); };
    changed_.notify_all();
    changed_.wait(lock, [&] { return !task_; });
}

int PlayDriver::SceneId() {
    int id = -1;
    OnGameThread([&](CGameManager& game) { id = game.GetTopSceneId(); });
    return id;
}

std::vector<std::string> PlayDriver::LogLines() {
    return LinesOf([](LogWindow& log) -> const RichTextBuffer& { return log.GetOnScreen(); });
}

std::vector<std::string> PlayDriver::BacklogLines() {
    return LinesOf([](LogWindow& log) -> const RichTextBuffer& { return log.GetBacklog(); });
}

std::vector<std::string> PlayDriver::LinesOf(const std::function<const RichTextBuffer&(LogWindow&)>& buffer) {
    std::vector<std::string> lines;
    OnGameThread([&](CGameManager& game) {
        const RichTextBuffer& log = buffer(game.GetMessageLog());
        for (int age = 0; age < log.GetCount(); ++age) {
            lines.push_back(platform::SjisToUtf8(LineText(*log.GetLine(age))));
        }
    });
    return lines;
}

bool PlayDriver::SaveScreenshot(const std::filesystem::path& path) {
    bool saved = false;
    OnGameThread([&](CGameManager& game) { saved = game.SaveCanvas(path.string(), true); });
    return saved;
}

std::uint32_t PlayDriver::FramesRun() {
    std::lock_guard lock(mutex_);
    return frames_;
}

std::vector<std::string> PlayDriver::FilesIn(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / relative, error)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

void PlayDriver::Shutdown() {
    if (engine_ == nullptr) {
        return;
    }
    Release();
    if (running_) {
        // The user confirms quitting a run in progress (every floor begin marks one).
        const platform::ScriptedMessageBoxes confirm({platform::MessageBoxAnswer::Yes});
        Application::GetInstance()->RequestClose();
        Application::GetInstance()->WaitForStop(0);
    }
    // The application's end joins the window thread, whose shutdown joins the game thread.
    Application::Destroy();
    GameManager::Destroy();
    EndInput();
    engine_.reset();
    running_ = false;
    std::filesystem::current_path(previousDirectory_);
}
