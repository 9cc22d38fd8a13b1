#pragma once
// Kestra's strike: every landed weapon hit is followed by a second blade. The first blade cuts through
// defence; the second, against the target's defence, invites a spirit struck by the player's side to
// death, cures a disturbed mind, or cuts again. The blades' flashes alternate between two pictures.

#include <array>

#include "rules/attacks/StrikeAttack.h"

class TwoSwords final : public CStrikeAttack {
public:
    // The conditions the second blade removes, in order.
    static constexpr std::array<int, 5> kCureList = {25, 0, 6, 11, 15};

    // One swing, the strike's set-up, then the two blade flashes and the critical one.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // The strike with defence ignored, then the second blades over the passes the strike counted
    // before they began.
    bool Prepare() override;
    void LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly) override;
    void PushImpactEffect(IGameObj* target, bool critical, float at, int mode) override;
    void PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                        float at) override;

private:
    void AddSecondBlade(CActor& user, StrikeTarget& record, StrikeHit& timing);
    bool TryDeathInvitation(CActor& user, CActor& target, StrikeTarget& record, StrikeHit& timing,
                            float time);
    bool TryCure(CActor& user, CActor& target, StrikeTarget& record, float time);
    void CutAgain(CActor& user, CActor& target, StrikeTarget& record, StrikeHit& timing, float time);
    void NoteLanded(StrikeTarget& record, StrikeHit& timing, float time);

    StrikeEffect bladeA_;
    StrikeEffect bladeB_;
    int bladeCounter_ = 0;
};

// The removal line of a cured condition; empty for a result that removed nothing.
std::string CureLine(const IGameObj& target, const DamageResult& result);
