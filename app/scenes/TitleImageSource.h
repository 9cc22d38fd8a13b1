#pragma once
// The title's pictures for its animation images. The title reads "menu_title.cat" through its own
// texture cache, which the animation system's image-resource manager does not serve: key n is the
// cache's entry n, frame 0 its picture.

#include <cstdint>
#include <span>

#include "talos/Graphics/AnimationImageSource.h"
#include "talos/Graphics/TextureCache.h"

class TitleImageSource final : public Talos::Graphics::IAnimationImageSource {
public:
    // The entries stay the caller's; a null entry has no picture.
    explicit TitleImageSource(std::span<Talos::Graphics::TextureCacheEntry* const> entries)
        : entries_(entries) {}

    Talos::Graphics::TextureRef TryGetFrame(std::int32_t key, std::uint32_t frame) override {
        if (key < 0 || static_cast<std::size_t>(key) >= entries_.size() || entries_[key] == nullptr) {
            return nullptr;
        }
        return entries_[static_cast<std::size_t>(key)]->TryGetTexture(frame);
    }

private:
    std::span<Talos::Graphics::TextureCacheEntry* const> entries_;
};
