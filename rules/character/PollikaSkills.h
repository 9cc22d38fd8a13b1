#pragma once
// The poison girl's two poisons. An ordinary one strikes one adjacent actor; the boss and partner
// forms reach everyone of the other side in sight, and the melancholy poison then also deals skill
// damage.

#include "rules/attacks/SkillAttack.h"

struct PoisonKind {
    int kind;
    const char* message;
    int effect;
    int condition;
};

// The single-target form.
class PollikaSkill : public CSkillAttack {
public:
    static constexpr int kCastingClip = 25;

    explicit PollikaSkill(const PoisonKind& poison);

    int GetKind() const override { return poison_.kind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }

private:
    PoisonKind poison_;
};

// The form over everyone of the other side in sight.
class BossPollikaSkill : public CSkillAttack {
public:
    explicit BossPollikaSkill(const PoisonKind& poison);

    int GetKind() const override { return poison_.kind; }
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override;

private:
    bool Damages() const;
    // The skill damage of the user against the actor as the strike power of its hit.
    void AimDamage(IGameObj* actor);
    void ExecuteShown() override;
    void ExecuteHidden() override;

    PoisonKind poison_;
};

class MelancholyPoison final : public PollikaSkill {
public:
    MelancholyPoison();
};
class Neurotoxin final : public PollikaSkill {
public:
    Neurotoxin();
};
class MelancholyPoisonForBoss final : public BossPollikaSkill {
public:
    MelancholyPoisonForBoss();
};
class NeurotoxinForBoss final : public BossPollikaSkill {
public:
    NeurotoxinForBoss();
};
