/*
 * Mixes simple synthetic sounds into a track and converts the sum to 16-bit samples. Each Add
 * method passes Render a function of time, and Render adds its values to the samples already
 * there, so sounds may overlap freely. Levels may exceed full scale while mixing, because
 * Normalised rescales the whole track at the end.
 */
#include "tools/soundbank/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundbank {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Attack, decay to the sustain level, and a release in the last fifth of the note.
double Envelope(double t, double length, double sustain) {
    const double attack = std::min(0.01, length * 0.1);
    const double decay = std::min(0.08, length * 0.3);
    const double release = length * 0.2;
    double level = 1.0;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > length - release) {
        level *= std::max(0.0, (length - t) / release);
    }
    return level;
}

}  // namespace

std::uint32_t Random::Next() {
    // These shifts can be undone, so a state other than zero never becomes zero, where the
    // generator would stick.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Random::Uniform() {
    // Keeps the top 24 bits and divides by 2 to the 24th, so the result stays below 1.
    return (Next() >> 8) / 16777216.0;
}

int Random::Between(int low, int high) {
    // high must not be below low. For -2 ... 2 the remainder by 5 is 0 ... 4, shifted down by 2.
    return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1));
}

Timbre Flute() {
    return {{1.0, 0.15, 0.05}};
}

Timbre Reed() {
    return {{1.0, 0.0, 0.45, 0.0, 0.25, 0.0, 0.12}};
}

Timbre Brass() {
    return {{1.0, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1}};
}

Timbre Marimba() {
    return {{1.0, 0.0, 0.0, 0.4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.15}};
}

double MidiToFrequency(double note) {
    // Note 69 is 440 Hz and each 12 notes double it; fractions of a note work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Track::Track(int rate, double seconds)
    : rate_(rate), samples_(static_cast<std::size_t>(std::max(0.0, seconds) * rate + 0.5)) {}

std::size_t Track::Index(double seconds) const {
    // Rounds to the nearest sample and stops at the track's end, so a sound that runs over is cut
    // short.
    return std::min(samples_.size(), static_cast<std::size_t>(std::max(0.0, seconds) * rate_ + 0.5));
}

template <typename Sample>
void Track::Render(double start, double length, Sample sample) {
    const std::size_t first = Index(start);
    // Taken from the end time rather than a rounded length, so a note that starts where another
    // ends leaves no gap.
    const std::size_t last = Index(start + length);
    for (std::size_t i = first; i < last; ++i) {
        // Calls sample once per index in rising order, which the functions that carry a phase or
        // filter state from call to call rely on.
        samples_[i] += sample(static_cast<double>(i - first) / rate_);
    }
}

void Track::AddNote(double start, double length, double frequency, double gain, const Timbre& timbre,
                    double sustain) {
    // Harmonics from half the rate upwards would fold back as false tones: at 16000 Hz a 1000 Hz
    // note keeps harmonics 1 to 7.
    const double nyquist = rate_ / 2.0;
    Render(start, length, [&](double t) {
        double value = 0.0;
        for (std::size_t h = 0; h < timbre.harmonics.size() && frequency * (h + 1) < nyquist; ++h) {
            value += timbre.harmonics[h] * std::sin(kTwoPi * frequency * (h + 1) * t);
        }
        return gain * Envelope(t, length, sustain) * value;
    });
}

void Track::AddSweep(double start, double length, double from, double to, double gain, double decay) {
    double phase = 0.0;
    Render(start, length, [&](double t) {
        // The phase is summed sample by sample because the frequency keeps changing. Both ends
        // must be above 0; from 100 to 400 Hz the midpoint is 200.
        phase += kTwoPi * from * std::pow(to / from, t / length) / rate_;
        return gain * std::exp(-decay * t) * Envelope(t, length, 1.0) * std::sin(phase);
    });
}

void Track::AddNoise(double start, double length, double gain, double brightness, double decay,
                     Random& random) {
    double filtered = 0.0;
    Render(start, length, [&](double t) {
        // Moves part of the way to a new random value: brightness 1 passes the noise unchanged and
        // 0 gives silence. One number is drawn per sample, so the length decides how far the
        // shared random source advances.
        filtered += brightness * (random.Uniform() * 2.0 - 1.0 - filtered);
        return gain * std::exp(-decay * t) * Envelope(t, length, 1.0) * filtered;
    });
}

void Track::AddBell(double start, double length, double frequency, double gain) {
    static const double kRatios[] = {1.0, 2.76, 5.4, 8.93};
    static const double kLevels[] = {1.0, 0.5, 0.25, 0.12};
    Render(start, length, [&](double t) {
        double value = 0.0;
        // The ratios rise, so the first partial that is too high ends the loop for the rest too.
        // Higher partials also fade faster.
        for (int p = 0; p < 4 && frequency * kRatios[p] < rate_ / 2.0; ++p) {
            value +=
                kLevels[p] * std::exp(-t * (3.0 + 2.0 * p)) * std::sin(kTwoPi * frequency * kRatios[p] * t);
        }
        return gain * Envelope(t, length, 1.0) * value;
    });
}

void Track::AddZap(double start, double length, double from, double to, double gain, double vibrato) {
    double phase = 0.0;
    Render(start, length, [&](double t) {
        // The phase counts in cycles, not radians; the first half of each cycle is high. The pitch
        // slides linearly and the vibrato sways it by 5 percent either way.
        phase += (from + (to - from) * t / length) * (1.0 + 0.05 * std::sin(kTwoPi * vibrato * t)) / rate_;
        const double square = std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0;
        return gain * Envelope(t, length, 0.8) * square;
    });
}

std::vector<std::int16_t> Track::Normalised(double peak) const {
    double loudest = 0.0;
    for (const double sample : samples_) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent track gets scale 0, which avoids dividing by zero. peak must not exceed 1 or
    // samples would overflow 16 bits; 0.7 brings the loudest to 22937.
    const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lrint(samples_[i] * scale));
    }
    return out;
}

}  // namespace soundbank
