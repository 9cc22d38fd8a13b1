#include "actor/draw/ActorPictures.h"

namespace {

const IActorPictures noPictures;
const IActorPictures* installed = &noPictures;

}  // namespace

const IActorPictures& GetActorPictures() {
    return *installed;
}

void SetActorPictures(const IActorPictures* pictures) {
    installed = pictures != nullptr ? pictures : &noPictures;
}
