#pragma once
// What a trap asks of the running floor, answered by the visit: its action queue, effect objects and
// camera, the floor's description and enemy table, the floor population's enemies, partner
// candidates and shop, the walls it breaks, the music and the run's floor change; warps, blow-outs,
// drops, throws, explosions and spawns as the visit's actions. The pulse overlay keeps the plain
// answer of ITrapWorld until it exists.
//
// Game thread only.

#include "rules/items/trap/TrapWorld.h"

class CDungeon;
class CFloorAlterations;
class CFloorPopulation;
class IGameServices;

class VisitTrapWorld final : public ITrapWorld {
public:
    // The game and the visit outlive this.
    VisitTrapWorld(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}
    // The visit's floor population and its alterations, once they exist (null: no enemies called,
    // no keepers released, no walls broken).
    void Attach(CFloorPopulation* population, CFloorAlterations* alterations) {
        population_ = population;
        alterations_ = alterations;
    }

    bool IsNormalFloor() const override;
    void Push(CAction* action) override;
    void PushParallel(CAction* action) override;
    IGameObj* CreateEffect(std::string_view sprite, const TrapSpritePlace& place) override;
    CDungeonCamera* Camera() override;
    void BreakWall(TaPoint cell) override;
    void RequestNextFloor() override;
    void Warp(CActor& actor, TaPoint cell) override;
    void BlowOut(CActor& actor, int direction, int attackId) override;
    void DropItem(CActor& actor, IItemImpl& item) override;
    bool ShedDropItem(CActor& actor, int direction) override;
    const std::vector<EnemyRow>* FloorEnemies() const override;
    int MaxEnemyCount() const override;
    int EradicatedType() const override;
    CActor* SpawnEnemy(int type, int rank, int level, TaPoint cell) override;
    void AddEnemyRow(int percent, int type, int level) override;
    void SpawnEnemyAnywhere(int type, int level) override;
    void StopMusic() override;
    void PlayFloorMusic(int id) override;
    // The alarm overlay's summons effect.
    void PlayPulse() override;
    int FloorNumber() const override;
    int LastFloorNumber() const override;
    bool CollectsPartners() const override;
    bool HasRecordedActor(int type) const override;
    void SpawnPartnerCandidate(int type) override;
    void ReleaseKeeper(CActor& actor) override;
    bool Detonate(CActor& actor, TaPoint cell, IItemImpl& drug) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    CFloorPopulation* population_ = nullptr;
    CFloorAlterations* alterations_ = nullptr;
};
