#pragma once
// The host of the effects the characters own (auras): they never lie on the map, so nothing takes
// them off it; their pictures are held from the first effect of a type until the visit ends.
//
// Game thread only.

#include <set>

#include "map/Effect.h"

class VisitObjectTextures;

class OwnedEffectHost final : public IEffectHost {
public:
    // Both outlive this; the floor's host lends its way of finding a picture.
    OwnedEffectHost(VisitObjectTextures& textures, IEffectHost& floorEffects)
        : textures_(textures), floorEffects_(floorEffects) {}
    OwnedEffectHost(const OwnedEffectHost&) = delete;
    OwnedEffectHost& operator=(const OwnedEffectHost&) = delete;
    // Lets go of the pictures it holds.
    ~OwnedEffectHost() override;

    void RemoveEffect(IGameObj&) override {}
    // Holds the type's picture (loading it) on its first use.
    void Prepare(int effectType) override;
    Talos::Graphics::ITalosTexture* TryGetTexture(int effectType) override {
        return floorEffects_.TryGetTexture(effectType);
    }
    bool IsPictureDecoding(int effectType) override { return floorEffects_.IsPictureDecoding(effectType); }

private:
    VisitObjectTextures& textures_;
    IEffectHost& floorEffects_;
    std::set<int> held_;
};
