#pragma once
// The textures that story scenes draw: 312 slots, slot n holding entry n of the story image
// catalogue. A slot loads its texture when a picture that refers to it is drawn, and gives it back
// once no picture refers to it. When the device is lost or a scene ends every loaded texture is
// given back and its slot queued, and the cache stays paused (loads nothing) until a scene starts
// or the device is back. Everything runs on the game thread: no loader thread is started.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Graphics/TextureMaker.h"

struct AdvTextureSlot {
    enum State : std::uint8_t { kFree = 0, kQueued = 1, kReady = 3 };

    Talos::Graphics::TextureRef texture;
    std::uint16_t entry = 0;
    State state = kFree;
    // The pictures' references; a count that cannot wrap, so that no texture still drawn is freed.
    std::uint32_t references = 0;
};

class AdvTextureCache {
public:
    static constexpr int kSlotCount = 312;

    AdvTextureCache() = default;
    AdvTextureCache(const AdvTextureCache&) = delete;
    AdvTextureCache& operator=(const AdvTextureCache&) = delete;
    ~AdvTextureCache() { Shutdown(); }

    // Makes the 312 slots (slot n for entry n) over the catalogue, whose textures the maker
    // creates; a catalogue or maker of null leaves every slot without a texture.
    void Create(std::unique_ptr<Talos::FileArchiver::TaArchiveManager> catalogue,
                Talos::Graphics::ITextureMaker* maker);
    // Slot n; null before Create and out of range.
    AdvTextureSlot* GetSlot(int n);

    // Takes a queued slot off the request list and loads its texture when it has none.
    void Acquire(AdvTextureSlot& slot);
    // The slot's texture, acquired first when missing; null when it cannot be had now.
    Talos::Graphics::IDeviceTexture* GetTexture(AdvTextureSlot& slot);
    // For a slot whose reference count has just fallen to 0: a queued slot leaves the request
    // list, a ready one gives its texture back; both become free.
    void Release(AdvTextureSlot& slot);
    // A picture's reference: the count grows.
    static void AddReference(AdvTextureSlot& slot) { ++slot.references; }
    // Gives a picture's reference back; at 0 the slot is released. Nothing for null or a count of 0.
    void DropReference(AdvTextureSlot* slot);
    // Pauses the cache and gives every loaded texture back, queuing its slot.
    void RequeueAll();
    // Ends a pause (a scene starts, the device is back).
    void Resume() { paused_ = false; }
    // One texture from the catalogue; null while paused, without a catalogue, or when the entry
    // holds no image.
    Talos::Graphics::TextureRef LoadEntry(std::uint16_t entry);
    // Empties the request list, frees every slot and texture and closes the catalogue.
    void Shutdown();

    bool IsPaused() const { return paused_; }
    std::size_t QueuedCount() const { return requests_.size(); }

private:
    void Unqueue(AdvTextureSlot& slot);

    std::vector<AdvTextureSlot> slots_;
    std::deque<AdvTextureSlot*> requests_;
    std::unique_ptr<Talos::FileArchiver::TaArchiveManager> catalogue_;
    Talos::Graphics::ITextureMaker* maker_ = nullptr;
    bool paused_ = false;
};
