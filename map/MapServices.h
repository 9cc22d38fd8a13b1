#pragma once
// What the floor map asks of the rest of the game. The actors, the item model, the terrain features
// and the dungeon run controller answer through these seams; the map holds no knowledge of their
// classes.

#include <cstdint>

#include "map/GameObj.h"
#include "talos/Random/RandomGenerator.h"

class CGameObjManager;
class CLayer;
class CMiniMap;
class VisualDimness;
class IGameObj;
class IItemImpl;

// Filled by the actor code.
class IMapActors {
public:
    virtual ~IMapActors() = default;
    // True while the actor has hit points above 0.
    virtual bool IsAlive(const IGameObj& actor) const = 0;
    // True when the condition (eConditionType) is active on the actor.
    virtual bool HasCondition(const IGameObj& actor, int condition) const = 0;
    // The actor's category (eActorCategory).
    virtual int CategoryOf(const IGameObj& actor) const = 0;
    // True when the amulet the actor wears carries the seal.
    virtual bool WearsSeal(const IGameObj& actor, int seal) const = 0;
    // Finishes an actor the map has just created and put on its cell: an Enemy or Boss receives its
    // spawn items, the actor's current room is updated (its controller told of entering it), its
    // behaviour's appearance runs, its shadow flag is set as given, and its disguise display flag when
    // `disguised` is set.
    virtual void OnCreated(IGameObj& actor, bool shadow, bool disguised) = 0;
};

// Filled by the item model.
class IMapItems {
public:
    virtual ~IMapItems() = default;
    // The content a floor item object wraps; null for an empty one.
    virtual const IItemImpl* ContentOf(const IGameObj& item) const = 0;
    // The content's category (eItemCategory) and its kind within the category.
    virtual int CategoryOf(const IItemImpl& content) const = 0;
    virtual int KindOf(const IItemImpl& content) const = 0;
    // True for an unpaid shop ware.
    virtual bool IsForSale(const IItemImpl& content) const = 0;
    // True for a trap that has not been found yet.
    virtual bool IsHiddenTrap(const IItemImpl& content) const = 0;
    virtual int BuyPrice(const IItemImpl& content) const = 0;
};

// Filled by the terrain features.
class IMapLandforms {
public:
    virtual ~IMapLandforms() = default;
    // The feature's kind (eLandformType).
    virtual int KindOf(const IGameObj& feature) const = 0;
    // Whether an actor may stand on the feature's cell.
    virtual bool AllowsActor(const IGameObj& feature) const = 0;
    // Whether items may lie on the feature's cell.
    virtual bool AcceptsItems(const IGameObj& feature) const = 0;
    // Whether a flying item, or a line of sight and effect, passes the feature.
    virtual bool LetsItemsPass(const IGameObj& feature) const = 0;
    virtual bool LetsLinesPass(const IGameObj& feature) const = 0;
    // The feature's own set-up once the map has put it on its cell.
    virtual void Populate(IGameObj& feature) = 0;
    // The own removal of the kinds that undo their effects when they go (fire, sanctuary tag, poison
    // swamp, puddle); it takes the feature off the map itself.
    virtual void RemoveItself(IGameObj& feature) = 0;
};

// Filled by the dungeon run controller.
class IMapRun {
public:
    virtual ~IMapRun() = default;
    // The run's floor-revealed state: floors are built without dimness.
    virtual bool IsFloorRevealed() const = 0;
    // The current route forbids corridors.
    virtual bool RouteForbidsCorridors() const = 0;
    // Adds to the shop debt of the run, which runs the theft check.
    virtual void AddShopDebt(int amount) = 0;
    // The run's see-through state: traps and stealthy actors are shown.
    virtual bool SeesThrough() const = 0;
    // The MinimapPosition setting: 0 left, 1 centre, 2 right.
    virtual int GetMinimapPosition() const = 0;
};

// Filled by the dungeon camera.
class IMapCamera {
public:
    virtual ~IMapCamera() = default;
    // The part of the floor on screen, in map pixels, without the shake.
    virtual ObjRect GetViewRect() const = 0;
};

// Filled by the delayed-message queue.
class IObjectMessages {
public:
    virtual ~IObjectMessages() = default;
    // Drops every message addressed to the object.
    virtual void RemoveFor(std::int32_t objectId) = 0;
};

// Where the map's picture goes each frame; the drawing code queues each call into the render queue.
class IMapPainter {
public:
    virtual ~IMapPainter() = default;
    // Queues the tile layer's draw at its draw priority with the map-chip sheet of its texture index
    // and the first sheet of the floor's map-chip set (a sheet that cannot be taken is none). Of two
    // layers queued at one priority, the first queued lies on top, as in the render queue.
    virtual void QueueLayer(const CLayer& layer) = 0;
    // Queues the minimap's draw with the minimap atlas, and the sight overlay's with the dimness
    // picture (drawing nothing while its picture cannot be had).
    virtual void QueueMiniMap(const CMiniMap& minimap) = 0;
    virtual void QueueSightOverlay(const VisualDimness& overlay) = 0;
};

// The services of one map; each pointer outlives the map. The random generator, the camera and the
// run are always set; the others may be null for a map whose floors hold no objects, which then
// never asks them.
struct MapServices {
    Talos::Random::ITalosRandomGenerator* random = nullptr;  // the game's shared generator
    CGameObjManager* objects = nullptr;
    const IMapCamera* camera = nullptr;
    IMapActors* actors = nullptr;
    IMapItems* items = nullptr;
    IMapLandforms* landforms = nullptr;
    IMapRun* run = nullptr;
};
