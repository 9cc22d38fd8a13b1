/*
 * Gives the result screen its fades, jingle, picture and retry by passing calls on to the game
 * services and the dungeon. The screen starts a fade and then polls the two fade queries to learn
 * when it has ended. Missing audio or resources turn the calls into no-ops or empty results.
 */
#include "dungeon/ResultScreenRun.h"

#include "actor/ActorDatabase.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/GameServices.h"
#include "media/AudioSystem.h"
#include "persist/CarryOver.h"
#include "ui/hud/HeadupDisplay.h"

bool VisitResultRun::IsFadeCovered() const {
    return game_.GetFade().IsCovered();
}

// True at either end of a fade, clear or covered, and false while one is under way.
bool VisitResultRun::IsFadeAtRest() const {
    const ScreenFade& fade = game_.GetFade();
    return fade.IsClear() || fade.IsCovered();
}

void VisitResultRun::UncoverScreen(float seconds) {
    game_.GetFade().Start(ScreenFade::kFadingIn, seconds, 0, 0, 0);
}

void VisitResultRun::CoverScreen(float seconds) {
    game_.GetFade().Start(ScreenFade::kFadingOut, seconds, 0, 0, 0);
}

int VisitResultRun::PlayJingle(int id) {
    AudioSystem* audio = game_.GetAudio();
    return audio != nullptr ? audio->PlayJingle(id) : -1;
}

void VisitResultRun::StopJingle(int source) {
    // The source is stopped only if it is still playing on the jingle channel.
    if (AudioSystem* audio = game_.GetAudio();
        audio != nullptr && audio->IsPlaying(AudioSystem::kJingles, source)) {
        audio->StopSource(AudioSystem::kJingles, source);
    }
}

// Needs a non-empty route table and a current dungeon at or past its first id: with a first id of
// 3, dungeon 3 can be retried and 2 cannot.
bool VisitResultRun::CanRetry() const {
    const int firstRoute = dungeon_.GetRoutes().GetBeginId();
    return dungeon_.GetRoutes().Count() > 0 && game_.GetProgress().head.dungeon_index >= firstRoute;
}

// Only notes the current dungeon as the next one in the carry-over; the departure itself is not
// started here.
void VisitResultRun::RetryDungeon() {
    CarryOver::Instance().nextDungeon = static_cast<std::int16_t>(game_.GetProgress().head.dungeon_index);
}

void VisitResultRun::SetStatusPanelHidden(bool hidden) {
    statusPanel_.SetHidden(hidden);
}

const char* VisitResultRun::GetActorName(int actorType) const {
    return ActorDatabase::Instance().GetFullName(actorType).c_str();
}

void VisitResultRun::SetResultPicture(int entry) {
    if (DungeonResources* resources = dungeon_.GetResources()) {
        resources->SetResultPicture(entry);
    }
}

// Gives an empty reference when the resources, the slot's picture or its texture is not there, so
// callers must test it.
Talos::Graphics::TextureRef VisitResultRun::TryGetResultPicture() const {
    const DungeonResources* resources = dungeon_.GetResources();
    const Talos::Graphics::TextureCacheEntry* picture =
        resources != nullptr ? resources->GetSlot(DungeonResources::kResultPictureSlot) : nullptr;
    return picture != nullptr ? picture->TryGetTexture(0) : nullptr;
}
