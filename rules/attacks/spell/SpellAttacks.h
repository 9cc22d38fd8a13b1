#pragma once
// The six spell attacks with their kind ids: the guest star (270), the earthquake (117), the gruel
// that heals (162), the great pillars (259), the earth serpent (262) and the waterfall (271).

#include "rules/attacks/spell/SpellAttackMethod.h"

// Eighteen falling stars around the user.
class CNoonCometMethod final : public CAttackSpellMethod {
public:
    CNoonCometMethod() : CAttackSpellMethod(270, 10, 1.0f, {10, 20}) {}
    float AppendScene(float t) override;
};

// A sword thrown to the sky that grows and splits the ground.
class CGroundRendMethod final : public CAttackSpellMethod {
public:
    CGroundRendMethod() : CAttackSpellMethod(117, 10, 0.25f, {10, 20}) {}
    float AppendScene(float t) override;
};

// Three pillars falling under a red flash.
class CFallingPillarsMethod final : public CAttackSpellMethod {
public:
    CFallingPillarsMethod() : CAttackSpellMethod(259, 1, 0.5f, {10, 30}) {}
    float AppendScene(float t) override;
};

// A serpent's scene and a storm of slashes over the screen.
class CEarthSerpentMethod final : public CAttackSpellMethod {
public:
    CEarthSerpentMethod() : CAttackSpellMethod(262, 1, 0.5f, {10, 30}) {}
    float AppendScene(float t) override;
};

// Columns of water falling on a tinted screen.
class CTorrentFallMethod final : public CAttackSpellMethod {
public:
    CTorrentFallMethod() : CAttackSpellMethod(271, 10, 1.0f, {10, 20}) {}
    float AppendScene(float t) override;
};

// The gruel: every ally of the user in reach, the user too, gets all its hit points back.
class CHarvestPorridgeMethod final : public CAttackSpellMethod {
public:
    CHarvestPorridgeMethod() : CAttackSpellMethod(162, 1, 1.0f, {0, 0}) {}
    // The living allies within reach (neutral characters never), the user included.
    bool Prepare() override;
    void ExecuteShown(float t) override;
    // The gruel's scene is its own execute's.
    float AppendScene(float t) override { return t; }

private:
    float AppendPotScene(float t);
    void Heal(IGameObj& target, bool shown, float at);
};
