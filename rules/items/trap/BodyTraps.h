#pragma once
// The traps that act on the body of whoever sets them off: a heavy visitor falls on it, drink makes
// it drunk, a leg hold binds it, a sleeping mist puts it to sleep, and the warp trap (found from the
// start and never removed) blows it into another room.

#include "rules/items/trap/DisplacementTraps.h"

class CFallingTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};

class CDrunkenTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};

class CLegHoldTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};

class CSleepTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    bool ActsAtOnceUnseen() const override { return true; }
};

class CWarpTrap final : public CBlastTrap {
public:
    bool InitFromCatalogue() override;
    bool Fire(CCommandController& commands, CActor& victim) override;
};
