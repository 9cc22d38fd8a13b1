#pragma once
// What the actors draw from in a visit: the actor images the object manager holds, the worn pieces'
// sprites and swing effects the actors hold in the weapon, shield and effect catalogues, the floor
// items' image set, the status sheets of the visit's image slots and the game's first font for the
// pop-ups.
//
// Game thread only.

#include "actor/draw/ActorPictures.h"

class DungeonResources;
class VisitObjectTextures;

class VisitActorPictures final : public IActorPictures {
public:
    // The textures outlive this.
    explicit VisitActorPictures(VisitObjectTextures& textures) : textures_(textures) {}

    // Once the visit's image slots and fonts exist (both outlive this; null: none).
    void Attach(const DungeonResources* resources, const Talos::FontLib::CBmpFont* popupFont) {
        resources_ = resources;
        popupFont_ = popupFont;
    }

    void Hold(eWornPicture picture, int id) override;
    void LetGo(eWornPicture picture, int id) override;
    const Talos::Graphics::TextureCacheEntry* WornImage(eWornPicture picture, int id) const override;
    const Talos::Graphics::TextureCacheEntry* ActorImage(int image) const override;
    const Talos::Graphics::TextureCacheEntry* ItemImage() const override;
    const Talos::Graphics::TextureCacheEntry* StatusImage(int sheet) const override;
    const Talos::FontLib::CBmpFont* PopupFont() const override { return popupFont_; }

private:
    VisitObjectTextures& textures_;
    const DungeonResources* resources_ = nullptr;
    const Talos::FontLib::CBmpFont* popupFont_ = nullptr;
};
