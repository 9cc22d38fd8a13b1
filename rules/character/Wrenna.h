#pragma once
// The archer of lightning: her one method is a line of one to four arrows; from Rank03, now and then
// (always while Unhinged), it is a lightning arrow that also lays a condition on every target: Slow,
// Bind, then Freeze as her rank grows.

#include "rules/attacks/ShootAttack.h"
#include "rules/behavior/ActorImpl.h"

class LightningArrow final : public CShootAttack {
public:
    static constexpr int kKind = 123;

    // The arrows, the power of each and the condition carried follow the rank index.
    explicit LightningArrow(int rank);

    int GetKind() const override { return kKind; }
    // The strike's set-up with the lightning impact; the lightning is decided here.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // The shots, then, for a lightning arrow, one condition hit on every target after its last arrow.
    bool Prepare() override;
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly) override;
    void PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                        float at) override;

    bool IsLightning() const { return lightning_; }
    int GetCondition() const { return condition_; }

private:
    // The line of a landed condition hit, or the strike's own line.
    std::string ResultLine(CActor* user, IGameObj* target, const DamageResult& result) const;

    int rank_;
    int condition_;
    bool lightning_ = false;
};

class Wrenna final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
