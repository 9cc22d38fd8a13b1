#include "talos/Graphics/CutInManager.h"

#include <algorithm>

#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/TextureCache.h"

namespace Talos::Graphics {

namespace {

// The updates a cut-in waits for its pictures' decode on the worker pool before the updating
// thread finishes it: a tenth of a second at 60 frames a second, several times a decode's length.
constexpr int kUpdatesWaitedAtMost = 6;

}  // namespace

ITalosTexture* TryGetEntryTexture(const TextureCacheEntry* entry, std::uint32_t frame) {
    if (entry == nullptr) {
        return nullptr;
    }
    const TextureRef texture = entry->TryGetTexture(frame);
    const auto* ours = dynamic_cast<const TaRendererTexture*>(texture.get());
    // The entry keeps the texture alive while it is held.
    return ours != nullptr ? ours->Get() : nullptr;
}

bool CutInManager::Load(int id) {
    if (id < 0 || id >= kCutInCount) {
        return false;
    }
    Unload();
    entry_ = CutInEntry(id);
    pictures_ =
        decoder_ != nullptr ? catalogue_.AcquireDecoding(entry_, *decoder_) : catalogue_.Acquire(entry_);
    layers_ = BuildCutInLayers(id);
    waitedUpdates_ = 0;
    id_ = id;
    return true;
}

void CutInManager::Unload() {
    if (id_ < 0) {
        return;
    }
    layers_.clear();
    if (pictures_ != nullptr) {
        catalogue_.Release(entry_);
        pictures_ = nullptr;
    }
    id_ = -1;
}

void CutInManager::Update(float dt) {
    // A cut-in drawn in its finished pose lets its pictures go here rather than in the draw,
    // which runs inside the frame that holds the drawing context: releasing a picture takes the
    // catalogue's lock, and loading one takes that lock before the context.
    if (IsPlaying() && IsFinished()) {
        Unload();
        return;
    }
    if (WaitsForPictures()) {
        if (++waitedUpdates_ < kUpdatesWaitedAtMost) {
            catalogue_.UploadDecoded();
        } else {
            catalogue_.FinishDecoding(*pictures_);
        }
        return;
    }
    for (SpriteLayer& layer : layers_) {
        layer.Update(dt);
    }
}

bool CutInManager::WaitsForPictures() const {
    return pictures_ != nullptr && pictures_->IsDecoding();
}

ITalosTexture* CutInManager::TextureOf(const SpriteLayer& layer) const {
    return TryGetEntryTexture(pictures_, layer.textureIndex);
}

void CutInManager::Draw(ITalosSpriteDraw& sprites) {
    if (id_ < 0 || layers_.empty() || WaitsForPictures()) {
        return;
    }
    if (id_ >= 8) {
        for (const SpriteLayer& layer : layers_) {
            layer.Draw(sprites, TextureOf(layer), 1);
        }
    } else {
        const SpriteLayer& background = layers_[0];
        if (background.IsRunning()) {
            sprites.SetBlendMode(kSpriteBlendAlpha);
            background.Draw(sprites, TextureOf(background), 1);
            sprites.SetBlendMode(kSpriteBlendAdd);
            background.Draw(sprites, TextureOf(background), 1);
        }
        // The trail: each later copy fainter, its own alpha entering twice.
        for (std::size_t n = layers_.size() - 1; n >= 1; --n) {
            const SpriteLayer& copy = layers_[n];
            float factor = copy.Alpha();
            if (n >= 2) {
                factor /= static_cast<float>(1u << std::min<std::size_t>(n, 31));
            }
            copy.Draw(sprites, TextureOf(copy), factor);
        }
    }
}

}  // namespace Talos::Graphics
