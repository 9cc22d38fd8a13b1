#pragma once
// The effects' surroundings in the game: the object manager that takes finished effects into its
// graveyard, and the effect catalogue ("effects.cat") whose entry n is the picture of effect type n.

#include <map>

#include "map/Effect.h"

namespace Talos::Graphics {
class TextureCache;
class TextureCacheEntry;
}  // namespace Talos::Graphics
class CGameObjManager;

class EffectHost final : public IEffectHost {
public:
    // The manager and the catalogue outlive the host.
    EffectHost(CGameObjManager& manager, Talos::Graphics::TextureCache& catalogue)
        : manager_(manager), catalogue_(catalogue) {}
    EffectHost(const EffectHost&) = delete;
    EffectHost& operator=(const EffectHost&) = delete;
    // Gives back the catalogue entries it took.
    ~EffectHost() override;

    void RemoveEffect(IGameObj& effect) override;
    // Takes the type's catalogue entry on its first use (loading it) and keeps it until the end.
    void Prepare(int effectType) override;
    // The picture of a prepared type; null for one never prepared.
    Talos::Graphics::ITalosTexture* TryGetTexture(int effectType) override;

private:
    CGameObjManager& manager_;
    Talos::Graphics::TextureCache& catalogue_;
    std::map<int, Talos::Graphics::TextureCacheEntry*> entries_;
};
