/*
 * Drives a story scene as a state machine around one Lua coroutine. While the coroutine runs, its
 * operations queue lines, choices, waits or movies and pick the next state through Await; once it
 * yields, Update runs that state each frame until it is satisfied and ResumeScript lets the
 * coroutine go on. A coroutine that returns or fails leads to Ending, where EndScene resets the
 * per-scene data and makes the player Ready again. SetUp must come first, and a scene is accepted
 * only in Ready.
 */
#include "rules/story/AdvPlayer.h"

#include <array>
#include <optional>

#include "script/LuaCall.h"

namespace {

// The virtual buttons a scene reads.
constexpr int kUp = 0;
constexpr int kDown = 2;
constexpr int kSettingsKey = 4;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kBacklogKey = 7;
constexpr int kSkip = 10;
constexpr int kAutoKey = 12;
constexpr int kEnd = 13;
// The frame time of the frame after a cue fired.
constexpr float kFrameAfterCue = 1.0f / 60;
// The sounds.
constexpr int kOpenSound = 0;
constexpr int kBackSound = 1;
constexpr int kCursorSound = 2;
constexpr int kChosenSound = 1011;
// The alignment of a chosen text in the ring.
constexpr std::uint8_t kChosenAlignment = 2;
// Skipping takes one step per tenth of a second.
constexpr float kSkipStep = 0.1f;
// The text alignment bits of the ring's flags and its ruby-hidden bit.
constexpr std::uint8_t kAlignmentBits = 0x03;
constexpr std::uint8_t kRubyHidden = 0x08;

}  // namespace

// Members are built in the order the class declares them, so cache_ must stay declared ahead of
// stage_ and effect_, which are handed it here.
CAdvPlayer::CAdvPlayer(IMenuScreen& screen, IConfigServices& config, ScreenFade& gameFade,
                       IAdvTransitionShader* transition, Talos::Graphics::TaRenderer* renderer)
    : screen_(screen),
      config_(config),
      gameFade_(gameFade),
      stage_(cache_, transition),
      effect_(cache_, renderer),
      window_(screen),
      backlog_(screen),
      confirm_(screen),
      settings_(screen) {
    settings_.SetServices(&config);
}

bool CAdvPlayer::SetUp(const Talos::FontLib::CBmpFont* fonts) {
    if (fonts == nullptr || !text_.Init(fonts)) {
        return false;
    }
    text_.spriteDrawer = &screen_.GetSprites();
    window_.SetText(&text_);
    backlog_.SetText(&text_);
    return true;
}

// The scene's function runs inside this call up to its first yield. False means refused, no such
// function, or a scene that failed or returned without yielding; in the last three cases EndScene
// has already run.
bool CAdvPlayer::StartScene(const std::vector<ScriptArg>& arguments, LuaCoroutine* coroutine,
                            const char* name) {
    if (state_ != kReady || name == nullptr || coroutine == nullptr) {
        return false;
    }
    cache_.Resume();
    coroutine_ = coroutine;
    stage_.BeginScene();
    // Set before the first Resume: Await sees Starting and parks the requested state in
    // firstStepState_ until the opening is over.
    state_ = kStarting;
    // The function goes on the thread's stack before its arguments, the layout lua_resume expects
    // for a fresh coroutine.
    lua_getglobal(coroutine->thread, name);
    if (!lua_isfunction(coroutine->thread, -1)) {
        lua_pop(coroutine->thread, 1);
        ReportScriptError(name, "no such scene function");
        EndScene();
        return false;
    }
    const int count = arguments.empty() ? 0 : PushLuaArguments(coroutine, arguments);
    if (!Resume(count)) {
        EndScene();
        return false;
    }
    ApplyAdventureSettings();
    choices_.SetFlag(ChoiceBox::kHidden, false);
    return true;
}

// True only for a yield, so a finished scene and a failed one look the same to the callers; the
// failure is reported here first.
bool CAdvPlayer::Resume(int count) {
    lua_State* thread = coroutine_->thread;
    const int status = lua_resume(thread, count);
    if (status == LUA_YIELD) {
        return true;
    }
    // A failing coroutine leaves its error value on top of the stack, and that value need not be a
    // string.
    if (status != 0) {
        ReportScriptError("story scene", lua_isstring(thread, -1) ? lua_tostring(thread, -1) : "error");
    }
    lua_settop(thread, 0);
    return false;
}

