#pragma once
// A poison swamp: party members lose power in it (two kinds of partner grow stronger instead), the
// attack of other actors changes while they stand in it, drugs thrown in may turn into poison, and
// every effect gives it a chance to dry up.

#include "landform/LandformImpl.h"

class CActor;

class CPoisonswampImpl final : public ILandformImpl {
public:
    static constexpr int kImmuneType = 8;

    explicit CPoisonswampImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void RemoveItself() override { Remove(); }
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool OnSteppedOff(CCommandController& commands, IGameObj* who) override;
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool AcceptsItems() const override { return settled_; }

    // The swamp leaves the map; an actor outside the party on it recomputes its attack.
    void Remove();
    // With 10 % chance the swamp dries up.
    void MaybeDryUp();
    void WeakenPartyMember(CActor& actor, CCommandController& commands);
    // False for party members.
    bool ChangeAttack(CCommandController& commands, CActor& actor);
    void PushPoisonEffect(CCommandController& commands, const CActor& actor);

private:
    // The swamp's effect on an actor standing in it; true when something was presented.
    bool Affect(CCommandController& commands, CActor& actor, bool seen);
    bool SwallowItem(CCommandController& commands, IGameObj& itemObject);

    CActor* stepper_ = nullptr;
    bool settled_ = false;
};
