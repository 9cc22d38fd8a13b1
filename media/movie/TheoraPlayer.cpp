/*
 * Pulls Ogg pages from the movie's stream, sorts them into a video and an audio stream state, and
 * decodes their packets into BGRA pictures and 16-bit sound. Both decoding threads share one Codec
 * under streamLock_: whichever runs out of packets reads the next pages and queues those of the
 * other stream as well. Open builds the first Codec on the caller's thread, and the reader thread
 * builds a new one for each later round while no decoding thread runs. roundMutex_ guards the two
 * end flags that the reader waits for. Close has to stop and join the threads before it frees what
 * they use.
 */
#include "media/movie/TheoraPlayer.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "media/movie/YCbCrConverter.h"
#include "talos/System/Singleton.h"

namespace {

constexpr std::uint32_t kReadBytes = 4096;
constexpr int kMaxChannels = 8;
// A coded frame is the picture rounded up to whole 16 x 16 blocks, at an offset of its own.
constexpr std::uint32_t kFramePadding = 256;
constexpr int kMaxSampleRate = 192000;
// The longest single sleep of the video thread, so a stop request is noticed after at most one
// such step even when the next frame is far off.
constexpr std::uint32_t kSleepStepMs = 50;

// How a Theora pixel format subsamples chroma; false for the reserved format.
bool ChromaShifts(th_pixel_fmt format, int& shiftX, int& shiftY) {
    // The shifts turn a luma position into a chroma position: with 4:2:0, luma column 7 of row 5
    // uses chroma column 3 of row 2.
    switch (format) {
        case TH_PF_420:
            shiftX = shiftY = 1;
            return true;
        case TH_PF_422:
            shiftX = 1;
            shiftY = 0;
            return true;
        case TH_PF_444:
            shiftX = shiftY = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace

// The Ogg and codec states of one reading of the movie, from its first page.
struct TheoraPlayer::Codec {
    // Borrowed from the player, which keeps the reader in stream_ and has to free it after the
    // codec.
    Talos::IO::ITalosStreamReader& stream;
    ogg_sync_state sync{};
    ogg_stream_state video{};
    ogg_stream_state audio{};
    bool hasVideo = false;
    bool hasAudio = false;
    th_info theoraInfo{};
    th_comment theoraComment{};
    // Filled while the Theora headers are read and needed by th_decode_alloc.
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    vorbis_info vorbisInfo{};
    vorbis_comment vorbisComment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    // True once dsp and block are both set up; the destructor clears them only then.
    bool synthesis = false;
    bool soundWanted = true;  // without it, the audio stream's pages are dropped once its headers are read
    int chromaShiftX = 0;
    int chromaShiftY = 0;

    // The two stream states are left alone here, because they need a serial number and Identify
    // fills them from a page that carries one.
    explicit Codec(Talos::IO::ITalosStreamReader& source) : stream(source) {
        ogg_sync_init(&sync);
        th_info_init(&theoraInfo);
        th_comment_init(&theoraComment);
        vorbis_info_init(&vorbisInfo);
        vorbis_comment_init(&vorbisComment);
    }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    // Works for a codec that failed at any step: the flags tell which states exist, and the two
    // Theora free functions accept null. The block and the dsp state go before vorbisInfo, which
    // the dsp state refers to.
    ~Codec() {
        if (synthesis) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&vorbisComment);
        vorbis_info_clear(&vorbisInfo);
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&theoraComment);
        th_info_clear(&theoraInfo);
        if (hasVideo) {
            ogg_stream_clear(&video);
        }
        if (hasAudio) {
            ogg_stream_clear(&audio);
        }
        ogg_sync_clear(&sync);
    }

    // Up to 4096 more bytes for the page assembly; false at the end of the stream.
    bool ReadMore() {
        // A stream of 10000 bytes comes in as 4096, 4096 and 1808 bytes, and the call after that
        // returns false. A failed read also counts as the end of the data.
        std::uint32_t position = 0;
        if (!stream.Tell(position) || position >= stream.GetSize()) {
            return false;
        }
        // Memory streams read all or nothing, so a read never asks for more than is left.
        const std::uint32_t wanted = std::min(kReadBytes, stream.GetSize() - position);
        // The room belongs to the sync state, and the bytes count only once ogg_sync_wrote is told
        // how many arrived, which may be fewer than wanted.
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(wanted));
        std::uint32_t read = 0;
        if (buffer == nullptr || !stream.ReadEx(buffer, wanted, read) || read == 0) {
            return false;
        }
        ogg_sync_wrote(&sync, static_cast<long>(read));
        return true;
    }