// One step of reading on. A speech may fill several ring lines, and the script continues only
// after the last: with three, pagesLeft_ goes 3, 2, 1 and the first two calls return early, while
// the third reaches 0 and resumes the coroutine. Running moves and fades are completed at each
// step, so the script's next operations start from settled pictures.
void CAdvPlayer::ResumeScript() {
    waitElapsed_ = waitTime_ = 0;
    window_.NextLine();
    if (pagesLeft_ > 0) {
        --pagesLeft_;
    }
    stage_.FinishAnimations();
    CompleteFade();
    effect_.FinishStep();
    if (pagesLeft_ > 0) {
        return;
    }
    // Choices count from 1, which leaves 0 free for "no choice". The pushed number becomes the
    // result of the yield inside the scene.
    const int count = chosen_ > 0 ? 1 : 0;
    if (count > 0) {
        lua_pushinteger(coroutine_->thread, chosen_);
        chosen_ = 0;
    }
    // The script has usually queued a new line by now; while skipping it is shown whole at once. A
    // negative currentLine means there is no line to reveal.
    if (Resume(count)) {
        if ((flags_ & kSkipping) != 0 && window_.currentLine >= 0) {
            window_.RevealLine();
        }
        return;
    }
    // The scene is over, but EndScene is left to UpdateEnding so that fades and moves still
    // running can play out. This overrides any state chosen during the last run.
    window_.Close(true);
    state_ = kEnding;
}

// Used when the reader or the auto timer moves past a line. Time and animation waits call
// ResumeScript directly instead, so a voice plays on across them.
void CAdvPlayer::GoOn() {
    config_.StopVoices();
    ResumeScript();
}

void CAdvPlayer::OpenWindow() {
    if ((flags_ & kNoWindow) == 0) {
        window_.Open();
    }
}

// The game fade is started first because it reads flags_ and endFadeTime_, which are cleared
// further down. endFadeTime_ is 0 unless the end was confirmed, so a scene that returns by itself
// gets a fade in of zero length.
void CAdvPlayer::EndScene() {
    if ((flags_ & kNoEndFade) == 0) {
        gameFade_.Start(ScreenFade::kFadingIn, endFadeTime_, 0, 0, 0);
    } else {
        gameFade_.Clear();
    }
    coroutine_ = nullptr;
    // The scene's text alignment must not carry over into the next scene; the ruby bit is left
    // alone.
    text_.flags &= static_cast<std::uint8_t>(~kAlignmentBits);
    window_.Reset();
    choices_.Clear();
    backlog_.Reset();
    confirm_.Reset();
    settings_.Reset();
    chosen_ = 0;
    config_.GetSettings().Save();
    flags_ = 0;
    pagesLeft_ = 0;
    skipTimer_ = endFadeTime_ = autoTimer_ = waitElapsed_ = waitTime_ = 0;
    cues_.clear();
    clearColour_ = {0, 0, 0, 0};
    stage_.EndScene();
    waitedPicture_ = nullptr;
    waitedImage_ = nullptr;
    movie_.reset();
    fade_.Clear();
    effect_.Reset();
    firstStepState_ = kInactive;
    state_ = kReady;
    savedState_ = kInactive;
    cache_.RequeueAll();
    config_.ApplySettings(1);
}

// Runs at the start of a scene and after a change in the settings view. EndScene zeroes flags_, so
// the voice wait has to be set anew for each scene. The volume is a percentage: 80 becomes 0.8.
// Ruby and help are stored as "show" in the settings but as "hidden" bits in the flags, hence the
// inversion.
void CAdvPlayer::ApplyAdventureSettings() {
    const GameSetting& settings = config_.GetSettings();
    config_.SetVoiceChannelVolume(static_cast<float>(settings.adventureVoiceVolume) / 100);
    flags_ = settings.voiceWait ? (flags_ | kVoiceWait) : (flags_ & ~kVoiceWait);
    text_.flags = settings.showRuby ? (text_.flags & ~kRubyHidden) : (text_.flags | kRubyHidden);
    const bool helpHidden = !settings.helpShowing;
    window_.flags = helpHidden ? (window_.flags | AdvMessageWindow::kHelpHidden)
                               : (window_.flags & ~AdvMessageWindow::kHelpHidden);
    backlog_.flags = helpHidden ? (backlog_.flags | AdvBacklogView::kHelpHidden)
                                : (backlog_.flags & ~AdvBacklogView::kHelpHidden);
}

