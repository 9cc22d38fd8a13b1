#pragma once
// The shooting star: she heals and blesses the allies around her with a rice shower and lays
// ailments on her opponents with a miracle fruit (FlorielSkills.h), and fires the barrages her
// category and rank allow; as a boss she also calls down the noon comets, and a low-rank boss wears
// two auras. Led as the player she has the strike and the four barrages, which the barrage button
// fires. A Floriel that heads for an ally to heal stops once beside it.

#include "rules/behavior/ActorImpl.h"
#include "rules/character/BossAuras.h"

class Floriel final : public IActorImpl {
public:
    static constexpr std::size_t kBlessing = 1;

    using IActorImpl::IActorImpl;

    void SetupAttackMethods() override;
    void Update(float dt) override { auras_.Update(dt); }
    void DrawBehind(IActorCanvas& canvas, float x, float y) override { auras_.DrawBehind(canvas, x, y); }
    void DrawInFront(IActorCanvas& canvas, float x, float y) override { auras_.DrawInFront(canvas, x, y); }
    // Stands still beside the ally she chose to heal.
    bool MoveStep() override;
    // Allies her rice shower may reach are friendly candidates; foes are hostile ones.
    bool ClassifyAsAlly(TargetClass& out, const CActor& other) const override;
    bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const override;
    bool HasOwnTargetRule() const override { return true; }

    const BossAuras& GetAuras() const { return auras_; }

private:
    // Whether the rice shower may address the actor.
    bool MayBless(const CActor& other) const;

    BossAuras auras_;
};
