#pragma once
// The generated sounds of the sample data set, one per bank entry, each different from the others
// and the same on every build: melodies with an intro and a loop body, short effects, fanfares,
// and vowel-like voice clips.

#include <cstdint>
#include <vector>

namespace soundbank {

inline constexpr int kMusicRate = 22050;
inline constexpr int kEffectRate = 16000;
inline constexpr int kJingleRate = 22050;
inline constexpr int kVoiceRate = 16000;

struct Music {
    std::vector<std::int16_t> samples;  // mono at kMusicRate
    double loopStart = 0.0;             // seconds: the end of the intro
};

// Music `id`: one bar of intro, then two bars of melody over bass, chords and drums that loop.
Music ComposeMusic(int id);
// Effect `id`, mono at kEffectRate: a blip, sweep, noise burst, arpeggio, thud, bell or zap.
std::vector<std::int16_t> MakeEffect(int id);
// Jingle `id`, mono at kJingleRate: a short rising fanfare ending on a held chord.
std::vector<std::int16_t> ComposeJingle(int id);
// Voice `number`, mono at kVoiceRate: a few syllables of vowels over a pitch contour.
std::vector<std::int16_t> MakeVoice(int number);

}  // namespace soundbank
