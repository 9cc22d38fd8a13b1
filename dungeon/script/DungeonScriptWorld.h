#pragma once
// What the Dungeon script table reaches besides the map, the object manager and the progress
// record: the run controller and its run, the party's operations on the map, the actors' type and
// category, the items (made, carried, kept in storage or in the base's carry-over snapshot). Each
// is an interface so that the table is tested over doubles; the run wires the real ones.

#include <cstdint>

class CDungeonMap;
class CGameObjManager;
class GameData;
class IGameObj;
class IItemImpl;
struct DungeonStatistics;
struct RouteDesc;

// The run controller and its run.
class IScriptRun {
public:
    virtual ~IScriptRun() = default;
    // The run record: dungeon and floor index, the floor's turns, the run flags, the statistics.
    virtual DungeonStatistics& GetRecord() = 0;
    // The eGameFlags request word that ends the floor.
    virtual std::uint32_t GetGameFlags() const = 0;
    virtual void SetGameFlags(std::uint32_t bits) = 0;
    virtual void ClearGameFlags(std::uint32_t bits) = 0;
    // The GameSpeed setting.
    virtual float GetGameSpeed() const = 0;
    // The route record of the dungeon index; null for an index without one.
    virtual const RouteDesc* FindRoute(int dungeonIndex) const = 0;
    // The actor type eradicated for the run; −1 for none.
    virtual int GetEradicatedActorType() const = 0;
    // Starts the monster house's full-screen pulse.
    virtual void PlayPandaemonium() = 0;
    // Stops the dungeon effect and plays effect (1-based) with the variant, both kept in the run
    // record so that a resumed run shows it again.
    virtual void PlayDungeonEffect(int effect, int variant) = 0;
    // Stops the dungeon effect and forgets it.
    virtual void StopDungeonEffect() = 0;
    // Covers the screen at once, makes the dungeon the progress record's and asks for the dungeon
    // scene again, which rebuilds the run for it. The index names a dungeon with a package.
    virtual void GotoDungeon(int dungeonIndex) = 0;
};

// The party on the map and the actors' identity.
class IScriptParty {
public:
    virtual ~IScriptParty() = default;
    // The actor's type (eActorType) and category (eActorCategory).
    virtual int ActorTypeOf(const IGameObj& actor) const = 0;
    virtual int CategoryOf(const IGameObj& actor) const = 0;
    // Makes the actor type the player character on the map. The type is an actor type.
    virtual void ChangePlayer(int actorType) = 0;
    // A new partner of the type placed with the party, of the level (below 1: the floor's); null when
    // it cannot be made or placed.
    virtual IGameObj* CreateFriend(int actorType, int level) = 0;
    // Every party member of the type leaves.
    virtual void RemoveFriendByType(int actorType) = 0;
    // Every party member returns its accessory to storage and leaves.
    virtual void ClearParty() = 0;
    // Every party member leaves its cell and the floor without returning its accessory; the party
    // list and the progress record's party-member list are emptied.
    virtual void EliminateParty() = 0;
};

// The items of the run.
class IScriptItems {
public:
    virtual ~IScriptItems() = default;
    // A new item of the dungeon item manager (a kind outside the catalogue falls back to junk);
    // null when none can be made.
    virtual IItemImpl* MakeItem(int category, int kind) = 0;
    // Whether the player actor's bag holds an item of the category and kind (kind < 0: any),
    // inside gap containers too when `inContainers`.
    virtual bool BagHolds(const IGameObj& player, int category, int kind, bool inContainers) const = 0;
    // The same over the items of the first record of the party carry-over snapshot.
    virtual bool SnapshotHolds(int category, int kind, bool inContainers) const = 0;
    // Whether the storage holds that category and kind (stored containers' contents when asked).
    virtual bool StorageHolds(int category, int kind, bool inContainers) const = 0;
    // Adds one new item of the kind to the storage.
    virtual void AddToStorage(int category, int kind) = 0;
};

// Everything the table reaches; none of it is owned and all of it outlives the table.
struct DungeonScriptWorld {
    IScriptRun& run;
    CDungeonMap& map;
    CGameObjManager& objects;
    GameData& progress;
    IScriptParty& party;
    IScriptItems& items;
};
