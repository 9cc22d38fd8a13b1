/*
 * Loads a slot's texture the first time it is asked for and gives it back when the last reference
 * is dropped. GetTexture goes through Acquire to LoadEntry, while DropReference leads to Release.
 * After RequeueAll nothing loads until Resume, Create or Shutdown ends the pause.
 */
#include "rules/story/AdvTextureCache.h"

#include <algorithm>

#include "talos/FileArchiver/EntryBytes.h"

void AdvTextureCache::Create(std::unique_ptr<Talos::FileArchiver::TaArchiveManager> catalogue,
                             Talos::Graphics::ITextureMaker* maker) {
    Shutdown();
    // The slots are not moved again until the next Create or Shutdown, so pointers from GetSlot
    // hold that long.
    slots_.resize(kSlotCount);
    for (int n = 0; n < kSlotCount; ++n) {
        slots_[static_cast<std::size_t>(n)].entry = static_cast<std::uint16_t>(n);
    }
    catalogue_ = std::move(catalogue);
    maker_ = maker;
}

AdvTextureSlot* AdvTextureCache::GetSlot(int n) {
    return n >= 0 && n < static_cast<int>(slots_.size()) ? &slots_[static_cast<std::size_t>(n)] : nullptr;
}

void AdvTextureCache::Unqueue(AdvTextureSlot& slot) {
    requests_.erase(std::remove(requests_.begin(), requests_.end(), &slot), requests_.end());
}

// A failed load leaves the slot free, so the next GetTexture tries again; a queued slot asked for
// during a pause has left the list by then.
void AdvTextureCache::Acquire(AdvTextureSlot& slot) {
    if (slot.state == AdvTextureSlot::kQueued) {
        Unqueue(slot);
        slot.state = AdvTextureSlot::kFree;
    }
    if (!slot.texture) {
        slot.texture = LoadEntry(slot.entry);
        if (slot.texture) {
            slot.state = AdvTextureSlot::kReady;
        }
    }
}

Talos::Graphics::IDeviceTexture* AdvTextureCache::GetTexture(AdvTextureSlot& slot) {
    if (!slot.texture) {
        Acquire(slot);
    }
    return slot.texture.get();
}

void AdvTextureCache::Release(AdvTextureSlot& slot) {
    if (slot.state == AdvTextureSlot::kQueued) {
        Unqueue(slot);
    }
    slot.texture.reset();
    slot.state = AdvTextureSlot::kFree;
}

void AdvTextureCache::DropReference(AdvTextureSlot* slot) {
    // Testing for 0 first keeps the unsigned count from wrapping on a surplus call.
    if (slot == nullptr || slot->references == 0) {
        return;
    }
    if (--slot->references == 0) {
        Release(*slot);
    }
}

void AdvTextureCache::RequeueAll() {
    if (slots_.empty()) {
        return;
    }
    paused_ = true;
    for (AdvTextureSlot& slot : slots_) {
        // Only ready slots are queued, so a second call cannot list a slot twice.
        if (slot.state == AdvTextureSlot::kReady) {
            slot.texture.reset();
            slot.state = AdvTextureSlot::kQueued;
            requests_.push_back(&slot);
        }
    }
}

Talos::Graphics::TextureRef AdvTextureCache::LoadEntry(std::uint16_t entry) {
    if (paused_ || !catalogue_ || maker_ == nullptr) {
        return nullptr;
    }
    const Talos::FileArchiver::TaEntryBytes bytes(*catalogue_, entry);
    return bytes.Empty() ? nullptr : maker_->CreateFromMemory(bytes.Data(), bytes.Size());
}

void AdvTextureCache::Shutdown() {
    // The requests point into slots_, so they are dropped first.
    requests_.clear();
    slots_.clear();
    paused_ = false;
    catalogue_.reset();
    maker_ = nullptr;
}
