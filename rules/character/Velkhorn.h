#pragma once
// The horned beast: it strikes, and head-butts its target across the room.

#include "rules/behavior/ActorImpl.h"

class Velkhorn final : public IActorImpl {
public:
    static constexpr int kHeadButtRate = 20;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
