#pragma once
// Lothra's virus clouds: she rushes at the actor beside her and sprays it. The weakening virus
// debilitates the player and weakens and softens anyone else; the slackening virus makes anyone
// flaccid.

#include <string>
#include <vector>

#include "actor/battle/AttackMethod.h"

class VirusCloud : public CAttackMethod {
public:
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }

protected:
    // The spray's line after the user's name, its cloud effect, and what it gives the target.
    virtual const char* Spray() const = 0;
    virtual int CloudEffect() const = 0;
    virtual std::vector<int> ConditionsFor(const CActor& target) const = 0;

private:
    void ExecuteShown(CActor& user, CActor& target);
};

class Debilitation final : public VirusCloud {
public:
    static constexpr int kKind = 131;

    // The use rate of the rank (none below Rank04).
    explicit Debilitation(int rank);
    int GetKind() const override { return kKind; }

protected:
    const char* Spray() const override { return "は衰弱ウィルスをふりまいた！"; }
    int CloudEffect() const override;
    std::vector<int> ConditionsFor(const CActor& target) const override;
};

class MuscleFlaccid final : public VirusCloud {
public:
    static constexpr int kKind = 132;

    explicit MuscleFlaccid(int rank);
    int GetKind() const override { return kKind; }

protected:
    const char* Spray() const override { return "は筋弛緩ウィルスをふりまいた！"; }
    int CloudEffect() const override;
    std::vector<int> ConditionsFor(const CActor&) const override;
};
