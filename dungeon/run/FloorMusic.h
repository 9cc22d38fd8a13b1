#pragma once
// The current floor's music as the run record keeps it: started, or, for an id meaning none, the
// music faded out.

class CGameManager;

// Music ids from this one on stop the music.
inline constexpr int kNoMusicFrom = 128;

void PlayFloorMusic(CGameManager& game, int music);
