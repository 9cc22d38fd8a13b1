#pragma once
// What a trap asks of the running floor, answered by the visit: its action queue, effect objects and
// camera, the floor's description and enemy table, the floor population's enemies, partner
// candidates and shop, the music, the run's floor change and the sheets of paper tags. The wallet,
// explosions, the level actions, the pulse overlay, the warp, blow-out and shed-drop actions and the
// once-a-floor state bit keep the plain answers of ITrapWorld until their parts exist.
//
// Game thread only.

#include "item/kinds/trap/TrapWorld.h"

class CDungeon;
class CFloorPopulation;
class CGameManager;

class VisitTrapWorld final : public ITrapWorld {
public:
    // The game and the visit outlive this.
    VisitTrapWorld(CGameManager& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}
    // The visit's floor population, once it exists (null: no enemies called, no keepers released).
    void Attach(CFloorPopulation* population) { population_ = population; }

    bool IsNormalFloor() const override;
    void Push(CAction* action) override;
    void PushParallel(CAction* action) override;
    IGameObj* CreateEffect(std::string_view sprite, const TrapSpritePlace& place) override;
    CDungeonCamera* Camera() override;
    void RequestNextFloor() override;
    void DropItem(CActor& actor, IItemImpl& item) override;
    const std::vector<EnemyRow>* FloorEnemies() const override;
    int MaxEnemyCount() const override;
    int EradicatedType() const override;
    CActor* SpawnEnemy(int type, int rank, int level, TaPoint cell) override;
    void AddEnemyRow(int percent, int type, int level) override;
    void StopMusic() override;
    void PlayFloorMusic(int id) override;
    int FloorNumber() const override;
    bool CollectsPartners() const override;
    bool HasRecordedActor(int type) const override;
    void SpawnPartnerCandidate(int type) override;
    int UseTagCharges(IItemImpl& tag, int charges) override;
    void ReleaseKeeper(CActor& actor) override;

private:
    CGameManager& game_;
    CDungeon& dungeon_;
    CFloorPopulation* population_ = nullptr;
};
