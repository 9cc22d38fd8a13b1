#pragma once
// The photograph: the user pictures an adjacent actor. The player's picture shows one random item of
// its bag for what it is (an item hiding an enemy becomes the mimic it is); anyone else only blushes.

#include "rules/attacks/SkillAttack.h"

class Psychography final : public CSkillAttack {
public:
    static constexpr int kKind = 31;
    static constexpr int kPoseClip = 25;
    static constexpr int kShotClip = 26;

    Psychography();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    // Any actor but the player, and the player while it carries something.
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // The picture's outcome and its lines, straight into the log.
    static void Photograph(CActor* user, IGameObj* target);

private:
    void ExecuteShown() override;
};
