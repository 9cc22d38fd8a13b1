#pragma once
// The land mine: a swarm of mines flies at the victim and explodes. The victim and the actors on the
// eight cells around it take blast damage, items on those cells are destroyed, walls there open on
// ordinary floors, and a surviving player's bag is burnt and thawed.

#include "rules/items/trap/TrapImpl.h"
#include "talos/Primitive/Point.h"

class CLandMineTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    // The whole blast from the start time.
    void Explode(CCommandController& commands, CActor& victim, float start);

private:
    // The swarm, the explosions, the big mine and the blaze; the time the damage lands.
    float Present(CCommandController& commands, CActor& victim, float start);
    void BlastActor(CCommandController& commands, CActor& actor, float start, float end);
    // Burns what burns in the surviving player's bag and thaws the frozen items.
    void BurnBag(CCommandController& commands, CActor& player, float end);
    void BlastCell(TaPoint cell);
};
