// Arbitrary bytes played the way the movie player plays a movie of its bank: the headers read,
// then every thread run to the end of the data on a clock whose sleeps take no time, the sound
// read from the PCM ring and the picture copied out.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "media/movie/TheoraPlayer.h"
#include "talos/IO/MemoryStreamReader.h"

namespace {

// Sleeping moves the clock on at once, so that a movie of any length plays out quickly.
class InstantClock : public Talos::Timer::ITalosClock {
public:
    std::uint32_t GetTime() override { return now_; }
    void Sleep(std::uint32_t ms) override { now_ += ms; }

private:
    std::atomic<std::uint32_t> now_{0};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > UINT32_MAX) {
        return 0;
    }
    InstantClock clock;
    TheoraPlayer player(&clock);
    if (!player.Open(nullptr, std::make_unique<Talos::IO::TaMemoryStreamReader>(
                                  data, static_cast<std::uint32_t>(size)))) {
        return 0;
    }
    player.Start(false);
    std::uint8_t pcm[PcmRing::kValues * 2];
    std::uint32_t bytes = 0;
    while (player.ReadPcm(pcm, bytes)) {
    }
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(player.GetWidth()) *
                                     static_cast<std::size_t>(player.GetHeight()));
    player.CopyFrame(frame.data(), static_cast<std::size_t>(player.GetWidth()));
    player.Close();
    return 0;
}
