/*
 * Answers the configuration menu by forwarding its requests to the game's services, the floor's
 * minimap or the input system. Nothing is cached: the audio manager, the minimap and the input
 * devices are fetched anew at each call, since they may be absent. An absent one turns a command
 * into a no-op and a query into -1, 0 or false.
 */
#include "dungeon/GameConfigServices.h"

#include "dungeon/GameServices.h"
#include "map/MiniMap.h"
#include "media/AudioSystem.h"
#include "talos/InputSystem/InputSystem.h"

namespace {

using Talos::InputSystem::ITalosKeyBase;
using Talos::InputSystem::TaInputSystem;

// Scans the half-open range [first, end) and returns the lowest pressed code, so of two keys held
// together the smaller wins; -1 when none is down or the range is empty.
int FirstPressed(ITalosKeyBase& device, int first, int end) {
    for (int code = first; code < end; ++code) {
        if (device.IsPressed(code)) {
            return code;
        }
    }
    return -1;
}

}  // namespace

GameSetting& GameConfigServices::GetSettings() {
    return game_.GetSettings();
}

void GameConfigServices::ApplySettings(int kind) {
    game_.ApplySettings(kind);
}

const RichTextBuffer& GameConfigServices::GetBacklog() {
    return game_.GetMessageLog().GetBacklog();
}

void GameConfigServices::RelayoutMinimap() {
    if (CMiniMap* minimap = minimap_()) {
        minimap->Relayout();
    }
}

int GameConfigServices::PlayRouteSampleVoice(int previousSource) {
    AudioSystem* audio = game_.GetAudio();
    if (audio == nullptr) {
        return -1;
    }
    // Only a source from an earlier call is stopped. The value -1, which this method itself
    // returns without audio, is kept away from StopSource: StopVoices passes it there when it
    // names no single source.
    if (previousSource >= 0) {
        audio->StopSource(AudioSystem::kVoices, previousSource);
    }
    return audio->PlayVoice(GetPlayerSampleVoice(game_.GetProgress().head.player_type));
}

void GameConfigServices::SetVoiceChannelVolume(float volume) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->SetChannelVolume(AudioSystem::kVoices, volume);
    }
}

void GameConfigServices::StopVoices() {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->StopSource(AudioSystem::kVoices, -1);
    }
}

void GameConfigServices::PlayVoice(int id) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlayVoice(id);
    }
}

bool GameConfigServices::IsVoicePlaying() {
    AudioSystem* audio = game_.GetAudio();
    return audio != nullptr && audio->IsPlaying(AudioSystem::kVoices, -1);
}

void GameConfigServices::PlayJingle(int id) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlayJingle(id);
    }
}

int GameConfigServices::GetGamePadCount() {
    const TaInputSystem* input = TaInputSystem::GetInstance();
    return input != nullptr ? input->GetGamePadCount() : 0;
}

int GameConfigServices::FirstPressedKey() {
    const TaInputSystem* input = TaInputSystem::GetInstance();
    auto* keyboard = input != nullptr ? input->GetKeyboard() : nullptr;
    return keyboard != nullptr ? FirstPressed(*keyboard, 0, keyboard->GetKeyCount()) : -1;
}

int GameConfigServices::FirstPressedPadButton() {
    const TaInputSystem* input = TaInputSystem::GetInstance();
    auto* pad = input != nullptr ? input->GetGamePad(0) : nullptr;
    if (pad == nullptr) {
        return -1;
    }
    const int button = FirstPressed(*pad, 0, pad->GetKeyCount());
    if (button >= 0) {
        return button;
    }
    // The extra range is scanned only when none of the pad's ordinary codes is down. It covers six
    // codes, kExtraBase to kExtraBase + 5, as the end is exclusive.
    constexpr int kExtraBase = Talos::InputSystem::TaDI8GamePadDevice::kExtraButtonBase;
    constexpr int kExtraButtons = 6;
    return FirstPressed(*pad, kExtraBase, kExtraBase + kExtraButtons);
}
