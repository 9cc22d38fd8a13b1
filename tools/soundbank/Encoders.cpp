/*
 * Turns 16-bit samples into complete sound files held in memory. The WAVE encoder writes its
 * header and samples byte by byte, while the Vorbis and Speex encoders feed packets to an
 * OggWriter, which gathers finished pages until Take hands them over. Both Ogg encoders keep the
 * same order: header packets first, flushed onto pages of their own, then audio packets, then a
 * last flush for the page that is still part full.
 */
#include "tools/soundbank/Encoders.h"

#include <ogg/ogg.h>
#include <speex/speex.h>
#include <speex/speex_header.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace soundbank {

namespace {

// Little-endian, whatever the byte order of the machine: 0x1234 is stored as 34 12.
void Put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The array reference of five accepts a four-letter literal with its terminating null, which is
// not written.
void PutMark(Bytes& out, const char (&mark)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(mark[i]));
    }
}

// Pages of an Ogg stream appended to a byte vector.
class OggWriter {
public:
    explicit OggWriter(int serial) { ogg_stream_init(&stream_, serial); }
    // The stream state owns heap buffers that the destructor frees, so a copy would free them
    // twice.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    ~OggWriter() { ogg_stream_clear(&stream_); }

    // libogg copies the packet's bytes into the stream, so the caller may reuse or free its buffer
    // on return.
    void Packet(ogg_packet& packet) { ogg_stream_packetin(&stream_, &packet); }
    // Writes the pages that are full, or every page with `flush`.
    void Pages(bool flush) {
        ogg_page page;
        // The page points into the stream's own buffers and holds only until the next call on the
        // stream, so it is copied out at once.
        while (flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) {
            bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
            bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
        }
    }
    Bytes Take() { return std::move(bytes_); }

private:
    ogg_stream_state stream_{};
    Bytes bytes_;
};

// The Vorbis encoder's state, released in reverse order of creation.
struct VorbisEncoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    // Set once dsp and block are initialised; until then the destructor must leave both alone, as
    // when the encoder refuses the format.
    bool analysing = false;

    VorbisEncoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisEncoder() {
        if (analysing) {
            // The block refers to the dsp state and that to info, so they are cleared in this
            // order.
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

void WriteVorbisBlocks(VorbisEncoder& encoder, OggWriter& writer) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
        // No packet is asked for here, because the blocks pass through the bitrate manager, which
        // gives out the packets in the inner loop.
        vorbis_analysis(&encoder.block, nullptr);
        vorbis_bitrate_addblock(&encoder.block);
        while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
            writer.Packet(packet);
            writer.Pages(false);
        }
    }
}

Bytes SpeexCommentPacket() {
    static const char kVendor[] = "festa-soundbank";
    Bytes packet;
    // The packet is the vendor's length, the vendor text and a count of comments. sizeof counts
    // the terminating null, hence the minus 1: 4 + 15 + 4 = 23 bytes.
    Put32(packet, sizeof kVendor - 1);
    packet.insert(packet.end(), kVendor, kVendor + sizeof kVendor - 1);
    Put32(packet, 0);
    return packet;
}

const SpeexMode* SpeexModeFor(int rate) {
    switch (rate) {
        case 8000:
            return speex_lib_get_mode(SPEEX_MODEID_NB);
        case 16000:
            return speex_lib_get_mode(SPEEX_MODEID_WB);
        case 32000:
            return speex_lib_get_mode(SPEEX_MODEID_UWB);
        default:
            throw std::runtime_error("Speex takes 8000, 16000 or 32000 Hz");
    }
}

}  // namespace

