#pragma once
// The behaviour class of every character, one per actor type (the Moonhop and MobKappa types share
// one each). Until the roster gives each its skills, decisions and reactions, every class fights with
// the basic strike alone and keeps the own fields it starts with; their meaning is the roster's. The
// characters with skills of their own have a header each, named after the character
// (rules/character/Tirsane.h and the others).

#include <cstdint>

#include "rules/behavior/ActorImpl.h"

// Appends the basic strike as the first method of the behaviour object.
void AddBasicStrike(IActorImpl& impl);

// A character of the roster: its methods are the basic strike.
#define FESTA_CHARACTER_CLASS(Name, Base, Fields)                     \
    class Name : public Base {                                        \
    public:                                                           \
        using Base::Base;                                             \
        void SetupAttackMethods() override { AddBasicStrike(*this); } \
        Fields                                                        \
    };

// clang-format off

FESTA_CHARACTER_CLASS(Bressel, IActorImpl, )
FESTA_CHARACTER_CLASS(AmselWhite, IActorImpl, )
FESTA_CHARACTER_CLASS(Duskmote, IActorImpl, )
FESTA_CHARACTER_CLASS(Sorrick, IActorImpl, )
FESTA_CHARACTER_CLASS(Lirabel, IActorImpl, )
FESTA_CHARACTER_CLASS(Noxel, IActorImpl, )
FESTA_CHARACTER_CLASS(Glimmerwyn, IActorImpl, )
FESTA_CHARACTER_CLASS(Dawnbell, IActorImpl, )
FESTA_CHARACTER_CLASS(Mochel, IActorImpl, )
FESTA_CHARACTER_CLASS(Calendry, IActorImpl, )
FESTA_CHARACTER_CLASS(PipsyMouse, IActorImpl, )
FESTA_CHARACTER_CLASS(Moonhop, IActorImpl, )
FESTA_CHARACTER_CLASS(MobKappa, IActorImpl, )
// clang-format on

#undef FESTA_CHARACTER_CLASS
