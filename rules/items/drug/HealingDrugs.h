#pragma once
// The drugs that restore the drinker: the two teas (which wound spirits instead), the herb that
// raises the maximum hit points, the antidote and the elixir (which destroy poison creatures).

#include "rules/items/drug/DrugImpl.h"

// A tea: heals `heal` hit points, or raises the maximum by `raise` at full hit points; strikes a
// spirit with power `heal` instead.
class CTeaDrug : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;

protected:
    CTeaDrug(int heal, int raise, int effect) : heal_(heal), raise_(raise), effect_(effect) {}
    // What the tea does after the heal (the stronger one cures ailments).
    virtual void AfterHeal(CCommandController&, CActor* /*source*/, CActor& /*target*/, float /*delay*/) {}

private:
    int heal_;
    int raise_;
    int effect_;
};

class GreenTea final : public CTeaDrug {
public:
    GreenTea();
};

class Gyokuro final : public CTeaDrug {
public:
    Gyokuro();

private:
    void AfterHeal(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class Dokudami final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class Antidote final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
    void SecondEffect(CCommandController& commands, CActor& user, CActor& partner, float delay) override;
};

class ElixirOfZanderhof final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
    void SecondEffect(CCommandController& commands, CActor& user, CActor& partner, float delay) override;
};
