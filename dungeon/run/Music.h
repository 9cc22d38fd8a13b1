#pragma once
// Music by its id as the run keeps it: started, or, for an id meaning none, the music faded out.

class IGameServices;

// Music ids from this one on stop the music.
inline constexpr int kNoMusicFrom = 128;

void PlayMusic(IGameServices& game, int music);
