#pragma once
// The terrain features' part of the game-object manager's object classes and of the map's seams:
// making a feature from its creation values, setting it up, describing a live one, and answering the
// map's questions about a feature standing on a cell.

#include "landform/Landform.h"
#include "map/GameObjClasses.h"
#include "map/MapServices.h"

// A new feature of the creation's kind; null for a kind without behaviour (outside 0 … 50), so
// neither the creation nor a save naming such a kind makes an object.
CLandform* ConstructLandform(const LandformPlace& place, const GameObjCreation& creation);
// The behaviour and the tracks (CLandform::Init).
void SetUpLandform(CLandform& landform);
GameObjCreation DescribeLandform(const CLandform& landform);
// The catalogue entry of the kind's picture; 0 for a kind outside the table.
int LandformTextureOf(int kind);

// The map's questions, answered by each feature's behaviour. An object that is no terrain feature
// answers as plain floor.
class LandformMapServices final : public IMapLandforms {
public:
    int KindOf(const IGameObj& feature) const override;
    bool AllowsActor(const IGameObj& feature) const override;
    bool AcceptsItems(const IGameObj& feature) const override;
    bool LetsItemsPass(const IGameObj& feature) const override;
    bool LetsLinesPass(const IGameObj& feature) const override;
    // The behaviour's Populate.
    void Populate(IGameObj& feature) override;
    // A fire, puddle, poison swamp or sanctuary undoes its effects on the cells and actors around it as it
    // goes; every other feature simply leaves the map (CDungeonMap::RemoveObject).
    void RemoveItself(IGameObj& feature) override;
};

// The feature behind a game object; null for another object.
CLandform* AsLandform(IGameObj* object);
const CLandform* AsLandform(const IGameObj* object);
