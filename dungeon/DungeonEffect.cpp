/*
 * Plays one picture over the floor in two steps: Play opens an effect's catalogue, then SetVariant
 * takes one entry of it and builds the animation that Update steps and Draw paints. Both steps
 * write to the run record as they change the playing state. Between them nothing shows, since
 * playing is judged by the variant alone.
 */
#include "dungeon/DungeonEffect.h"

#include "dungeon/DungeonStatistics.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/CutInManager.h"
#include "talos/Graphics/TextureCache.h"

CDungeonEffect::CDungeonEffect(Talos::Graphics::ITextureMaker& maker, DungeonStatistics& record)
    : maker_(maker), record_(record) {}

CDungeonEffect::~CDungeonEffect() {
    ReleaseVariant();
}

bool CDungeonEffect::Play(int effect) {
    // Stopping before the range check means that a refused effect also ends the one that was
    // playing.
    Stop();
    if (effect < 0 || effect >= kDungeonEffectCount) {
        return false;
    }
    catalogue_ = std::make_unique<Talos::Graphics::TextureCache>(
        maker_, Talos::FileArchiver::MakeMemberCode(3, DungeonEffectCatalogue(effect)), true);
    effect_ = effect;
    record_.dungeon_effect = static_cast<std::uint8_t>(effect + 1);
    return true;
}

bool CDungeonEffect::SetVariant(int variant) {
    ReleaseVariant();
    // A negative variant is turned away before the cast, which would make -1 into entry
    // 4294967295.
    pictures_ = catalogue_ != nullptr && variant >= 0
                    ? catalogue_->Acquire(static_cast<std::uint32_t>(variant))
                    : nullptr;
    if (pictures_ == nullptr) {
        Stop();
        return false;
    }
    layer_ = BuildDungeonEffectLayer(effect_);
    layer_.textureIndex = 0;
    variant_ = variant;
    record_.effect_variant = static_cast<std::uint8_t>(variant + 1);
    return true;
}

void CDungeonEffect::ReleaseVariant() {
    if (pictures_ != nullptr) {
        // The entry goes back under its variant number, so variant_ and catalogue_ must both still
        // hold here; Stop therefore calls this before it drops the catalogue.
        catalogue_->Release(static_cast<std::uint32_t>(variant_));
        pictures_ = nullptr;
    }
    layer_ = Talos::Graphics::SpriteLayer{};
    variant_ = -1;
    record_.effect_variant = 0;
}

void CDungeonEffect::Stop() {
    ReleaseVariant();
    catalogue_.reset();
    effect_ = -1;
    record_.dungeon_effect = 0;
}

void CDungeonEffect::Update(float dt) {
    if (IsPlaying()) {
        layer_.Update(dt);
    }
}

void CDungeonEffect::Draw(Talos::Graphics::ITalosSpriteDraw& sprites) const {
    if (IsPlaying()) {
        layer_.Draw(sprites, Talos::Graphics::TryGetEntryTexture(pictures_, 0), 1);
    }
}

void CDungeonEffect::ReleaseAllTextures() {
    if (catalogue_ != nullptr) {
        catalogue_->ReleaseAllTextures();
    }
}

void CDungeonEffect::ReloadAll() {
    if (catalogue_ != nullptr) {
        catalogue_->ReloadAll();
    }
}
