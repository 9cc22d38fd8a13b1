#pragma once
// What an actor reads of the floor and the run around it: the terrain feature under a cell, the
// floor's flags and drop tables, the game speed. The dungeon run installs its own; until then
// actors see a plain floor.

#include <functional>
#include <string>
#include <vector>

#include "actor/ActorDatabase.h"
#include "talos/Primitive/Point.h"
#include "talos/Random/RandomGenerator.h"
#include "world/SpawnTables.h"

class CActor;
class CDungeonMap;
class IItemImpl;

class IActorWorld {
public:
    virtual ~IActorWorld() = default;
    // The eLandformType of the terrain feature on the cell; −1 for none.
    virtual int LandformKindAt(TaPoint) const { return -1; }
    // The actor on the cell, or null (also outside the map).
    virtual CActor* ActorAt(TaPoint) const { return nullptr; }
    virtual bool IsOnMap(TaPoint) const { return true; }
    // The room the cell belongs to, −1 for a corridor.
    virtual int RoomIndexAt(TaPoint) const { return 0; }
    // Whether stairs lie on the cell.
    virtual bool HasStairsAt(TaPoint) const { return false; }
    // The player character, or null.
    virtual CActor* GetPlayer() const { return nullptr; }
    // The floor map being played, or null (attack methods and actions work on it).
    virtual CDungeonMap* GetMap() const { return nullptr; }
    // The floor description's enable_miss: false makes every hit roll fail.
    virtual bool IsMissEnabled() const { return true; }
    // The party's money, and spending of it.
    virtual int GetMoney() const { return 0; }
    virtual void SpendMoney(int) {}
    // Whether the cell is in the player's sight.
    virtual bool IsInSight(TaPoint) const { return true; }
    // Appends a line (mark-up text) to the message log.
    virtual void WriteLog(const std::string&) {}
    // The floor's sight rule hides the names of the actors.
    virtual bool HidesNames() const { return false; }
    // The name (Shift-JIS) and actor image a disguised actor shows: the player character's, as the
    // object manager keeps them.
    virtual std::string GetDisguiseName() const { return {}; }
    virtual int GetDisguiseImage() const { return 0; }
    // The floor flags of the dungeon run (0x08 lit, 0x10 no amnesia, 0x20 heavy gravity: no
    // floating, and nothing lying on the floor can be picked up).
    static constexpr int kHeavyGravity = 0x20;
    // Set while the guards hunt a shop's thief.
    static constexpr int kShopTheft = 0x02;
    virtual int GetFloorFlags() const { return 0; }
    // Sets flag bits of the floor (clear sight 0x08, hunger stopped 0x40, double experience 0x80).
    virtual void RaiseFloorFlags(int /*bits*/) {}
    virtual bool IsBossFloor() const { return false; }
    // The floor is a stronghold (the party's base), where no hunger nor debility wears anyone down.
    virtual bool IsStrongholdFloor() const { return false; }
    // The actors of the floor, in the object manager's order.
    virtual std::vector<CActor*> GetActors() const { return {}; }
    // Whether an actor of the floor passes the test, asked in the same order, without a copy of
    // the list.
    virtual bool AnyActor(const std::function<bool(const CActor&)>& test) const {
        for (const CActor* actor : GetActors()) {
            if (test(*actor)) {
                return true;
            }
        }
        return false;
    }
    // The same over the actors of the player's side (Player and Friend) alone.
    virtual bool AnyPlayerSideActor(const std::function<bool(const CActor&)>& test) const;
    // The game-speed setting (frame time multiplier of floor play).
    virtual float GetGameSpeed() const { return 1.0f; }
    // Starts voice number `id` of the voice bank; its source id, or −1 when nothing plays.
    virtual int PlayVoice(int) { return -1; }
    // The game's shared generator, which every roll of the battle rules draws from.
    virtual Talos::Random::ITalosRandomGenerator& GetRandom() { return random_; }

    // The floor description's enable_dropitem: whether actors carry and leave items.
    virtual bool AllowsItemDrops() const { return true; }
    // The dungeon's drop table of the group (eSpawnGroup: SpawnItems, SpawnPower …) narrowed to
    // the floor; null for none.
    virtual const ItemRowRefs* GetFloorDropTable(int) const { return nullptr; }
    // What an actor's own drop table needs: the floor number, the generator and the kinds the
    // dungeon does not allow.
    virtual DropContext GetDropContext() {
        DropContext context;
        context.random = &GetRandom();
        return context;
    }
    // Lays an item that found no room in a bag at the cell (or the nearest cell that takes it); a
    // floor that cannot take it deletes it.
    virtual void DropItem(IItemImpl& item, TaPoint cell);

    // The cell of the first terrain feature of the kind (eLandformType) on the floor whose cell
    // holds no actor; false for none.
    virtual bool FindFreeLandform(int, TaPoint&) const { return false; }
    // Takes the terrain feature on the cell off the floor.
    virtual void RemoveLandformAt(TaPoint) {}
    // Puts the actor on the cell (its place on the map and its position).
    virtual void PlaceActor(CActor& actor, TaPoint cell);
    // The price of the unpaid shop goods the party carries.
    virtual int GetUnpaidTotal() const { return 0; }
    // Takes a falling shop guard off its shop's list of guards.
    virtual void ReleaseGuard(CActor&) {}
    // The party's face strip shows the partner's face for the seconds and adds the hit points it
    // lost to its damage count.
    virtual void ShowPartnerFace(CActor&, float, int) {}

private:
    Talos::Random::TaSFMTRandomGenerator random_;
};

// The installed world; a plain floor before one is installed (null restores it).
IActorWorld& GetActorWorld();
void SetActorWorld(IActorWorld* world);
