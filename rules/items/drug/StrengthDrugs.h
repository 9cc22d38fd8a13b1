#pragma once
// The drugs with effects of their own: strength, level up and down, plain water that some actor
// types react to, eye drops that clear the floor's sight, the powder that explodes and the fish guts
// that fill the stomach.

#include "rules/items/drug/DrugImpl.h"

class MuscleDrink final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class LSD final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class EnervationDrink final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class NaturalWater final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;

private:
    // True when the target is of a type that reacts to water and did.
    bool Reacts(CCommandController& commands, CActor* source, CActor& target, float delay);
};

class EyeDrops final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class DetonatingPowder final : public CDrugImpl {
public:
    // Sets off an explosion at the target's cell when the picture reaches the delay.
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};

class Konowata final : public CDrugImpl {
public:
    void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) override;
};
