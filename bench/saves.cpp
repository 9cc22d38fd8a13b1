// Writing and reading the progress save and a suspend save of a full floor of the sample data set
// (dungeon 1, floor 4: 64 × 44 cells with its layer, rooms and a crowd of objects), in milliseconds.
// Writing and reading go through the disk (the work file is flushed before it replaces the save);
// the serialize, encode and decode cases are the steps of the suspend save in memory, and the bare
// compress2 and uncompress cases handle the same bodies with zlib alone, for the share zlib takes.
// The durable-write floors write files of a save's sizes to the same folders with the same steps
// (write, flush, rename, flush of the folder) and nothing else; the ratios at the end set each
// save's write against its compress2 and its floor.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "dungeon/DungeonStatistics.h"
#include "persist/GameData.h"
#include "persist/SaveFile.h"
#include "persist/Saves.h"
#include "persist/Serializer.h"
#include "persist/SuspendGuard.h"
#include "platform/File.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "support/MapFakes.h"
#include "support/RatioReport.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/IO/Path.h"
#include "talos/Random/RandomGenerator.h"
#include "ui/library/LibraryList.h"
#include "world/DungeonPackage.h"

namespace {

constexpr int kFloorIndex = 3;

// A progress record late in the game: every library character met, many player records and presets,
// every collection table filled.
GameData FullProgress() {
    GameData data;
    for (const std::int16_t type : kLibraryOrder) {
        data.GetOrAddActorEntry(type).use_count = 120;
        data.placementTypes.push_back(static_cast<std::uint16_t>(type));
    }
    for (int i = 0; i < 12; ++i) {
        data.SelectPlayerRecord(kLibraryOrder[i]);
        data.GetCurrentPlayerRecord().play_time = 36000 + i;
        PartyPreset& party = data.AddPartyPreset();
        party.name = "party preset";
        party.members = {1, 2, 3, 7, 8};
        data.AddFormationPreset().partners.assign(kLibraryOrder.begin(), kLibraryOrder.begin() + 20);
    }
    for (LevelTable& table : data.weaponTables) {
        for (int rank = 0; rank < 6; ++rank) {
            table.Raise(rank, 40);
        }
    }
    for (LevelTable& table : data.shieldTables) {
        table.Grow(6);
    }
    for (std::int32_t& value : data.globalValues) {
        value = 1000;
    }
    data.globalFlags.fill(0x5A);
    return data;
}

// Floor 4 of dungeon 1 built from the game directory's archives, with the party, enemies, neutral
// characters, floor items and terrain features placed on it.
struct SampleFloor {
    SampleFloor() : package(scripts, random) {
        random.Seed(4);
        if (!archive.Open(FESTA_BENCH_GAME_DIR "/resource05.dat", Talos::FileArchiver::kGameArchiveKey) ||
            !scripts.Open() || !scripts.OpenTableLibrary()) {
            throw std::runtime_error("the sample data set does not open");
        }
        RegisterDungeonLuaEnums(scripts.GetState());
        if (!package.Open("dungeon01.spk", &archive) || !package.LoadDungeonTables() ||
            !package.LoadFloorScript(kFloorIndex)) {
            throw std::runtime_error("the sample floor does not load");
        }
        parts.map.CreateGenerators(package);
        if (!parts.map.Build()) {
            throw std::runtime_error("the sample floor does not build");
        }
        Populate(parts);
        statistics.floor_index = kFloorIndex;
        statistics.turn_count = 2500;
    }

    static void Populate(MapParts& floor) {
        floor.map.SetPlayer(floor.map.CreateActor(1, 40, 0, 30, {-1, -1}, 0));
        for (int i = 0; i < 4; ++i) {
            floor.map.AddPartyMember(floor.map.CreateActor(1, 7 + i, 1, 30, {-1, -1}, 0));
        }
        for (int i = 0; i < 12; ++i) {
            floor.map.CreateActor(2, 50 + i % 6, i < 10 ? 3 : 2, 20, {-1, -1}, 0);
        }
        for (int i = 0; i < 40; ++i) {
            floor.map.PlaceItem({-1, -1}, floor.world.MakeContent(i % 10, i), 0);
        }
        for (int i = 0; i < 12; ++i) {
            floor.map.CreateLandform(i % 4, {-1, -1}, 0);
        }
    }

    SuspendSections Sections() { return {&statistics, nullptr, &parts.objects, &parts.map, {}}; }

