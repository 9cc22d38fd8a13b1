#pragma once
// The dungeon effect: a full-screen picture that a floor script lays over the floor (rain, snow,
// fog and the like), drawn at the DungeonEffect priority on the plain frame time. Effect n draws
// from the grouped catalogue DungeonEffectCatalogue(n), whose entry v is the sheet of variant v,
// and moves by row n of the effect table. The run record keeps the effect and the variant playing
// (each + 1, 0 for none), so that a resumed floor starts them again.

#include <memory>
#include <string>

#include "talos/Graphics/SpriteLayer.h"

namespace Talos::Graphics {
class ITalosSpriteDraw;
class ITextureMaker;
class TextureCache;
class TextureCacheEntry;
}  // namespace Talos::Graphics
struct DungeonStatistics;

inline constexpr int kDungeonEffectCount = 6;
// The variants of each effect in the data set's catalogues.
inline constexpr int kDungeonEffectVariants = 2;
// A variant's sheet: cells of 256 x 144, drawn five times larger over the 1280 x 720 screen.
inline constexpr int kEffectCellWidth = 256;
inline constexpr int kEffectCellHeight = 144;
inline constexpr int kEffectSheetColumns = 4;
inline constexpr int kEffectSheetCells = 16;

// The member name of effect n's catalogue in resource archive 3.
inline std::string DungeonEffectCatalogue(int effect) {
    return "dungeon_effect" + std::to_string(effect) + ".cat";
}
// The animation of effect n (0-5): its tween keys and its run of sheet cells.
Talos::Graphics::SpriteLayer BuildDungeonEffectLayer(int effect);

class CDungeonEffect {
public:
    // The maker and the record outlive the effect.
    CDungeonEffect(Talos::Graphics::ITextureMaker& maker, DungeonStatistics& record);
    CDungeonEffect(const CDungeonEffect&) = delete;
    CDungeonEffect& operator=(const CDungeonEffect&) = delete;
    ~CDungeonEffect();

    // Stops what plays and opens effect n's catalogue, recording n + 1; false (stopped) for an
    // effect outside 0-5.
    bool Play(int effect);
    // Stops the playing variant and starts variant v of the effect, recording v + 1; false
    // (everything stopped) without an effect or when the catalogue has no such entry.
    bool SetVariant(int variant);
    // Lets the pictures and the catalogue go; the record keeps no effect.
    void Stop();
    // Advances the animation; nothing while no variant plays.
    void Update(float dt);
    // Draws the variant's sheet when its pictures can be taken at once.
    void Draw(Talos::Graphics::ITalosSpriteDraw& sprites) const;
    // The pictures, when the device is lost and after it was reset.
    void ReleaseAllTextures();
    void ReloadAll();

    bool IsPlaying() const { return variant_ >= 0; }
    int GetEffect() const { return effect_; }
    int GetVariant() const { return variant_; }
    const Talos::Graphics::SpriteLayer& GetLayer() const { return layer_; }
    const Talos::Graphics::TextureCacheEntry* GetPictures() const { return pictures_; }

private:
    void ReleaseVariant();

    Talos::Graphics::ITextureMaker& maker_;
    DungeonStatistics& record_;
    std::unique_ptr<Talos::Graphics::TextureCache> catalogue_;
    Talos::Graphics::TextureCacheEntry* pictures_ = nullptr;
    Talos::Graphics::SpriteLayer layer_;
    int effect_ = -1;
    int variant_ = -1;
};
