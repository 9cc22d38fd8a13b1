#pragma once
// The object classes and textures of a fuzz target's floors: they make no objects and take no
// textures, so a floor's object manager stays empty.

#include "map/GameObjManager.h"

class NoClasses : public IGameObjClasses {
public:
    IGameObj* Construct(const GameObjCreation&) override { return nullptr; }
    void SetUp(IGameObj&, const GameObjCreation&) override {}
    GameObjCreation Describe(const IGameObj&) const override { return {}; }
    int LandformTextureOf(int) const override { return 0; }
    MimicModel PlayerCharacter() const override { return {}; }
    bool StaysWithParty(const IGameObj&) const override { return false; }
    bool IsEnemy(const IGameObj&) const override { return false; }
    void ReleaseContent(IGameObj&) override {}
    void RelinkActors(const GameObjList&) override {}
};

class NoTextures : public IGameObjTextures {
public:
    void Acquire(eObjCatalogue, int) override {}
    void Release(eObjCatalogue, int) override {}
    void ReloadAll() override {}
    void ReleaseAll() override {}
};