    Talos::FileArchiver::TaArchiveManager archive;
    ScriptManager scripts;
    Talos::Random::TaSFMTRandomGenerator random;
    DungeonPackage package;
    MapParts parts;
    DungeonStatistics statistics;
};

// A save folder and key store of their own, and the saves' context.
struct SaveBench {
    TempDirectory folder;
    ScopedBaseDirectory base{folder.Path()};
    ScopedEnvironment config{"XDG_CONFIG_HOME", (folder.Path() / "config").string()};
    std::unique_ptr<platform::IUserKeyStore> keys = platform::CreateUserKeyStore(kUserKeyStoreFile);
    GameData progress = FullProgress();
    Talos::Random::TaSFMTRandomGenerator random;
    SaveContext context{progress, random, *keys};
};

std::vector<std::uint8_t> ProgressBody() {
    Serializer body;
    FullProgress().Serialize(body);
    return body.Data();
}

Serializer SuspendBody(SampleFloor& floor) {
    Serializer body;
    const SuspendSections sections = floor.Sections();
    for (SerializeObject* section : {sections.statistics, sections.objects, sections.map}) {
        section->Serialize(body);
    }
    return body;
}

std::size_t FileSize(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        platform::ReadWholeFile(Talos::IO::GetFullPath(path));
    return bytes ? bytes->size() : 0;
}

// A file of the save's size written durably beside it, under a name of its own.
struct DurableFile {
    DurableFile(const std::string& besidePath, const std::string& name, std::size_t size)
        : bytes(size, 0x5A) {
        const std::size_t slash = besidePath.find_last_of('/');
        path = besidePath.substr(0, slash + 1) + name;
    }
    bool Write() const {
        return platform::WriteFileAtomically(Talos::IO::GetFullPath(path), bytes.data(), bytes.size());
    }

    std::vector<std::uint8_t> bytes;
    std::string path;
};

std::string SavePath(const char* pattern) {
    std::string path;
    BuildSavePath(path, pattern);
    return path;
}

void Label(benchmark::State& state, std::size_t bodyBytes) {
    state.counters["body_bytes"] = static_cast<double>(bodyBytes);
}

}  // namespace

static void BM_ProgressSaveWrite(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        if (!WriteProgressSave(bench.context, nullptr)) {
            state.SkipWithError("the progress save was not written");
        }
    }
    Label(state, ProgressBody().size());
}
BENCHMARK(BM_ProgressSaveWrite)->Unit(benchmark::kMillisecond);

static void BM_ProgressSaveRead(benchmark::State& state) {
    SaveBench bench;
    WriteProgressSave(bench.context, nullptr);
    for (auto _ : state) {
        if (ReadProgressSave(bench.context, nullptr, nullptr) != ProgressSaveRead::kRead) {
            state.SkipWithError("the progress save was not read");
        }
    }
    Label(state, ProgressBody().size());
}
BENCHMARK(BM_ProgressSaveRead)->Unit(benchmark::kMillisecond);

static void BM_SuspendSaveWrite(benchmark::State& state) {
    SaveBench bench;
    SampleFloor floor;
    for (auto _ : state) {
        if (!WriteSuspendSave(bench.context, floor.Sections())) {
            state.SkipWithError("the suspend save was not written");
        }
    }
    Label(state, SuspendBody(floor).Size());
}
BENCHMARK(BM_SuspendSaveWrite)->Unit(benchmark::kMillisecond);

// Reading includes the sections: the objects are made anew and the map relinks them.
static void BM_SuspendSaveRead(benchmark::State& state) {
    SaveBench bench;
    SampleFloor floor;
    WriteSuspendSave(bench.context, floor.Sections());
    MapParts resumed;
    DungeonStatistics statistics;
    const SuspendSections sections{&statistics, nullptr, &resumed.objects, &resumed.map, {}};
    for (auto _ : state) {
        resumed.objects.Clear(false);
        resumed.objects.FlushGraveyard(nullptr);
        Deserializer body;
        if (!ReadSuspendSave(bench.context, body) || !ReadSuspendSections(body, sections)) {
            state.SkipWithError("the suspend save was not read");
        }
    }
    Label(state, SuspendBody(floor).Size());
}
BENCHMARK(BM_SuspendSaveRead)->Unit(benchmark::kMillisecond);

// The parts of a write in memory: the sections serialized, then the container made of the body
// (compressed, checked and scrambled).
static void BM_SuspendSaveSerialize(benchmark::State& state) {
    SampleFloor floor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SuspendBody(floor).Data().data());
    }
}
BENCHMARK(BM_SuspendSaveSerialize)->Unit(benchmark::kMillisecond);

