#include "dungeon/run/Music.h"

#include "app/GameManager.h"
#include "media/AudioSystem.h"

void PlayMusic(CGameManager& game, int music) {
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
