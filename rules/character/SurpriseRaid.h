#pragma once
// The rain girl's surprise. On the player's side (and as a boss) she startles a neighbour: an ally is
// jolted into using a skill at once, a foe loses the rest of its actions and, from Rank05, drops an
// item once. As an ordinary enemy she surprises her own fellow monsters and leaves them Unhinged.

#include <vector>

#include "rules/attacks/SkillAttack.h"

class SurpriseRaid final : public CSkillAttack {
public:
    static constexpr int kKind = 46;
    static constexpr int kLeapClip = 25;
    static constexpr int kScareClip = 26;

    // The settings follow the user's category.
    explicit SurpriseRaid(int category);

    int GetKind() const override { return kKind; }
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    bool CanUse(CActor* user) const override;
    bool AcceptsCandidate(const TargetCandidate&) const override { return acceptsCandidates_; }

    // The startle of a player-side or boss user on the target.
    void Startle(CActor* target);

private:
    // A player-side or boss user startles; others leave the target Unhinged.
    bool Startles() const;
    // The living, visible neighbours reachable from the user's cell that it may startle.
    std::vector<CActor*> StartleCandidates(const CActor& user) const;
    bool MayStartle(const CActor& user, const CActor& other) const;
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void MakeDrop(CActor& target) const;

    bool acceptsCandidates_ = false;
};
