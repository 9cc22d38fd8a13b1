#pragma once
// The characters whose only own rule is how they build their method list: the basic strike after a
// clip or terrain adjustment of their own.

#include "rules/behavior/ActorImpl.h"

// Her walk plays at 30 frames a second; at Rank06 she wears her own sheet, played at 15.
class Ulvana : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};

// Walks into water and cuts its corners.
class Tidecrawler : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};

// Walks at 17 frames a second.
class Gorvald : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};

// Starts its list afresh before the basic strike.
class NPCOmbeline : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
