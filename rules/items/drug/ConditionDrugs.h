#pragma once
// The drugs that act through conditions or harm: eleven put one condition on the target, the
// poison weakens, slows and hurts, and the dangerous drug picks one misfortune.

#include "rules/items/drug/DrugImpl.h"

// A drug that shows its effect sprite (none: −1) and puts its condition on the target.
class CConditionDrug : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;

protected:
    CConditionDrug(int effect, int condition) : effect_(effect), condition_(condition) {}

private:
    int effect_;
    int condition_;
};

class StrongDrink final : public CConditionDrug {
public:
    StrongDrink();
};
class MightyDrink final : public CConditionDrug {
public:
    MightyDrink();
};
class SpeedUpDrink final : public CConditionDrug {
public:
    SpeedUpDrink();
};
class BerserkDrink final : public CConditionDrug {
public:
    BerserkDrink();
};
class ConfusionDrink final : public CConditionDrug {
public:
    ConfusionDrink();
};
class SleepingDrink final : public CConditionDrug {
public:
    SleepingDrink();
};
class SlowmoDrink final : public CConditionDrug {
public:
    SlowmoDrink();
};
class Sake final : public CConditionDrug {
public:
    Sake();
};
class Tea final : public CConditionDrug {
public:
    Tea();
};
class RedPotion final : public CConditionDrug {
public:
    RedPotion();
};
class WaftagePotion final : public CConditionDrug {
public:
    WaftagePotion();
};

class PoisonDrink final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class DangerousDrug final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
    bool CanBeCursed() const override { return false; }
};
