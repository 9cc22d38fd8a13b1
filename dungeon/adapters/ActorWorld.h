#pragma once
// What an actor reads of the floor and the run around it, answered by the visit's map, its floor
// description, the message log, the game-speed setting and the game's generator. The floor's drop
// tables, money, disguises, voices and the sight rule's name hiding keep the plain floor's answers.
//
// Game thread only.

#include "actor/ActorWorld.h"

class CCell;
class CDungeon;
class CGameManager;

class VisitActorWorld final : public IActorWorld {
public:
    // The game and the visit outlive this.
    VisitActorWorld(CGameManager& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    int LandformKindAt(TaPoint cell) const override;
    CActor* ActorAt(TaPoint cell) const override;
    bool IsOnMap(TaPoint cell) const override;
    int RoomIndexAt(TaPoint cell) const override;
    bool HasStairsAt(TaPoint cell) const override;
    CActor* GetPlayer() const override;
    CDungeonMap* GetMap() const override;
    bool IsMissEnabled() const override;
    bool IsInSight(TaPoint cell) const override;
    void WriteLog(const std::string& text) override;
    float GetGameSpeed() const override;
    Talos::Random::ITalosRandomGenerator& GetRandom() override;
    bool AllowsItemDrops() const override;

private:
    const CCell* CellAt(TaPoint cell) const;

    CGameManager& game_;
    CDungeon& dungeon_;
};
