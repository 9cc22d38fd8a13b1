#pragma once
// Theora video written from RGBA pictures: each picture is converted to Y'CbCr (BT.601 studio
// range) in the chosen chroma layout, placed in the picture rectangle of a frame whose sides are
// multiples of 16, and encoded at the encoder's fastest speed level.

#include <cstdint>
#include <memory>
#include <vector>

#include "tools/datagen/Image.h"

namespace movies {

enum class Chroma { k420, k422, k444 };

struct VideoFormat {
    int pictureWidth = 0;
    int pictureHeight = 0;
    // The coded frame; 0 rounds the picture up to multiples of 16. The picture lies at (x, y).
    int frameWidth = 0;
    int frameHeight = 0;
    int pictureX = 0;
    int pictureY = 0;
    int fpsNumerator = 15;
    int fpsDenominator = 1;
    Chroma chroma = Chroma::k420;
    int quality = 24;  // 0 ... 63
};

// One Ogg page of a logical stream with the time its last packet ends (0 for header pages).
struct OggPageBytes {
    std::vector<std::uint8_t> bytes;
    double endTime = 0.0;
    bool header = false;
};

class TheoraEncoder {
public:
    // Raises std::runtime_error when the encoder refuses the format.
    TheoraEncoder(const VideoFormat& format, int serial);
    TheoraEncoder(const TheoraEncoder&) = delete;
    TheoraEncoder& operator=(const TheoraEncoder&) = delete;
    ~TheoraEncoder();

    // Encodes the picture (of the picture size) as the next frame; `last` ends the stream.
    void AddFrame(const datagen::RgbaImage& picture, bool last);
    // The pages written so far, headers first; the encoder keeps none of them.
    std::vector<OggPageBytes> TakePages();

private:
    struct State;
    void WritePages(bool flush);

    std::unique_ptr<State> state_;
};

}  // namespace movies
