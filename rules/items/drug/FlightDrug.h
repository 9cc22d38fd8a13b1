#pragma once
// The rocket drug: whoever drinks it, or is hit by it, shoots into the air and comes down on a free
// cell of another room. The destination is chosen when the drink takes effect; the actor moves when
// the picture reaches the landing.

#include "rules/items/drug/DrugImpl.h"
#include "talos/Primitive/Point.h"

class WindlowRocket final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;

    // Puts the actor on the cell with its room, sight and seen cells renewed; an actor that may no
    // longer enter the cell stays where it is. Reads nothing of the drug, which may be gone by then.
    static void Land(CActor* actor, TaPoint cell);
};
