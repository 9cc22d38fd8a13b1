// The game thread's share (its processor time) of a voice line's start, on the game directory's voice bank: a
// line heard for the first time (its entry read and its stream started, while a worker decodes it for the
// cache), beside its peer, the same line decoded whole on the calling thread; and a line played again from
// the cache. Each repetition starts one line; the stops and the waits for the workers stay outside the
// timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "media/AudioSystem.h"
#include "media/MixerAudioDevice.h"
#include "media/SpeexDecoder.h"
#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/IO/MemoryStreamReader.h"
#include "talos/Worker/WorkerThreadPool.h"

namespace {

using Talos::FileArchiver::kGameArchiveKey;
using Talos::FileArchiver::TaArchiveManager;

constexpr std::size_t kLines = 64;  // the first lines the bank holds, each a first hearing once

// The game directory's sound archive, its banks opened by an audio system on a mixer nobody pulls
// (the streams wait on their feeder threads) and a pool of its own.
struct VoiceStage {
    VoiceStage() {
        if (archive.Open(FESTA_BENCH_GAME_DIR "/resource06.dat", kGameArchiveKey) &&
            sound.OpenBanks(archive) && voiceBank.OpenNested(&archive, "voice.snd", kGameArchiveKey)) {
            FindLines();
        }
        opened = lines.size() == kLines;
    }

    // The bank's entries that hold a line (the others are empty).
    void FindLines() {
        for (std::uint32_t entry = 0; entry < voiceBank.GetEntryCount() && lines.size() < kLines; ++entry) {
            std::uint32_t size = 0;
            if (voiceBank.ReadEntry(entry, size) != nullptr && size > 0) {
                lines.push_back(entry);
            }
        }
    }

    TaArchiveManager archive;
    TaArchiveManager voiceBank;
    Talos::Worker::WorkerThreadPool pool;
    AudioSystem sound{std::make_unique<MixerAudioDevice>(platform::AudioMixer::Create(44100)), {&pool, {}}};
    std::vector<std::uint32_t> lines;
    bool opened = false;
};

using LineStep = std::function<void(VoiceStage&, std::size_t line)>;

void NothingBefore(VoiceStage&, std::size_t) {}

// Builds the stage and readies it with `prepare`, then times `start(line)` once a repetition, the
// lines taken in turn after `before(line)`, untimed; the counter `longest_ms` is the longest start.
void TimeEachLine(benchmark::State& state, const LineStep& start, const LineStep& before = NothingBefore,
                  const std::function<void(VoiceStage&)>& prepare = {}) {
    VoiceStage stage;
    if (!stage.opened) {
        state.SkipWithError("no voice bank in the game directory");
        return;
    }
    if (prepare) {
        prepare(stage);
    }
    std::size_t line = 0;
    double longest = 0.0;
    for (auto _ : state) {
        before(stage, line);
        const std::uint64_t begin = platform::ReadThreadCpuTime();
        start(stage, line);
        const double took = static_cast<double>(platform::ReadThreadCpuTime() - begin) * 1e-9;
        state.SetIterationTime(took);
        longest = std::max(longest, took);
        stage.sound.StopSound(AudioSystem::kVoices, -1);
        line = (line + 1) % kLines;
    }
    state.counters["longest_ms"] = benchmark::Counter(longest * 1000.0, benchmark::Counter::kAvgThreads);
}

void PlayLine(VoiceStage& stage, std::size_t line) {
    benchmark::DoNotOptimize(stage.sound.PlayVoice(static_cast<int>(stage.lines[line])));
}

void BM_VoiceFirstHeard(benchmark::State& state) {
    TimeEachLine(state, PlayLine, [](VoiceStage& stage, std::size_t line) {
        if (line == 0) {  // every line of the round unheard again
            stage.pool.WaitUntilIdle();
            stage.sound.CloseBanks();
            stage.sound.OpenBanks(stage.archive);
        }
    });
}

void BM_VoiceDecodedWholeOnTheCallingThread(benchmark::State& state) {
    TimeEachLine(state, [](VoiceStage& stage, std::size_t line) {
        std::uint32_t size = 0;
        const std::unique_ptr<std::uint8_t[]> bytes = stage.voiceBank.ReadEntry(stage.lines[line], size);
        SpeexDecoder decoder;
        decoder.Open(std::make_unique<Talos::IO::TaMemoryStreamReader>(bytes.get(), size));
        benchmark::DoNotOptimize(DecodeWhole(decoder).samples->size());
    });
}

// The lines played again are the cache's 32.
void BM_VoicePlayedAgain(benchmark::State& state) {
    TimeEachLine(
        state, [](VoiceStage& stage, std::size_t line) { PlayLine(stage, line % 32); }, NothingBefore,
        [](VoiceStage& stage) {
            for (std::size_t line = 0; line < 32; ++line) {
                PlayLine(stage, line);
            }
            stage.pool.WaitUntilIdle();
            stage.sound.StopSound(AudioSystem::kVoices, -1);
            stage.sound.Update(0.0f);
        });
}

}  // namespace

BENCHMARK(BM_VoiceFirstHeard)
    ->UseManualTime()
    ->Iterations(kLines * 4)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_VoiceDecodedWholeOnTheCallingThread)
    ->UseManualTime()
    ->Iterations(kLines * 4)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_VoicePlayedAgain)
    ->UseManualTime()
    ->Iterations(kLines * 4)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