// Text that adds no line to the ring leaves the state, the timers and the current line untouched.
void CAdvPlayer::ShowLine(std::string_view text, std::optional<std::string_view> speaker, int voice,
                          bool noWait) {
    const int added = text_.AddSpeech(text, speaker, voice);
    if (added <= 0) {
        return;
    }
    // Must be set before LineState below, which picks Message or MessageNoWait from this flag.
    window_.flags =
        noWait ? (window_.flags | AdvMessageWindow::kNoWait) : (window_.flags & ~AdvMessageWindow::kNoWait);
    autoTimer_ = 0;
    Await(LineState());
    // Lines are counted back from the newest: a speech that adds three starts at 2, its oldest
    // line, and the newest is 0.
    window_.currentLine = added - 1;
    window_.revealed = 0;
    pagesLeft_ = static_cast<std::int16_t>(added);
    // Queued with no delay, so the voice starts at the next ProcessCues. A negative number means
    // no voice.
    if (voice >= 0) {
        AddCue(kVoice, voice, 0);
    }
}

// The state stays Message at first: UpdateReading or UpdateSkipAndAuto switches to Choice once the
// question's last page is reached, as HasPendingChoice tells.
void CAdvPlayer::ShowChoice(std::string_view question, std::optional<std::string_view> speaker,
                            const std::vector<std::string>& choices) {
    ShowLine(question, speaker, -1);
    choices_.Clear();
    for (const std::string& choice : choices) {
        choices_.AddChoice(choice.c_str());
    }
    choices_.SetCursor(0);
    choices_.SetFlag(ChoiceBox::kHidden, false);
}

// Zero or negative seconds still yield a wait, which ends at the next UpdateWaitTime.
void CAdvPlayer::Wait(float seconds) {
    waitElapsed_ = 0;
    waitTime_ = seconds > 0 ? seconds : 0;
    Await(kWaitTime);
}

// The picture takes precedence, so at most one of the two pointers is set; with both null the wait
// covers whatever IsAnimating reports, fades included.
void CAdvPlayer::WaitForAnimation(AdvStandingPicture* picture, CAdvImage* image) {
    waitedPicture_ = picture;
    waitedImage_ = picture == nullptr ? image : nullptr;
    Await(kWaitAnimation);
}

// During the opening the state must remain Starting, otherwise the window would open and the first
// step would run before the scene has appeared.
void CAdvPlayer::Await(eAdvState state) {
    if (state_ == kStarting) {
        firstStepState_ = state;
    } else {
        state_ = state;
    }
}

// The flag belongs to the last line shown, so after a wait or a movie the player returns to the
// mode of that line.
CAdvPlayer::eAdvState CAdvPlayer::LineState() const {
    return (window_.flags & AdvMessageWindow::kNoWait) != 0 ? kMessageNoWait : kMessage;
}

void CAdvPlayer::StartFade(ScreenFade::State to, float seconds, float red, float green, float blue) {
    fade_.Start(to, seconds, red, green, blue);
}

// The movie is opened in a local player first, so a failure leaves both the state and movie_ as
// they were.
bool CAdvPlayer::PlayMovie(int movie) {
    auto player = std::make_unique<MoviePlayer>();
    if (movies_ == nullptr || !movies_->Open(*player, movie)) {
        return false;
    }
    player->Start(false);
    movie_ = std::move(player);
    Await(kMovie);
    return true;
}

void CAdvPlayer::UpdateMovie() {
    auto& keys = screen_.GetKeys();
    if (movie_->IsPlaying() && ((flags_ & kUnskippable) != 0 || !keys.IsPressed(kEnd))) {
        return;
    }
    StopMovie();
    // The end button also opens the end question in the line states, so the press that cut the
    // movie short must not be read again there.
    keys.IgnoreUntilReleased();
}

