#pragma once
// The foods with an effect of their own after the eating: bonuses, misfortunes, help for the
// partners in range and changes to the eater's strength and barrage stocks.

#include "rules/items/food/FoodImpl.h"

class FruitWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class BakedWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class MockWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class JunkWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class BurntWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class EchigoShortCake final : public CFoodImpl {
public:
    // Thrown at the cake-loving type 67 it always lands and defeats it at once; at anyone else it is
    // any food.
    bool ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;

private:
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class Eclair final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class CreamPuff final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class MiracleWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class HarvestMoonParfait final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class HardWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class StarWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class DetoxWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class NutritiousWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};

class FieryWaffle final : public CFoodImpl {
    void AfterEating(CCommandController& commands, CActor& eater, float time) override;
};
