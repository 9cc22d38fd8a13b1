#pragma once
// The story-scene player: a scene is a global Lua function that runs as a coroutine while the
// player owns the screen and the input. The scene's operations (rules/story/AdvCommand.h) fill the
// text ring and yield; the player then shows the line in its message window and resumes the scene
// once the player has read it. Returning from the function ends the scene. Its pictures (background,
// standing pictures, images) are drawn from the story image catalogue's 312 texture slots. Built
// over its visit's menu screen (buttons, sounds, sprites), settings, game fade, the rule
// transition's shader (null: rule transitions show the old picture until their time is up) and the
// renderer its screen effects draw on (null: they draw nothing).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "media/ScreenFade.h"
#include "rules/event/StoryPlayer.h"
#include "rules/story/AdvBacklogView.h"
#include "rules/story/AdvEndConfirm.h"
#include "rules/story/AdvMessageWindow.h"
#include "rules/story/AdvMovieSource.h"
#include "rules/story/AdvSceneEffect.h"
#include "rules/story/AdvSettingsOverlay.h"
#include "rules/story/AdvStage.h"
#include "rules/story/AdvTextureCache.h"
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
        kMessageNoWait = 6,
        kWaitAnimation = 7,
        kWaitTime = 8,
        kMovie = 9,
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
    static constexpr std::uint16_t kVoiceWait = 0x100;  // auto mode waits for the voices
    // The flags a scene sets and clears itself.
    static constexpr std::uint16_t kSceneFlags = kClearScreen | kNoEndFade | kUnskippable | kNoWindow;
    // What a sound cue plays.
    enum eCueKind : std::uint16_t { kSoundEffect = 0, kJingle = 1, kVoice = 2 };
    static constexpr float kConfirmedEndFade = 0.3f;

    CAdvPlayer(IMenuScreen& screen, IConfigServices& config, ScreenFade& gameFade,
               IAdvTransitionShader* transition, Talos::Graphics::TaRenderer* renderer);

    // The visit's set-up: the text ring on the game fonts, shown by the message window and the
    // backlog. The player stays as it was (Inactive after construction). False without fonts.
    bool SetUp(const Talos::FontLib::CBmpFont* fonts);
    // The gate through which scenes play: the player becomes Ready without ending a scene (nothing
    // is saved, no fade starts), so that StartScene accepts one. The game's visit never opens it:
    // in play every scene is refused. Whoever drives the player directly opens it after SetUp.
    void MakeReady() { state_ = kReady; }
    // The window skin the choice box draws with (the dungeon's; not owned).
    void SetWindowSkin(const Talos::Graphics::TextureCacheEntry* skin) { choices_.SetImage(skin); }
    // The story image catalogue whose entry n is texture slot n, its textures made by the maker.
    void SetPictures(std::unique_ptr<Talos::FileArchiver::TaArchiveManager> catalogue,
                     Talos::Graphics::ITextureMaker* maker) {
        cache_.Create(std::move(catalogue), maker);
    }
    // Where the scenes' movies come from (null: a scene plays none).
    void SetMovieSource(IAdvMovieSource* movies) { movies_ = movies; }
    // The device is lost: every loaded texture, the screen effect's capture and the movie's texture
    // are given back, and the cache pauses until the device is back.
    void OnDeviceLost() override;
    void OnDeviceReset() override;

    bool IsReady() const override { return state_ == kReady; }
    bool StartScene(const std::vector<ScriptArg>& arguments, LuaCoroutine* coroutine,
                    const char* name) override;
    bool IsIdle() const override { return state_ <= kReady; }
    void Update(float dt) override;
    // The scene over the floor: the clear colour, the pictures, the player's fade, the message window
    // and the views.
    void Draw() override;
    // Ends the scene: the game fades in over the end fade time (unless flag 0x008), every record
    // of the scene is reset, the settings are written and applied, and the player is Ready.
    void EndScene();

    // The scene operations, on the scene's own thread only.
    bool IsSceneThread(lua_State* L) const { return coroutine_ != nullptr && coroutine_->thread == L; }
    // A line with its speaker and voice becomes the current line, shown until read; a no-wait line
    // goes on by itself once shown for the auto wait (and its voice is over, with the voice wait).
    void ShowLine(std::string_view text, std::optional<std::string_view> speaker, int voice,
                  bool noWait = false);
    // The question as the current line and up to four choices (a fifth is refused); the scene
    // resumes with the chosen one's number, from 1.
    void ShowChoice(std::string_view question, std::optional<std::string_view> speaker,
                    const std::vector<std::string>& choices);
    // The scene waits the seconds (decide or skip cut it short).
    void Wait(float seconds);
    // The scene waits until the picture's (or else the image's, or else every picture's) tweens,
    // frames and transitions that do not loop are over; decide or skip cut it short.
    void WaitForAnimation(AdvStandingPicture* picture, CAdvImage* image);
    // Plays movie `movie` (eMovieType) over the whole screen until it ends or, unless waits cannot
    // be cut short, the end button is pressed; false, with nothing changed, when it cannot be opened.
    bool PlayMovie(int movie);
    // The player's own fade over the scene's pictures, in from the colour or out to it.
    void StartFade(ScreenFade::State to, float seconds, float red, float green, float blue);
    // A sound effect or voice played `delay` seconds from now.
    void AddCue(eCueKind kind, int id, float delay);
    // Sets or clears the scene's own flags (0x004, 0x008, 0x010, 0x040); other bits are ignored.
    void SetSceneFlags(std::uint16_t bits, bool on);
    // Flag 0x004 with the colour the screen is cleared to before the scene draws.
    void SetClearColour(float red, float green, float blue);

    // The scene's pictures and the texture slot n they draw (null out of range or before SetPictures).
    AdvStage& GetStage() { return stage_; }
    // The screen effects over the pictures; reading on finishes them.
    AdvSceneEffect& GetEffect() { return effect_; }
    AdvTextureSlot* GetSlot(int n) { return cache_.GetSlot(n); }
    // The pictures' order of drawing changed.
    void MarkImageOrderChanged() { stage_.MarkOrderChanged(); }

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
    // The pictures or the game fade are still moving.
    bool IsAnimating() const;
    bool IsWindowUsable() const { return window_.IsFullyOpen() || (flags_ & kNoWindow) != 0; }
    void UpdateStarting();
    // The state a waiting step enters: at once, or once the scene's start is over.
    void Await(eAdvState state);
    // Message, or MessageNoWait for a line that goes on by itself.
    eAdvState LineState() const;
    // The voice wait holds auto mode and no-wait lines while a voice plays.
    bool VoiceHolds() const { return (flags_ & kVoiceWait) != 0 && config_.IsVoicePlaying(); }
    void UpdateMessageNoWait(float dt);
    void UpdateWaitAnimation();
    void UpdateMovie();
    // Closes the movie and goes on.
    void StopMovie();
    // Ends the wait for an animation and goes on.
    void EndAnimationWait();
    // Completes the player's fade: a fade in ends clear, a fade out covered; a finished fade to the
    // screen effect's back colour leaves the screen covered in that colour.
    void CompleteFade();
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
    // The settings and end buttons of the line and choice states; the settings close the window
    // at once unless told not to.
    void UpdateSceneKeys(bool closeForSettings = true);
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
    AdvTextureCache cache_;
    AdvStage stage_;
    AdvSceneEffect effect_;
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
    // The state the first step asked for, entered once the scene's start is over; Inactive: a line.
    eAdvState firstStepState_ = kInactive;
    AdvStandingPicture* waitedPicture_ = nullptr;
    CAdvImage* waitedImage_ = nullptr;
    ScreenFade fade_;
    IAdvMovieSource* movies_ = nullptr;
    std::unique_ptr<MoviePlayer> movie_;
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