void CAdvPlayer::StopMovie() {
    // Dropped before the script goes on: the scene may start another movie straight away, and a
    // later reset would destroy that one. The state leaves Movie in the same call because Draw
    // uses movie_ there without a check.
    movie_.reset();
    OpenWindow();
    state_ = LineState();
    ResumeScript();
}

void CAdvPlayer::OnDeviceLost() {
    effect_.ReleaseTextures();
    cache_.RequeueAll();
    if (movie_ != nullptr) {
        movie_->ReleaseDeviceObjects();
    }
}

void CAdvPlayer::OnDeviceReset() {
    cache_.Resume();
    if (movie_ != nullptr) {
        movie_->CreateDeviceObjects();
    }
}

// A colour left by the screen effect wins over the player's own fade. Fades already clear or
// covered stay as they are.
void CAdvPlayer::CompleteFade() {
    if (const std::optional<std::array<float, 3>> colour = effect_.CoveringColour()) {
        fade_.Start(ScreenFade::kCovered, 0, (*colour)[0], (*colour)[1], (*colour)[2]);
    } else if (fade_.state == ScreenFade::kFadingIn) {
        fade_.Clear();
    } else if (fade_.state == ScreenFade::kFadingOut) {
        // Completed by hand rather than through Start so that the fade keeps its colour; only the
        // alpha jumps to 1.
        fade_.state = ScreenFade::kCovered;
        fade_.color[3] = 1;
        fade_.elapsed = fade_.duration = 0;
    }
}

void CAdvPlayer::AddCue(eCueKind kind, int id, float delay) {
    cues_.push_back({kind, id, delay, 0});
}

// A cue's time counts from when it was added: with a delay of 0.5 and frames of 0.2 s it stays at
// 0.2 and 0.4 and plays at 0.6. The iterator moves by ++ or by erase, never both, so no cue is
// passed over.
void CAdvPlayer::ProcessCues(float dt) {
    for (auto cue = cues_.begin(); cue != cues_.end();) {
        cue->elapsed += dt;
        if (cue->elapsed < cue->delay) {
            ++cue;
            continue;
        }
        if (cue->kind == kVoice) {
            config_.PlayVoice(cue->id);
        } else if (cue->kind == kJingle) {
            config_.PlayJingle(cue->id);
        } else {
            screen_.PlaySe(cue->id);
        }
        // Makes the next Update replace its frame time.
        flags_ |= kCueFired;
        cue = cues_.erase(cue);
    }
}

void CAdvPlayer::SetSceneFlags(std::uint16_t bits, bool on) {
    bits &= kSceneFlags;
    flags_ = on ? (flags_ | bits) : (flags_ & ~bits);
}

void CAdvPlayer::SetClearColour(float red, float green, float blue) {
    flags_ |= kClearScreen;
    clearColour_ = {red, green, blue, 1};
}

// After a cue has played, the next frame counts as 1/60 s whatever it really took, so a 0.25 s
// hitch does not make fades, tweens and timers jump. Fades and cues advance before the state is
// handled, so its checks see their current values; the stage comes last and already moves pictures
// the script has just set going.
void CAdvPlayer::Update(float dt) {
    if ((flags_ & kCueFired) != 0) {
        flags_ &= static_cast<std::uint16_t>(~kCueFired);
        dt = kFrameAfterCue;
    }
    fade_.Update(dt);
    effect_.Passes().Update(dt);
    ProcessCues(dt);
    switch (state_) {
        case kStarting:
            UpdateStarting();
            break;
        case kMessage:
            window_.Update(dt);
            UpdateMessage(dt);
            break;
        case kChoice:
            window_.Update(dt);
            UpdateChoice(dt);
            break;
        case kBacklog:
            UpdateBacklog(dt);
            break;
        case kMessageNoWait:
            window_.Update(dt);
            UpdateMessageNoWait(dt);
            break;
        case kWaitAnimation:
            window_.Update(dt);
            UpdateWaitAnimation();
            break;
        case kWaitTime:
            window_.Update(dt);
            UpdateWaitTime(dt);
            break;
        case kMovie:
            window_.Update(dt);
            UpdateMovie();
            break;
        case kConfirmEnd:
            window_.Update(dt);
            choices_.Tick(dt);
            UpdateConfirmEnd();
            break;
        case kSettings:
            UpdateSettings(dt);
            break;
        case kEnding:
            window_.Update(dt);
            UpdateEnding();
            break;
        default:
            break;
    }
    stage_.Update(dt);
}

