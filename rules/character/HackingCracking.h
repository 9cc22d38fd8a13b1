#pragma once
// The commanding boss's two hacks on every opposing actor in sight but the player: the hacking throws
// each into confusion or rage by chance, the cracking deals each its skill damage plus a random 30 to
// 50 as strike power.

#include "rules/character/BresselSkill.h"

class SightHack : public BresselSkill {
public:
    SightHack();
    // Every living actor in sight of another side but the player, in the floor's order; always true.
    bool Prepare() override;
    // Never the player.
    bool CanTarget(CActor* user, IGameObj* candidate) const override;
};

class Hacking final : public SightHack {
public:
    static constexpr int kKind = 172;
    static constexpr int kHackPercent = 40;
    static constexpr int kConfusionTenths = 7;

    int GetKind() const override { return kKind; }

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    // One actor's rolls: whether it is hacked and, if so, into which condition (−1: not hacked).
    static int RollHack();
};

class Cracking final : public SightHack {
public:
    static constexpr int kKind = 173;

    Cracking();
    int GetKind() const override { return kKind; }
    // The skill damage against the target (none against an Invincible or Sheltered one) + 30..50.
    int RollPower(IGameObj* target) const;

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void PushStruck(IGameObj* target);
    std::string AverageLine(int total, int hits) const;
};
