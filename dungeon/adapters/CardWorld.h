#pragma once
// What a spell card asks of the running floor and run, answered by the visit: the floor made one room
// and its special rooms through the floor population, a trap from the floor's trap list, the voices,
// the action queue, the floor change and the run record's eradicated type. Whether a shop guard holds
// its post keeps the plain answer (nobody) until the guards' behaviour exists.
//
// Game thread only.

#include "rules/items/card/CardWorld.h"

class CDungeon;
class CFloorAlterations;
class CFloorPopulation;
class IGameServices;

class VisitCardWorld final : public ICardWorld {
public:
    // The game and the visit outlive this.
    VisitCardWorld(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}
    // The visit's floor population and its alterations, once they exist (they outlive this; null:
    // the floor keeps its rooms and walls).
    void Attach(CFloorPopulation* population, CFloorAlterations* alterations);

    void MergeIntoOneRoom() override;
    IItemImpl* MakeFloorTrap() override;
    void StopVoice(int id) override;
    void Push(CAction* action) override;
    void RequestNextFloor() override;
    void SetEradicatedType(int type) override;
    bool IsOnGuardDuty(const CActor& actor) const override;
    void ReleaseGuard(CActor& guard) override;
    void PushWarp(CActor& actor, const TaPoint* cell) override;
    bool CanMakeMonsterHouse() const override;
    int MonsterHouseMarker() const override;
    void MakeMonsterHouse(int room) override;
    bool HasShop() const override;
    bool CanMakeShop(int room) const override;
    void MakeShopRoom(int room) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    CFloorPopulation* population_ = nullptr;
    CFloorAlterations* alterations_ = nullptr;
};
