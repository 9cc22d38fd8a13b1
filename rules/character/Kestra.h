#pragma once
// The swordswoman: her only attack is the double blade (TwoSwords.h), and unless she falls impaired a
// half-phantom of her side rises where she fell.

#include "rules/behavior/ActorImpl.h"
#include "talos/Primitive/Point.h"

class CCommandController;

class Kestra final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;

    void SetupAttackMethods() override;
    // Always dies; unless impaired, queues the rise of her half-phantom.
    bool OnDying(const DeadInfo& death) override;
    // The first queued action's operation: queues the second one for her cell, none without a cell.
    bool StartPhantomSpawn(CCommandController& commands, IGameObj* who);
    // The second one's: the phantom's rise at that cell, once what the fall queued has run.
    bool SpawnHalfPhantom(CCommandController& commands, IGameObj* who);

private:
    void QueuePhantomSpawn(TaPoint cell);
    void RaiseHalfPhantom(TaPoint cell);

    TaPoint phantomCell_{};
};