    // The next whole page; false at the end of the stream.
    bool ReadPage(ogg_page& page) {
        // A negative result means that bytes were skipped to find the next page, so the loop asks
        // again without reading. The page points into the sync state's memory and has to be
        // delivered before the next one is read.
        for (;;) {
            const int result = ogg_sync_pageout(&sync, &page);
            if (result == 1) {
                return true;
            }
            if (result == 0 && !ReadMore()) {
                return false;
            }
        }
    }

    // The page to the stream whose serial number it carries; other streams' pages are dropped.
    void Deliver(ogg_page& page) {
        // ogg_stream_pagein refuses a page with a foreign serial number, which is what sends it on
        // to the audio stream. Without the soundWanted test, a silent movie would pile up audio
        // packets that no thread takes out.
        if (!(hasVideo && ogg_stream_pagein(&video, &page) == 0) && hasAudio && soundWanted) {
            ogg_stream_pagein(&audio, &page);
        }
    }

    // Tries a beginning-of-stream page as the video or the audio stream.
    void Identify(ogg_page& page) {
        // The trial state takes its serial number from the page itself. When a codec accepts the
        // packet, the state is copied into video or audio and its buffers go with it, so those
        // paths return before the clear at the end. Only the first stream of each kind is kept.
        ogg_stream_state test;
        ogg_stream_init(&test, ogg_page_serialno(&page));
        ogg_packet packet;
        if (ogg_stream_pagein(&test, &page) == 0 && ogg_stream_packetout(&test, &packet) == 1) {
            if (!hasVideo && th_decode_headerin(&theoraInfo, &theoraComment, &setup, &packet) > 0) {
                video = test;
                hasVideo = true;
                return;
            }
            if (!hasAudio && vorbis_synthesis_headerin(&vorbisInfo, &vorbisComment, &packet) == 0) {
                audio = test;
                hasAudio = true;
                return;
            }
        }
        ogg_stream_clear(&test);
    }

    // Reads header packets of both streams until each has its three; false on a damaged header
    // or when the data ends first.
    bool ReadRemainingHeaders() {
        // Identify has already used up the first header of each stream it found. A stream that is
        // absent starts at 3, so its untouched state is never asked for a packet.
        int theoraHeaders = hasVideo ? 1 : 3;
        int vorbisHeaders = hasAudio ? 1 : 3;
        ogg_packet packet;
        for (;;) {
            // The loop stops at the third header, so data packets that came in on the same page
            // stay queued for the decoding threads.
            while (theoraHeaders < 3 && ogg_stream_packetout(&video, &packet) == 1) {
                if (th_decode_headerin(&theoraInfo, &theoraComment, &setup, &packet) <= 0) {
                    return false;
                }
                ++theoraHeaders;
            }
            while (vorbisHeaders < 3 && ogg_stream_packetout(&audio, &packet) == 1) {
                if (vorbis_synthesis_headerin(&vorbisInfo, &vorbisComment, &packet) != 0) {
                    return false;
                }
                ++vorbisHeaders;
            }
            if (theoraHeaders == 3 && vorbisHeaders == 3) {
                return true;
            }
            ogg_page page;
            if (!ReadPage(page)) {
                return false;
            }
            Deliver(page);
        }
    }

    // The beginning-of-stream pages, then the other headers; false when the movie has no
    // Theora stream or its headers fail.
    bool ReadHeaders() {
        ogg_page page;
        // The beginning pages of all streams stand before any other page. The first page of
        // another kind ends the loop but is still held in page, and it may carry the next headers,
        // so it is delivered below instead of being lost.
        for (;;) {
            if (!ReadPage(page)) {
                return false;
            }
            if (!ogg_page_bos(&page)) {
                break;
            }
            Identify(page);
        }
        if (!hasVideo) {
            return false;
        }
        Deliver(page);
        return ReadRemainingHeaders();
    }

