/*
 * Fills the visit's image slots from six texture caches and gives the entries back. Loading a
 * package rebuilds the caches and assigns the slots: some entries are acquired at once, others by
 * GetSlot when first asked for. GetSlot restarts a picture's idle count, ReleaseUnaskedPictures
 * advances it and gives the picture back, and the slot's remembered source lets the next request
 * acquire it again. The floor's map chips and the result picture are swapped separately and stay
 * held until replaced or released.
 */
#include "dungeon/DungeonResources.h"

#include <cstdio>
#include <string>

#include "platform/FreedMemory.h"
#include "script/enums/MapEnums.h"
#include "talos/FileArchiver/ResourceArchives.h"

using Talos::FileArchiver::MakeMemberCode;
using Talos::Graphics::TextureCache;

namespace {

// These values index both kCatalogues and caches_, so the three must keep the same order and
// length.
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
    // The body runs before the members are destroyed, so the caches still exist to take their
    // entries back.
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
    // A failure up to here returns before any slot or cache is touched, so pictures already held
    // stay held.
    if (!package_.Open(code) || !package_.LoadDungeonTables(player)) {
        return false;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ReleaseSlot(slot);  // before the caches they come from go
    }
    for (std::size_t i = 0; i < caches_.size(); ++i) {
        const CatalogueSource& source = kCatalogues[i];
        caches_[i] = std::make_unique<TextureCache>(maker_, MakeMemberCode(source.archive, source.name),
                                                    source.grouped);
    }
    AssignRange(*caches_[kMenus], kWindowSkinSlot, 0, 1, false);
    AssignRange(*caches_[kMenus], kStatusSlot, 1, 7, true);
    AssignRange(*caches_[kMenus], kLogIconSlot, 8, 1, false);
    AssignRange(*caches_[kScreenEffects], 11, 0, 11, true);
    AssignRange(*caches_[kStatusEffects], kStatusSheetSlot, 0, 4, true);
    AssignRange(*caches_[kMenus], kMinimapSlot, 9, 2, true);
    return true;
}

void DungeonResources::AssignRange(TextureCache& cache, int firstSlot, int firstEntry, int count,
                                   bool onDemand) {
    for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
        // Must come before the source is overwritten, since giving back uses the old cache and
        // entry.
        ReleaseSlot(slot);
        // With firstSlot 3 and firstEntry 1, slot 5 gets entry 1 + 5 - 3 = 3.
        sources_[slot] = {&cache, static_cast<std::uint32_t>(firstEntry + slot - firstSlot), onDemand};
        if (!onDemand) {
            slots_[slot] = cache.Acquire(sources_[slot].entry);
        }
    }
}

bool DungeonResources::AcquireFloorMapChips() {
    ReleaseFloorMapChips();
    const FloorDesc& floor = package_.GetFloorDesc();
    TextureCache* cache =
        caches_[floor.mapType == eMapType::FixedMap ? kFixedMapChips : kProceduralMapChips].get();
    // The cache is null until a package has loaded. The previous floor's set is already given back
    // by now, so a failure leaves the slot empty.
    if (cache == nullptr || floor.mapChipSet < 0) {
        return false;
    }
    const auto set = static_cast<std::uint32_t>(floor.mapChipSet);
    slots_[kFloorMapChipSlot] = cache->Acquire(set);
    // onDemand stays false here, so the idle count never takes the map chips away during a floor.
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

// Afterwards the slot is no longer on demand, so GetSlot returns null until a new source is
// assigned.
void DungeonResources::ReleaseSlot(int slot) {
    GiveBack(slot);
    sources_[slot] = {};
}

// Calling this on an empty slot does nothing, so an entry is released once per acquire.
void DungeonResources::GiveBack(int slot) {
    if (slots_[slot] != nullptr) {
        sources_[slot].cache->Release(sources_[slot].entry);
    }
    slots_[slot] = nullptr;
}

void DungeonResources::ReleaseUnaskedPictures(float seconds) {
    bool gaveBack = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotSource& source = sources_[slot];
        if (source.onDemand && slots_[slot] != nullptr) {
            source.unaskedSeconds += seconds;
            // The limit must be exceeded: with calls of 0.5 seconds, the tenth reaches 5.0 and
            // keeps the picture, the eleventh gives it back.
            if (source.unaskedSeconds > kUnaskedSecondsBeforeRelease) {
                GiveBack(slot);
                gaveBack = true;
            }
        }
    }
    if (gaveBack) {
        // A picture goes some seconds after the load that made it (the loading screen's after the
        // floor's): what the load's decoding freed goes back to the system with it.
        platform::ReturnFreedMemory();
    }
}

void DungeonResources::ReleaseAllTextures() {
    // The slots keep their entries through a device loss; only the textures go. The flag stops
    // GetSlot from acquiring more until ReloadAll has gone through every cache.
    texturesReleased_ = true;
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
    texturesReleased_ = false;
}

// For an on-demand slot the pointer holds only until the picture is given back, so look it up
// again for each use. A failed acquire leaves the slot null and is tried again on the next
// request.
const Talos::Graphics::TextureCacheEntry* DungeonResources::GetSlot(int slot) const {
    if (slot < 0 || slot >= kSlotCount) {
        return nullptr;
    }
    SlotSource& source = sources_[slot];
    if (source.onDemand) {
        source.unaskedSeconds = 0;
        if (slots_[slot] == nullptr && !texturesReleased_) {
            slots_[slot] = source.cache->Acquire(source.entry);
        }
    }
    return slots_[slot];
}

// Leaves the idle count alone, so checking a slot does not keep its picture alive.
bool DungeonResources::HoldsSlot(int slot) const {
    return slot >= 0 && slot < kSlotCount && slots_[slot] != nullptr;
}
