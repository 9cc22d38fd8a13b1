#pragma once
// The game-wide singleton, reached through singleton<CGameManager>: it owns the engine services the
// game uses (scene controller, virtual keys, render queue, graphics and renderer, frame timer, game
// thread, random generator, fonts, screen fade, sound) and the game-wide state (progress record,
// message log, and the dungeon run controller's pointer while a dungeon scene exists).
// The run reaches what it needs of it through IGameServices (dungeon/GameServices.h), which it implements.
//
// Its start-up runs once on the window thread in a fixed order of steps, each of which can fail,
// and ends by starting the game thread, whose body is the frame loop (GameLoop.cpp). Its clean-up
// runs on the window thread at shutdown, in its own fixed order, the game thread joined first.
// During play the game thread owns everything here; the window thread touches the graphics only
// while the game thread is suspended for a device reset.

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Presentation.h"
#include "app/StartupFailure.h"
#include "dungeon/GameServices.h"
#include "dungeon/route/RouteRankings.h"
#include "media/ScreenFade.h"
#include "persist/GameData.h"
#include "persist/Saves.h"
#include "script/AnimationSystem.h"
#include "talos/Graphics/Graphics.h"
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RenderQueue.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/InputSystem/VirtualKey.h"
#include "talos/Random/RandomGenerator.h"
#include "talos/SceneController/SceneController.h"
#include "talos/Thread/Thread.h"
#include "talos/Timer/FPSTimer.h"
#include "text/GameFonts.h"
#include "text/LogWindow.h"

class AudioSystem;
class CDungeon;

namespace Talos::InputSystem {
class TaInputSystem;
}

class CGameManager : public Talos::SceneController::ITalosSceneEventListener, public IGameServices {
public:
    // Frames paced by the engine clock.
    CGameManager();
    // Frames paced by the clock (which outlives the manager), which also seeds the generator.
    explicit CGameManager(Talos::Timer::ITalosClock& clock);
    CGameManager(const CGameManager&) = delete;
    CGameManager& operator=(const CGameManager&) = delete;
    // Releases what a missing Cleanup left. An engine exception raised meanwhile ends the process.
    ~CGameManager() noexcept override;

    // Before Init: frames are paced by the clock (which outlives the manager) from now on, which
    // also seeds the generator; a play driver's clock makes a run independent of the machine's load.
    void SetClock(Talos::Timer::ITalosClock& clock);

    // Window thread, once: the start-up steps in their order; the first that fails makes it answer
    // false at once, leaving what was made to Cleanup. True once the game thread runs.
    bool Init(IGameHost& host);
    // Window thread, at shutdown: the clean-up steps in their order, the game thread stopped and
    // joined first. Safe after a failed or missing Init.
    void Cleanup();

    // The settings of a kind put into effect: 0 the fonts (released and loaded again), 1 the
    // channel volumes, 2 the key and pad binds, -1 all three in that order, stopping at the first
    // that fails. False when it fails or for another kind.
    bool ApplySettings(int kind) override;
    // The three fonts of the FontTexType variant for the renderer; false at the first that fails.
    bool LoadFonts();
    // Window thread, before a device reset (game thread suspended): the top scene's OnDeviceLost,
    // then the fonts' page textures released.
    void ReleaseDeviceResources();
    // Window thread, after a device reset (game thread suspended): the fonts' page textures made
    // again, the top scene's OnDeviceReset, and the frame timer started afresh.
    void ReloadFonts();

    // A new scene was created: its creation does not count as a late frame.
    void OnSceneCreated(const std::shared_ptr<Talos::SceneController::TaSceneBase>& scene) override;

    // The game thread's body: the frame loop until a scene ends it or the thread is asked to stop.
    // A loop a scene ended, with no stop asked, is reported to the host (ReportGameStopped).
    void Run();
    // Why the loop ended on its own: the last script failure, when there was one.
    static std::string DescribeStop();
    // One frame of the loop after its first checkpoint; false when the loop ends.
    bool RunFrame();
    // The frame's update and draw submission: input, sound, fade, scenes, then the top scene's
    // drawing queued and sorted. False when a scene ends the loop.
    bool UpdateFrame();
    // Whether the frame is drawn: not while the frame timer catches up, not when the frame skip
    // passes it over, not when the draw gate declines it.
    bool ShouldDrawFrame();
    // The drawing of a frame that is not skipped: clear, the queued drawing from the back layer to
    // the front, the fade's cover, Present. Nothing reaches the screen when the scene cannot begin.
    // The loop then takes a screenshot when asked and looks at the device.
    void DrawFrame();
    // Ends the scene and presents the canvas scaled into a 16:9 letterbox of the back buffer;
    // false when the scene cannot end or the present fails.
    bool Present();
    // For every press of F12 since the last drawn frame: the canvas saved into "snapshot" of the
    // base directory, as PNG when the left Ctrl key was held, as JPEG otherwise, named by the local
    // time (never replacing an earlier shot); then the frame timer starts afresh and sound effect 58
    // plays. A shot that cannot be written is told on standard error and in the message log.
    void SaveScreenshot();
    // Game thread: writes the canvas (the last drawn frame) to the path as PNG or JPEG, creating
    // its folders; false when it cannot be written or the last frame was drawn straight into the
    // back buffer (the canvas does not hold it).
    bool SaveCanvas(const std::string& path, bool png);

