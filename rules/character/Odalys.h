#pragma once
// The sword fighter of the red blade: her earthquake (EarthQuake.h) and sword rush (SwordRush.h); a
// boss also splits the ground with the spell card; led as the player she throws the keystone and fires
// the sky beam (OdalysShots.h), her four skills taking the barrage levels.

#include "rules/behavior/ActorImpl.h"

class Odalys final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
