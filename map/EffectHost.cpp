/*
 * Acquires a catalogue entry for each effect type on demand, hands out the texture behind it and
 * gives it back when the host dies. Prepare has to run first, because TryGetTexture just looks in
 * the map and never loads.
 */
#include "map/EffectHost.h"

#include "map/GameObjManager.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/TextureCache.h"

EffectHost::~EffectHost() {
    for (const auto& [type, entry] : entries_) {
        if (entry != nullptr) {
            catalogue_.Release(static_cast<std::uint32_t>(type));
        }
    }
}

void EffectHost::RemoveEffect(IGameObj& effect) {
    manager_.RemoveObject(&effect);
}

void EffectHost::Prepare(int effectType) {
    // The key test stops a repeated Prepare from acquiring again, which keeps one Release per held
    // type in the destructor.
    if (FindEffectRow(effectType) != nullptr && !entries_.contains(effectType)) {
        entries_.emplace(effectType, catalogue_.Acquire(static_cast<std::uint32_t>(effectType)));
    }
}

Talos::Graphics::ITalosTexture* EffectHost::TryGetTexture(int effectType) {
    const auto found = entries_.find(effectType);
    if (found == entries_.end() || found->second == nullptr) {
        return nullptr;
    }
    const Talos::Graphics::TextureRef texture = found->second->TryGetTexture(0);
    const auto* ours = dynamic_cast<const Talos::Graphics::TaRendererTexture*>(texture.get());
    // The entry keeps its texture alive while the host holds the entry.
    return ours != nullptr ? ours->Get() : nullptr;
}
