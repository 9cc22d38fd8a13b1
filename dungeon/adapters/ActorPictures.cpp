#include "dungeon/adapters/ActorPictures.h"

#include "dungeon/DungeonResources.h"
#include "dungeon/adapters/ObjectTextures.h"

namespace {

constexpr int kStatusSheetCount = 4;

}  // namespace

const Talos::Graphics::TextureCacheEntry* VisitActorPictures::ActorImage(int image) const {
    return textures_.Find(eObjCatalogue::Actor, image);
}

const Talos::Graphics::TextureCacheEntry* VisitActorPictures::ItemImage() const {
    return textures_.ItemImages();
}

const Talos::Graphics::TextureCacheEntry* VisitActorPictures::StatusImage(int sheet) const {
    if (resources_ == nullptr || sheet < 0 || sheet >= kStatusSheetCount) {
        return nullptr;
    }
    return resources_->GetSlot(DungeonResources::kStatusSheetSlot + sheet);
}
