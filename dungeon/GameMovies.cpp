/*
 * Opens a movie at the music volume, so a setting of 80 gives 0.8; without an audio manager the
 * player gets a null engine and is still asked to open.
 */
#include "dungeon/GameMovies.h"

#include "media/AudioSystem.h"
#include "persist/GameSetting.h"

bool OpenGameMovie(IGameServices& game, MoviePlayer& player, int movie) {
    const GameSetting& settings = game.GetSettings();
    player.SetVolume(static_cast<float>(settings.bgmVolume) / 100.0f);
    AudioSystem* audio = game.GetAudio();
    platform::AudioMixer* engine = audio != nullptr ? audio->GetDevice().GetEngine() : nullptr;
    return player.Open(game.GetRenderer(), engine, MovieBankCode(settings.movieQuality), movie);
}
