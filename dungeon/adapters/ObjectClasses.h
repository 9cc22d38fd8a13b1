#pragma once
// The game-object manager's object classes of a visit: actors (CActor), effects (CEffect), floor
// items (CItem) and terrain features (CLandform) made, set up and described by their own code.
//
// Game thread only.

#include "item/model/FloorItem.h"
#include "landform/Landform.h"
#include "map/Effect.h"
#include "map/GameObjClasses.h"

class GameData;

class VisitObjectClasses final : public IGameObjClasses {
public:
    // The progress record names the player character; it and the effects' host outlive this.
    VisitObjectClasses(const GameData& progress, IEffectHost& effects)
        : progress_(progress), effects_(effects) {}

    // Where the floor items and terrain features live: set once the visit's map exists.
    FloorItemPlace& ItemPlace() { return itemPlace_; }
    LandformPlace& FeaturePlace() { return landformPlace_; }

    IGameObj* Construct(const GameObjCreation& creation) override;
    void SetUp(IGameObj& object, const GameObjCreation& creation) override;
    GameObjCreation Describe(const IGameObj& object) const override;
    int LandformTextureOf(int kind) const override;
    MimicModel PlayerCharacter() const override;
    // Player and Friend actors stay (nothing is summoned yet).
    bool StaysWithParty(const IGameObj& actor) const override;
    bool IsEnemy(const IGameObj& actor) const override;
    // A floor item hands its content back to the item manager itself.
    void ReleaseContent(IGameObj&) override {}
    // The counter holders are kept by the conditions themselves.
    void RelinkActors(const GameObjList&) override {}

private:
    const GameData& progress_;
    IEffectHost& effects_;
    FloorItemPlace itemPlace_;
    LandformPlace landformPlace_;
};
