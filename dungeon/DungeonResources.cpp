#include "dungeon/DungeonResources.h"

#include <cstdio>
#include <string>

#include "script/enums/MapEnums.h"
#include "talos/FileArchiver/ResourceArchives.h"

using Talos::FileArchiver::MakeMemberCode;
using Talos::Graphics::TextureCache;

namespace {

enum Cache { kProceduralMapChips, kFixedMapChips, kMenus, kScreenEffects, kStatusEffects, kResultPictures };

struct CatalogueSource {
    std::uint8_t archive;
    const char* name;
    bool grouped;
};

constexpr CatalogueSource kCatalogues[] = {
    {2, "mapchip_procedural.cat", true}, {2, "mapchip_fixed.cat", true},   {3, "menu_dungeon.cat", false},
    {3, "screen_effects.cat", false},    {3, "status_effects.cat", false}, {3, "menu_resultimage.cat", false},
};

}  // namespace

DungeonResources::DungeonResources(ScriptManager& scripts, Talos::Random::ITalosRandomGenerator& random,
                                   Talos::Graphics::ITextureMaker& maker)
    : package_(scripts, random), maker_(maker) {}

DungeonResources::~DungeonResources() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ReleaseSlot(slot);
    }
}

bool DungeonResources::LoadDungeonPackage(int dungeonIndex, const RunPlayer& player) {
    const std::string code = DungeonPackageCode(dungeonIndex);
    if (code.empty()) {
        std::fprintf(stderr, "dungeon %d has no package\n", dungeonIndex);
        return false;
    }
    if (!package_.Open(code) || !package_.LoadDungeonTables(player)) {
        return false;
    }
    for (std::size_t i = 0; i < caches_.size(); ++i) {
        const CatalogueSource& source = kCatalogues[i];
        caches_[i] = std::make_unique<TextureCache>(maker_, MakeMemberCode(source.archive, source.name),
                                                    source.grouped);
    }
    AcquireRange(*caches_[kMenus], 2, 0, 9);
    AcquireRange(*caches_[kScreenEffects], 11, 0, 11);
    AcquireRange(*caches_[kStatusEffects], 22, 0, 4);
    AcquireRange(*caches_[kMenus], kMinimapSlot, 9, 2);
    return true;
}

void DungeonResources::AcquireRange(TextureCache& cache, int firstSlot, int firstEntry, int count) {
    for (int n = 0; n < count; ++n) {
        const auto entry = static_cast<std::uint32_t>(firstEntry + n);
        ReleaseSlot(firstSlot + n);
        slots_[firstSlot + n] = cache.Acquire(entry);
        sources_[firstSlot + n] = {&cache, entry};
    }
}

bool DungeonResources::AcquireFloorMapChips() {
    ReleaseFloorMapChips();
    const FloorDesc& floor = package_.GetFloorDesc();
    TextureCache* cache =
        caches_[floor.mapType == eMapType::FixedMap ? kFixedMapChips : kProceduralMapChips].get();
    if (cache == nullptr || floor.mapChipSet < 0) {
        return false;
    }
    const auto set = static_cast<std::uint32_t>(floor.mapChipSet);
    slots_[kFloorMapChipSlot] = cache->Acquire(set);
    sources_[kFloorMapChipSlot] = {cache, set};
    return slots_[kFloorMapChipSlot] != nullptr;
}

std::string DungeonResources::DescribeFloorMapChips() const {
    const FloorDesc& floor = package_.GetFloorDesc();
    const TextureCache* cache =
        caches_[floor.mapType == eMapType::FixedMap ? kFixedMapChips : kProceduralMapChips].get();
    return (cache != nullptr ? cache->GetName() : std::string("(no map-chip catalogue)")) + " entry " +
           std::to_string(floor.mapChipSet);
}

void DungeonResources::ReleaseFloorMapChips() {
    ReleaseSlot(kFloorMapChipSlot);
}

void DungeonResources::SetResultPicture(int entry) {
    ReleaseSlot(kResultPictureSlot);
    TextureCache* cache = caches_[kResultPictures].get();
    if (entry < 0 || cache == nullptr) {
        return;
    }
    const auto id = static_cast<std::uint32_t>(entry);
    slots_[kResultPictureSlot] = cache->Acquire(id);
    sources_[kResultPictureSlot] = {cache, id};
}

void DungeonResources::ReleaseSlot(int slot) {
    if (slots_[slot] != nullptr) {
        sources_[slot].cache->Release(sources_[slot].entry);
    }
    slots_[slot] = nullptr;
    sources_[slot] = {};
}

void DungeonResources::ReleaseAllTextures() {
    for (const auto& cache : caches_) {
        if (cache != nullptr) {
            cache->ReleaseAllTextures();
        }
    }
}

void DungeonResources::ReloadAll() {
    for (const auto& cache : caches_) {
        if (cache != nullptr) {
            cache->ReloadAll();
        }
    }
}

const Talos::Graphics::TextureCacheEntry* DungeonResources::GetSlot(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slots_[slot] : nullptr;
}
