#pragma once
// What a trap asks of the running floor beyond the actor world: the action queue, the effect objects,
// the camera, the floor's kind and the run's floor change. The dungeon run installs its own; until
// then the map's type decides a fixed floor, pushed actions are dropped, no effect is made and walls
// stay (firings still change the game and write their lines). Level changes, tag charges, money
// and the floor's state bits go to the game's own services in either case.

#include <string_view>
#include <vector>

#include "talos/Primitive/Point.h"
#include "world/DungeonDesc.h"

class CAction;
class CDungeonCamera;
class CActor;
class IGameObj;
class IItemImpl;

// Where and how a trap sprite is made: the pixel point, its scale on both axes and its drawing
// priority.
struct TrapSpritePlace {
    float x = 0;
    float y = 0;
    float scale = 1;
    int priority = 3;
};

class ITrapWorld {
public:
    virtual ~ITrapWorld() = default;
    // The floor is a fixed map, where every trap always fires.
    virtual bool IsFixedMap() const;
    // An ordinary floor (not a boss or stronghold floor): walls break, a pitfall drops the player.
    virtual bool IsNormalFloor() const;
    // Queues the action after the current ones, or runs it beside them; takes ownership.
    virtual void Push(CAction* action);
    virtual void PushParallel(CAction* action);
    // A new effect object of the named sprite at the place; null when the sprite is unknown.
    virtual IGameObj* CreateEffect(std::string_view /*sprite*/, const TrapSpritePlace& /*place*/) {
        return nullptr;
    }
    virtual CDungeonCamera* Camera() { return nullptr; }
    // Opens the wall on the cell.
    virtual void BreakWall(TaPoint /*cell*/) {}
    // The run goes on to the next floor once this one ends.
    virtual void RequestNextFloor() {}
    // Moves the actor to the cell with the warp action's own presentation; without a run the actor
    // is put there at once.
    virtual void Warp(CActor& actor, TaPoint cell);
    // Blows the actor away in the direction with the blow-out action (no attacker, the trap's damage
    // kind and attack id, hurt by an obstacle, a floating actor caught by a landform).
    virtual void BlowOut(CActor& /*actor*/, int /*direction*/, int /*attackId*/) {}
    // Pushes the level action: experience for a partner, levels (or a rank) for others.
    virtual void PushLevelChange(CActor& actor, int amount);
    // Pushes the drop action of the item around the actor.
    virtual void DropItem(CActor& /*actor*/, IItemImpl& /*item*/) {}
    // The actor loses its drop item: dropped at its feet when heavy, else thrown in the direction;
    // false when it has none left.
    virtual bool ShedDropItem(CActor& /*actor*/, int /*direction*/) { return false; }
    // The level gain a drug gives (the poison trap's gift to the kinds that thrive on it).
    virtual void RaiseLevel(CActor* actor);

    // The floor's enemy table (null for none), its enemy cap and the actor type the run has
    // eradicated (negative for none).
    virtual const std::vector<EnemyRow>* FloorEnemies() const { return nullptr; }
    // Appends a row of the type and level that makes about `percent` of the floor's new enemies.
    virtual void AddEnemyRow(int /*percent*/, int /*type*/, int /*level*/) {}
    virtual int MaxEnemyCount() const { return 0; }
    virtual int EradicatedType() const { return -1; }
    // An enemy of the type, rank and level made at the cell, or near it; null when the map refuses.
    virtual CActor* SpawnEnemy(int /*type*/, int /*rank*/, int /*level*/, TaPoint /*cell*/) {
        return nullptr;
    }
    // A spawn action of an enemy of the type and level at a cell of the action's choosing, run
    // beside the current actions.
    virtual void SpawnEnemyAnywhere(int /*type*/, int /*level*/) {}
    // The floor's music stops; another piece becomes the floor's music and plays.
    virtual void StopMusic() {}
    virtual void PlayFloorMusic(int /*id*/) {}
    // The full-screen pulse overlay plays.
    virtual void PlayPulse() {}
    // The floor number (floor index + 1).
    virtual int FloorNumber() const { return 1; }
    // The number of the route's last floor.
    virtual int LastFloorNumber() const { return FloorNumber(); }
    // Sets the bit of the floor's state flags; whether it was clear before.
    virtual bool TakeFloorStateBit(int bit);
    // The route collects partners, and the progress record knows an actor of the type.
    virtual bool CollectsPartners() const { return false; }
    virtual bool HasRecordedActor(int /*type*/) const { return false; }
    // A partner candidate of the type placed anywhere on the floor.
    virtual void SpawnPartnerCandidate(int /*type*/) {}
    // The wallet and the run's money found grow by the amount, each held at 999,999,999.
    virtual void EarnMoney(int amount);
    // The tag loses up to that many charges (never below 0); the charges left, −1 for an item that
    // keeps no charges.
    virtual int UseTagCharges(IItemImpl& tag, int charges);
    // The actor no longer keeps the floor's shop (it left the floor without dying).
    virtual void ReleaseKeeper(CActor& /*actor*/) {}
    // Queues an explosion of the drug on the cell, set off by the actor; false when none was queued
    // (the drug then stays where it lies).
    virtual bool Detonate(CActor& /*actor*/, TaPoint /*cell*/, IItemImpl& /*drug*/) { return false; }
};

// The installed services; the do-nothing set before one is installed (null restores it).
ITrapWorld& GetTrapWorld();
void SetTrapWorld(ITrapWorld* world);
