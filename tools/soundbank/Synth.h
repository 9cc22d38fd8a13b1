#pragma once
// Building blocks of the generated sounds: a seeded random source, notes of a few timbres with
// envelopes, noise, pitch sweeps and formant filters, mixed into a float track that is finally
// normalised into 16-bit samples.

#include <cstdint>
#include <vector>

namespace soundbank {

// A small deterministic generator (xorshift), the same on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
    std::uint32_t Next();
    // A number in [0, 1).
    double Uniform();
    // An integer in [low, high].
    int Between(int low, int high);

private:
    std::uint32_t state_;
};

// The relative strengths of the first harmonics of a tone.
struct Timbre {
    std::vector<double> harmonics;
};

Timbre Flute();    // nearly a sine
Timbre Reed();     // odd harmonics
Timbre Brass();    // every harmonic, falling slowly
Timbre Marimba();  // a few strong ones

double MidiToFrequency(double note);

// A mono track of float samples.
class Track {
public:
    Track(int rate, double seconds);

    // A note from `start` for `length` seconds: attack, decay towards `sustain` and a release
    // inside the note, so that nothing sounds past its end.
    void AddNote(double start, double length, double frequency, double gain, const Timbre& timbre,
                 double sustain = 0.6);
    // A sine whose frequency slides exponentially from `from` to `to` while it decays.
    void AddSweep(double start, double length, double from, double to, double gain, double decay);
    // Noise through a one-pole low-pass (`brightness` 0 ... 1), decaying exponentially.
    void AddNoise(double start, double length, double gain, double brightness, double decay, Random& random);
    // Inharmonic partials of a struck bell.
    void AddBell(double start, double length, double frequency, double gain);
    // A square wave with vibrato, falling in pitch.
    void AddZap(double start, double length, double from, double to, double gain, double vibrato);

    // The samples scaled so that the loudest reaches `peak` of full scale, as 16-bit integers.
    std::vector<std::int16_t> Normalised(double peak) const;
    // The samples, for sounds built sample by sample.
    std::vector<double>& Samples() { return samples_; }

private:
    std::size_t Index(double seconds) const;
    // Adds sample(t) for t = 0, 1/rate, ... seconds into the note, from `start` for `length`.
    template <typename Sample>
    void Render(double start, double length, Sample sample);

    int rate_;
    std::vector<double> samples_;
};

}  // namespace soundbank
