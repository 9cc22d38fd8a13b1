#pragma once
// The cut-ins: a character's portrait swept across the screen in a motion trail over an animated
// background (ids 0-7), a portrait with two bobbing side pieces over a looping background (id 8),
// or a strip sliding in from the left edge (ids 9-14). Their pictures come from the grouped
// catalogue "cutin.cat": entry n for ids 0-8, entry 9 for ids 9-14. With a worker pool the pictures
// are decoded there while the cut-in waits: it neither moves nor draws until they are uploaded, so
// that its first drawn frame shows them. It waits a few updates at most: then the game thread
// finishes the decode itself (a busy machine's workers may come late).

#include <cstdint>
#include <vector>

#include "talos/Graphics/SpriteLayer.h"

namespace Talos::Worker {
class WorkerThreadPool;
}

namespace Talos::Graphics {

class ITalosSpriteDraw;
class TextureCache;
class TextureCacheEntry;

inline constexpr int kCutInCount = 15;

class CutInManager {
public:
    // The catalogue (and the pool, when given) outlive the manager; without a pool the pictures load
    // at once.
    explicit CutInManager(TextureCache& catalogue, Worker::WorkerThreadPool* decoder = nullptr)
        : catalogue_(catalogue), decoder_(decoder) {}
    CutInManager(const CutInManager&) = delete;
    CutInManager& operator=(const CutInManager&) = delete;
    ~CutInManager() { Unload(); }

    // Replaces the playing cut-in with the id's layers; false (nothing changed) for an id outside
    // 0-14.
    bool Load(int id);
    // Advances every layer; nothing while no cut-in is loaded. A cut-in that had finished by the
    // update before (and so was drawn in its last pose) is unloaded instead. Uploads the pictures
    // decoded since; while they are not all there, and in the update that uploads them, the layers
    // stay where they start.
    void Update(float dt);
    // Draws the layers (ids 0-7 with the trail fading copy by copy); nothing while the pictures are
    // decoded. Never lets pictures go.
    void Draw(ITalosSpriteDraw& sprites);
    // Drops the layers and gives the pictures back; the id becomes -1.
    void Unload();

    int GetId() const { return id_; }
    bool IsPlaying() const { return id_ >= 0; }
    // No layer is left, or the last one has run its keys and frames to the end.
    bool IsFinished() const { return layers_.empty() || !layers_.back().IsRunning(); }
    const std::vector<SpriteLayer>& GetLayers() const { return layers_; }

private:
    ITalosTexture* TextureOf(const SpriteLayer& layer) const;
    bool WaitsForPictures() const;

    TextureCache& catalogue_;
    Worker::WorkerThreadPool* decoder_;
    int waitedUpdates_ = 0;
    TextureCacheEntry* pictures_ = nullptr;
    std::uint32_t entry_ = 0;
    int id_ = -1;
    std::vector<SpriteLayer> layers_;
};

// The layers of a cut-in as loaded: the base layer, then each group's copies with their keys
// delayed copy by copy. Empty for an id outside 0-14.
std::vector<SpriteLayer> BuildCutInLayers(int id);
// The catalogue entry of a cut-in's pictures.
std::uint32_t CutInEntry(int id);

// The texture of a frame of a catalogue entry, or null while it is busy or missing. Never waits.
ITalosTexture* TryGetEntryTexture(const TextureCacheEntry* entry, std::uint32_t frame);

}  // namespace Talos::Graphics
