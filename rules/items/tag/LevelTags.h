#pragma once
// The tags that change what an actor is: LevelUp raises enemies, LevelDown lowers anyone but
// neutral characters and bosses, Metamorphose turns an enemy into another of the floor, and
// UniversalRemedy cures ailments and lost power (and destroys the poison creatures). Their floor
// sheets refuse the actors they cannot act on and stay.

#include "rules/items/tag/TagImpl.h"

class CLevelUpTag final : public CTagImpl {
public:
    bool Activate(CCommandController& commands, CActor* user, IGameObj* stepper, float delay) override;
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // An enemy past its last rank climbs in levels, one at its last rank starts at level 1.
    static void RaiseLevel(CActor& actor, int count);
};

class CLevelDownTag final : public CTagImpl {
public:
    bool Activate(CCommandController& commands, CActor* user, IGameObj* stepper, float delay) override;
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // The player's side falls to one point below the end of level L − count (at least level 1); the
    // others lose `count` levels or ranks.
    static void LowerLevel(CActor& actor, int count);
};

class CMetamorphoseTag final : public CTagImpl {
public:
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
};

class CUniversalRemedyTag final : public CTagImpl {
public:
    bool Activate(CCommandController& commands, CActor* user, IGameObj* stepper, float delay) override;
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
    // A poison creature stepping on the sheet loses two levels (the player's side), 15 levels or a rank.
    static void LowerLevel(CActor& actor);
};

// Whether the actor carries the boss race.
bool IsBossRace(const CActor& actor);
