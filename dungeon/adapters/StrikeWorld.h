#pragma once
// What a weapon strike asks of a visit beyond the actor and the map: the look of the player's
// weapon stage from the catalogue, the terrain features' answers to a strike (struck like an actor,
// searched, passed), their refusal (a feature the striker searches instead) and their reaction, the
// route's bare-hand digging, the walls that break, the item a struck actor drops and the knock-back
// of the struck.
//
// Game thread only.

#include "rules/attacks/StrikeWorld.h"

class CDungeon;
class CFloorAlterations;

class VisitStrikeWorld final : public IStrikeWorld {
public:
    // The visit outlives this.
    explicit VisitStrikeWorld(CDungeon& dungeon) : dungeon_(dungeon) {}

    // The floor's alterations, once the population exists (they outlive this; null: no wall breaks).
    void AttachAlterations(CFloorAlterations* alterations) { alterations_ = alterations; }

    std::optional<WeaponStrikeLook> GetWeaponLook(const CActor& player) const override;
    bool IsStruckFeature(const IGameObj& feature) const override;
    bool CanBeSearched(const IGameObj& feature) const override;
    bool ClaimsAttackButton(const IGameObj& feature) const override;
    bool LetsStrikesPass(const IGameObj& feature) const override;
    // A feature the user can search (its Uncovering seal spent) takes no hit.
    bool RefusesHit(IGameObj& feature, CActor& user) override;
    // The feature's reaction to the cut, queued as its landform action.
    void ReactToStrike(IGameObj& feature, CActor& user) override;
    bool AllowsHandDigging() const override;
    // A Wall cell becomes floor by the wall-breaking rule; any other cell stays.
    bool BreakWall(CDungeonMap& map, TaPoint cell) override;
    void BreakWallsBeside(int direction, TaPoint cell, int count) override;
    // The actor's drop roll; what it gives falls from its cell beside the running action.
    bool DropItem(CActor& target) override;
    // One knock-back away from the user, hurting at walls too, queued after the strike.
    void KnockBack(CActor& user, const std::vector<CActor*>& knocked) override;

private:
    CDungeon& dungeon_;
    CFloorAlterations* alterations_ = nullptr;
};
