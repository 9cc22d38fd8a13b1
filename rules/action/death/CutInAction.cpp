/*
 * Starts a cut-in and its voice once, then polls the cut-in player until it has finished; a
 * negative cut-in starts nothing, not even the voice.
 */
#include "rules/action/death/CutInAction.h"

#include "command/CommandServices.h"
#include "media/AudioSystem.h"

bool CCutInAction::Execute() {
    if (cutIn_ < 0) {
        return false;
    }
    const CommandServices& services = GetCommandServices();
    if (services.cutIns != nullptr) {
        services.cutIns->Play(cutIn_);
    }
    if (voice_ >= 0 && services.audio != nullptr) {
        services.audio->PlayVoice(voice_);
    }
    return true;
}

bool CCutInAction::Update(float) {
    const ICutInPlayer* cutIns = GetCommandServices().cutIns;
    // Without a player the action ends at once instead of waiting forever.
    return cutIns == nullptr || cutIns->IsFinished();
}
