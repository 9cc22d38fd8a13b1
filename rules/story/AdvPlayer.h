#pragma once
// The story-scene player: a scene is a global Lua function that runs as a coroutine while the
// player owns the screen and the input. The scene's operations (rules/story/AdvCommand.h) fill the
// text ring and yield; the player then shows the line in its message window and resumes the scene
// once the player has read it. Returning from the function ends the scene. Built over its visit's
// menu screen (buttons, sounds, sprites), settings and game fade.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "media/ScreenFade.h"
#include "rules/event/StoryPlayer.h"
#include "rules/story/AdvBacklogView.h"
#include "rules/story/AdvEndConfirm.h"
#include "rules/story/AdvMessageWindow.h"
#include "rules/story/AdvSettingsOverlay.h"
#include "script/ScriptManager.h"
#include "text/RichTextBuffer.h"
#include "ui/config/ConfigServices.h"
#include "ui/menu/ChoiceBox.h"
#include "ui/menu/MenuScreen.h"

class CAdvPlayer final : public IStoryPlayer {
public:
    enum eAdvState : std::int32_t {
        kInactive = 0,
        kReady = 1,
        kStarting = 2,
        kMessage = 3,
        kChoice = 4,
        kBacklog = 5,
        kWaitTime = 8,
        kConfirmEnd = 10,
        kSettings = 11,
        kEnding = 12,
    };
    static constexpr std::uint16_t kAutoMode = 0x001;
    static constexpr std::uint16_t kSkipping = 0x002;
    static constexpr std::uint16_t kClearScreen = 0x004;
    static constexpr std::uint16_t kNoEndFade = 0x008;
    static constexpr std::uint16_t kUnskippable = 0x010;
    static constexpr std::uint16_t kNoWindow = 0x040;
    static constexpr std::uint16_t kCueFired = 0x080;
    // The flags a scene sets and clears itself.
    static constexpr std::uint16_t kSceneFlags = kClearScreen | kNoEndFade | kUnskippable | kNoWindow;
    // What a sound cue plays.
    enum eCueKind : std::uint16_t { kSoundEffect = 0, kVoice = 2 };
    static constexpr float kConfirmedEndFade = 0.3f;

    CAdvPlayer(IMenuScreen& screen, IConfigServices& config, ScreenFade& gameFade);

    // The visit's set-up: the text ring on the game fonts, shown by the message window; the player
    // becomes Ready without ending a scene (nothing is saved, no fade starts). False without fonts.
    bool SetUp(const Talos::FontLib::CBmpFont* fonts);
    // The window skin the choice box draws with (the dungeon's; not owned).
    void SetWindowSkin(const Talos::Graphics::TextureCacheEntry* skin) { choices_.SetImage(skin); }

    bool IsReady() const override { return state_ == kReady; }
    bool StartScene(const std::vector<ScriptArg>& arguments, LuaCoroutine* coroutine,
                    const char* name) override;
    bool IsIdle() const override { return state_ <= kReady; }
    void Update(float dt) override;
    // The scene over the floor: the clear colour, the message window and the end question.
    void Draw() const;
    // Ends the scene: the game fades in over the end fade time (unless flag 0x008), every record
    // of the scene is reset, the settings are written and applied, and the player is Ready.
    void EndScene();

    // The scene operations, on the scene's own thread only.
    bool IsSceneThread(lua_State* L) const { return coroutine_ != nullptr && coroutine_->thread == L; }
    // A line with its speaker and voice becomes the current line, shown until read.
    void ShowLine(std::string_view text, std::optional<std::string_view> speaker, int voice);
    // The question as the current line and up to four choices (a fifth is refused); the scene
    // resumes with the chosen one's number, from 1.
    void ShowChoice(std::string_view question, std::optional<std::string_view> speaker,
                    const std::vector<std::string>& choices);
    // The scene waits the seconds (decide or skip cut it short).
    void Wait(float seconds);
    // A sound effect or voice played `delay` seconds from now.
    void AddCue(eCueKind kind, int id, float delay);
    // Sets or clears the scene's own flags (0x004, 0x008, 0x010, 0x040); other bits are ignored.
    void SetSceneFlags(std::uint16_t bits, bool on);
    // Flag 0x004 with the colour the screen is cleared to before the scene draws.
    void SetClearColour(float red, float green, float blue);

    eAdvState GetState() const { return state_; }
    const RichTextBuffer& GetText() const { return text_; }
    const AdvMessageWindow& GetWindow() const { return window_; }
    const ChoiceBox& GetChoices() const { return choices_; }
    const AdvBacklogView& GetBacklog() const { return backlog_; }

private:
    // Resumes the scene with `count` values on its stack; false once it returned or failed.
    bool Resume(int count);
    void ResumeScript();
    void GoOn();
    void OpenWindow();
    // The game fade is still moving (the scene's pictures are not played yet).
    bool IsAnimating() const;
    bool IsWindowUsable() const { return window_.IsFullyOpen() || (flags_ & kNoWindow) != 0; }
    void UpdateStarting();
    void UpdateWaitTime(float dt);
    // Held skip sets the skipping flag (ending auto mode); let go, it is cleared.
    void PollSkip();
    void ProcessCues(float dt);
    // Toggles auto mode and the window's auto mark.
    void ToggleAuto(bool on);
    void UpdateMessage(float dt);
    // The current line: revealed on decide, then read on (decide, or auto mode after its wait).
    void UpdateReading(float dt);
    // Held skip steps every tenth of a second and ends auto mode; the auto button toggles it.
    void UpdateSkipAndAuto(float dt);
    // The settings and end buttons of the line and choice states.
    void UpdateSceneKeys();
    // Choices wait and the last line of the batch is shown.
    bool HasPendingChoice() const { return choices_.GetCount() > 0 && pagesLeft_ <= 1; }
    void UpdateChoice(float dt);
    void UpdateChoosing();
    void TakeChoice();
    void UpdateBacklog(float dt);
    void UpdateSettings(float dt);
    void OpenBacklog(int line);
    // Back from a panel or question to the state it was opened from.
    void ReturnToSavedState();
    void UpdateConfirmEnd();
    void UpdateEnding();
    void ApplyAdventureSettings();

    IMenuScreen& screen_;
    IConfigServices& config_;
    ScreenFade& gameFade_;
    LuaCoroutine* coroutine_ = nullptr;
    RichTextBuffer text_;
    AdvMessageWindow window_;
    ChoiceBox choices_;
    AdvBacklogView backlog_;
    AdvEndConfirm confirm_;
    AdvSettingsOverlay settings_;
    eAdvState state_ = kInactive;
    std::int16_t pagesLeft_ = 0;
    // The number handed to the scene when it resumes after a choice; 0 when none.
    int chosen_ = 0;
    float waitElapsed_ = 0;
    float waitTime_ = 0;
    float skipTimer_ = 0;
    float autoWait_ = 1.0f;
    float autoTimer_ = 0;
    float endFadeTime_ = 0;
    eAdvState savedState_ = kInactive;
    std::uint16_t flags_ = 0;
    struct AdvCue {
        eCueKind kind;
        int id;
        float delay;
        float elapsed;
    };
    std::vector<AdvCue> cues_;
    Talos::Graphics::DrawColor clearColour_{0, 0, 0, 0};
};
