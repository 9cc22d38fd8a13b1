#pragma once
// The rain girl: besides her strike she springs surprises on those beside her (SurpriseRaid.h). As an
// ordinary enemy she seeks out fellow monsters not yet Unhinged.

#include "rules/behavior/ActorImpl.h"

class Tuvelle final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const override;
    bool HasOwnTargetRule() const override { return true; }
};
