// Short effects of the sound-effect bank: seven families, each entry with its own pitch, length
// and colour drawn from its number.
#include <algorithm>

#include "tools/soundbank/Sounds.h"
#include "tools/soundbank/Synth.h"

namespace soundbank {

std::vector<std::int16_t> MakeEffect(int id) {
    Random random(static_cast<std::uint32_t>(id) + 9000u);
    // Pitch and length are drawn without steps, so that no two entries come out alike.
    const double pitch = MidiToFrequency(48.0 + 36.0 * random.Uniform());
    const double length = 0.06 + 0.24 * random.Uniform();
    Track track(kEffectRate, length);
    switch (id % 7) {
        case 0:  // blip
            track.AddNote(0.0, length, pitch, 0.8, Reed(), 0.3);
            break;
        case 1:  // rising sweep
            track.AddSweep(0.0, length, pitch, pitch * (2.0 + random.Uniform() * 2.0), 0.8, 3.0);
            break;
        case 2:  // falling sweep
            track.AddSweep(0.0, length, pitch * 3.0, pitch * (0.5 + random.Uniform() * 0.5), 0.8, 5.0);
            break;
        case 3:  // hit: a noise burst over a short thump
            track.AddNoise(0.0, length, 0.9, 0.2 + random.Uniform() * 0.7, 8.0 + random.Uniform() * 20.0,
                           random);
            track.AddSweep(0.0, std::min(length, 0.1), pitch / 2.0, pitch / 4.0, 0.5, 20.0);
            break;
        case 4: {  // arpeggio, long enough to hear each note
            const int notes = random.Between(2, 4);
            const double step = std::max(length, 0.2) / notes;
            track = Track(kEffectRate, step * notes);
            for (int n = 0; n < notes; ++n) {
                track.AddNote(n * step, step, pitch * (1.0 + n * (0.25 + 0.25 * (id % 2))), 0.6, Flute(),
                              0.7);
            }
            break;
        }
        case 5:  // thud
            track.AddSweep(0.0, length, 90.0 + random.Between(0, 60), 40.0, 1.0, 12.0);
            track.AddNoise(0.0, 0.03, 0.4, 0.5, 60.0, random);
            break;
        default:  // bell or zap, alternating
            if (id % 2 == 0) {
                track.AddBell(0.0, length, pitch, 0.8);
            } else {
                track.AddZap(0.0, length, pitch * 2.0, pitch / 2.0, 0.5, 20.0 + random.Between(0, 30));
            }
            break;
    }
    return track.Normalised(0.8);
}

}  // namespace soundbank