    // The moments of a frame the frame observer is told of.
    enum class FramePoint {
        Updated,  // the update and the draw submission are done, the wait comes next
        Ended,    // the frame is over (drawn or not), its checkpoint comes next
    };
    // Runs on the game thread at both moments of every frame: the way test drivers and benchmarks
    // follow the frames. Set it before the game thread starts.
    void SetFrameObserver(std::function<void(FramePoint)> observer) { frameObserver_ = std::move(observer); }
    // At a frame's Ended point: whether the frame was drawn and presented (not skipped).
    bool DrewLastFrame() const { return drewLastFrame_; }
    // Asked on the game thread after each frame's update, when the frame skip would draw it: false
    // leaves the frame undrawn. Test drivers draw few frames besides the ones they look at, since
    // drawing is most of what a software renderer spends; unset, every frame the frame skip lets
    // through is drawn. Set it before the game thread starts.
    void SetDrawGate(std::function<bool()> gate) { drawGate_ = std::move(gate); }
    // Asked on the game thread before each drawn frame: true keeps the frame's picture in the
    // canvas after its present, for a reader between frames (a test driver saving what it is held
    // at). Unset, a frame is drawn straight into a back buffer of the canvas's size unless a
    // screenshot waits for it or a screen effect reads it. Set it before the game thread starts.
    void SetCanvasGate(std::function<bool()> gate) { canvasGate_ = std::move(gate); }

    bool IsStarted() const { return started_; }
    // After a failed Init: the step that failed, with the file and the reason where it knows them.
    const StartupFailure& GetStartupFailure() const { return failure_; }
    IGameHost& GetHost() const { return *host_; }
    void RequestClose() override { host_->RequestClose(); }
    GameSetting& GetSettings() const override { return host_->GetSettings(); }
    Talos::SceneController::TaSceneController* GetSceneController() const override {
        return sceneController_.get();
    }
    // The id of the top scene, -1 with none.
    int GetTopSceneId() const;
    Talos::InputSystem::TaVirtualKey* GetVirtualKeys() const override { return keys_.get(); }
    Talos::Graphics::TaRenderQueue* GetRenderQueue() const override { return renderQueue_.get(); }
    Talos::Graphics::ITalosGraphics* GetGraphics() const { return graphics_; }
    Talos::Graphics::ITalosRenderer* GetRenderer() const override { return renderer_; }
    // The renderer as the fonts and image catalogues use it; null without a renderer.
    Talos::Graphics::ITextureMaker* GetTextureMaker() const override { return textureMaker_.get(); }
    Talos::Graphics::ISpriteSink* GetSpriteSink() const override { return spriteSink_.get(); }
    GameData& GetProgress() override { return progress_; }
    // The best runs of every route, for this session only.
    RouteRankings& GetRouteRankings() override { return rankings_; }
    // What the saves work with: the progress record, the generator and the user's key store.
    SaveContext GetSaveContext() override;
    CDungeon* GetDungeon() const { return dungeon_; }
    void SetDungeon(CDungeon* dungeon) { dungeon_ = dungeon; }
    LogWindow& GetMessageLog() override { return messageLog_; }
    // The current frame's time in seconds.
    float GetFrameTime() const { return frameTime_; }
    Talos::Timer::TaFPSTimer& GetFrameTimer() { return frameTimer_; }
    void ResetFrameTimer() override { frameTimer_.Reset(); }
    Talos::Thread::TaThread& GetGameThread() { return gameThread_; }
    Talos::Random::TaSFMTRandomGenerator& GetRandom() override { return random_; }
    const Talos::FontLib::CBmpFont* GetFonts() const override { return fonts_.Get(); }
    ScreenFade& GetFade() override { return fade_; }
    // The sound manager; null outside start-up and clean-up.
    AudioSystem* GetAudio() const override { return audio_.get(); }
    // The script-built animations; null outside start-up and clean-up.
    AnimationSystem* GetAnimation() const override { return animation_.get(); }

protected:
    struct StartupStep {
        const char* name;
        bool (CGameManager::*run)();
    };
    struct CleanupStep {
        const char* name;
        void (CGameManager::*run)();
    };
    // The steps in their order.
    static std::span<const StartupStep> StartupSteps();
    static std::span<const CleanupStep> CleanupSteps();
    // Runs one step; a derived manager may stand in for steps.
    virtual bool RunStartupStep(const StartupStep& step) { return (this->*step.run)(); }
    virtual void RunCleanupStep(const CleanupStep& step) { (this->*step.run)(); }
    // The graphics root of the machine (count 1), or null.
    virtual Talos::Graphics::ITalosGraphics* CreateGraphics();

private:
    // Start-up.
    bool OpenArchives();
    bool CreateSceneController();
    bool SeedRandom();
    bool InitGraphics();
    bool InitInput();
    bool InitAudio();
    bool LoadGameData();
    bool ApplyAllSettings() { return ApplySettings(-1); }
    bool ResetCarryOver();
    bool SetFrameRate();
    bool CreateSceneFactory();
    bool RequestDungeonScene();
    // The two item managers, made once the catalogue is read.
    void CreateItemServices();
    // The animation images' manager (published for the images) and the animation system; its
    // result is not consulted: always true.
    bool InitAnimationSystem();
    bool InitMessageLog();
    bool StartGameThread();
    // Records the file and the reason of the failing step; false.
    bool Fail(std::string file, std::string reason);
    // Fail for a script package of the data archive that does not load.
    bool FailToLoadPackage(const Talos::FileArchiver::TaArchiveManager& archive, const char* package);
    // The graphics steps.
    bool CreateDevice(Talos::Graphics::DeviceParams& params);
    bool CreateRenderer();