// The window stays shut until the opening moves and fades are over, or decide or skip cuts them.
// Then the parked first step takes effect; a scene that parked none goes to its line.
void CAdvPlayer::UpdateStarting() {
    Talos::InputSystem::TaVirtualKey& keys = screen_.GetKeys();
    if (IsAnimating() && !keys.IsPressed(kDecide) && !keys.IsDown(kSkip)) {
        return;
    }
    OpenWindow();
    stage_.FinishAnimations();
    state_ = firstStepState_ != kInactive ? firstStepState_ : LineState();
    firstStepState_ = kInactive;
}

// The timer is loaded with a full step, so a line reached while skip is held stays up for a tenth
// of a second before UpdateSkipAndAuto moves on.
void CAdvPlayer::PollSkip() {
    if (screen_.GetKeys().IsDown(kSkip)) {
        flags_ = static_cast<std::uint16_t>((flags_ | kSkipping) & ~kAutoMode);
        skipTimer_ = kSkipStep;
    } else {
        flags_ &= static_cast<std::uint16_t>(~kSkipping);
        skipTimer_ = 0;
    }
}

// Skip is polled even in an unskippable scene, but there only the elapsed time ends the wait.
void CAdvPlayer::UpdateWaitTime(float dt) {
    PollSkip();
    waitElapsed_ += dt;
    const bool cut =
        (flags_ & kUnskippable) == 0 && (screen_.GetKeys().IsPressed(kDecide) || (flags_ & kSkipping) != 0);
    if (waitElapsed_ >= waitTime_ || cut) {
        OpenWindow();
        // Set before ResumeScript, since the operations it runs may choose a new state that must
        // not be overwritten. If none does, the player is back at its line.
        state_ = LineState();
        ResumeScript();
    }
}

// After a no-wait line the skip button is not polled, so decide or a skipping flag already set is
// what cuts the wait short.
void CAdvPlayer::UpdateWaitAnimation() {
    if ((window_.flags & AdvMessageWindow::kNoWait) == 0) {
        PollSkip();
    }
    const bool cut = screen_.GetKeys().IsPressed(kDecide) || (flags_ & kSkipping) != 0;
    const bool moving = waitedPicture_ != nullptr ? waitedPicture_->tweens.IsRunningOnce()
                        : waitedImage_ != nullptr ? waitedImage_->IsAnimatingOnce()
                                                  : IsAnimating();
    if (!moving || cut) {
        EndAnimationWait();
    }
}

// Finish puts the awaited picture or image at the end of its moves when the wait was cut. Both
// pointers are cleared before the script resumes, because it may begin another wait at once and
// set them again.
void CAdvPlayer::EndAnimationWait() {
    OpenWindow();
    state_ = LineState();
    if (waitedPicture_ != nullptr) {
        waitedPicture_->Finish();
    } else if (waitedImage_ != nullptr) {
        waitedImage_->Finish();
    }
    waitedPicture_ = nullptr;
    waitedImage_ = nullptr;
    ResumeScript();
}

// Decide and skip are not read here: the line goes on by itself after autoWait_ seconds, counted
// only while it is fully revealed, no voice holds it and the window is usable. Moves still running
// delay it further.
void CAdvPlayer::UpdateMessageNoWait(float dt) {
    auto& keys = screen_.GetKeys();
    if (!IsWindowUsable()) {
        if (keys.IsPressed(kCancel)) {
            OpenWindow();
        }
    } else {
        if (!window_.IsRevealing() && !VoiceHolds()) {
            autoTimer_ += dt;
        }
        if (autoTimer_ >= autoWait_ && !IsAnimating()) {
            autoTimer_ = 0;
            GoOn();
        }
        // GoOn may have taken the scene into another state, in which this line's buttons no longer
        // apply.
        if (state_ == kMessageNoWait && keys.IsPressed(kCancel)) {
            window_.Close(true);
        }
    }
    if (state_ == kMessageNoWait) {
        UpdateSceneKeys(false);
    }
}

