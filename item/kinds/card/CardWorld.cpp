/*
 * Holds the installed card world without owning it, so whoever installs one must reset it to null
 * before destroying it.
 */
#include "item/kinds/card/CardWorld.h"

namespace {

ICardWorld& DefaultWorld() {
    static ICardWorld world;
    return world;
}

ICardWorld* installed = nullptr;

}  // namespace

ICardWorld& GetCardWorld() {
    return installed != nullptr ? *installed : DefaultWorld();
}

void SetCardWorld(ICardWorld* world) {
    installed = world;
}
