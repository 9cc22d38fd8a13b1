#pragma once
// What a terrain feature asks of the running floor, answered by the visit: the drop, throw, warp,
// knock-back and revive actions pushed on the visit's action queue, the floor's shop, the bamboo
// partner through the route, the progress record and the floor population, the basket and deposit
// tables of the dungeon's package, a drug's hit or a card's use for the invoke tag, and the
// water-loving character's water rule when a puddle comes or goes near her.
//
// Game thread only.

#include "rules/landforms/LandformOutside.h"

class CAction;
class CDungeon;
class CFloorPopulation;
class IGameServices;

class VisitLandformOutside final : public ILandformOutside {
public:
    // The game and the visit outlive this.
    VisitLandformOutside(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}
    // The visit's floor population, once it exists (null: no shop, no partner appears).
    void Attach(CFloorPopulation* population) { population_ = population; }

    void PushDrop(TaPoint cell, IItemImpl& item) override;
    void PushThrow(IGameObj* thrower, IItemImpl& item, TaPoint from, int direction, int range) override;
    void PushWarp(IGameObj& actor) override;
    void PushWarpTo(IGameObj& actor, TaPoint cell) override;
    void PushKnockBack(IGameObj* source, IGameObj& actor, int direction) override;
    bool FloorHasShop() const override;
    void PushRevive(IGameObj& partner, IGameObj& player, float delay) override;
    bool MayCollectPartner(int actorType) const override;
    void SpawnPartnerNpc(int actorType, TaPoint cell) override;
    void CollectItemRows(int landformKind, ItemRowRefs& out) const override;
    void ThrownHit(CCommandController& commands, IItemImpl& drug, IGameObj* player,
                   IGameObj& target) override;
    void UseCard(CCommandController& commands, IItemImpl& card, IGameObj& user) override;
    void PushBlowAway(IGameObj* source, const std::vector<IGameObj*>& actors, TaPoint centre) override;
    void ReactToPuddle(CActor& actor, PuddleMoment moment) override;

private:
    void Push(CAction* action);

    IGameServices& game_;
    CDungeon& dungeon_;
    CFloorPopulation* population_ = nullptr;
};