// Keeps the flag and the window's mark in step, and restarts the timer so the current line gets
// its full wait.
void CAdvPlayer::ToggleAuto(bool on) {
    flags_ = on ? (flags_ | kAutoMode) : (flags_ & ~kAutoMode);
    window_.flags = on ? (window_.flags | AdvMessageWindow::kAutoIndicator)
                       : (window_.flags & ~AdvMessageWindow::kAutoIndicator);
    autoTimer_ = 0;
}

// The state is tested again after each part because reading on, skipping or a pending choice can
// change it within this call.
void CAdvPlayer::UpdateMessage(float dt) {
    auto& keys = screen_.GetKeys();
    if (IsWindowUsable()) {
        UpdateReading(dt);
        if (state_ == kMessage) {
            UpdateSkipAndAuto(dt);
        }
        if (state_ == kMessage && keys.IsPressed(kCancel)) {
            window_.Close(true);
        }
    } else if (keys.IsPressed(kCancel)) {
        OpenWindow();
    }
    if (state_ != kMessage) {
        return;
    }
    if (keys.IsPressed(kBacklogKey)) {
        flags_ &= static_cast<std::uint16_t>(~kSkipping);
        window_.Close(false);
        // The index counts back from the newest line: with three pages added and one read,
        // pagesLeft_ is 2 and the view opens at 1, the page on screen.
        OpenBacklog(pagesLeft_ >= 1 ? pagesLeft_ - 1 : 0);
        return;
    }
    UpdateSceneKeys();
}

// A pending choice comes before auto mode and decide, so the choices appear by themselves once the
// question is revealed. In auto mode decide does not read on; UpdateSkipAndAuto takes it as the
// end of auto mode.
void CAdvPlayer::UpdateReading(float dt) {
    auto& keys = screen_.GetKeys();
    if (window_.IsRevealing()) {
        if (keys.IsPressed(kDecide)) {
            window_.RevealLine();
        }
    } else if (HasPendingChoice()) {
        state_ = kChoice;
    } else if ((flags_ & kAutoMode) != 0) {
        if (!VoiceHolds()) {
            autoTimer_ += dt;
        }
        if (autoTimer_ >= autoWait_ && !IsAnimating()) {
            autoTimer_ = 0;
            GoOn();
        }
    } else if (keys.IsPressed(kDecide)) {
        GoOn();
    }
}

void CAdvPlayer::UpdateSkipAndAuto(float dt) {
    auto& keys = screen_.GetKeys();
    if (!keys.IsDown(kSkip)) {
        flags_ &= static_cast<std::uint16_t>(~kSkipping);
        skipTimer_ = 0;
        if (keys.IsPressed(kAutoKey)) {
            ToggleAuto((flags_ & kAutoMode) == 0);
        } else if ((flags_ & kAutoMode) != 0 && keys.IsPressed(kDecide)) {
            ToggleAuto(false);
        }
        return;
    }
    ToggleAuto(false);
    flags_ |= kSkipping;
    // The timer is 0 when skip is first held, so the first step comes at once. With frames of 1/60
    // s it falls to -0.017, then gains 0.1 and stands at 0.083; keeping the remainder holds the
    // pace at ten steps a second.
    skipTimer_ -= dt;
    if (skipTimer_ >= 0) {
        return;
    }
    skipTimer_ += kSkipStep;
    // Skipping halts at a choice even with the button still held, since the choice state does not
    // read skip.
    if (HasPendingChoice()) {
        window_.RevealLine();
        flags_ &= static_cast<std::uint16_t>(~kSkipping);
        state_ = kChoice;
        skipTimer_ = 0;
    } else if (window_.IsRevealing()) {
        window_.RevealLine();
    } else {
        GoOn();
    }
}