    // The decoders, once the headers are read and accepted.
    bool StartDecoders() {
        const th_info& info = theoraInfo;
        // Checked before the decoder is allocated, so the header's numbers can't ask for unbounded
        // memory. A 1920 x 1080 picture, for example, lies in a 1920 x 1088 frame. The last
        // condition also stores the chroma shifts that ConvertPicture needs.
        if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > kMaxPictureSide ||
            info.pic_height > kMaxPictureSide || info.frame_width > kMaxPictureSide + kFramePadding ||
            info.frame_height > kMaxPictureSide + kFramePadding ||
            info.pic_x + info.pic_width > info.frame_width ||
            info.pic_y + info.pic_height > info.frame_height || info.fps_numerator == 0 ||
            info.fps_denominator == 0 || !ChromaShifts(info.pixel_fmt, chromaShiftX, chromaShiftY)) {
            return false;
        }
        decoder = th_decode_alloc(&theoraInfo, setup);
        if (decoder == nullptr) {
            return false;
        }
        if (hasAudio) {
            if (vorbisInfo.channels < 1 || vorbisInfo.channels > kMaxChannels || vorbisInfo.rate < 1 ||
                vorbisInfo.rate > kMaxSampleRate || vorbis_synthesis_init(&dsp, &vorbisInfo) != 0) {
                return false;
            }
            vorbis_block_init(&dsp, &block);
            synthesis = true;
        }
        return true;
    }

    // The next packet of the stream, reading pages as needed; false at the end of the data.
    bool NextPacket(ogg_stream_state& wanted, ogg_packet& packet) {
        for (;;) {
            // The packet points into the stream state's memory and lasts only until that state is
            // used again, so callers hold streamLock_ until they have decoded it.
            const int result = ogg_stream_packetout(&wanted, &packet);
            if (result == 1) {
                return true;
            }
            // The page may belong to the other stream; then it is queued there and the loop goes
            // on until a packet of the wanted stream is whole.
            if (result == 0) {
                ogg_page page;
                if (!ReadPage(page)) {
                    return false;
                }
                Deliver(page);
            }
            // -1: a gap in the stream; the next packet follows.
        }
    }
};

TheoraPlayer::TheoraPlayer(Talos::Timer::ITalosClock* clock)
    : clock_(clock != nullptr ? clock
                              : Talos::System::singleton<Talos::Timer::TaSystemClock>::GetInstance()) {}

// The threads work on this object through a plain pointer, so they have to be joined before its
// members go.
TheoraPlayer::~TheoraPlayer() {
    Close();
}

bool TheoraPlayer::Open(std::unique_ptr<Talos::FileArchiver::TaArchiveManager> bank,
                        std::unique_ptr<Talos::IO::ITalosStreamReader> stream, bool decodeSound) {
    // The bank and the stream are taken by value, so a false return frees them and the caller
    // can't try again with the same objects. The seek is needed because the headers are read from
    // the first page, wherever the reader stood.
    if (open_ || stream == nullptr || !stream->SeekToBegin()) {
        return false;
    }
    // Built in a local, so the members stay as they were until the headers and decoders have
    // succeeded.
    auto codec = std::make_unique<Codec>(*stream);
    if (!codec->ReadHeaders() || !codec->StartDecoders()) {
        return false;
    }
    // Set only after the headers: with the flag off earlier, Deliver would drop the remaining
    // Vorbis headers, and ReadRemainingHeaders would read to the end of the data and fail.
    codec->soundWanted = decodeSound;
    const th_info& info = codec->theoraInfo;
    width_ = static_cast<int>(info.pic_width);
    height_ = static_cast<int>(info.pic_height);
    hasAudio_ = codec->hasAudio && decodeSound;
    channels_ = hasAudio_ ? codec->vorbisInfo.channels : 0;
    sampleRate_ = hasAudio_ ? static_cast<int>(codec->vorbisInfo.rate) : 0;
    const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // operator new aligns to 16 bytes on this platform (__STDCPP_DEFAULT_NEW_ALIGNMENT__).
    frame_ = std::make_unique_for_overwrite<std::uint32_t[]>(pixels);
    // Opaque black, which is what CopyFrame gives until the first picture is converted.
    std::fill_n(frame_.get(), pixels, 0xFF000000u);
    bank_ = std::move(bank);
    // Only the pointer moves; the reader object stays where it is, so the codec's reference to it
    // remains valid.
    stream_ = std::move(stream);
    codec_ = std::move(codec);
    pcm_.Reset();
    progress_ = Progress{};
    frameReady_ = false;
    // The first play goes on with the codec built here, whose headers are already read, and needs
    // no rewind.
    rewindFirst_ = false;
    open_ = true;
    return true;
}

