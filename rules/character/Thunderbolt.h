#pragma once
// The lightning bolt: a fixed-power hit that also inflicts a condition, on the chosen target or, as
// the area bolt, on everyone on the user's cell and the eight around it, the user included. Several
// struck actors share their damage lines in the backlog and one average line; several taken by the
// condition, one group line.

#include <vector>

#include "rules/attacks/SkillAttack.h"

class Thunderbolt final : public CSkillAttack {
public:
    static constexpr int kKind = 37;
    static constexpr int kPoseClip = 25;

    // One struck actor: the hit-point result and the hit points it had before it.
    struct Struck {
        DamageResult result;
        int hitPointsBefore = 0;
    };

    Thunderbolt(int strikePower, int condition, bool area);

    int GetKind() const override { return kKind; }
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // Rolls the hits and conditions on every affected actor; always true.
    bool Prepare() override;
    // The shown or hidden form, then a death record for each actor the bolt kills.
    void Execute() override;

    int GetCondition() const { return condition_; }
    bool IsArea() const { return area_; }
    int GetTotalDamage() const { return totalDamage_; }
    const std::vector<Struck>& GetDamaged() const { return damaged_; }
    const std::vector<DamageResult>& GetConditioned() const { return conditioned_; }

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void CollectTargets();
    void StrikeOne(IGameObj* object);
    // The damage and condition lines, then the average and group lines, as the lines of one use.
    void WriteLines(bool atOnce, float at);
    void Write(const std::string& line, bool backlogOnly, bool atOnce, float at);
    void FileDeaths();

    int condition_;
    bool area_;
    int totalDamage_ = 0;
    std::vector<Struck> damaged_;
    std::vector<DamageResult> conditioned_;
};
