/*
 * Takes one hold per effect type however often it is prepared, and the destructor gives each back
 * once.
 */
#include "dungeon/adapters/OwnedEffectHost.h"

#include "dungeon/adapters/ObjectTextures.h"

OwnedEffectHost::~OwnedEffectHost() {
    for (const int type : held_) {
        textures_.Release(eObjCatalogue::Effect, type);
    }
}

void OwnedEffectHost::Prepare(int effectType) {
    if (held_.insert(effectType).second) {
        textures_.Acquire(eObjCatalogue::Effect, effectType);
    }
}
