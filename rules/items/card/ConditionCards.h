#pragma once
// The cards that act on actors through conditions and levels: the user silenced, the opponents
// hurried, put to sleep, made stronger or driven mad.

#include <vector>

#include "rules/items/card/CardImpl.h"

// The user's opponents on the floor with hit points left, in the actor list's order: enemies and
// bosses for the player's side, the player and partners for the enemies' side, nobody otherwise.
std::vector<CActor*> OpponentsOf(const CActor& user);

// Silences its own user.
class JeSouhaite final : public CCardImpl {
protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Every opponent on the floor moves at double speed.
class TimeAccelerant final : public CCardImpl {
protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// The opponents near the user (its room grown by one, or the cells around it) fall asleep.
class ParessoParticle final : public CCardImpl {
protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Every actor on the floor slows down (the user too) and falls from the air: a floater over water is
// carried away; then the floor's gravity holds every item where it lies.
class PlanetJeq final : public CCardImpl {
public:
    static void SetHeavyGravity();

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// The user's opponents grow: the player's side by 1 to 3 levels (up to 99), enemies towards their
// top rank or by a random number of levels; each change is a level-up action after the card.
class FlorielsDownfall final : public CCardImpl {
public:
    static void RaiseOpponents(CActor* user);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// The player hallucinates; the user's opponents go mad (bosses excepted), the party confused or
// berserk when an enemy declares it.
class VoidZone final : public CCardImpl {
protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;

private:
    void MaddenParty(CCommandController& commands, CActor& user, float time);
};
