/*
 * Finds the images actors are drawn with by turning each request into a catalogue lookup in the
 * visit's object textures. Worn pieces are counted through Hold and LetGo, while actor and item
 * images are only looked up here. Status sheets come from the visit's image slots instead, which
 * are null until Attach is called.
 */
#include "dungeon/adapters/ActorPictures.h"

#include "dungeon/DungeonResources.h"
#include "dungeon/adapters/ObjectTextures.h"

namespace {

constexpr int kStatusSheetCount = 4;

eObjCatalogue CatalogueOf(eWornPicture picture) {
    switch (picture) {
        case eWornPicture::Weapon:
            return eObjCatalogue::Weapon;
        case eWornPicture::Shield:
            return eObjCatalogue::Shield;
        default:
            // Anything but a weapon or shield is looked up among the effects, swing effects
            // included.
            return eObjCatalogue::Effect;
    }
}

}  // namespace

void VisitActorPictures::Hold(eWornPicture picture, int id) {
    textures_.Acquire(CatalogueOf(picture), id);
}

// Must be given the same picture and id as the matching Hold, since the pair selects the texture
// to release.
void VisitActorPictures::LetGo(eWornPicture picture, int id) {
    textures_.Release(CatalogueOf(picture), id);
}

const Talos::Graphics::TextureCacheEntry* VisitActorPictures::WornImage(eWornPicture picture, int id) const {
    return textures_.Find(CatalogueOf(picture), id);
}

const Talos::Graphics::TextureCacheEntry* VisitActorPictures::ActorImage(int image) const {
    return textures_.Find(eObjCatalogue::Actor, image);
}

const Talos::Graphics::TextureCacheEntry* VisitActorPictures::ItemImage() const {
    return textures_.ItemImages();
}

const Talos::Graphics::TextureCacheEntry* VisitActorPictures::StatusImage(int sheet) const {
    // Sheets 0 to 3 are consecutive slots from kStatusSheetSlot; a number outside them would reach
    // some other image's slot.
    if (resources_ == nullptr || sheet < 0 || sheet >= kStatusSheetCount) {
        return nullptr;
    }
    return resources_->GetSlot(DungeonResources::kStatusSheetSlot + sheet);
}