static void BM_SuspendSaveEncode(benchmark::State& state) {
    SampleFloor floor;
    Talos::Random::TaSFMTRandomGenerator random;
    const Serializer body = SuspendBody(floor);
    for (auto _ : state) {
        std::uint32_t check = kSaveCheckStart;
        benchmark::DoNotOptimize(EncodeSaveFile(body, random, &check, nullptr).data());
    }
}
BENCHMARK(BM_SuspendSaveEncode)->Unit(benchmark::kMillisecond);

static void BM_SuspendSaveDecode(benchmark::State& state) {
    SampleFloor floor;
    Talos::Random::TaSFMTRandomGenerator random;
    const Serializer body = SuspendBody(floor);
    const std::vector<std::uint8_t> file = EncodeSaveFile(body, random, nullptr, nullptr);
    for (auto _ : state) {
        Deserializer read;
        std::uint32_t check = kSaveCheckStart;
        DecodeSaveFile(file, read, &check, nullptr);
        benchmark::DoNotOptimize(read.Data().data());
    }
}
BENCHMARK(BM_SuspendSaveDecode)->Unit(benchmark::kMillisecond);

// zlib alone on the same bodies: compress2 at the default level into a buffer of compressBound.
static void Compress2(benchmark::State& state, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> out(compressBound(body.size()));
    for (auto _ : state) {
        uLongf size = out.size();
        compress2(out.data(), &size, body.data(), body.size(), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out.data());
    }
    Label(state, body.size());
}

static void Uncompress(benchmark::State& state, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> stream(compressBound(body.size()));
    uLongf streamSize = stream.size();
    compress2(stream.data(), &streamSize, body.data(), body.size(), Z_DEFAULT_COMPRESSION);
    std::vector<std::uint8_t> out(body.size());
    for (auto _ : state) {
        uLongf size = out.size();
        uncompress(out.data(), &size, stream.data(), streamSize);
        benchmark::DoNotOptimize(out.data());
    }
    Label(state, body.size());
}

static void BM_ProgressBodyCompress2(benchmark::State& state) {
    Compress2(state, ProgressBody());
}
BENCHMARK(BM_ProgressBodyCompress2)->Unit(benchmark::kMillisecond);

static void BM_ProgressBodyUncompress(benchmark::State& state) {
    Uncompress(state, ProgressBody());
}
BENCHMARK(BM_ProgressBodyUncompress)->Unit(benchmark::kMillisecond);

static void BM_SuspendBodyCompress2(benchmark::State& state) {
    SampleFloor floor;
    Compress2(state, SuspendBody(floor).Data());
}
BENCHMARK(BM_SuspendBodyCompress2)->Unit(benchmark::kMillisecond);

static void BM_SuspendBodyUncompress(benchmark::State& state) {
    SampleFloor floor;
    Uncompress(state, SuspendBody(floor).Data());
}
BENCHMARK(BM_SuspendBodyUncompress)->Unit(benchmark::kMillisecond);

// The floor of the progress save's write: one durable write of the file's size in the save folder.
static void BM_ProgressDurableFloor(benchmark::State& state) {
    SaveBench bench;
    WriteProgressSave(bench.context, nullptr);
    const DurableFile file(SavePath(kProgressSavePattern), "floor.sav",
                           FileSize(SavePath(kProgressSavePattern)));
    for (auto _ : state) {
        if (!file.Write()) {
            state.SkipWithError("the file was not written");
        }
    }
    Label(state, file.bytes.size());
}
BENCHMARK(BM_ProgressDurableFloor)->Unit(benchmark::kMillisecond);

// The floor of the suspend save's write: a durable write of the file's size in the save folder and
// one of the key store's size in the store's folder.
static void BM_SuspendDurableFloor(benchmark::State& state) {
    SaveBench bench;
    SampleFloor floor;
    WriteSuspendSave(bench.context, floor.Sections());
    const std::string store = (bench.folder.Path() / "config" / kUserKeyStoreFile).string();
    const DurableFile body(SavePath(kSuspendSavePattern), "floor.sav",
                           FileSize(SavePath(kSuspendSavePattern)));
    const DurableFile keys(store, "floor.keys", FileSize(store));
    for (auto _ : state) {
        if (!body.Write() || !keys.Write()) {
            state.SkipWithError("the files were not written");
        }
    }
    Label(state, body.bytes.size() + keys.bytes.size());
}
BENCHMARK(BM_SuspendDurableFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"progress save write / (compress2 + durable-write floor)",
                                  {"BM_ProgressSaveWrite"},
                                  {"BM_ProgressBodyCompress2", "BM_ProgressDurableFloor"}},
                                 {"suspend save write / (compress2 + durable-write floor)",
                                  {"BM_SuspendSaveWrite"},
                                  {"BM_SuspendBodyCompress2", "BM_SuspendDurableFloor"}}});
}
