/*
 * Turns RGBA pictures into the Ogg pages of one Theora stream. The constructor sets up libtheora
 * and pages the header packets, AddFrame converts and encodes one picture, and TakePages hands
 * over the pages gathered since it was last called. These steps share one State, whose plane
 * buffers are reused from frame to frame. The frame passed with `last` set has to be the final
 * one, because it ends the stream.
 */
#include "tools/movies/TheoraEncoder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace movies {
namespace {

// Rounds before clamping: 254.6 becomes 255 and -3.2 becomes 0.
std::uint8_t Clamp8(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

th_pixel_fmt PixelFormatOf(Chroma chroma) {
    switch (chroma) {
        case Chroma::k422:
            return TH_PF_422;
        case Chroma::k444:
            return TH_PF_444;
        default:
            return TH_PF_420;
    }
}

// Adds 15 and clears the low four bits: 320 stays 320, 321 becomes 336.
int RoundUp16(int value) {
    return (value + 15) & ~15;
}

// The three planes of one frame.
struct Planes {
    int width = 0;
    int height = 0;
    // A shift of 1 halves the chroma planes along that axis; 4:2:2 halves the width alone.
    int chromaShiftX = 0;
    int chromaShiftY = 0;
    std::vector<std::uint8_t> y, cb, cr;

    int ChromaWidth() const { return width >> chromaShiftX; }
    int ChromaHeight() const { return height >> chromaShiftY; }
};

// The picture converted into the planes at its offset; the rest of the frame is black. Chroma is
// the average of the pixels each chroma sample covers.
void Convert(const datagen::RgbaImage& picture, int x0, int y0, Planes& planes) {
    // The planes still hold the previous frame, so they are reset first. Y' 16 with both chroma
    // values at 128 is black in studio range.
    std::fill(planes.y.begin(), planes.y.end(), 16);
    std::fill(planes.cb.begin(), planes.cb.end(), 128);
    std::fill(planes.cr.begin(), planes.cr.end(), 128);
    const int cw = planes.ChromaWidth();
    std::vector<double> sumCb(planes.cb.size()), sumCr(planes.cr.size()), count(planes.cb.size());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const datagen::Rgba p = picture.At(x, y);
            const double r = p.r, g = p.g, b = p.b;
            // The picture at its offset must lie inside the frame, since these sums index the
            // planes directly.
            const int fx = x + x0, fy = y + y0;
            // White (255, 255, 255) gives 16 + 219 = 235, the top of the studio range.
            planes.y[static_cast<std::size_t>(fy * planes.width + fx)] =
                Clamp8(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255);
            // In 4:2:0 the frame pixels (2, 4), (3, 4), (2, 5) and (3, 5) share the chroma sample
            // (1, 2).
            const std::size_t c =
                static_cast<std::size_t>((fy >> planes.chromaShiftY) * cw + (fx >> planes.chromaShiftX));
            sumCb[c] += 128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255;
            sumCr[c] += 128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255;
            count[c] += 1;
        }
    }
    for (std::size_t c = 0; c < count.size(); ++c) {
        // A sample that no picture pixel touches keeps 128, which also avoids a division by zero.
        // One on the picture's edge averages the picture's pixels alone, so the black border does
        // not tint it.
        if (count[c] > 0) {
            planes.cb[c] = Clamp8(sumCb[c] / count[c]);
            planes.cr[c] = Clamp8(sumCr[c] / count[c]);
        }
    }
}

}  // namespace

// Keeps the libtheora and libogg types out of the header.
struct TheoraEncoder::State {
    th_info info{};
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    Planes planes;
    std::vector<OggPageBytes> pages;
    bool headersDone = false;
};

