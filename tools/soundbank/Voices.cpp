// Voice clips of the voice bank: a pulse train at the speaker's pitch, shaped by the formants of a
// few vowels, with breathy consonants between the syllables.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundbank/Sounds.h"
#include "tools/soundbank/Synth.h"

namespace soundbank {

namespace {

// The first three formants of the five vowels a, i, u, e, o in Hz.
constexpr std::array<std::array<double, 3>, 5> kVowels = {{
    {800, 1200, 2500},
    {300, 2300, 3000},
    {350, 800, 2300},
    {450, 2000, 2600},
    {500, 900, 2400},
}};

// A two-pole resonator at one formant.
class Resonator {
public:
    Resonator(double frequency, double bandwidth, int rate) {
        const double radius = std::exp(-std::numbers::pi * bandwidth / rate);
        a1_ = 2.0 * radius * std::cos(2.0 * std::numbers::pi * frequency / rate);
        a2_ = -radius * radius;
        gain_ = 1.0 - radius;
    }
    double operator()(double input) {
        const double output = gain_ * input + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = output;
        return output;
    }

private:
    double a1_, a2_, gain_;
    double y1_ = 0.0, y2_ = 0.0;
};

}  // namespace

std::vector<std::int16_t> MakeVoice(int number) {
    Random random(static_cast<std::uint32_t>(number) + 20000u);
    const double basePitch = 170.0 + (number * 37 % 150);
    const int syllables = random.Between(2, 4);
    std::vector<double> lengths;
    double total = 0.0;
    for (int s = 0; s < syllables; ++s) {
        lengths.push_back(0.12 + random.Uniform() * 0.14);
        total += lengths.back() + 0.04;
    }
    Track track(kVoiceRate, total + 0.05);
    std::vector<double>& samples = track.Samples();
    double start = 0.02;
    double phase = 0.0;
    for (int s = 0; s < syllables; ++s) {
        const auto& vowel = kVowels[static_cast<std::size_t>(random.Between(0, 4))];
        std::array<Resonator, 3> formants = {Resonator(vowel[0], 90, kVoiceRate),
                                             Resonator(vowel[1], 110, kVoiceRate),
                                             Resonator(vowel[2], 150, kVoiceRate)};
        // A breathy consonant, then the voiced vowel.
        track.AddNoise(start, 0.04, 0.03, 0.6, 30.0, random);
        const auto first = static_cast<std::size_t>((start + 0.03) * kVoiceRate);
        const auto count = static_cast<std::size_t>(lengths[static_cast<std::size_t>(s)] * kVoiceRate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / count;
            // The pitch rises in the first syllable and falls towards the end of the clip.
            const double contour =
                1.0 + 0.15 * std::sin(std::numbers::pi * (s + t) / syllables) - 0.1 * s / syllables;
            phase += basePitch * contour / kVoiceRate;
            const double pulse = phase >= 1.0 ? 1.0 : 0.0;
            phase -= std::floor(phase);
            double value = 0.0;
            for (Resonator& formant : formants) {
                value += formant(pulse);
            }
            samples[first + i] += value * std::sin(std::numbers::pi * t);
        }
        start += lengths[static_cast<std::size_t>(s)] + 0.04;
    }
    return track.Normalised(0.7);
}

}  // namespace soundbank
