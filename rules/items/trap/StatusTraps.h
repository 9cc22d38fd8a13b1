#pragma once
// The traps that change the victim's state: hunger empties the stomach, poison saps power,
// hallucination confuses and the slow trap slows the victim down.

#include "rules/items/trap/TrapImpl.h"

class CHungerTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};

class CPoisonTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};

class CConfusionTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};

class CSlowTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};