TheoraEncoder::TheoraEncoder(const VideoFormat& format, int serial) : state_(std::make_unique<State>()) {
    th_info& info = state_->info;
    th_info_init(&info);
    info.frame_width =
        static_cast<ogg_uint32_t>(format.frameWidth > 0 ? format.frameWidth : RoundUp16(format.pictureWidth));
    info.frame_height = static_cast<ogg_uint32_t>(format.frameHeight > 0 ? format.frameHeight
                                                                         : RoundUp16(format.pictureHeight));
    info.pic_width = static_cast<ogg_uint32_t>(format.pictureWidth);
    info.pic_height = static_cast<ogg_uint32_t>(format.pictureHeight);
    info.pic_x = static_cast<ogg_uint32_t>(format.pictureX);
    info.pic_y = static_cast<ogg_uint32_t>(format.pictureY);
    info.fps_numerator = static_cast<ogg_uint32_t>(format.fpsNumerator);
    info.fps_denominator = static_cast<ogg_uint32_t>(format.fpsDenominator);
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_ITU_REC_470BG;
    info.pixel_fmt = PixelFormatOf(format.chroma);
    info.quality = format.quality;
    // The low six bits of a granule position count the frames since the last key frame, so they
    // reach 63 at most.
    info.keyframe_granule_shift = 6;
    state_->encoder = th_encode_alloc(&info);
    if (state_->encoder == nullptr) {
        // The destructor does not run when the constructor throws, so the info is cleared here.
        th_info_clear(&info);
        throw std::runtime_error("the Theora encoder refuses the format");
    }
    int level = 0;
    // The highest speed level depends on the library, so it is asked for; if the query fails, the
    // encoder stays at its default.
    if (th_encode_ctl(state_->encoder, TH_ENCCTL_GET_SPLEVEL_MAX, &level, sizeof level) == 0) {
        th_encode_ctl(state_->encoder, TH_ENCCTL_SET_SPLEVEL, &level, sizeof level);
    }
    ogg_stream_init(&state_->stream, serial);

    Planes& planes = state_->planes;
    planes.width = static_cast<int>(info.frame_width);
    planes.height = static_cast<int>(info.frame_height);
    // These shifts must agree with PixelFormatOf, or the plane sizes would not match what the
    // encoder expects.
    planes.chromaShiftX = format.chroma == Chroma::k444 ? 0 : 1;
    planes.chromaShiftY = format.chroma == Chroma::k420 ? 1 : 0;
    planes.y.resize(static_cast<std::size_t>(planes.width * planes.height));
    planes.cb.resize(static_cast<std::size_t>(planes.ChromaWidth() * planes.ChromaHeight()));
    planes.cr.resize(planes.cb.size());

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // Each call yields one header packet until it returns 0. They must all be taken before the
    // first frame goes in.
    while (th_encode_flushheader(state_->encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&state_->stream, &packet);
        if (packet.b_o_s) {
            WritePages(true);  // the first header alone on the first page
        }
    }
    th_comment_clear(&comment);
    // Flushing here makes the first data packet start a new page, as Theora in Ogg requires.
    WritePages(true);
    state_->headersDone = true;
}

TheoraEncoder::~TheoraEncoder() {
    ogg_stream_clear(&state_->stream);
    th_encode_free(state_->encoder);
    th_info_clear(&state_->info);
}

void TheoraEncoder::AddFrame(const datagen::RgbaImage& picture, bool last) {
    State& s = *state_;
    Convert(picture, static_cast<int>(s.info.pic_x), static_cast<int>(s.info.pic_y), s.planes);
    th_ycbcr_buffer buffer;
    // Rows are stored without padding, so the stride equals the width. The buffers point into the
    // State and are not copied here.
    buffer[0] = {s.planes.width, s.planes.height, s.planes.width, s.planes.y.data()};
    buffer[1] = {s.planes.ChromaWidth(), s.planes.ChromaHeight(), s.planes.ChromaWidth(), s.planes.cb.data()};
    buffer[2] = {s.planes.ChromaWidth(), s.planes.ChromaHeight(), s.planes.ChromaWidth(), s.planes.cr.data()};
    if (th_encode_ycbcr_in(s.encoder, buffer) != 0) {
        throw std::runtime_error("the Theora encoder refuses a frame");
    }
    ogg_packet packet;
    while (th_encode_packetout(s.encoder, last ? 1 : 0, &packet) > 0) {
        ogg_stream_packetin(&s.stream, &packet);
    }
    // Before the last frame, packets may wait in the stream until libogg has enough for a page.
    WritePages(last);
}

void TheoraEncoder::WritePages(bool flush) {
    State& s = *state_;
    ogg_page page;
    while (flush ? ogg_stream_flush(&s.stream, &page) : ogg_stream_pageout(&s.stream, &page)) {
        OggPageBytes out;
        out.bytes.assign(page.header, page.header + page.header_len);
        out.bytes.insert(out.bytes.end(), page.body, page.body + page.body_len);
        out.header = !s.headersDone;
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        // A negative granule position marks a page on which no packet ends; it takes over the time
        // of the page before it, if one is still held.
        out.endTime = out.header || granule < 0 ? (s.pages.empty() ? 0.0 : s.pages.back().endTime)
                                                : th_granule_time(s.encoder, granule);
        s.pages.push_back(std::move(out));
    }
}

std::vector<OggPageBytes> TheoraEncoder::TakePages() {
    return std::exchange(state_->pages, {});
}

}  // namespace movies
