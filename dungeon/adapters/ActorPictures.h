#pragma once
// What the actors draw from in a visit: the actor images the object manager holds, the floor items'
// image set, the status sheets of the visit's image slots and the game's first font for the pop-ups.
//
// Game thread only.

#include "actor/draw/ActorPictures.h"

class DungeonResources;
class VisitObjectTextures;

class VisitActorPictures final : public IActorPictures {
public:
    // The textures outlive this.
    explicit VisitActorPictures(const VisitObjectTextures& textures) : textures_(textures) {}

    // Once the visit's image slots and fonts exist (both outlive this; null: none).
    void Attach(const DungeonResources* resources, const Talos::FontLib::CBmpFont* popupFont) {
        resources_ = resources;
        popupFont_ = popupFont;
    }

    const Talos::Graphics::TextureCacheEntry* ActorImage(int image) const override;
    const Talos::Graphics::TextureCacheEntry* ItemImage() const override;
    const Talos::Graphics::TextureCacheEntry* StatusImage(int sheet) const override;
    const Talos::FontLib::CBmpFont* PopupFont() const override { return popupFont_; }

private:
    const VisitObjectTextures& textures_;
    const DungeonResources* resources_ = nullptr;
    const Talos::FontLib::CBmpFont* popupFont_ = nullptr;
};
