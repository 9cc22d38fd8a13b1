/*
 * Decodes the packets of an Ogg Speex clip into 16-bit mono bytes. Open starts the page reader,
 * sets up the decoder from the first packet and skips the other header packets, so that Decode
 * begins at the audio. Decode fills a byte queue one packet at a time and copies from it, which
 * lets the caller's buffer be of a different size than a packet. Close can be repeated, and the
 * decoder can be opened again after it.
 */
#include "media/SpeexDecoder.h"

#include <speex/speex_header.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxFrameSize = 640;  // samples of an ultra-wideband frame
constexpr int kMaxFramesPerPacket = 64;
constexpr std::int32_t kMaxRate = 192000;
// The name and three spaces make 8 bytes; the comparison leaves out the terminating zero.
constexpr char kSpeexMark[] = "Speex   ";

// Lets a unique_ptr release the header on each return path of ReadHeader.
struct HeaderFree {
    void operator()(SpeexHeader* header) const { speex_header_free(header); }
};

}  // namespace

SpeexDecoder::~SpeexDecoder() {
    Close();
}

bool SpeexDecoder::Open(std::unique_ptr<Talos::IO::ITalosStreamReader> stream) {
    // A non-null state_ marks the decoder as open.
    if (state_ || !stream) {
        return false;
    }
    stream_ = std::move(stream);
    BeginPages();
    if (!ReadHeader()) {
        // ReadHeader can fail after it has made the decoder, so Close has to free that as well.
        Close();
        return false;
    }
    ogg_packet skipped;
    for (int i = 0; i < 1 + extraHeaders_ && ReadPacket(skipped); ++i) {
    }
    return true;
}

bool SpeexDecoder::ReadHeader() {
    // The mark and size are checked first, so that the library has nothing to complain about.
    ogg_packet packet;
    if (!ReadPacket(packet) || packet.bytes < static_cast<long>(sizeof(SpeexHeader)) ||
        packet.bytes > 0x10000 || std::memcmp(packet.packet, kSpeexMark, sizeof kSpeexMark - 1) != 0) {
        return false;
    }
    const std::unique_ptr<SpeexHeader, HeaderFree> header(
        speex_packet_to_header(reinterpret_cast<char*>(packet.packet), static_cast<int>(packet.bytes)));
    if (!header || header->mode < 0 || header->mode >= SPEEX_NB_MODES || header->rate < 1 ||
        header->rate > kMaxRate) {
        return false;
    }
    const SpeexMode* mode = speex_lib_get_mode(header->mode);
    state_ = mode ? speex_decoder_init(mode) : nullptr;
    if (!state_) {
        return false;
    }
    int enhance = 1;
    speex_decoder_ctl(state_, SPEEX_SET_ENH, &enhance);
    speex_decoder_ctl(state_, SPEEX_GET_FRAME_SIZE, &frameSize_);
    spx_int32_t rate = header->rate;
    speex_decoder_ctl(state_, SPEEX_SET_SAMPLING_RATE, &rate);
    // Done before the frame size check, because Close destroys the bits whenever state_ is set.
    speex_bits_init(&bits_);
    // DecodePacket decodes into an array of kMaxFrameSize samples, so a larger frame must not get
    // through.
    if (frameSize_ < 1 || frameSize_ > kMaxFrameSize) {
        return false;
    }
    // A count of 0 becomes 1 and 100 becomes 64, which bounds one packet's output to 64 * 640 * 2
    // = 81920 bytes.
    framesPerPacket_ = std::clamp(header->frames_per_packet, 1, kMaxFramesPerPacket);
    extraHeaders_ = std::max(header->extra_headers, 0);
    format_ = Pcm16Format(1, static_cast<std::uint32_t>(header->rate));
    ended_ = false;
    return true;
}

void SpeexDecoder::Close() {
    if (state_) {
        speex_bits_destroy(&bits_);
        speex_decoder_destroy(state_);
        state_ = nullptr;
    }
    EndPages();
    pending_.clear();
    pendingRead_ = 0;
}

void SpeexDecoder::DecodePacket(const ogg_packet& packet) {
    pending_.clear();
    pendingRead_ = 0;
    speex_bits_read_from(&bits_, reinterpret_cast<const char*>(packet.packet),
                         static_cast<int>(packet.bytes));
    spx_int16_t frame[kMaxFrameSize];
    for (int f = 0; f < framesPerPacket_; ++f) {
        if (speex_decode_int(state_, &bits_, frame) != 0 || speex_bits_remaining(&bits_) < 0) {
            break;  // the stream's end mark, or damage
        }
        for (int i = 0; i < frameSize_; ++i) {
            // Low byte first, whatever the machine's byte order: -2 becomes 0xFFFE and is stored
            // as FE FF.
            const auto sample = static_cast<std::uint16_t>(frame[i]);
            pending_.push_back(static_cast<std::uint8_t>(sample & 0xFF));
            pending_.push_back(static_cast<std::uint8_t>(sample >> 8));
        }
    }
}

// False means the decoder is closed. The end of the clip is true with 0 bytes written, which the
// stream feeder and DecodeWhole take as the end.
bool SpeexDecoder::Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) {
    written = 0;
    if (!state_) {
        return false;
    }
    // An odd capacity loses a byte, 8191 becoming 8190, so that no sample is split between calls.
    capacity -= capacity % 2;
    while (written < capacity) {
        if (pendingRead_ < pending_.size()) {
            const std::size_t count =
                std::min<std::size_t>(capacity - written, pending_.size() - pendingRead_);
            std::memcpy(buffer + written, pending_.data() + pendingRead_, count);
            written += static_cast<std::uint32_t>(count);
            pendingRead_ += count;
            continue;
        }
        ogg_packet packet;
        if (ended_ || !ReadPacket(packet)) {
            ended_ = true;
            break;
        }
        DecodePacket(packet);
        // Set after decoding, and tested only once the queue is empty, so the last packet's
        // samples are still handed out.
        ended_ = packet.e_o_s != 0;
    }
    return true;
}
