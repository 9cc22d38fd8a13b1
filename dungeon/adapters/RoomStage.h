#pragma once
// The special rooms' music, the shopkeeper's voices and the monster house's line, played through
// the visit's audio, log, record and shop.
//
// Game thread only.

#include "rules/behavior/BehaviorServices.h"

class CDungeon;
class CShop;
class IGameServices;
class VisitPopulationRun;

class VisitRoomStage final : public IRoomStage {
public:
    // The game, the visit and the population's run outlive this.
    VisitRoomStage(IGameServices& game, CDungeon& dungeon, const VisitPopulationRun& population)
        : game_(game), dungeon_(dungeon), population_(population) {}
    // The floor population's shop (it outlives this, or is attached again).
    void AttachShop(CShop* shop) { shop_ = shop; }

    bool AnnouncesRooms() const override;
    void AnnounceMonsterHouse() override;
    bool WasThief() const override;
    void PlayShopVoice(int voice) override;
    void PlayMusic(int id) override;
    void RestoreFloorMusic() override;
    int GetFloorMusic() const override;
    void ChangeFloorMusic(int id) override;
    // Without a shop nobody steals.
    bool CheckShoplifting() override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    const VisitPopulationRun& population_;
    CShop* shop_ = nullptr;
};
