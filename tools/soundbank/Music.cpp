// Melodies of the music bank and fanfares of the jingle bank.
#include <algorithm>
#include <cmath>

#include "tools/soundbank/Sounds.h"
#include "tools/soundbank/Synth.h"

namespace soundbank {

namespace {

// Semitones above the root of each scale step.
const std::vector<std::vector<int>> kScales = {
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // natural minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 2, 4, 7, 9},         // major pentatonic
    {0, 3, 5, 7, 10},        // minor pentatonic
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
};

// Chord roots, as scale steps, of the four half bars of the loop.
const int kProgressions[][4] = {{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 4, 5, 3}, {5, 3, 0, 4},
                                {0, 2, 3, 4}, {0, 3, 0, 4}, {3, 4, 2, 5}, {0, 6, 5, 4}};

struct Key {
    int root;  // MIDI note of step 0
    // Borrowed from kScales, which must outlive the key.
    const std::vector<int>* scale;

    // The MIDI note of a scale step, counting on into higher and lower octaves.
    double Note(int step) const {
        const int size = static_cast<int>(scale->size());
        // floor, not integer division, so that negative steps go down an octave: in major with
        // root 60, step -1 has octave -1 and index 6, giving 60 - 12 + 11 = 59, and step 9 gives
        // 60 + 12 + 4 = 76.
        const int octave = static_cast<int>(std::floor(static_cast<double>(step) / size));
        return root + 12 * octave + (*scale)[static_cast<std::size_t>(step - octave * size)];
    }
};

Timbre LeadTimbre(int choice) {
    switch (choice % 4) {
        case 0:
            return Flute();
        case 1:
            return Reed();
        case 2:
            return Brass();
        default:
            return Marimba();
    }
}

// Stacks every other scale step: step 0 in major gives 0, 4 and 7 semitones above the root.
void AddChord(Track& track, const Key& key, int step, double start, double length, double gain) {
    for (int tone = 0; tone < 3; ++tone) {
        track.AddNote(start, length, MidiToFrequency(key.Note(step + tone * 2)), gain, Flute(), 0.8);
    }
}

// Style 0 has the low sweep on even beats only, style 1 adds noise on odd beats, and style 2 has
// the sweep on every beat as well as that noise. A short bright tick falls on the half beat in all
// three.
void AddDrums(Track& track, double start, int beats, double beat, int style, Random& random) {
    for (int b = 0; b < beats; ++b) {
        const double at = start + b * beat;
        if (b % 2 == 0 || style == 2) {
            track.AddSweep(at, 0.14, 130.0, 45.0, 0.9, 18.0);
        }
        if (style > 0 && b % 2 == 1) {
            track.AddNoise(at, 0.12, 0.35, 0.6, 25.0, random);
        }
        track.AddNoise(at + beat / 2, 0.03, 0.12, 0.95, 90.0, random);
    }
}

// Sixteen eighths of melody over the loop, starting on the chord and ending on the root.
void AddMelody(Track& track, const Key& key, const int (&chords)[4], double start, double beat,
               const Timbre& timbre, Random& random) {
    int step = 7 + chords[0];
    for (int i = 0; i < 16; ++i) {
        int length = 1;
        if (i % 4 == 0) {
            // Each group of four eighths opens on the chord's root, or two or four steps above it,
            // an offset of 7 higher: chord 5 gives step 12, 14 or 16.
            step = 7 + chords[i / 4] + 2 * random.Between(0, 2);
        } else if (random.Uniform() < 0.18) {
            // A rest leaves step as it was, so the walk goes on from the last note played.
            continue;
        } else {
            step = std::clamp(step + random.Between(-2, 2), 4, 14);
        }
        if (i == 15) {
            step = 7;
        } else if (i % 2 == 0 && random.Uniform() < 0.3) {
            // Only even places can double in length, so the skip below never jumps over the start
            // of a group of four. The number is drawn at even places alone, and one draw more or
            // less would change all that follows.
            length = 2;
        }
        track.AddNote(start + i * beat / 2, length * beat / 2, MidiToFrequency(key.Note(step)), 0.5, timbre);
        i += length - 1;
    }
}

}  // namespace

// Everything derives from the number, which must not be negative, since it picks table entries by
// remainder. Number 0 has tempo 96 and a beat of 0.625 s, hence an intro of 2.5 s and a loop of 5
// s.
Music ComposeMusic(int id) {
    Random random(static_cast<std::uint32_t>(id) + 1000u);
    const double tempo = 96.0 + (id * 17 % 64);
    const double beat = 60.0 / tempo;
    const Key key{55 + (id * 5) % 12, &kScales[static_cast<std::size_t>(id) % kScales.size()]};
    const int(&chords)[4] = kProgressions[(id / 7 + id) % 8];
    const int style = id % 3;

    // Both parts are rounded to whole frames and the intro time is computed back from them, so the
    // loop starts exactly on a sample: number 1 gives 46831.86, rounded to 46832 frames.
    const int introFrames = static_cast<int>(std::lround(4 * beat * kMusicRate));
    const int loopFrames = static_cast<int>(std::lround(8 * beat * kMusicRate));
    const double intro = static_cast<double>(introFrames) / kMusicRate;
    Track track(kMusicRate, static_cast<double>(introFrames + loopFrames) / kMusicRate);

    // The intro: the first chord and a walking bass.
    AddChord(track, key, chords[0], 0.0, 4 * beat, 0.12);
    for (int b = 0; b < 4; ++b) {
        // The bass lies two octaves below the chord and moves up four scale steps on the last
        // beat, leading into the loop.
        track.AddNote(b * beat, beat, MidiToFrequency(key.Note(chords[0] + (b == 3 ? 4 : 0)) - 24), 0.45,
                      Reed());
    }
    // The loop body.
    for (int half = 0; half < 4; ++half) {
        const double at = intro + half * 2 * beat;
        AddChord(track, key, chords[half], at, 2 * beat, 0.1);
        for (int b = 0; b < 2; ++b) {
            track.AddNote(at + b * beat, beat, MidiToFrequency(key.Note(chords[half]) - 24), 0.45, Reed());
        }
    }
    // The melody must draw from the random source before the drums do; swapping the two calls
    // would change both.
    AddMelody(track, key, chords, intro, beat, LeadTimbre(id / 3), random);
    AddDrums(track, intro, 8, beat, style, random);
    return {track.Normalised(0.7), intro};
}

std::vector<std::int16_t> ComposeJingle(int id) {
    Random random(static_cast<std::uint32_t>(id) + 5000u);
    // Only the first two scales are used, major and natural minor. Both have seven steps, so step
    // 7 further down is the root an octave up.
    const Key key{60 + (id * 7) % 12, &kScales[id % 2 == 0 ? 0 : 1]};
    const double step = 0.09 + 0.02 * (id % 3);
    const int rising = 4 + id % 3;
    const Timbre timbre = LeadTimbre(id + 2);
    // The rising notes, then a chord of 1 s and 0.1 s of silence: number 0 has 4 notes of 0.09 s,
    // so 0.36 + 1.1 = 1.46 s.
    Track track(kJingleRate, rising * step + 1.1);
    for (int i = 0; i < rising; ++i) {
        const int note = (i * 2) % 7 + (i / 4) * 7;
        // Each note lasts half a step into the next, so the run sounds joined.
        track.AddNote(i * step, step * 1.5, MidiToFrequency(key.Note(note)), 0.5, timbre);
    }
    const double chordStart = rising * step;
    track.AddNote(chordStart, 1.0, MidiToFrequency(key.Note(7)), 0.6, timbre, 0.7);
    AddChord(track, key, 0, chordStart, 1.0, 0.25);
    track.AddSweep(chordStart, 0.2, 120.0, 50.0, 0.6, 12.0);
    track.AddNoise(chordStart, 0.6, 0.15, 0.8, 6.0 + random.Uniform() * 4.0, random);
    return track.Normalised(0.75);
}

}  // namespace soundbank