void CAdvPlayer::UpdateSceneKeys(bool closeForSettings) {
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(kSettingsKey)) {
        if (closeForSettings) {
            window_.Close(false);
        }
        screen_.PlaySe(kOpenSound);
        // Remembered for ReturnToSavedState, so that a line or choice interrupted by the settings
        // or the end question continues where it was.
        savedState_ = state_;
        state_ = kSettings;
        settings_.Show();
    } else if (keys.IsPressed(kEnd)) {
        screen_.PlaySe(kOpenSound);
        savedState_ = state_;
        state_ = kConfirmEnd;
        confirm_.shown = 1;
    }
}

void CAdvPlayer::OpenBacklog(int line) {
    screen_.PlaySe(kOpenSound);
    state_ = kBacklog;
    backlog_.Show(line);
}

void CAdvPlayer::UpdateChoice(float dt) {
    choices_.Tick(dt);
    auto& keys = screen_.GetKeys();
    if (IsWindowUsable()) {
        UpdateChoosing();
        // A taken choice or the opened backlog has already set a new state, so the scene keys must
        // not act on the old one.
        if (state_ != kChoice) {
            return;
        }
    } else if (keys.IsPressed(kCancel)) {
        OpenWindow();
        choices_.SetFlag(ChoiceBox::kHidden, false);
    }
    UpdateSceneKeys();
}

void CAdvPlayer::UpdateChoosing() {
    auto& keys = screen_.GetKeys();
    // Between Decide and the moment IsDecided reports true, input is ignored, so the cursor cannot
    // move off the chosen entry.
    if ((choices_.GetFlags() & ChoiceBox::kDecided) != 0) {
        if (choices_.IsDecided()) {
            TakeChoice();
        }
        return;
    }
    if (keys.IsRepeated(kUp) || keys.IsRepeated(kDown)) {
        choices_.SetCursor(choices_.GetCursor() + (keys.IsRepeated(kUp) ? -1 : 1));
        screen_.PlaySe(kCursorSound);
    } else if (keys.IsPressed(kDecide)) {
        screen_.PlaySe(kChosenSound);
        choices_.Decide();
    } else if (keys.IsPressed(kCancel)) {
        window_.Close(true);
        choices_.SetFlag(ChoiceBox::kHidden, true);
    } else if (keys.IsPressed(kBacklogKey)) {
        window_.Close(false);
        OpenBacklog(0);
    } else if (keys.IsPressed(kAutoKey)) {
        ToggleAuto((flags_ & kAutoMode) == 0);
    }
}

// The chosen text joins the ring with its own alignment, then the scene's is put back: flags 0x09
// become 0x0A for the text and 0x09 again after it. Choices open with pagesLeft_ at most 1, so the
// ResumeScript below is certain to reach the coroutine and hand over the number.
void CAdvPlayer::TakeChoice() {
    const auto alignment = static_cast<std::uint8_t>(text_.flags & kAlignmentBits);
    text_.flags = static_cast<std::uint8_t>((text_.flags & ~kAlignmentBits) | kChosenAlignment);
    text_.AddText(choices_.GetChoice(choices_.GetCursor()), false);
    text_.flags = static_cast<std::uint8_t>((text_.flags & ~kAlignmentBits) | alignment);
    // Read before Clear empties the box; cursor 1 gives the scene 2.
    chosen_ = choices_.GetCursor() + 1;
    choices_.Clear();
    flags_ &= static_cast<std::uint16_t>(~kSkipping);
    config_.StopVoices();
    state_ = LineState();
    ResumeScript();
}

void CAdvPlayer::UpdateBacklog(float dt) {
    auto& keys = screen_.GetKeys();
    backlog_.MoveSelection();
    backlog_.Update(dt);
    if (keys.IsPressed(kDecide)) {
        const RichTextLine* line = text_.GetLine(backlog_.selected);
        // speakerId is passed on as the voice number here; a negative one marks a line without a
        // voice to replay.
        if (line != nullptr && line->speakerId >= 0) {
            config_.StopVoices();
            config_.PlayVoice(line->speakerId);
        }
    } else if (keys.IsPressed(kCancel) || keys.IsPressed(kBacklogKey) || keys.IsPressed(kSettingsKey)) {
        OpenWindow();
        config_.StopVoices();
        screen_.PlaySe(kBackSound);
        // No saved state is needed: a backlog opened from a choice returns to Message, where
        // UpdateReading finds the choice still pending and enters Choice again.
        state_ = LineState();
    }
}

