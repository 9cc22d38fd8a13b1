#pragma once
// The headless play driver: it boots the whole game in this process, as the program entry does, on
// the build's data set in a game folder of its own, feeds recorded key presses through the input
// layer, lets the game run frame by frame and holds it at the end of a chosen frame, where a test
// checks what a player would see: the scene, the message log's lines, the files written, and the
// picture, saved through the game's own screenshot path.
//
// Headless: SDL's offscreen video driver and its dummy audio driver. The game folder links the
// build's archives (FESTA_GAME_DIR) and holds the settings, saves and screenshots of the run; the
// instance lock and the user's key store live beside it.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "platform/MessageBox.h"
#include "platform/RecordedInput.h"
#include "support/ManualClock.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"

namespace Talos::System {
class TaTalosManager;
}

class LogWindow;
class RichTextBuffer;

class PlayDriver {
public:
    struct Options {
        // Key presses by frame (frames count from 1, the first frame of the game thread); a press
        // reaches the game from frame 2 on.
        std::vector<platform::RecordedKey> keys;
        // A folder whose files are copied into the game folder before the game starts: the saves and
        // the user's key store that an earlier run left (see KeepFiles), or an archive that takes the
        // place of the build's.
        std::optional<std::filesystem::path> filesFrom;
        // The settings file the game starts with; nothing for a first run.
        std::optional<std::string> config = "[Graphics]\nFrameSkip=0\n";
        // Frames paced by the machine's clock; otherwise by a clock of the run's own that only
        // moves when the frame timer waits, so that no frame is ever late and every run of the
        // same presses plays the same, but where the game waits for a sound to end: sounds play in
        // real time, so a system voice lasts more frames the faster the frames run.
        bool realTime = false;
        // How long Boot and RunUntilFrame wait for the game. The frames are drawn by the software
        // renderer: on a busy machine, and under the sanitizers, a stretch of them takes minutes.
        std::uint32_t timeoutSeconds = 600;
        // Every frame drawn; otherwise one frame in ten (as the game's largest frame skip draws)
        // and every frame the game is held at, which are the ones a test looks at and saves. The
        // software renderer's drawing is most of a run's time, and the update runs either way.
        // Drawing every frame, only the frame held at stays in the canvas for a picture; the others
        // go straight to the screen, as the game draws them.
        bool drawEveryFrame = false;
        // Told of every moment of every frame on the game thread, with the frames ended before it.
        std::function<void(CGameManager::FramePoint, std::uint32_t framesEnded)> watch;
    };

    explicit PlayDriver(Options options);
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;
    // Shuts the game down when it still runs.
    ~PlayDriver();

    // Starts the game; true once its start-up has finished and its game thread runs. The game is
    // held at the end of its first frame until the first RunUntilFrame, so that no frame a test
    // asks for has passed before it asks.
    bool Boot();
    // Lets the game run to the end of frame `frame` and holds its game thread there (true at once
    // when it is held there already); false when the game ended, the frame has passed or did not
    // come in time.
    bool RunUntilFrame(std::uint32_t frame);
    // Closes the window as the user does, confirming the quit of a run in progress, and waits until
    // the program has ended.
    void Shutdown();

    // While held: runs the call on the game thread (between two frames) and waits for it.
    void OnGameThread(const std::function<void(CGameManager&)>& call);
    // While held: the top scene's id (-1 with none).
    int SceneId();
    // While held: the on-screen message log's lines, newest first, as UTF-8.
    std::vector<std::string> LogLines();
    // While held: the message log's backlog, every line written so far, newest first, as UTF-8.
    std::vector<std::string> BacklogLines();
    // While held: the last drawn picture saved as PNG at the path by the game's screenshot path.
    bool SaveScreenshot(const std::filesystem::path& path);

    // The frames run so far.
    std::uint32_t FramesRun();
    const std::filesystem::path& GameFolder() const { return folder_.Path(); }
    // After Shutdown: copies the saves and the user's key store into the folder, for a later run.
    void KeepFiles(const std::filesystem::path& folder) const;
    // The names of the files in a folder of the game folder (none when it does not exist).
    std::vector<std::string> FilesIn(const std::string& relative) const;
    // The texts of the message boxes the game showed.
    std::vector<std::string> MessagesShown() const { return boxes_.ShownTexts(); }

private:
    // Game thread, at both moments of every frame.
    void OnFramePoint(CGameManager::FramePoint point);
    // Game thread, after each frame's update: whether the frame is drawn.
    bool DrawsFrame();
    // Game thread, before a drawn frame: whether the canvas keeps its picture after its present.
    bool KeepsFrameInCanvas();
    void Release();
    // Ends the input system and the pad manager, which a program ends only at its exit: a later
    // game or test in the process would find them on this game's window, with the recorded key
    // source still feeding them.
    static void EndInput();
    std::vector<std::string> LinesOf(const std::function<const RichTextBuffer&(LogWindow&)>& buffer);

    Options options_;
    TempDirectory folder_;
    ScopedEnvironment video_{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnvironment audio_{"SDL_AUDIODRIVER", "dummy"};
    ScopedEnvironment runtime_;
    ScopedEnvironment config_;
    platform::ScriptedMessageBoxes boxes_;
    ManualClock clock_{1};
    std::filesystem::path previousDirectory_;
    std::unique_ptr<Talos::System::TaTalosManager> engine_;
    bool running_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint32_t frames_ = 0;
    std::uint32_t holdAt_ = 1;
    bool held_ = false;
    std::function<void()> task_;
};