    // Clean-up.
    void StopGameThread();
    void DeleteAnimationSystem();
    void DeleteMessageLog();
    void TerminateScenes();
    void EndWorkerPool();
    void ReleaseGameData();
    void DestroyAudio();
    void DeleteVirtualKeys();
    void ReleaseFonts();
    void ReleaseGraphics();
    void CloseArchives();

    // The loop.
    void BeginLoop();
    void DrawFadeCover();
    // Every frame: remembers a press of the screenshot key, whether or not the frame is drawn.
    void NoteScreenshotKey();
    // Saves the canvas as the next screenshot of this second; false when it cannot be written.
    bool SaveNextScreenshot(bool png);
    // After a drawn frame: the device-loss handshake.
    void CheckDevice();
    std::shared_ptr<Talos::SceneController::TaSceneBase> TopScene() const;

    // Set on the window thread, read by whoever drives the game from outside it.
    std::atomic<bool> started_ = false;
    bool drewLastFrame_ = false;
    StartupFailure failure_;
    IGameHost* host_ = nullptr;
    Talos::Timer::ITalosClock* clock_;
    std::unique_ptr<Talos::SceneController::TaSceneController> sceneController_;
    std::unique_ptr<Talos::InputSystem::TaVirtualKey> keys_;
    Talos::InputSystem::TaInputSystem* input_ = nullptr;
    std::unique_ptr<Talos::Graphics::TaRenderQueue> renderQueue_;
    Talos::Graphics::ITalosGraphics* graphics_ = nullptr;
    Talos::Graphics::ITalosRenderer* renderer_ = nullptr;
    std::unique_ptr<Talos::Graphics::TaRendererTextureMaker> textureMaker_;
    std::unique_ptr<Talos::Graphics::TaRendererSpriteSink> spriteSink_;
    GameData progress_;
    RouteRankings rankings_;
    std::unique_ptr<platform::IUserKeyStore> keyStore_;
    CDungeon* dungeon_ = nullptr;
    LogWindow messageLog_;
    float frameTime_ = 0;
    Talos::Timer::TaFPSTimer frameTimer_;
    Talos::Thread::TaThread gameThread_;
    Talos::Random::TaSFMTRandomGenerator random_;
    GameFonts fonts_;
    ScreenFade fade_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Talos::Graphics::ImageResourceManager> animationImages_;
    std::unique_ptr<AnimationSystem> animation_;
    FrameSkipCounter frameSkip_;
    std::vector<bool> pendingShots_;  // one per press not yet saved: true for PNG
    std::function<void(FramePoint)> frameObserver_;
    std::function<bool()> drawGate_;
    std::function<bool()> canvasGate_;
};