void CAdvPlayer::UpdateSettings(float dt) {
    // Changes take effect while the view is open; they are written out when it closes.
    if (settings_.Update(dt)) {
        ApplyAdventureSettings();
    }
    if (screen_.GetKeys().IsPressed(kCancel)) {
        settings_.Hide();
        config_.GetSettings().Save();
        ReturnToSavedState();
        OpenWindow();
    }
}

void CAdvPlayer::ReturnToSavedState() {
    state_ = savedState_ != kInactive ? savedState_ : kMessage;
    savedState_ = kInactive;
    screen_.PlaySe(kBackSound);
}

// On decide the game fades out and the coroutine is left suspended, not resumed. endFadeTime_
// makes EndScene fade the game back in over the same 0.3 s.
void CAdvPlayer::UpdateConfirmEnd() {
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(kDecide)) {
        confirm_.shown = 0;
        screen_.PlaySe(kOpenSound);
        config_.StopVoices();
        window_.Close(true);
        choices_.SetFlag(ChoiceBox::kHidden, true);
        gameFade_.Start(ScreenFade::kFadingOut, kConfirmedEndFade, 0, 0, 0);
        endFadeTime_ = kConfirmedEndFade;
        state_ = kEnding;
    } else if (keys.IsPressed(kCancel)) {
        confirm_.shown = 0;
        ReturnToSavedState();
    }
}

// A fade counts only between clear and covered. One resting at covered must not, or a scene that
// stays black would hold its waits open for ever.
bool CAdvPlayer::IsAnimating() const {
    const auto fading = [](const ScreenFade& fade) { return !fade.IsClear() && !fade.IsCovered(); };
    return stage_.IsAnimating() || fading(fade_) || fading(gameFade_) || effect_.Passes().IsAnimating();
}

void CAdvPlayer::UpdateEnding() {
    if (IsAnimating() && !screen_.GetKeys().IsPressed(kDecide) && (flags_ & kSkipping) == 0) {
        return;
    }
    EndScene();
    // The press that ended the scene must not be taken up by whatever reads the buttons next.
    screen_.GetKeys().IgnoreUntilReleased();
}

void CAdvPlayer::Draw() {
    Talos::Graphics::ISpriteSink& sink = screen_.GetSprites();
    if (state_ == kMovie) {
        // The movie alone over the clear colour: the scene's pictures would hide it.
        sink.FillRect({clearColour_.r, clearColour_.g, clearColour_.b, 1}, {0, 0, 1280, 720});
        movie_->Draw();
        return;
    }
    // The pictures and the player's fade are drawn between BeginCapture and Present, so the screen
    // effects work on both, while the window and the views drawn later stay outside them.
    effect_.Passes().BeginCapture();
    if ((flags_ & kClearScreen) != 0) {
        sink.FillRect(clearColour_, {0, 0, 1280, 720});
    }
    stage_.Draw(sink);
    if (!fade_.IsClear()) {
        sink.SetBlendMode(fade_.blendMode);
        sink.FillRect({fade_.color[0], fade_.color[1], fade_.color[2], fade_.color[3]}, {0, 0, 1280, 720});
        // The sink keeps its blend mode, so it is set back to alpha for the drawing that follows.
        sink.SetBlendMode(Talos::Graphics::kSpriteBlendAlpha);
    }
    effect_.Passes().Present();
    if (state_ != kStarting && state_ != kBacklog && state_ != kSettings) {
        window_.Draw((flags_ & kNoWindow) != 0);
    }
    if (state_ == kBacklog) {
        backlog_.Draw();
    }
    // The choices are also drawn during the end question, which can be opened over them; the
    // confirmation itself is drawn last, on top.
    if ((state_ == kChoice || state_ == kConfirmEnd) && window_.IsFullyOpen()) {
        if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(0)) {
            choices_.Draw(sink, *font);
        }
    }
    if (state_ == kSettings) {
        settings_.Draw();
    }
    if (state_ == kConfirmEnd) {
        confirm_.Draw();
    }
}
