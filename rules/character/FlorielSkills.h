#pragma once
// The shooting star's own skills. The rice shower heals and cures every ally around her and, from
// Rank03 on, strengthens them; the miracle fruit lays random ailments on every opponent around her.
// Their numbers follow the user's category and rank (a boss counts as rank index 4).

#include "rules/attacks/SkillAttack.h"

class CActor;

class GrainBlessing final : public CSkillAttack {
public:
    static constexpr int kKind = 170;
    static constexpr int kCastingClip = 25;

    GrainBlessing(int category, int rank);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    // A wounded ally; an unhurt one only for an Enemy or Boss user who has a blessing it lacks.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    bool SearchAllGroups() const override { return true; }
    bool AcceptsCandidate(const TargetCandidate&) const override { return true; }

    // Removes every ailment of the actor, with a line when any was removed.
    static void CureAilments(CActor* actor, bool backlogOnly);

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void CollectAllies();
    int HealAmount(const CActor& ally, int percent) const;
    // The blessings the ally gets: Strong, Quick and Unhinged by the rank, each roll passed at once
    // by an unhurt ally.
    void Strengthen(CActor& ally, bool hurt, bool shown, bool several);

    int minimumHeal_;
    int level_;
};

class WonderBerry final : public CSkillAttack {
public:
    static constexpr int kKind = 171;

    WonderBerry(int category, int rank);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    // Any living opponent.
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // How many ailments each opponent gets, and from how many of the list they are drawn.
    int GetAilmentsEach() const { return ailmentsEach_; }
    int GetChoices() const { return choices_; }

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void CollectOpponents();
    int DrawAilment() const;

    int ailmentsEach_;
    int choices_;
};
