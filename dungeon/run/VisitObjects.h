#pragma once
// The object classes and textures of a visit until the actor, item and terrain classes supply
// theirs: they make no objects, so a suspend save holding objects is refused, and take no textures.
// The fuzz targets' floors use them too.
// The fuzz targets' floors use them too.

#include "map/GameObjClasses.h"

class NoObjectClasses final : public IGameObjClasses {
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

class NoObjectTextures final : public IGameObjTextures {
public:
    void Acquire(eObjCatalogue, int) override {}
    void Release(eObjCatalogue, int) override {}
    void ReloadAll() override {}
    void ReleaseAll() override {}
};
