#pragma once
// The judge: her blows weigh sins. As an enemy they grow with the foes the player's side has felled
// in this run; as a partner with the partners that have fallen, and a thief she strikes is condemned
// outright. Her verdict, used only against the player, also drains the player's barrage stock.

#include <array>
#include <string>
#include <vector>

#include "rules/attacks/SkillAttack.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class Judgement final : public CStrikeAttack {
public:
    // The strike power of the user's side (damage kind 2), or the plain weapon hit while impaired,
    // then the strike; a partner's landed hit on a thief adds the condemnation to its results.
    bool Prepare() override;
    void LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly) override;
    void PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                        float at) override;

private:
    int PartnerPower(CActor& user) const;
    void CondemnThieves(CActor& user);
};

class FinalVerdict final : public CSkillAttack {
public:
    static constexpr int kKind = 20;
    static constexpr int kPoseClip = 25;
    // The shots one drain takes from barrage stock 0 … 3.
    static constexpr std::array<int, 4> kBarrageCost = {1, 3, 5, 10};
    static constexpr int kMaxBarrageStock = 300;

    explicit FinalVerdict(int rank);

    int GetKind() const override { return kKind; }
    // Rolls the single hit of the verdict's strike power on the target; false without a target.
    bool Prepare() override;

    const DamageResult& GetResult() const { return result_; }

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    struct Drain {
        int kind;
        int stock;
    };
    // `times` drains from a running copy of the target's stocks: each picks a kind at random.
    std::vector<Drain> DrawDrains(const CActor& target, int times) const;
    std::string DrainLine(const CActor& target, int kind) const;
    std::string DamageLine() const;
    DeadInfo Death() const;

    DamageResult result_;
};

class Gorwen final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // The chosen attack when it reaches its target; the verdict turns into the basic attack against
    // anyone but the player.
    bool AttackStep() override;
};

// The strike power that the foes felled by the player's side lend an enemy or boss judge of the rank:
// the kills over 16 (above Rank03) or 32, plus 5 × a draw between 1 and the rank value.
int SinStrikePower(int rank);
