#pragma once
// What a visit's effect objects need: their pictures from the object manager's effect catalogue
// (taken when an effect is made) and their way off the map.
//
// Game thread only; drawing takes a picture without waiting.

#include "map/Effect.h"

class CDungeonMap;
class VisitObjectTextures;

class VisitEffectHost final : public IEffectHost {
public:
    // The textures outlive this.
    explicit VisitEffectHost(VisitObjectTextures& textures) : textures_(textures) {}

    // Once the visit's map exists (it outlives this).
    void AttachMap(CDungeonMap* map) { map_ = map; }

    // Its cell let go, to the object manager's graveyard.
    void RemoveEffect(IGameObj& effect) override;
    // The object manager takes the picture as it makes the effect: nothing more to do.
    void Prepare(int) override {}
    Talos::Graphics::ITalosTexture* TryGetTexture(int effectType) override;
    // Uploads the picture once its decode has finished.
    bool IsPictureDecoding(int effectType) override;

private:
    VisitObjectTextures& textures_;
    CDungeonMap* map_ = nullptr;
};
