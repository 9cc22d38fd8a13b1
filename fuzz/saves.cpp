// Arbitrary bytes read the way the game reads its saves: as a whole save file through the container
// (header, scrambling, check value, inflation) whose body then goes to the section readers, and as a
// body straight away, so the section readers see inputs the container would refuse.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/persist/GameData.h"
#include "app/persist/SaveFile.h"
#include "app/persist/Serializer.h"
#include "dungeon/DungeonStatistics.h"

namespace {

void ReadSections(const std::vector<std::uint8_t>& bytes) {
    Deserializer progress(bytes);
    GameData data;
    data.Deserialize(progress);
    Deserializer suspend(bytes);
    DungeonStatistics statistics;
    statistics.Deserialize(suspend);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Deserializer body;
    std::uint32_t check = kSaveCheckStart;
    std::uint8_t slot = 0;
    if (DecodeSaveFile(std::span<const std::uint8_t>(data, size), body, &check, &slot)) {
        ReadSections(body.Data());
    }
    ReadSections(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
