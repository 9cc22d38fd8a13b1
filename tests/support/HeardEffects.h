#pragma once
// The sound effects heard in a play test, as a watch of the play driver: right after each frame's
// update it asks the sound system which effects it holds, which keeps the sources started in that
// frame even when they have already ended. The test reads the set while the driver holds the game
// and empties it when it is done.

#include <cstdint>
#include <set>

#include "app/GameManager.h"
#include "command/CommandServices.h"
#include "media/AudioSystem.h"

inline std::set<int> heardEffects;
inline constexpr int kSoundEffectCount = 245;

inline void ListenToEffects(CGameManager::FramePoint point, std::uint32_t) {
    AudioSystem* audio = GetCommandServices().audio;
    if (point != CGameManager::FramePoint::Updated || audio == nullptr) {
        return;
    }
    for (int id = 0; id < kSoundEffectCount; ++id) {
        if (audio->HoldsSound(AudioSystem::kEffects, id)) {
            heardEffects.insert(id);
        }
    }
}
