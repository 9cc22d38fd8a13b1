/*
 * Carries the terminal menus' requests to the visit's fade, music and status panel, and plays
 * scene replays. A replay is one coroutine held in replay_: StartReplay creates it and
 * ReleaseReplay hands it back to the script manager. IsSceneRunning asks the story player rather
 * than replay_, so a finished scene still counts as a held replay until it is released.
 */
#include "dungeon/TerminalRun.h"

#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/GameServices.h"
#include "dungeon/run/Music.h"
#include "media/AudioSystem.h"
#include "rules/event/StoryPlayer.h"
#include "ui/hud/HeadupDisplay.h"

GameData& VisitTerminalRun::GetProgress() {
    return game_.GetProgress();
}

void VisitTerminalRun::SetStatusPanelHidden(bool hidden) {
    statusPanel_.SetHidden(hidden);
}

const Talos::Graphics::TextureCacheEntry* VisitTerminalRun::GetWindowSkinImage() const {
    const DungeonResources* resources = dungeon_.GetResources();
    return resources != nullptr ? resources->GetSlot(DungeonResources::kWindowSkinSlot) : nullptr;
}

bool VisitTerminalRun::IsFadeMoving() const {
    const ScreenFade& fade = game_.GetFade();
    // A fade at rest is either fully clear or fully covered, so being neither means it is between
    // the two.
    return !fade.IsClear() && !fade.IsCovered();
}

void VisitTerminalRun::FadeOutMusic(float seconds) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->StopBgm(seconds);
    }
}

void VisitTerminalRun::RestartFloorMusic() {
    PlayMusic(game_, dungeon_.GetRecord().floor_music);
}

bool VisitTerminalRun::StartReplay(const char* function) {
    // Any earlier replay goes first, since replay_ holds a single coroutine and overwriting it
    // would leave the old one unreleased.
    ReleaseReplay();
    ScriptManager* scripts = dungeon_.GetScripts();
    replay_ = scripts != nullptr ? scripts->CreateCoroutine() : nullptr;
    if (replay_ == nullptr) {
        return false;
    }
    if (IStoryPlayer* story = dungeon_.GetStoryPlayer()) {
        story->StartScene({}, replay_, function);
    }
    return true;
}

void VisitTerminalRun::ReleaseReplay() {
    if (replay_ != nullptr) {
        if (ScriptManager* scripts = dungeon_.GetScripts()) {
            scripts->ReleaseCoroutine(replay_);
        }
    }
    // Cleared even when no script manager is left to take the coroutine, so a second call does
    // nothing.
    replay_ = nullptr;
}

bool VisitTerminalRun::IsSceneRunning() const {
    const IStoryPlayer* story = dungeon_.GetStoryPlayer();
    return story != nullptr && !story->IsIdle();
}