void TheoraPlayer::Close() {
    RequestStop();
    // This one join is enough for all three threads, since PlayRound joins the video and audio
    // threads before the reader can end.
    reader_.Join();
    codec_.reset();
    stream_.reset();
    bank_.reset();
    frame_.reset();
    open_ = false;
    hasAudio_ = false;
    frameReady_ = false;
    width_ = height_ = channels_ = sampleRate_ = 0;
}

bool TheoraPlayer::Start(bool loop) {
    // Stored before the check on purpose of the running case: Start(false) during a looping movie
    // returns false, yet the movie ends after its current round.
    loop_ = loop;
    if (!open_ || reader_.IsRunning()) {
        return false;
    }
    reader_.Join();
    stop_ = false;
    pcm_.Reset();
    // Set before the thread starts: a very short play could already have cleared the flag, and
    // setting it afterwards would leave it true for good.
    playing_ = true;
    if (!reader_.Start(&TheoraPlayer::ReaderMain, this)) {
        playing_ = false;
        return false;
    }
    return true;
}

void TheoraPlayer::RequestStop() {
    {
        // stop_ is atomic, but it is set under the mutex so that it can't change between
        // PlayRound's test of it and the start of its wait, where the wakeup would be lost.
        std::lock_guard lock(roundMutex_);
        stop_ = true;
    }
    roundChanged_.notify_all();
    // The ring doesn't see stop_, so it is stopped by a call of its own.
    pcm_.Stop();
}

void TheoraPlayer::CopyFrame(std::uint32_t* out, std::size_t pitch) const {
    Talos::Thread::TaCriticalLock lock(frameLock_);
    if (frame_ == nullptr) {
        return;
    }
    // The pitch counts 32-bit words and must be at least the width. With a width of 640 and a
    // pitch of 704, row 2 starts at word 1408, and the last 64 words of a row are left untouched.
    const auto width = static_cast<std::size_t>(width_);
    for (int row = 0; row < height_; ++row) {
        std::memcpy(out + static_cast<std::size_t>(row) * pitch,
                    frame_.get() + static_cast<std::size_t>(row) * width, width * sizeof(std::uint32_t));
    }
}

bool TheoraPlayer::ReadPcm(std::uint8_t* out, std::uint32_t& bytes) {
    return pcm_.Read(out, bytes);
}

TheoraPlayer::Progress TheoraPlayer::GetProgress() const {
    Talos::Thread::TaCriticalLock lock(frameLock_);
    return progress_;
}

void TheoraPlayer::ReaderMain(void* self) {
    static_cast<TheoraPlayer*>(self)->ReaderThread();
}

void TheoraPlayer::VideoMain(void* self) {
    static_cast<TheoraPlayer*>(self)->VideoThread();
}

void TheoraPlayer::AudioMain(void* self) {
    static_cast<TheoraPlayer*>(self)->AudioThread();
}

void TheoraPlayer::ReaderThread() {
    // Only the first round after Open can use the codec as it stands; later rounds and later plays
    // find it already read from and build a new one.
    bool first = true;
    while (!StopRequested()) {
        // Each round reads the movie from its first page with fresh Ogg and decoder states.
        if (!first || rewindFirst_) {
            // The stream is read here without streamLock_, which works because the decoding
            // threads of the round before have been joined. The size has to match again because
            // frame_ was allocated for the size found by Open.
            auto codec = std::make_unique<Codec>(*stream_);
            const bool restarted = stream_->SeekToBegin() && codec->ReadHeaders() && codec->StartDecoders() &&
                                   static_cast<int>(codec->theoraInfo.pic_width) == width_ &&
                                   static_cast<int>(codec->theoraInfo.pic_height) == height_;
            codec->soundWanted = hasAudio_;
            Talos::Thread::TaCriticalLock lock(streamLock_);
            // After a failed restart codec_ is null and no decoding thread starts. A later Start
            // tries again from the first page, as rewindFirst_ is already true by then.
            codec_ = restarted ? std::move(codec) : nullptr;
            if (!restarted) {
                break;
            }
        }
        first = false;
        rewindFirst_ = true;
        if (!PlayRound() || !loop_) {
            break;
        }
    }
    // Decoding is over here, but filled buffers may still wait for the feeder, so playing_ can
    // turn false before the last sound has been read.
    pcm_.Finish();
    playing_ = false;
}

