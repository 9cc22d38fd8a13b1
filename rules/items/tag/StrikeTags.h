#pragma once
// The tags with effects of their own on one actor: ThunderBolt strikes with lightning, BlowOut
// hurls the target away, Replace swaps the places of user and target, and Magical draws one of seven
// outcomes for each sheet.

#include "rules/items/tag/TagImpl.h"

class CThunderBoltTag final : public CTagImpl {
public:
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
};

class CBlowOutTag final : public CTagImpl {
public:
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;

private:
    void Blow(CCommandController& commands, CActor* user, CActor& target, int direction, int count,
              float delay);
};

class CReplaceTag final : public CTagImpl {
public:
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // The two actors exchange their cells, both still on the map.
    static void SwapPlaces(CActor* user, CActor* target);
};

class CMagicalTag final : public CTagImpl {
public:
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // One sheet's outcome; false ends the series (the target went away or was destroyed).
    bool RollEffect(CActor& target, CCommandController& commands, CActor* user, float delay);
    // One of the player's carried items (not equipped) turns into water.
    static void WaterItem(CActor& player);

private:
    bool Water(CActor& target, CCommandController& commands, float delay);
};
