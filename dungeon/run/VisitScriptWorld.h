#pragma once
// What the Dungeon script table reaches of a visit: the run controller and its run, the party and
// the items. The party waits for the actors on the map (until the floors hold them it has no one);
// the items are the game's item managers and the carried party's snapshot.
//
// Game thread only.

#include "dungeon/script/DungeonScriptWorld.h"

class CDungeon;
class CGameManager;

class VisitScriptRun final : public IScriptRun {
public:
    // The game and the visit outlive this.
    VisitScriptRun(CGameManager& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    DungeonStatistics& GetRecord() override;
    std::uint32_t GetGameFlags() const override;
    void SetGameFlags(std::uint32_t bits) override;
    void ClearGameFlags(std::uint32_t bits) override;
    float GetGameSpeed() const override;
    const RouteDesc* FindRoute(int dungeonIndex) const override;
    int GetEradicatedActorType() const override;
    // The visit has no pulse overlay yet.
    void PlayPandaemonium() override {}
    // The visit has no dungeon effect yet: only the run record keeps what plays.
    void PlayDungeonEffect(int effect, int variant) override;
    void StopDungeonEffect() override;
    void GotoDungeon(int dungeonIndex) override;

private:
    CGameManager& game_;
    CDungeon& dungeon_;
};

// The party until the floors hold actors: no one is in it.
class NoScriptParty final : public IScriptParty {
public:
    int ActorTypeOf(const IGameObj&) const override { return -1; }
    int CategoryOf(const IGameObj&) const override { return -1; }
    void ChangePlayer(int) override {}
    IGameObj* CreateFriend(int) override { return nullptr; }
    void RemoveFriendByType(int) override {}
    void ClearParty() override {}
    void EliminateParty() override {}
};

class VisitScriptItems final : public IScriptItems {
public:
    IItemImpl* MakeItem(int category, int kind) override;
    // The actor's bag; an object that is no actor holds nothing.
    bool BagHolds(const IGameObj& player, int category, int kind, bool inContainers) const override;
    // The first snapshot's own items (gap containers hold nothing until their family is built).
    bool SnapshotHolds(int category, int kind, bool inContainers) const override;
    bool StorageHolds(int category, int kind, bool inContainers) const override;
    void AddToStorage(int category, int kind) override;
};