bool TheoraPlayer::PlayRound() {
    {
        // Reset before the threads start, so that an end they report is not overwritten. A movie
        // without sound counts its audio as ended from the outset.
        std::lock_guard lock(roundMutex_);
        videoEnded_ = false;
        audioEnded_ = !hasAudio_;
    }
    {
        Talos::Thread::TaCriticalLock lock(frameLock_);
        ++progress_.rounds;
    }
    // A thread that could not start never reports its end, so it is reported here; otherwise the
    // wait below would last until a stop.
    if (!video_.Start(&TheoraPlayer::VideoMain, this)) {
        MarkEnded(true);
    }
    if (hasAudio_ && !audio_.Start(&TheoraPlayer::AudioMain, this)) {
        MarkEnded(false);
    }
    bool stopped = false;
    {
        std::unique_lock lock(roundMutex_);
        roundChanged_.wait(lock, [this] { return stop_ || (videoEnded_ && audioEnded_); });
        stopped = stop_;
    }
    // Both joins come on a stop as well as on a normal end, because ReaderThread replaces codec_
    // and Close frees it once this method has returned.
    video_.Join();
    audio_.Join();
    return !stopped;
}

void TheoraPlayer::MarkEnded(bool video) {
    {
        std::lock_guard lock(roundMutex_);
        (video ? videoEnded_ : audioEnded_) = true;
    }
    roundChanged_.notify_all();
}

void TheoraPlayer::SleepUntil(std::uint32_t startTime, double seconds) {
    if (seconds <= 0) {
        return;
    }
    // Rounded up so that the sleep doesn't end early: a frame time of 1/30 s gives 34 ms, not 33.
    const auto wake = static_cast<std::uint32_t>(std::ceil(seconds * 1000));
    while (!StopRequested()) {
        // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
        // 0x10 it gives 32.
        const std::uint32_t elapsed = clock_->GetTime() - startTime;
        if (elapsed >= wake) {
            return;
        }
        clock_->Sleep(std::min(wake - elapsed, kSleepStepMs));
    }
}

void TheoraPlayer::VideoThread() {
    // Taken anew in each round, because frame times count from the first frame of the movie.
    const std::uint32_t startTime = clock_->GetTime();
    double lastConversion = 0.0;
    double frameTime = 0.0;
    while (!StopRequested()) {
        ogg_packet packet;
        std::int64_t frame = -1;
        bool newPicture = false;
        {
            // Held from the packet to the end of its decoding, then released before the sleep so
            // that the audio thread can go on.
            Talos::Thread::TaCriticalLock lock(streamLock_);
            if (!codec_->NextPacket(codec_->video, packet)) {
                break;
            }
            // Packets without a granule position carry -1. Where there is one, the decoder's frame
            // count is set to it, which puts the times right after a gap.
            if (packet.granulepos >= 0) {
                th_decode_ctl(codec_->decoder, TH_DECCTL_SET_GRANPOS, &packet.granulepos,
                              sizeof packet.granulepos);
            }
            ogg_int64_t granule = -1;
            const int result = th_decode_packetin(codec_->decoder, &packet, &granule);
            if (result != 0 && result != TH_DUPFRAME) {
                continue;  // a refused packet is skipped
            }
            // TH_DUPFRAME repeats the picture before it: nothing is converted, but its time is
            // still waited for.
            newPicture = result == 0;
            const th_info& info = codec_->theoraInfo;
            if (granule >= 0) {
                frame = th_granule_frame(codec_->decoder, granule);
                // The time at which the frame ends. At 30000/1001 frames a second, frame 29 gives
                // 30 * 1001 / 30000 = 1.001 s.
                frameTime = static_cast<double>(frame + 1) * info.fps_denominator / info.fps_numerator;
            } else {
                // With no known time the frame is never early: there is no sleep, and only the
                // rule for late pictures can show it.
                frameTime = -1.0;
            }
        }
        const double now = static_cast<std::uint32_t>(clock_->GetTime() - startTime) / 1000.0;
        // Late frames have been decoded all the same, since later frames build on them; only the
        // conversion is saved.
        if (newPicture && (frameTime - now > 0 || now - lastConversion >= kLatePictureSeconds)) {
            ConvertPicture(frame);
            lastConversion = now;
        }
        if (frameTime - now > 0) {
            SleepUntil(startTime, frameTime);
        }
    }
    MarkEnded(true);
}

