#pragma once
// What the Dungeon script table reaches of a visit: the run controller and its run, and the items
// (the game's item managers and the carried party's snapshot); the party is the population's
// (dungeon/adapters/ScriptParty.h).
//
// Game thread only.

#include "dungeon/script/DungeonScriptWorld.h"

class CDungeon;
class IGameServices;

class VisitScriptRun final : public IScriptRun {
public:
    // The game and the visit outlive this.
    VisitScriptRun(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    DungeonStatistics& GetRecord() override;
    std::uint32_t GetGameFlags() const override;
    void SetGameFlags(std::uint32_t bits) override;
    void ClearGameFlags(std::uint32_t bits) override;
    float GetGameSpeed() const override;
    const RouteDesc* FindRoute(int dungeonIndex) const override;
    int GetEradicatedActorType() const override;
    // The alarm overlay's monster-house effect.
    void PlayPandaemonium() override;
    // The visit has no dungeon effect yet: only the run record keeps what plays.
    void PlayDungeonEffect(int effect, int variant) override;
    void StopDungeonEffect() override;
    void GotoDungeon(int dungeonIndex) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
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
