#pragma once
// The actors' side of the presentation commands, answered by the actor objects (every object of
// type actor on a floor is a CActor).

#include "command/CommandServices.h"

class CActorCommandSeam final : public ICommandActors {
public:
    int GetFacing(const IGameObj& actor) const override;
    void SetFacing(IGameObj& actor, int facing) override;
    bool IsPlayer(const IGameObj& actor) const override;
    int GetHitpoint(const IGameObj& actor) const override;
    bool IsAsleep(const IGameObj& actor) const override;
    // The lift of the Float condition while it is active.
    float GetFloatHeight(const IGameObj& actor) const override;
    // The walking and standing loop of the actor's facing.
    void ChangeToStandingMotion(IGameObj& actor) override;
    // A line of the situation at its default chance.
    void PlaySystemVoice(IGameObj& actor, int situation) override;
};
