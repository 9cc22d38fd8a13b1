// The movie player's video path on the large sample bank's title movie (1280 x 720, 3 s): the
// whole movie decoded and converted by the player's video thread on a clock whose sleeps take no
// time, beside libtheora's decoding of the same packets alone (without conversion), as multiples of
// real time; and the conversion of one 1280 x 720 4:2:0 frame.
#include <benchmark/benchmark.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "media/movie/TheoraPlayer.h"
#include "media/movie/YCbCrConverter.h"
#include "support/ManualClock.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/IO/MemoryStreamReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Length of the movie in seconds of playing time, used only to turn iterations into multiples of
// real time.
constexpr double kMovieSeconds = 3.0;

// Movie 1 of "movies.mov" in the game directory's resource04.dat.
const Bytes& TitleMovie() {
    // Read once, on the first call, so both movie benchmarks work on the same bytes and the
    // archive reading stays out of their timed loops. A failure is kept as well: the vector stays
    // empty and each benchmark ends with an error.
    static const Bytes movie = [] {
        Talos::FileArchiver::TaArchiveManager outer;
        Talos::FileArchiver::TaArchiveManager bank;
        std::uint32_t size = 0;
        // The bank is opened through the outer archive, which is declared first and therefore
        // destroyed last.
        if (!outer.Open(FESTA_BENCH_GAME_DIR "/resource04.dat", Talos::FileArchiver::kGameArchiveKey) ||
            !bank.OpenNested(&outer, "movies.mov", Talos::FileArchiver::kGameArchiveKey)) {
            return Bytes{};
        }
        const std::unique_ptr<std::uint8_t[]> bytes = bank.ReadEntry(1, size);
        return bytes != nullptr ? Bytes(bytes.get(), bytes.get() + size) : Bytes{};
    }();
    return movie;
}

void BM_PlayerDecodeAndConvert(benchmark::State& state) {
    const Bytes& movie = TitleMovie();
    if (movie.empty()) {
        state.SkipWithError("no resource04.dat in the game directory");
        return;
    }
    // Overwritten by each iteration, so the counter shows the pictures of one playing and not
    // their sum.
    std::uint32_t pictures = 0;
    for (auto _ : state) {
        // Clock and player are new for each playing, and their making and destruction are part of
        // the measured time. The clock is declared first because the player holds a pointer to it.
        ManualClock clock(0);
        TheoraPlayer player(&clock);
        player.Open(nullptr,
                    std::make_unique<Talos::IO::TaMemoryStreamReader>(
                        movie.data(), static_cast<std::uint32_t>(movie.size())),
                    false);
        player.Start(false);
        // The decoding runs on the player's thread while this one only waits; yielding leaves the
        // processor to it.
        while (player.IsPlaying()) {
            std::this_thread::yield();
        }
        pictures = player.GetProgress().pictures;
    }
    state.counters["pictures"] = pictures;
    // A rate counter divides by the elapsed time: 10 iterations in 2 s give 3.0 * 10 / 2 = 15
    // times real time.
    state.counters["x_real_time"] = benchmark::Counter(
        kMovieSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is the measure, since this thread's own processor time would show its waiting and not
// the video thread's work.
BENCHMARK(BM_PlayerDecodeAndConvert)->Unit(benchmark::kMillisecond)->UseRealTime();

// libtheora alone: every packet of the video stream decoded, the picture taken but not converted.
void BM_TheoraDecodeOnly(benchmark::State& state) {
    const Bytes& movie = TitleMovie();
    if (movie.empty()) {
        state.SkipWithError("no resource04.dat in the game directory");
        return;
    }
    for (auto _ : state) {
        ogg_sync_state sync;
        ogg_sync_init(&sync);
        // The whole movie goes into one buffer, so the page loop below needs no refilling and ends
        // when no further whole page comes out.
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(movie.size()));
        std::memcpy(buffer, movie.data(), movie.size());
        ogg_sync_wrote(&sync, static_cast<long>(movie.size()));
        th_info info;
        th_comment comment;
        th_info_init(&info);
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        th_dec_ctx* decoder = nullptr;
        ogg_stream_state video;
        bool haveVideo = false;
        ogg_page page;
        ogg_packet packet;
        while (ogg_sync_pageout(&sync, &page) == 1) {
            // The first stream to begin is the one decoded. Pages of other streams carry another
            // serial number, which ogg_stream_pagein refuses, so they are skipped.
            if (ogg_page_bos(&page) && !haveVideo) {
                ogg_stream_init(&video, ogg_page_serialno(&page));
                haveVideo = true;
            }
            if (!haveVideo || ogg_stream_pagein(&video, &page) != 0) {
                continue;
            }
            while (ogg_stream_packetout(&video, &packet) == 1) {
                if (decoder == nullptr) {
                    // A positive result means a header packet was consumed. Zero means the first
                    // picture packet, which must go on to the decoder made below, or the first
                    // picture would be lost.
                    if (th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
                        continue;
                    }
                    decoder = th_decode_alloc(&info, setup);
                }
                // Zero means a new picture; a packet that merely repeats the last one gives
                // TH_DUPFRAME and nothing is taken out.
                if (th_decode_packetin(decoder, &packet, nullptr) == 0) {
                    th_ycbcr_buffer planes;
                    // The planes point into the decoder's own buffers, so no samples are copied
                    // here.
                    th_decode_ycbcr_out(decoder, planes);
                    benchmark::DoNotOptimize(planes[0].data);
                }
            }
        }
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        // The stream state is uninitialised until a first page has begun a stream, so it may be
        // cleared only then.
        if (haveVideo) {
            ogg_stream_clear(&video);
        }
        ogg_sync_clear(&sync);
    }
    state.counters["x_real_time"] = benchmark::Counter(
        kMovieSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TheoraDecodeOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 1280 x 720 4:2:0 frame of varied samples converted row by row into BGRA.
void BM_ConvertFrame(benchmark::State& state) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    // In 4:2:0 one chroma sample serves 2 x 2 pixels: 640 x 360 = 230,400 samples in each chroma
    // plane.
    std::vector<std::uint8_t> luma(kWidth * kHeight), cb(kWidth * kHeight / 4), cr(kWidth * kHeight / 4);
    for (std::size_t i = 0; i < luma.size(); ++i) {
        luma[i] = static_cast<std::uint8_t>(i * 7);
    }
    for (std::size_t i = 0; i < cb.size(); ++i) {
        cb[i] = static_cast<std::uint8_t>(i * 3);
        cr[i] = static_cast<std::uint8_t>(i * 5);
    }
    std::vector<std::uint32_t> out(kWidth * kHeight);
    for (auto _ : state) {
        for (int y = 0; y < kHeight; ++y) {
            // Two rows share a chroma row: rows 10 and 11 both start at 5 * 640 = 3200.
            const std::size_t chroma = static_cast<std::size_t>(y / 2) * (kWidth / 2);
            ConvertYCbCrRow(&luma[static_cast<std::size_t>(y) * kWidth], &cb[chroma], &cr[chroma], 0, kWidth,
                            1, &out[static_cast<std::size_t>(y) * kWidth]);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ConvertFrame)->Unit(benchmark::kMillisecond);

}  // namespace
