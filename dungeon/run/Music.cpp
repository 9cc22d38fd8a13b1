/*
 * Starts the given music, or fades the current one out over one second for ids from 128 on;
 * without audio nothing happens.
 */
#include "dungeon/run/Music.h"

#include "dungeon/GameServices.h"
#include "media/AudioSystem.h"

void PlayMusic(IGameServices& game, int music) {
    AudioSystem* audio = game.GetAudio();
    if (audio == nullptr) {
        return;
    }
    if (music < kNoMusicFrom) {
        audio->PlayBgm(music);
    } else {
        audio->StopBgm(1.0f);
    }
}