void TheoraPlayer::ConvertPicture(std::int64_t frame) {
    // streamLock_ is taken before frameLock_, and code that needs both must keep this order. The
    // planes point into the decoder's own memory, so the first lock is held until the last row is
    // converted.
    Talos::Thread::TaCriticalLock streamLock(streamLock_);
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(codec_->decoder, planes) != 0) {
        return;
    }
    const th_info& info = codec_->theoraInfo;
    const int shiftX = codec_->chromaShiftX;
    const int shiftY = codec_->chromaShiftY;
    Talos::Thread::TaCriticalLock frameLock(frameLock_);
    for (int row = 0; row < height_; ++row) {
        // The picture starts pic_y rows down in the coded frame. With pic_y 4 and 4:2:0 chroma,
        // row 3 reads luma row 7 and chroma row 3.
        const int y = static_cast<int>(info.pic_y) + row;
        const std::uint8_t* luma = planes[0].data + static_cast<std::ptrdiff_t>(y) * planes[0].stride;
        const std::uint8_t* cb = planes[1].data + static_cast<std::ptrdiff_t>(y >> shiftY) * planes[1].stride;
        const std::uint8_t* cr = planes[2].data + static_cast<std::ptrdiff_t>(y >> shiftY) * planes[2].stride;
        ConvertYCbCrRow(luma, cb, cr, static_cast<int>(info.pic_x), width_, shiftX,
                        frame_.get() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_));
    }
    // Changed under the same lock as the pixels, so GetProgress never names a frame whose picture
    // is only partly written.
    progress_.shownFrame = frame;
    ++progress_.pictures;
    frameReady_ = true;
}

void TheoraPlayer::AudioThread() {
    // At least 1, because this thread runs only for a movie with sound and StartDecoders has
    // checked the count. The capacity is rounded down to whole sample frames: a buffer of 1024
    // values would be filled to 1020 for six channels.
    const int channels = channels_;
    const std::uint32_t capacity =
        PcmRing::kValues / static_cast<std::uint32_t>(channels) * static_cast<std::uint32_t>(channels);
    bool ended = false;
    while (!ended && !StopRequested()) {
        std::int16_t* buffer = pcm_.BeginWrite();
        if (buffer == nullptr) {
            break;
        }
        std::uint32_t values = 0;
        while (values < capacity) {
            // Taken anew for each step, so the video thread can get in between two packets.
            Talos::Thread::TaCriticalLock lock(streamLock_);
            float** pcm = nullptr;
            const int available = vorbis_synthesis_pcmout(&codec_->dsp, &pcm);
            if (available > 0) {
                // Samples that don't fit stay in the decoder, since only the copied frames are
                // reported as read, and they open the next buffer.
                const int frames = std::min<int>(available, static_cast<int>((capacity - values) / channels));
                for (int i = 0; i < frames; ++i) {
                    // The decoder gives one array per channel, and the buffer wants them
                    // interleaved: for stereo left 0, right 0, left 1, right 1.
                    for (int c = 0; c < channels; ++c) {
                        buffer[values++] = PcmSample(pcm[c][i]);
                    }
                }
                vorbis_synthesis_read(&codec_->dsp, frames);
                continue;
            }
            ogg_packet packet;
            if (!codec_->NextPacket(codec_->audio, packet)) {
                ended = true;
                break;
            }
            // A packet that is refused adds no samples, and the loop goes on with the next one.
            if (vorbis_synthesis(&codec_->block, &packet) == 0) {
                vorbis_synthesis_blockin(&codec_->dsp, &codec_->block);
            }
        }
        // The last buffer is handed over part filled, and an empty one not at all. The size is in
        // bytes, two for each value.
        if (values > 0) {
            pcm_.EndWrite(values * 2);
        }
    }
    MarkEnded(false);
}
