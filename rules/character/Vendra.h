#pragma once
// The pillar shrine maiden: her strike drops a pillar on each target, and her skills fire pillars
// along lines, onto actors in sight and in a rain over the whole room (PillarLines.h,
// HomingPillarfall.h, ExpandedPillarfall.h). Her side's gruel heals her allies. The player's pillars
// are the methods its barrage button fires; her standing form in the base strikes only.

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class VendraAttack final : public CStrikeAttack {
public:
    // The player strikes plainly; any other user stands still and its impacts become pillars.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // Before a non-player's strike, a pillar falls onto every target's cell.
    void ExecuteShown() override;
};

class Vendra final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    // The player: the strike and four pillars. Others: the strike, the gruel and the rain of pillars,
    // then the pillars their category and rank allow.
    void SetupAttackMethods() override;
};

class NPCVendra final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
