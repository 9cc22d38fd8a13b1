/*
 * Makes the content of a placeholder movie from its recipe: striped pictures with a moving marker,
 * and a tone that changes pitch every second. Pictures depend only on the recipe and the frame
 * index, so they can be drawn in any order, while the tone is made in one pass.
 */
#include <cmath>
#include <numbers>

#include "tools/fonts/FontFace.h"
#include "tools/movies/Movie.h"

namespace movies {
namespace {

constexpr datagen::Rgba kBand{24, 24, 40, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr datagen::Rgba kMarker{255, 128, 0, 255};

}  // namespace

datagen::RgbaImage DrawFrame(fontbuild::FontFace* face, const MovieRecipe& recipe, int index) {
    const int width = recipe.video.pictureWidth;
    const int height = recipe.video.pictureHeight;
    datagen::RgbaImage frame(width, height, kBand);
    const int stripesTop = height / 3;
    const int stripesHeight = height / 2;
    for (int s = 0; s < kStripeCount; ++s) {
        // Multiplying before dividing makes each stripe start where the last one ended and the
        // final one reach the full width, whatever the remainder.
        const int left = width * s / kStripeCount;
        const int right = width * (s + 1) / kStripeCount;
        frame.Fill(left, stripesTop, right - left, stripesHeight, kStripeColours[s]);
    }
    // The marker crosses the band under the stripes once a second.
    const int fps = recipe.video.fpsNumerator / std::max(recipe.video.fpsDenominator, 1);
    const int side = std::max(height / 12, 2);
    // Centred in the space under the stripes: at height 360 they end at row 300, and a marker of
    // 30 starts at row 315.
    const int markerTop = stripesTop + stripesHeight + (height - stripesTop - stripesHeight - side) / 2;
    const int step = fps > 0 ? index % fps : 0;
    // Dividing by fps - 1 brings the marker flush to the right edge on the second's last frame: at
    // 12 frames a second and width 640, step 11 gives 610.
    frame.Fill((width - side) * step / std::max(fps - 1, 1), markerTop, side, side, kMarker);
    if (face != nullptr) {
        face->SetPixelSize(std::max(height / 10, 8));
        face->DrawCentred(frame, recipe.name, width / 2, height / 30, kWhite);
        face->DrawCentred(frame, "frame " + std::to_string(index), width / 2, height / 30 + height / 7,
                          kWhite);
    }
    return frame;
}

double TonePitch(int second) {
    static constexpr double kPitches[] = {261.63, 329.63, 392.0, 523.25};
    return kPitches[second % 4];
}

std::vector<std::int16_t> ToneSamples(const MovieRecipe& recipe) {
    const int channels = recipe.audioChannels;
    const auto frames = static_cast<std::size_t>(recipe.seconds * recipe.audioRate);
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const int second = static_cast<int>(i / static_cast<std::size_t>(recipe.audioRate));
        // The phase is accumulated rather than computed from the time, so the wave stays
        // continuous when the pitch changes and does not click.
        phase += 2 * std::numbers::pi * TonePitch(second) / recipe.audioRate;
        const auto value = static_cast<std::int16_t>(std::lround(std::sin(phase) * 9000));
        for (int c = 0; c < channels; ++c) {
            // Channels are interleaved and carry the same value; with no channels the vector is
            // empty and nothing is written.
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value;
        }
    }
    return samples;
}

}  // namespace movies
