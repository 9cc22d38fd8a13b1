// Reading every entry of a large archive (64 entries of 1 MiB, compressed about 3:1): the archive
// reader beside a plain read of the same file with zlib's uncompress of the same data, in MB/s of
// inflated bytes, for entries compressed one by one and as one solid block. And the time to take one
// stored (uncompressed, scrambled) entry as a picture catalogue takes it: read from the file when asked
// for, beside the same entry from the archive preloaded whole.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "tools/packer/ArchiveWriter.h"

namespace {

using namespace Talos::FileArchiver;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kEntryCount = 64;
constexpr std::size_t kEntrySize = 1 << 20;

// Text-like bytes: words drawn at random from a small vocabulary.
Bytes SampleBytes(std::mt19937& random) {
    static const char* const words[] = {"dungeon ", "floor ", "item ", "partner ", "shield ",  "orb ",
                                        "level ",   "turn ",  "map ",  "actor ",   "\x82\xa0", "\n"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(words) - 1);
    std::string text;
    while (text.size() < kEntrySize) {
        text += words[pick(random)];
        text += std::to_string(random() % 1000);
    }
    text.resize(kEntrySize);
    return Bytes(text.begin(), text.end());
}

// The sample archives, written once to temporary files that are removed at exit.
class SampleArchives {
public:
    SampleArchives() {
        std::mt19937 random(20240601);
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            entries_.push_back({"entry" + std::to_string(i), SampleBytes(random)});
        }
    }
    ~SampleArchives() {
        for (const auto& path : written_) {
            std::filesystem::remove(path);
        }
    }

    std::string Path(packer::Compression compression, bool scrambled) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("festa-bench-" + std::to_string(static_cast<int>(compression)) +
                                   (scrambled ? "s" : "p") + ".dat"))
                                     .string();
        if (!std::filesystem::exists(path)) {
            const Bytes bytes =
                packer::BuildArchive(entries_, {false, compression, scrambled, kGameArchiveKey});
            std::FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            written_.push_back(path);
        }
        return path;
    }

private:
    std::vector<packer::ArchiveEntry> entries_;
    std::vector<std::string> written_;
};

SampleArchives& Samples() {
    static SampleArchives samples;
    return samples;
}

Bytes PlainRead(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    Bytes bytes(static_cast<std::size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(read);
    return bytes;
}

std::uint32_t U32At(const Bytes& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

void Report(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kEntryCount * kEntrySize));
}

void BM_ReaderPerEntry(benchmark::State& state) {
    const std::string path = Samples().Path(packer::Compression::PerEntry, state.range(0) != 0);
    for (auto _ : state) {
        TaArchiveManager archive;
        archive.Open(path, kGameArchiveKey);
        for (std::uint32_t i = 0; i < archive.GetEntryCount(); ++i) {
            std::uint32_t size = 0;
            benchmark::DoNotOptimize(archive.ReadEntry(i, size));
        }
    }
    Report(state);
}

// The same work by hand: one read of the file, then uncompress of each entry's stored bytes.
void BM_BaselinePerEntry(benchmark::State& state) {
    const std::string path = Samples().Path(packer::Compression::PerEntry, false);
    for (auto _ : state) {
        const Bytes file = PlainRead(path);
        const std::size_t count = file[6] | (file[7] << 8);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t record = 12 + 12 * i;
            const std::uint32_t offset = U32At(file, record + 4);
            const std::uint32_t end = i + 1 < count ? U32At(file, record + 16) : file.size();
            uLongf size = U32At(file, record);
            std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[size]);
            uncompress(out.get(), &size, file.data() + offset, end - offset);
            benchmark::DoNotOptimize(out);
        }
    }
    Report(state);
}

void BM_ReaderSolid(benchmark::State& state) {
    const std::string path = Samples().Path(packer::Compression::Solid, state.range(0) != 0);
    for (auto _ : state) {
        TaArchiveManager archive;
        archive.Open(path, kGameArchiveKey);
        for (std::uint32_t i = 0; i < archive.GetEntryCount(); ++i) {
            std::uint32_t size = 0;
            benchmark::DoNotOptimize(archive.GetEntryData(i, size));
        }
    }
    Report(state);
}

void BM_BaselineSolid(benchmark::State& state) {
    const std::string path = Samples().Path(packer::Compression::Solid, false);
    for (auto _ : state) {
        const Bytes file = PlainRead(path);
        const std::size_t tableEnd = 12 + 12 * (file[6] | (file[7] << 8));
        uLongf size = kEntryCount * kEntrySize;
        std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[size]);
        uncompress(out.get(), &size, file.data() + tableEnd, file.size() - tableEnd);
        benchmark::DoNotOptimize(out);
    }
    Report(state);
}

// One entry's bytes a step, the entries in turn; argument 1 preloads the archive first.
void BM_StoredEntry(benchmark::State& state) {
    const std::string path = Samples().Path(packer::Compression::None, true);
    TaArchiveManager archive;
    archive.Open(path, kGameArchiveKey);
    if (state.range(0) != 0) {
        archive.Preload();
    }
    std::uint32_t next = 0;
    for (auto _ : state) {
        const TaEntryBytes bytes(archive, next);
        benchmark::DoNotOptimize(bytes.Data());
        next = (next + 1) % archive.GetEntryCount();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kEntrySize));
}

}  // namespace

// Argument: 0 plain, 1 scrambled with the game's key.
BENCHMARK(BM_ReaderPerEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselinePerEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderSolid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineSolid)->Unit(benchmark::kMillisecond);
// Argument: 0 read by entry, 1 preloaded.
BENCHMARK(BM_StoredEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
