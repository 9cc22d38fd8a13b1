#pragma once
// The explosion a detonating powder sets off where it hit: handed to the detonation action, which
// makes the blast, its damage around the cell and its presentation.

#include "talos/Primitive/Point.h"

class CActor;

// Where the explosions go: the detonation action pushed on the action queue.
class IDetonations {
public:
    virtual ~IDetonations() = default;
    // The actor explodes at the cell with the blast's strength and the attack id of its cause.
    virtual void Push(CActor& exploding, TaPoint cell, int strength, int attackId) = 0;
};

// Installs the receiver of the explosions (null: none go off); the caller keeps it.
void InstallDetonations(IDetonations* detonations);
// Hands the explosion to the installed receiver.
void PushDetonation(CActor& exploding, TaPoint cell, int strength, int attackId);
