#pragma once
// The magician's three lesser skills: a paper tag's magic cast along her facing line (place swap,
// slow, bind or seven colours), the cough that hurts herself, and the call of one or two assistants.

#include <memory>

#include "rules/attacks/SkillAttack.h"

class IItemImpl;

class IsmorraMagic final : public CSkillAttack {
public:
    static constexpr int kKind = 89;
    static constexpr int kRange = 127;
    static constexpr int kOthersUseRate = 5;

    IsmorraMagic();
    ~IsmorraMagic() override;

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    void Execute() override;

    // The tag magic the user casts (0 place swap, 1 slow, 2 bind, 3 seven colours).
    static int ChooseMagic(const CActor& user);

private:
    struct Walk {
        CActor* target = nullptr;
        bool seenStretch = false;
        TaPoint stretchStart{};
        TaPoint stretchEnd{};
    };
    Walk WalkLine(const CActor& user, int direction) const;
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(CActor& user, const Walk& walk, float& t);

    // The temporary tag: kept until the presentation that uses it has played (the next cast).
    std::unique_ptr<IItemImpl> tag_;
};

class IsmorraCough final : public CSkillAttack {
public:
    static constexpr int kKind = 90;
    static constexpr int kEnemyPower = 5;

    IsmorraCough();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    void Execute() override;
    // Only an enemy coughs.
    bool CanUse(CActor* user) const override;
    bool NeedsNoTarget() const override { return true; }

    // The strike power on herself: a partner's grows with her rank and hit points, 5 for any other.
    static int CoughPower(const CActor& user);
};

class SummonImbrel final : public CSkillAttack {
public:
    static constexpr int kKind = 93;

    SummonImbrel();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    void Execute() override;
    // An enemy with open ground beside her.
    bool CanUse(CActor* user) const override;
};
