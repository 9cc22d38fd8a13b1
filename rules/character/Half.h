#pragma once
// The spirit that fights by possessing an ally: beside an actor of its own side it vanishes into it
// and strengthens it. An enemy Half keeps away from the player's side; a partner Half leaves the
// floor as soon as a living Kestra is on it.

#include "rules/behavior/ActorImpl.h"

class Half final : public IActorImpl {
public:
    static constexpr std::uint8_t kWalkRate = 10;
    static constexpr std::uint8_t kPoseRate = 15;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // A partner Half leaves the map while a Kestra lives on the floor.
    void OnUpkeep() override;
    // An enemy Half beside the player's side heads for the nearest exit of its room.
    void PickWanderDestination() override;
    // Unless impaired, a Half aims (with its skill only) at its own side, never at another Half or a
    // scapegoat.
    bool ClassifyAsAlly(TargetClass& out, const CActor& other) const override;
    bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const override;
    bool HasOwnTargetRule() const override { return true; }
};
