#pragma once
// The traps that move the victim away: the blast blows it into another room, the blow trap knocks it
// straight backward and the pitfall drops it to the next floor.

#include "rules/items/trap/TrapImpl.h"
#include "talos/Primitive/Point.h"

class CBlastTrap : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    // Puts the victim on the landing cell facing down, with its room, sight and seen cells renewed.
    void LandAt(CActor* victim, TaPoint start, TaPoint landing);

private:
    void PresentSpin(CCommandController& commands, CActor& victim, TaPoint landing);
};

class CBlowTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};

class CPitfallTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};
