/*
 * Links effect objects to the visit's texture catalogue for their pictures and to the attached map
 * for their removal, which does nothing until a map is attached.
 */
#include "dungeon/adapters/EffectHost.h"

#include "dungeon/adapters/ObjectTextures.h"
#include "map/DungeonMap.h"
#include "talos/Graphics/RendererTextureMaker.h"

void VisitEffectHost::RemoveEffect(IGameObj& effect) {
    if (map_ != nullptr) {
        map_->RemoveObject(effect);
    }
}

Talos::Graphics::ITalosTexture* VisitEffectHost::TryGetTexture(int effectType) {
    const Talos::Graphics::TextureCacheEntry* entry = textures_.Find(eObjCatalogue::Effect, effectType);
    // The entry keeps the texture alive while the effect is drawn.
    const Talos::Graphics::TextureRef texture = entry != nullptr ? entry->TryGetTexture(0) : nullptr;
    // A missing entry, a missing texture and a texture of another class all end as null here.
    const auto* ours = dynamic_cast<const Talos::Graphics::TaRendererTexture*>(texture.get());
    return ours != nullptr ? ours->Get() : nullptr;
}

bool VisitEffectHost::IsPictureDecoding(int effectType) {
    return textures_.IsEffectDecoding(effectType);
}