Bytes EncodeWave(const std::vector<std::int16_t>& samples, int channels, int rate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    Bytes out;
    PutMark(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes, so it is the 44-byte header less 8, plus the
    // data: 100 mono samples give 200 data bytes, a size of 236 and a file of 244 bytes.
    Put32(out, 36 + dataSize);
    PutMark(out, "WAVE");
    PutMark(out, "fmt ");
    Put32(out, 16);
    // Format 1 is plain PCM.
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: 16000 Hz mono gives 32000.
    Put32(out, static_cast<std::uint32_t>(rate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutMark(out, "data");
    Put32(out, dataSize);
    for (const std::int16_t sample : samples) {
        Put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

Bytes EncodeVorbis(const std::vector<std::int16_t>& samples, int channels, int rate, float quality,
                   const std::vector<std::string>& comments) {
    VorbisEncoder encoder;
    if (vorbis_encode_init_vbr(&encoder.info, channels, rate, quality) != 0) {
        throw std::runtime_error("the Vorbis encoder refuses the format");
    }
    for (const std::string& comment : comments) {
        vorbis_comment_add(&encoder.comment, comment.c_str());
    }
    vorbis_analysis_init(&encoder.dsp, &encoder.info);
    vorbis_block_init(&encoder.dsp, &encoder.block);
    encoder.analysing = true;

    // The serial number follows from the input alone, so equal input gets an equal serial on each
    // run.
    OggWriter writer(rate ^ static_cast<int>(samples.size()));
    ogg_packet header, comment, codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &comment, &codebooks);
    writer.Packet(header);
    writer.Packet(comment);
    writer.Packet(codebooks);
    // Flushed so that the audio begins on a fresh page, as Ogg Vorbis requires.
    writer.Pages(true);

    constexpr std::size_t kChunkFrames = 4096;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t done = 0; done < frames; done += kChunkFrames) {
        // The last chunk takes what is left: 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t count = std::min(kChunkFrames, frames - done);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                // Splits interleaved samples into one array per channel and scales them to -1 ...
                // 1, as libvorbis expects.
                buffer[c][i] = samples[(done + i) * channels + c] / 32768.0f;
            }
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        WriteVorbisBlocks(encoder, writer);
    }
    // A count of 0 marks the end of the input; the encoder then gives out its remaining blocks and
    // marks the last packet as the end of the stream.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    WriteVorbisBlocks(encoder, writer);
    writer.Pages(true);
    return writer.Take();
}

Bytes EncodeSpeex(const std::vector<std::int16_t>& samples, int rate, int quality) {
    const SpeexMode* mode = SpeexModeFor(rate);
    void* state = speex_encoder_init(mode);
    speex_encoder_ctl(state, SPEEX_SET_QUALITY, &quality);
    int frameSize = 0;
    int lookahead = 0;
    // The band mode dictates the frame size, for example 320 samples at 16000 Hz, so it is asked
    // for rather than assumed.
    speex_encoder_ctl(state, SPEEX_GET_FRAME_SIZE, &frameSize);
    speex_encoder_ctl(state, SPEEX_GET_LOOKAHEAD, &lookahead);

    SpeexHeader header;
    speex_init_header(&header, rate, 1, mode);
    // Must agree with the loop below, which puts each encoded frame into its own packet.
    header.frames_per_packet = 1;
    int headerSize = 0;
    char* headerBytes = speex_header_to_packet(&header, &headerSize);

    OggWriter writer(rate ^ static_cast<int>(samples.size()));
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(headerBytes);
    packet.bytes = headerSize;
    packet.b_o_s = 1;
    writer.Packet(packet);
    // The first page of an Ogg stream may hold nothing but the identifying header, so it is
    // flushed before the comment packet goes in.
    writer.Pages(true);
    speex_header_free(headerBytes);

    Bytes comment = SpeexCommentPacket();
    packet = ogg_packet{};
    packet.packet = comment.data();
    packet.bytes = static_cast<long>(comment.size());
    packet.packetno = 1;
    writer.Packet(packet);
    writer.Pages(true);

    SpeexBits bits;
    speex_bits_init(&bits);
    // Rounds up, so a partial frame counts: 1000 samples in frames of 320 make 4 frames, the last
    // with 40 samples and 280 zeros.
    const std::size_t frames = (samples.size() + frameSize - 1) / frameSize;
    std::vector<spx_int16_t> frame(static_cast<std::size_t>(frameSize));
    char encoded[1024];
    for (std::size_t f = 0; f < frames; ++f) {
        std::fill(frame.begin(), frame.end(), 0);
        const std::size_t begin = f * frameSize;
        const std::size_t count = std::min<std::size_t>(frameSize, samples.size() - begin);
        std::memcpy(frame.data(), samples.data() + begin, count * sizeof(spx_int16_t));
        // Without the reset, each packet would also carry the bits of the frames before it.
        speex_bits_reset(&bits);
        speex_encode_int(state, frame.data(), &bits);
        const int size = speex_bits_write(&bits, encoded, sizeof encoded);
        packet = ogg_packet{};
        packet.packet = reinterpret_cast<unsigned char*>(encoded);
        packet.bytes = size;
        // The position counts the samples complete after this packet, less the encoder's delay.
        packet.granulepos = static_cast<ogg_int64_t>((f + 1) * frameSize) - lookahead;
        // Numbers 0 and 1 went to the header and the comment.
        packet.packetno = static_cast<ogg_int64_t>(2 + f);
        packet.e_o_s = f + 1 == frames ? 1 : 0;
        writer.Packet(packet);
        writer.Pages(false);
    }
    writer.Pages(true);
    speex_bits_destroy(&bits);
    speex_encoder_destroy(state);
    return writer.Take();
}

}  // namespace soundbank
