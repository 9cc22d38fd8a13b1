/*
 * Plays sounds through the audio system and voice lines through the actor seam; a missing service
 * means silence, not a stuck command.
 */
#include "command/SoundCommands.h"

#include "command/CommandServices.h"
#include "media/AudioSystem.h"

void CCmdPlaySE::Act() {
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlaySe(id_);
    }
}

void CCmdPlayJingle::Act() {
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlayJingle(id_);
    }
}

bool CCmdSystemVoice::Update(float dt) {
    if (Target() == nullptr) {
        return true;
    }
    if (!played_) {
        if (delay_ > 0) {
            delay_ -= dt;
            return false;
        }
        if (ICommandActors* actors = ActorsFor(Target())) {
            actors->PlaySystemVoice(*Target(), situation_);
        }
        // Set even when the target has no actor seam, so the command moves on and the line is
        // requested at most once.
        played_ = true;
    }
    return !(waitForVoice_ && VoiceStillPlaying());
}

bool CCmdSystemVoice::VoiceStillPlaying() const {
    const CommandServices& services = GetCommandServices();
    // Asks about the whole voice group, so another actor's line also prolongs the wait.
    return services.voiceVolume > 0 && services.audio != nullptr &&
           services.audio->IsPlaying(AudioSystem::kVoices, -1);
}
