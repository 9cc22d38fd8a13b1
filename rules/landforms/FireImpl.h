#pragma once
// A fire: it burns whoever enters its cell or stays in it at a round's end, swallows the items that
// fall into it (water puts it out), grows with every victim, shrinks by 5 every round and warms the
// eight cells around it until it goes out.

#include "landform/LandformImpl.h"

class CActor;

class CFireImpl final : public ILandformImpl {
public:
    static constexpr int kStartStrength = 25;
    static constexpr int kFireEaterType = 35;

    explicit CFireImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    void ForgetDead(const std::vector<DeadInfo>& dead) override;
    void RemoveItself() override { Extinguish(); }
    bool OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower, int flightLeft,
                      float delay) override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool LetsItemsPass() const override { return false; }
    bool CatchesItems() const override { return true; }
    bool CatchesFloaters() const override { return true; }

    // A strength of n (n ≤ 0 counts as 25) unless the fire is stronger already.
    void RaiseStrength(int n);
    void SetCaster(CActor* caster) { caster_ = caster; }
    // Puts the fire out: the cells around lose their warmth unless another fire still warms them, and
    // the fire leaves the map. Nothing when it is out already.
    void Extinguish();
    // The fire's hit on the actor; true when something happened. `consumed` tells whether the actor
    // did not survive it.
    bool BurnActor(CActor& actor, CCommandController& commands, bool seen, bool& consumed);
    // The player's bag: what can be baked is baked, unless the equipment protects it.
    static void BakeBag(CActor* actor);
    // What was frozen in the bag thaws.
    static void ThawBag(CActor* actor);

    int GetStrength() const { return strength_; }
    // A weaker fire grows to the strength, its picture with it.
    void FeedTo(int strength);
    bool IsOut() const { return out_; }
    CActor* GetCaster() const { return caster_; }

private:
    void UpdateSize();
    void Feed();
    bool AbsorbInto(CActor& eater, CCommandController& commands, bool seen);
    // An actor burned by stepping in or by staying, then the line when it was swallowed, else the
    // player's bag; true when the fire reached it.
    bool Burn(CActor& actor, CCommandController& commands, bool seen);
    bool SwallowItem(CCommandController& commands, IGameObj& itemObject, bool seen);

    int strength_ = kStartStrength;
    bool out_ = false;
    CActor* caster_ = nullptr;
    CActor* burnedThisRound_ = nullptr;
};
