#pragma once
// The cards that move actors or items, or remove them: the waterway that swallows its user, the
// eradication of an enemy's kind by a thrown card, and the call that brings allies (or one item)
// to the user.

#include "rules/items/card/CardImpl.h"

class CSukimaImpl;

// Declared at the waterside of an ordinary floor: the player is carried to the next floor after
// 5 s (each carried item, the worn ones excepted, turning to water one time in ten), an enemy is
// gone, a partner comes back.
class Undertow final : public CCardImpl {
public:
    static void RequestNextFloor();
    static void SwallowActor(CActor* actor);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;

private:
    void ConvertBelongings(CCommandController& commands, CActor& player);
};

// Does nothing when declared; thrown at an ordinary enemy it wipes its kind out for the rest of
// the dungeon run (a shop guard only leaves).
class Erasure final : public CCardImpl {
public:
    bool ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;
    // Every enemy of the type on the floor leaves it, without a death or experience.
    static void EradicateKind(int type);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Brings every living ally of the user next to it; without any, pulls one distant floor item close.
class DimensionConnect final : public CCardImpl {
public:
    static void CallAllies(CActor* user);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};
