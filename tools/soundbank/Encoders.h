#pragma once
// The three file kinds of the sound banks, written from 16-bit samples: canonical 44-byte-header
// RIFF WAVE, Ogg Vorbis (libvorbisenc) with comments, and Ogg Speex (16-bit mono).

#include <cstdint>
#include <string>
#include <vector>

namespace soundbank {

using Bytes = std::vector<std::uint8_t>;

// Interleaved samples of `channels` channels as a RIFF WAVE file with the 44-byte header.
Bytes EncodeWave(const std::vector<std::int16_t>& samples, int channels, int rate);

// Interleaved samples as Ogg Vorbis of variable bit rate at `quality` (-0.1 ... 1); each comment
// is stored as given ("KEY=value"). Raises std::runtime_error when the encoder refuses the format.
Bytes EncodeVorbis(const std::vector<std::int16_t>& samples, int channels, int rate, float quality,
                   const std::vector<std::string>& comments);

// Mono samples at 8000, 16000 or 32000 Hz as Ogg Speex in the narrow, wide or ultra-wide band
// mode, one frame per packet, the last frame padded with silence.
Bytes EncodeSpeex(const std::vector<std::int16_t>& samples, int rate, int quality);

}  // namespace soundbank
