#pragma once
// What a dungeon visit draws from: the dungeon's package (its tables and floor scripts) and the
// image slots, each a texture set acquired from one of the image catalogues:
//
//   slot 0, 1   the map-chip catalogues "mapchip_procedural.cat" and "mapchip_fixed.cat" (grouped)
//   slot 2-10   entries 0-8 of "menu_dungeon.cat" (2 window skin, 3 status images, 5 arrows,
//               6 loading screen, 8 faces, 9 portraits, 10 the message log's icon sheet)
//   slot 11-21  entries 0-10 of "screen_effects.cat" (11 + k: image kind k of the floor banner)
//   slot 22-25  entries 0-3 of "status_effects.cat"
//   slot 26     the current floor's map-chip set
//   slot 27     the result picture, an entry of "menu_resultimage.cat" the result screen takes
//               (one texture of the whole screen; slot 28 stays empty)
//   slot 29, 30 entries 9 and 10 of "menu_dungeon.cat": the minimap atlas and the dimness picture
//
// The window skin and the log's icon sheet, whose entries their users keep, are acquired with the
// package. The other pictures of slots 3-25, 29 and 30 are acquired when first asked for, on the
// asking thread, so that they are drawn on the frame that first asks, and given back once nobody
// has asked for them for kUnaskedSecondsBeforeRelease: a user looks them up each time it draws.
//
// Game thread only; drawing reads a slot's textures without waiting (TextureCacheEntry).

#include <array>
#include <memory>

#include "talos/Graphics/TextureCache.h"
#include "world/DungeonPackage.h"

class DungeonResources {
public:
    static constexpr int kWindowSkinSlot = 2;
    static constexpr int kStatusSlot = 3;
    static constexpr int kArrowSlot = 5;
    static constexpr int kLoadingScreenSlot = 6;
    static constexpr int kFaceSlot = 8;
    static constexpr int kLogIconSlot = 10;
    static constexpr int kStatusSheetSlot = 22;  // the first of the four status sheets
    static constexpr int kFloorMapChipSlot = 26;
    static constexpr int kResultPictureSlot = 27;
    static constexpr int kMinimapSlot = 29;
    static constexpr int kDimnessSlot = 30;
    static constexpr int kSlotCount = 31;
    static constexpr float kUnaskedSecondsBeforeRelease = 5.0f;

    // The package runs in the manager and draws from the generator; the images are made by the
    // texture maker. All three outlive the resources.
    DungeonResources(ScriptManager& scripts, Talos::Random::ITalosRandomGenerator& random,
                     Talos::Graphics::ITextureMaker& maker);
    DungeonResources(const DungeonResources&) = delete;
    DungeonResources& operator=(const DungeonResources&) = delete;
    // Releases every slot and deletes the caches.
    ~DungeonResources();

    // Opens the package of the dungeon (0 the base), runs its entry 0 and reads its tables for the
    // player, then creates the catalogues' caches and acquires slots 2 to 25. False (reported) when
    // the dungeon has no package or the package or its tables do not read.
    bool LoadDungeonPackage(int dungeonIndex, const RunPlayer& player);
    // Takes the map-chip set of the floor just loaded into slot 26 from the catalogue of its map
    // type, giving back the previous floor's; false when the set cannot be acquired.
    bool AcquireFloorMapChips();
    // Where the floor's map-chip set comes from, for messages: the catalogue and the set's entry.
    std::string DescribeFloorMapChips() const;
    // Gives back the floor's map-chip set.
    void ReleaseFloorMapChips();
    // Takes the entry of the result pictures into slot 27, giving back the one held; −1 only gives
    // it back. Nothing is taken before the package is loaded.
    void SetResultPicture(int entry);
    // When the device is lost and after it was reset: every cache's textures. While the device is
    // lost no picture is acquired on demand.
    void ReleaseAllTextures();
    void ReloadAll();
    // Counts `seconds` for every on-demand picture held and gives back those nobody has asked for
    // in kUnaskedSecondsBeforeRelease, and with them the memory the allocator holds free.
    void ReleaseUnaskedPictures(float seconds);

    DungeonPackage& GetPackage() { return package_; }
    // The texture set of a slot, acquired now when it is an on-demand picture not held; null when it
    // is empty, cannot be acquired or the slot does not exist.
    const Talos::Graphics::TextureCacheEntry* GetSlot(int slot) const;
    // Whether the slot holds its pictures now (asking for none).
    bool HoldsSlot(int slot) const;

private:
    struct SlotSource {
        Talos::Graphics::TextureCache* cache = nullptr;
        std::uint32_t entry = 0;
        bool onDemand = false;
        float unaskedSeconds = 0;
    };

    // Gives `count` entries of the cache from `firstEntry` on to the slots from `firstSlot` on,
    // acquired now unless they are on demand.
    void AssignRange(Talos::Graphics::TextureCache& cache, int firstSlot, int firstEntry, int count,
                     bool onDemand);
    // Gives back the slot's entry and forgets where it comes from.
    void ReleaseSlot(int slot);
    // Gives back the slot's entry, keeping where it comes from.
    void GiveBack(int slot);

    DungeonPackage package_;
    Talos::Graphics::ITextureMaker& maker_;
    std::array<std::unique_ptr<Talos::Graphics::TextureCache>, 6> caches_;
    // Mutable: asking for an on-demand picture acquires it and restarts its count.
    mutable std::array<Talos::Graphics::TextureCacheEntry*, kSlotCount> slots_{};
    mutable std::array<SlotSource, kSlotCount> sources_{};
    bool texturesReleased_ = false;  // the device is lost
};
