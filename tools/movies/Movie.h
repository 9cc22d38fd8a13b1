#pragma once
// The sample movies: Ogg files of one Theora video stream and, optionally, one Vorbis audio stream,
// whose frames a test can recognise: colour stripes, the movie's name, the frame counter and a
// marker that crosses the picture once a second, over a tone that changes its pitch each second.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/movies/TheoraEncoder.h"

namespace fontbuild {
class FontFace;
}

namespace movies {

struct MovieRecipe {
    std::string name;
    VideoFormat video;
    double seconds = 1.0;
    int audioChannels = 0;  // 0: a silent movie
    int audioRate = 44100;
};

// The stripes' colours from left to right.
inline constexpr datagen::Rgba kStripeColours[] = {
    {235, 235, 235, 255}, {235, 235, 16, 255}, {16, 235, 235, 255}, {16, 235, 16, 255},
    {235, 16, 235, 255},  {235, 16, 16, 255},  {16, 16, 235, 255},  {16, 16, 16, 255},
};
inline constexpr int kStripeCount = 8;

// Frame `index` of the movie at the picture size. Without a face the texts are left out.
datagen::RgbaImage DrawFrame(fontbuild::FontFace* face, const MovieRecipe& recipe, int index);

// The tone's samples, interleaved by channel: second k sounds at the pitch of step k mod 4.
std::vector<std::int16_t> ToneSamples(const MovieRecipe& recipe);

// The pitch of the tone during second `second`, in Hz.
double TonePitch(int second);

// The encoded movie; raises std::runtime_error when an encoder refuses the recipe.
std::vector<std::uint8_t> BuildMovie(const MovieRecipe& recipe, fontbuild::FontFace* face);

// The two streams' pages in one Ogg file: the beginning-of-stream pages first (video, then audio),
// then the other header pages, then the data pages in order of time.
std::vector<std::uint8_t> Interleave(std::vector<OggPageBytes> video, std::vector<OggPageBytes> audio);

// The pages of an Ogg stream, with the times of a stream of `rate` granules a second.
std::vector<OggPageBytes> SplitPages(const std::vector<std::uint8_t>& ogg, int rate);

}  // namespace movies
