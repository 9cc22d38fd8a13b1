/*
 * Points at one unowned IActorPictures, never null, which must stay alive while it is installed.
 */
#include "actor/draw/ActorPictures.h"

namespace {

IActorPictures noPictures;
IActorPictures* installed = &noPictures;

}  // namespace

IActorPictures& GetActorPictures() {
    return *installed;
}

void SetActorPictures(IActorPictures* pictures) {
    installed = pictures != nullptr ? pictures : &noPictures;
}
