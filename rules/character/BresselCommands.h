#pragma once
// The commanding boss's four commands, queued only by her own rules: the ban that erases a partner
// from the run, the chilly wave that strips the player's side of its buffs, the war cry that brings
// her fallen troops back, and the revival by which she escapes death in a troop's place.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/character/BresselSkill.h"

class BanAttack final : public BresselSkill {
public:
    static constexpr int kKind = 174;

    BanAttack();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return true; }
    // Only a partner.
    bool CanTarget(CActor* user, IGameObj* candidate) const override;
    void Execute() override;
    // The partner leaves the run for good, with no death.
    void EraseTarget(IGameObj* partner);
};

class ChillyWave final : public BresselSkill {
public:
    static constexpr int kKind = 175;

    ChillyWave();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return true; }
    bool CanUse(CActor*) const override { return false; }
    void Execute() override;
    // Every buff of the player's side ends but floating and the permanent ones.
    void StripBuffs();
};

class BresselWarCryOfBoarLord final : public BresselSkill {
public:
    static constexpr int kKind = 180;

    BresselWarCryOfBoarLord();
    int GetKind() const override { return kKind; }
    // The fallen troops still on the floor, shuffled; false when there are none.
    bool Prepare() override;
    bool IsShown() const override { return true; }
    bool CanUse(CActor*) const override { return false; }
    void Execute() override;
    // The troop stands again on the cell with all its hit points.
    void ReviveTroop(CActor* troop, TaPoint cell);

private:
    IGameObj* PushVeil(float start, float end, float scaleX, float scaleY);
    void PushTroopLanding(CActor& troop, TaPoint cell);
};

class BresselRevive final : public BresselSkill {
public:
    static constexpr int kKind = 180;

    BresselRevive();
    int GetKind() const override { return kKind; }
    bool Prepare() override;
    bool IsShown() const override { return true; }
    bool CanUse(CActor*) const override { return false; }
    void Execute() override;
    // The boss takes the troop's place; when the troop is gone by then, the boss falls.
    void SwapWithTroop();

private:
    void HideUser();

    std::int32_t troopId_ = -1;
};

// The fallen boss or troop stands again facing south on the cell, every condition gone, all its hit
// points back.
void StandAgain(CActor& actor, TaPoint cell);
