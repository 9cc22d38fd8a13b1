#include "command/SoundCommands.h"

#include "command/CommandServices.h"
#include "media/AudioSystem.h"

bool CCmdPlaySE::Update(float dt) {
    if (Tick(dt) < delay_) {
        return false;
    }
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlaySe(id_);
    }
    return true;
}

bool CCmdPlayJingle::Update(float dt) {
    if (Tick(dt) < delay_) {
        return false;
    }
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlayJingle(id_);
    }
    return true;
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
        played_ = true;
    }
    return !(waitForVoice_ && VoiceStillPlaying());
}

bool CCmdSystemVoice::VoiceStillPlaying() const {
    const CommandServices& services = GetCommandServices();
    return services.voiceVolume > 0 && services.audio != nullptr &&
           services.audio->IsPlaying(AudioSystem::kVoices, -1);
}
